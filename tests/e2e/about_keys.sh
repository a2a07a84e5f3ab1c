#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# The About screen goes back to the start screen on any character key and stays on keys that
# type nothing.
# Usage: about_keys.sh GAME ARTEFACT_DIR
source "$(dirname "$0")/lib.sh"
e2e_begin about_keys "$1" "$2"

e2e_start_game
e2e_expect start
e2e_go start.about about

for key in Right Left Up Down F1; do
    e2e_key "$key"
    sleep 0.4 # long enough for the start screen to have come back
    echo "after $key:"
    e2e_expect about
done

for key in a shift+z 5 Return Escape space; do
    e2e_key "$key"
    echo "after $key:"
    e2e_expect start
    e2e_go start.about about
done

e2e_key q
e2e_expect start
e2e_click start.quit
e2e_expect_exit 1000
e2e_end
