#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# A screen reader's view of the game over AT-SPI: in a private X server and a private session
# bus (dbus-run-session, which starts the accessibility bus and registry by itself and ends them
# with it), accessibility.py starts the game with Qt's bridge on, reads the windows' names and
# buttons, the playfield's score and time texts, and hears the countdown, a point and the
# result announced.
# Usage: accessibility.sh GAME ARTEFACT_DIR
# Exits 77 (a skip) only when pyatspi or dbus-run-session is missing.
here=$(dirname "$0")
if ! command -v dbus-run-session >/dev/null || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null
then
    echo "SKIP [accessibility]: needs dbus-run-session and Debian's python3-pyatspi"
    exit 77
fi
source "$here/lib.sh"
E2E_LIMIT=40
e2e_begin accessibility "$1" "$2"
export XDG_CONFIG_HOME=$E2E_ART/config
mkdir -p "$XDG_CONFIG_HOME"
# Nothing of the caller's session: the bus, and the accessibility bus it leads to, are new.
status=0
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
    dbus-run-session -- /usr/bin/python3 "$here/accessibility.py" "$E2E_GAME" "$E2E_ART" ||
    status=$?
[ "$status" = 0 ] || e2e_fail "accessibility.py found faults (status $status)"
e2e_end
