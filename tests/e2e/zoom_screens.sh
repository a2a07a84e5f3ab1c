#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# Zoom on a screen of a given size, with 300 % saved: the game opens at the largest step at
# which every window fits the screen (the file keeps 300 %), its windows inside the screen, and
# Ctrl+Plus goes no further. A smaller size chosen with Options open lays the window out as a
# window opened afresh at that size: the two look the same, pixel for pixel.
# Usage: zoom_screens.sh GAME ARTEFACT_DIR WIDTHxHEIGHT
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=$3
e2e_begin "zoom-$E2E_SCREEN" "$1" "$2"

# The largest step at this screen, and the option one step below it, clicked on its round
# indicator (at 100 %: 31 + 60 per step to the right, 52 down).
case $E2E_SCREEN in
1024x768)
    largest=150 lower=100 option=0
    E2E_GEOMETRY[startZ]="585x540+23+0"
    E2E_GEOMETRY[optionsZ]="888x638+0+0"
    E2E_GEOMETRY[optionsLower]="592x425+19+33"
    ;;
1280x1024)
    largest=200 lower=150 option=1
    E2E_GEOMETRY[startZ]="780x720+0+0"
    E2E_GEOMETRY[optionsZ]="1184x850+0+0"
    E2E_GEOMETRY[optionsLower]="888x638+0+0"
    ;;
1920x1080)
    largest=250 lower=200 option=2
    E2E_GEOMETRY[startZ]="975x900+0+0"
    E2E_GEOMETRY[optionsZ]="1480x1063+0+0"
    E2E_GEOMETRY[optionsLower]="1184x850+0+0"
    ;;
*) e2e_fail "test error: no expectations for a $E2E_SCREEN screen" ;;
esac
E2E_CAPTION[startZ]="Vurod Bopple"
E2E_CAPTION[optionsZ]="Options"
E2E_CAPTION[optionsLower]="Options"

E2E_CONFIG=$E2E_ART/config
settings="$E2E_CONFIG/Vurod Bopple/settings.ini"
mkdir -p "$(dirname "$settings")"
printf '[display]\nzoom=300\n' >"$settings"

e2e_start_game
e2e_expect startZ
e2e_key ctrl+plus
sleep 0.3
e2e_expect startZ
e2e_key F2
e2e_expect optionsZ
e2e_grab "$E2E_ART/options-$largest.png"
e2e_key ctrl+plus
sleep 0.3
e2e_expect optionsZ
e2e_check "the file keeps the 300 % saved" grep -qx "zoom=300" "$settings"

# The step below, by its option button; then the pointer off the window.
# shellcheck disable=SC2046
xdotool mousemove $(e2e_point $(((31 + 60 * option) * largest / 100)) $((52 * largest / 100))) \
    click 1
e2e_expect optionsLower
xdotool mousemove 1010 766
sleep 0.5
e2e_grab "$E2E_ART/options-$lower-live.png"
e2e_check "the choice of $lower % is saved" grep -qx "zoom=$lower" "$settings"

# The same window, made afresh at that size.
kill "$E2E_GAME_PID"
wait "$E2E_GAME_PID" 2>/dev/null || true
e2e_start_game
e2e_expect '*'
e2e_key F2
e2e_expect optionsLower
xdotool mousemove 1010 766
sleep 0.5
e2e_grab "$E2E_ART/options-$lower-fresh.png"
differing=$(compare -metric AE "$E2E_ART/options-$lower-live.png" \
    "$E2E_ART/options-$lower-fresh.png" "$E2E_ART/options-$lower-difference.png" 2>&1 || true)
e2e_check "Options zoomed while open looks as one opened at $lower % ($differing pixels differ)" \
    test "$differing" = 0
e2e_end
