#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# The whole game by keyboard alone: Tab cycles through exactly each window's controls (a full
# cycle comes back to the first one), Return, Enter and Space press the focused button, the
# focused button shows its focus frame from the start, and Esc backs out.
# Usage: keyboard.sh GAME ARTEFACT_DIR
source "$(dirname "$0")/lib.sh"
e2e_begin keyboard "$1" "$2"

# Tabs keys, then KEY; the window that comes up must be EXPECTED.
tab_then()
{
    local tabs=$1 key=$2
    shift 2
    for ((n = 0; n < tabs; n++)); do
        e2e_key Tab
    done
    e2e_key "$key"
    echo "after $tabs Tab and $key:"
    e2e_expect "$@"
}

# The Play button, cut from a screenshot of the start screen.
play_button()
{
    e2e_grab "$E2E_ART/start.png"
    convert "$E2E_ART/start.png" -crop "$((105 * E2E_SCALE))x$((41 * E2E_SCALE))+$((24 * E2E_SCALE))+$((176 * E2E_SCALE))" \
        +repage "$1"
}

differ()
{
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]
}

e2e_start_game
e2e_expect start
sleep 0.3
play_button "$E2E_ART/play-at-start.png"
e2e_key Tab
play_button "$E2E_ART/play-unfocused.png"
e2e_key Tab Tab Tab Tab Tab Tab
play_button "$E2E_ART/play-after-cycle.png"
e2e_check "Play shows its focus frame from the start" \
    differ "$E2E_ART/play-at-start.png" "$E2E_ART/play-unfocused.png"
e2e_check "Play looks the same at the start and after a Tab cycle" \
    test "$(compare -metric AE "$E2E_ART/play-at-start.png" "$E2E_ART/play-after-cycle.png" null: 2>&1)" = 0

# Each window keeps its focus between visits, as it keeps everything else.
# Start screen: Play, Quit, How to Play, About, Options, Open Replay..., Network, and round again.
tab_then 7 Return modes
# Mode select: Custom Rules, Exit.
tab_then 2 KP_Enter custom
# Custom Rules: nine stops from the number of balls round to it; four more reach Cancel.
tab_then 13 Return modes
tab_then 1 space start
tab_then 2 Return instructions
# Instructions: Back is the only stop.
tab_then 1 Return start
tab_then 1 Return about
# A key of the keyboard map: xdotool types a letter the map lacks (é) by remapping a spare
# key for a moment, and the game may read that key before it hears of the new map.
e2e_key x
e2e_expect start
tab_then 4 Return modes # from About round to Play

# A game by keyboard: Return in a text box presses nothing; OK does.
tab_then 1 Return custom
for n in 1 2 3 4; do
    e2e_key shift+Tab # from Cancel back to the number of balls
done
xdotool type 2
tab_then 0 Return custom
tab_then 3 Return custom field
e2e_expect field
e2e_key Escape
e2e_expect result
# Result: Play Again!, Exit, Watch Replay.
tab_then 4 Return start
# Esc backs out of every window that has a way back (the clicks leave the focus on Play).
e2e_go start.howto instructions
e2e_key Escape
e2e_expect start
e2e_go start.play modes
e2e_go modes.custom custom
e2e_key Escape
e2e_expect modes
e2e_key Escape
e2e_expect start
e2e_key Tab Return # Quit
e2e_expect_exit 1000
e2e_end
