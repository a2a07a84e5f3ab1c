#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# High contrast in a real window system: with the option on in the settings file, a Party game
# in progress shows balls and paddles that stand out from the field at 7:1 or more (WCAG
# contrast ratio), measured on screenshots: the field's colour is the commonest one between the
# walls, a ball's is the colour at the middle of each whole ball, a paddle's the commonest one
# inside its box.
# Usage: high_contrast.sh GAME ARTEFACT_DIR
source "$(dirname "$0")/lib.sh"
e2e_begin high_contrast "$1" "$2"

E2E_CONFIG=$E2E_ART/config
settings="$E2E_CONFIG/Vurod Bopple/settings.ini"
mkdir -p "$(dirname "$settings")"
printf '[display]\nhighContrast=true\n' >"$settings"

# The commonest colour in a box W H X Y of FILE, as "R G B".
commonest()
{
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -depth 8 -format %c histogram:info:- |
        sort -rn | head -1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+)[,)].*/\1 \2 \3/'
}

# The colour at the middle of each whole ball of FILE (one "R G B" a line): separate patches
# of anything but the field colour FIELD ("R G B"), between the walls and clear of the
# paddles' rows, as wide and as tall as a ball, of one colour round their middle.
ball_middles()
{
    local file=$1 r g b
    read -r r g b <<<"$2"
    convert "$file" -crop 270x194+26+20 +repage -fill white +opaque "rgb($r,$g,$b)" \
        -fill black -opaque "rgb($r,$g,$b)" -define connected-components:verbose=true \
        -connected-components 8 null: |
        awk 'NR > 1 && ($5 ~ /255,255,255/ || $5 ~ /gray\(255\)/ || $5 == "white") {
                split($2, box, /[x+]/)
                if (box[1] >= 15 && box[1] <= 19 && box[2] >= 15 && box[2] <= 19)
                    print box[3] + int(box[1] / 2) + 26, box[4] + int(box[2] / 2) + 20
            }' |
        while read -r x y; do
            # Two balls overlapping may make one patch of a ball's size whose middle is a rim:
            # a whole ball is one colour round its middle.
            [ "$(convert "$file" -crop "5x5+$((x - 2))+$((y - 2))" +repage -depth 8 \
                -format %k info:)" = 1 ] || continue
            convert "$file" -depth 8 -format '%[fx:round(255*p{'"$x,$y"'}.r)] %[fx:round(255*p{'"$x,$y"'}.g)] %[fx:round(255*p{'"$x,$y"'}.b)]\n' info:
        done
}

# The WCAG contrast ratio of two colours "R G B", to two decimals.
ratio()
{
    awk -v a="$1" -v b="$2" 'function lin(c) {
            c /= 255
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4
        }
        function lum(s, v) {
            split(s, v, " ")
            return 0.2126 * lin(v[1]) + 0.7152 * lin(v[2]) + 0.0722 * lin(v[3])
        }
        BEGIN {
            x = lum(a); y = lum(b)
            if (x < y) { t = x; x = y; y = t }
            printf "%.2f\n", (x + 0.05) / (y + 0.05)
        }'
}

at_least_7()
{
    awk -v r="$1" 'BEGIN {exit !(r >= 7)}'
}

e2e_start_game
e2e_expect start
e2e_go start.play modes
e2e_key 3
e2e_expect field
sleep 3.5 # the countdown

shot=$E2E_ART/field.png
balls=
for _ in $(seq 20); do
    e2e_grab "$shot"
    field=$(commonest "$shot" 200 150 60 40)
    balls=$(ball_middles "$shot" "$field")
    [ -n "$balls" ] && break
    sleep 0.1
done
echo "field: rgb($field)"
[ -n "$balls" ] || e2e_fail "no whole ball on the field in 20 screenshots ($shot)"
while read -r ball; do
    r=$(ratio "$ball" "$field")
    e2e_check "a ball, rgb($ball), on the field at $r:1" at_least_7 "$r"
done <<<"$balls"

# The paddles stand still at their starting places: nobody presses a key.
for paddle in "top 45 5 242 2" "bottom 45 5 34 226"; do
    read -r which w h x y <<<"$paddle"
    colour=$(commonest "$shot" "$w" "$h" "$x" "$y")
    r=$(ratio "$colour" "$field")
    e2e_check "the $which paddle, rgb($colour), on the field at $r:1" at_least_7 "$r"
done

e2e_leave_game
e2e_end
