#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# Zoom and full screen in real windows: Ctrl+Plus makes the start screen half as large again
# around its centre, stops at the largest step at which every window fits the screen, and
# Ctrl+0 brings it back to its place; F11 on the playfield fills a 1280 x 1024 screen with the field,
# scaled uniformly and centred, its balls round; F11 again, or the end of the game, brings back
# the window.
# Usage: zoom.sh GAME ARTEFACT_DIR
here=$(dirname "$0")
source "$here/lib.sh"
e2e_begin zoom "$1" "$2"

# The same windows, zoomed (their centre stays, inside the screen) and full screen. At 250 %
# the Options window would be wider than the screen.
E2E_GEOMETRY[start150]="585x540+23+0"
E2E_GEOMETRY[start200]="780x720+0+0"
E2E_GEOMETRY[fullfield]="1280x1024+0+0"
E2E_CAPTION[start150]="Vurod Bopple"
E2E_CAPTION[start200]="Vurod Bopple"
E2E_CAPTION[fullfield]="Vurod Bopple"

# "ROWS" of FILE at column X whose colour is COLOUR, counted from the top, as "FIRST LAST".
rows_of()
{
    convert "$1" -crop "1x1024+$2+0" +repage -depth 8 txt:- |
        awk -v want="$3" 'NR > 1 && toupper($3) == want {
            split($1, at, /[,:]/)
            if (first == "") first = at[2]
            last = at[2]
        } END {print first, last}'
}

# "WIDTH HEIGHT AREA" of the largest red patch in FILE (a ball inside its black border).
red_patch()
{
    convert "$1" -fill black +opaque 'rgb(255,0,0)' -fill white -opaque 'rgb(255,0,0)' \
        -define connected-components:verbose=true -connected-components 8 null: |
        awk 'NR > 1 && ($5 ~ /255,255,255/ || $5 ~ /gray\(255\)/ || $5 == "white") && $4 > best {
                best = $4
                split($2, box, /[x+]/)
                w = box[1]
                h = box[2]
            }
            END {print w + 0, h + 0, best + 0}'
}

e2e_start_game
e2e_expect start
e2e_key ctrl+plus
e2e_expect start150
e2e_grab "$E2E_ART/start-150.png"
e2e_key ctrl+plus
e2e_expect start200
e2e_grab "$E2E_ART/start-200.png"
e2e_key ctrl+plus ctrl+plus # stays at the largest step that fits
sleep 0.3
e2e_expect start200
e2e_key ctrl+0
e2e_expect start

e2e_go start.play modes
e2e_click modes.classic
e2e_expect field
e2e_key F11
e2e_expect fullfield
# The field 1280 x 930 (3.975 times 322 x 234) in the middle of the screen, black above and
# below; the walls reach the screen's sides.
for _ in $(seq 40); do
    e2e_grab "$E2E_ART/full.png"
    read -r ball_w ball_h ball_area <<<"$(red_patch "$E2E_ART/full.png")"
    # A whole ball: 68 pixels across with a border 8 wide leaves a red disc of about 52.
    [ "$ball_w" -ge 48 ] && [ "$ball_h" -ge 48 ] && break
    sleep 0.1
done
read -r top bottom <<<"$(rows_of "$E2E_ART/full.png" 640 '#C0C0C0')"
e2e_check "the field runs from row 47 to 976 (it runs from ${top:-none} to ${bottom:-none})" \
    test "${top:-0}" = 47 -a "${bottom:-0}" = 976
read -r top bottom <<<"$(rows_of "$E2E_ART/full.png" 640 '#000000')"
e2e_check "black above the field from row 0 (from ${top:-none})" test "${top:-1}" = 0
# The left wall, 99 pixels wide from the screen's edge, inside its border 4 pixels wide.
read -r top bottom <<<"$(rows_of "$E2E_ART/full.png" 50 '#000040')"
e2e_check "the left wall's inside runs from row 51 to 969 (${top:-none} to ${bottom:-none})" \
    test "${top:-0}" -ge 50 -a "${top:-0}" -le 52 -a "${bottom:-0}" -ge 968 -a "${bottom:-0}" -le 970
e2e_check "a round ball (red ${ball_w} x ${ball_h}, ${ball_area} pixels)" \
    awk -v w="$ball_w" -v h="$ball_h" -v a="$ball_area" \
    'BEGIN {exit !(w >= 48 && w <= 56 && (w - h) ^ 2 <= 1 && a >= 0.74 * w * h && a <= 0.83 * w * h)}'

e2e_key F11
e2e_expect field
e2e_key F11
e2e_expect fullfield
e2e_key Escape # the game ends: the field goes, and comes back as a window
e2e_expect result
e2e_go result.again modes
e2e_click modes.classic
e2e_expect field
e2e_leave_game
e2e_end
