#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# A tour of every window by real clicks and keys, each checked for its client size, place and
# caption, ending with Quit, which must end the program at once with status 0. At scale 2
# every window must come out exactly twice its logical size.
# Usage: navigation.sh GAME ARTEFACT_DIR [SCALE]
source "$(dirname "$0")/lib.sh"
E2E_SCALE=${3:-1}
name=navigation
[ "$E2E_SCALE" = 1 ] || name=navigation-scale$E2E_SCALE
# A screen as large again as the scale, where every window has room at its designed place.
E2E_SCREEN=$((1280 * E2E_SCALE))x$((1024 * E2E_SCALE))
e2e_begin "$name" "$1" "$2"

e2e_start_game
e2e_expect start

e2e_go start.howto instructions
e2e_go instructions.back start
e2e_go start.about about
e2e_go about.frame start

e2e_go start.play modes
e2e_go modes.exit start
e2e_go start.play modes
e2e_go modes.custom custom
e2e_go custom.cancel modes
e2e_go modes.custom custom
e2e_click custom.balls
xdotool type 2
# The dialog stays up over the field until the countdown is over.
e2e_go custom.ok custom field
e2e_expect field
e2e_key Escape
e2e_expect result
e2e_go result.again modes

# Every mode picture starts a game; Esc ends it even during the countdown.
for mode in classic vurod party bounce; do
    e2e_go "modes.$mode" field
    e2e_key Escape
    e2e_expect result
    if [ "$mode" = bounce ]; then
        e2e_go result.exit start
    else
        e2e_go result.again modes
    fi
done

e2e_click start.quit
e2e_expect_exit 1000
e2e_end
