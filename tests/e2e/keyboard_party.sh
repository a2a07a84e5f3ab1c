#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# A whole Party game by keyboard alone, the pointer never moved: from the start screen to the
# end of the game's minute and back to the start screen with Tab, Return, Space and 3, checking
# at each step which window is up. The focused button shows its focus frame on the start
# screen and on the result window, where the focus lands on its own.
# Usage: keyboard_party.sh GAME ARTEFACT_DIR
E2E_LIMIT=85 # the game's minute, its countdown and the way there and back
source "$(dirname "$0")/lib.sh"
e2e_begin keyboard_party "$1" "$2"

# Keys straight to the window with the focus: no pointer on it, unlike e2e_key.
keys()
{
    xdotool key --delay 50 "$@"
}

# The control CONTROL of the current window, cut from a screenshot, to FILE.
crop_control()
{
    local left top width height s=$E2E_SCALE
    read -r left top width height <<<"${E2E_CONTROL[$1]}"
    e2e_grab "$2.full.png"
    convert "$2.full.png" -crop "$((width * s))x$((height * s))+$((left * s))+$((top * s))" \
        +repage "$2"
}

# Pixels that differ between two pictures.
differing()
{
    compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true
}

# A frame as a player sees one: a few dozen pixels at least, not a speck.
frame_seen()
{
    [ "$1" -ge 40 ]
}

e2e_start_game
e2e_expect start
sleep 0.3
crop_control start.play "$E2E_ART/play-focused.png"
keys Tab
crop_control start.play "$E2E_ART/play-unfocused.png"
changed=$(differing "$E2E_ART/play-focused.png" "$E2E_ART/play-unfocused.png")
e2e_check "Play shows a focus frame on the start screen ($changed pixels go with the focus)" \
    frame_seen "$changed"
keys Tab Tab Tab Tab Tab Tab # Quit, How to Play, About, Options, Open Replay..., Network, and round to Play
keys Return
e2e_expect modes
keys 3
e2e_expect field

# The game's own minute, after its three-second countdown.
E2E_WAIT=70
e2e_expect result
E2E_WAIT=5
sleep 0.3
crop_control result.again "$E2E_ART/again-focused.png"
crop_control result.exit "$E2E_ART/exit-unfocused.png"
keys Tab
crop_control result.again "$E2E_ART/again-unfocused.png"
crop_control result.exit "$E2E_ART/exit-focused.png"
changed=$(differing "$E2E_ART/again-focused.png" "$E2E_ART/again-unfocused.png")
e2e_check "Play Again! shows a focus frame on the result window ($changed pixels go with it)" \
    frame_seen "$changed"
changed=$(differing "$E2E_ART/exit-focused.png" "$E2E_ART/exit-unfocused.png")
e2e_check "Tab takes the focus frame to Exit ($changed pixels come with it)" frame_seen "$changed"
keys space # Exit
e2e_expect start
keys Tab Return # Quit
e2e_expect_exit 1000
e2e_end
