# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034 # the tests read these constants
# Sourced by the real-window tests that watch a game: measures on a screenshot of the playfield's
# client area at scale 1 (322 x 234: walls 25 px wide at both sides, light grey between them,
# a dark blue paddle 47 x 7 at the top and at the bottom, red balls with a black border).

FIELD_RED='rgb(255,0,0)'
FIELD_PADDLE='#000040'
BALL_RED_AREA=110 # red pixels inside one ball's black border

# "BLOBS AREA WHOLE": separate red patches of at least 20 pixels (balls overlap on the serve,
# and a ball drawn over another cuts it in two with its border, so each visible ball is one
# patch), the red area in pixels, and 1 when some patch is a whole ball: a round disc 11 to 13
# pixels across.
field_red()
{
    convert "$1" -fill black +opaque "$FIELD_RED" -fill white -opaque "$FIELD_RED" \
        -define connected-components:verbose=true -connected-components 8 null: |
        awk 'NR > 1 && ($5 ~ /255,255,255/ || $5 ~ /gray\(255\)/ || $5 == "white") {
                area += $4
                if ($4 >= 20) blobs++
                split($2, box, /[x+]/)
                if (box[1] >= 11 && box[1] <= 13 && box[2] >= 11 && box[2] <= 13 &&
                    $4 >= 95 && $4 <= 125) whole = 1
            }
            END {print blobs + 0, area + 0, whole + 0}'
}

# Pixels darker than 30% in every channel within a box of the field: W H X Y.
field_dark()
{
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fx 'max(r, max(g, b)) < 0.3 ? 1 : 0' \
        -format '%[fx:round(mean * w * h)]' info:
}

# "LEFT WIDTH" of a paddle (top or bottom) in field pixels, looked for between the walls;
# "- 0" when none is there.
field_paddle()
{
    local y=0
    [ "$2" = bottom ] && y=214
    convert "$1" -crop "270x20+26+$y" +repage -fill white +opaque "$FIELD_PADDLE" \
        -bordercolor white -border 1 -format '%@' info: 2>/dev/null |
        awk -F'[x+]' '$1 > 0 && $1 < 270 {print $3 - 1 + 26, $1; found = 1}
                     END {if (!found) print "-", 0}'
}

# "TOP BOTTOM": the left edges of both paddles, from a screenshot saved as FILE and taken
# again until no ball hides part of either; "- -" when that never happens.
field_paddles()
{
    local top bottom width_top width_bottom
    for _ in 1 2 3 4 5 6 7 8; do
        e2e_grab "$1"
        read -r top width_top <<<"$(field_paddle "$1" top)"
        read -r bottom width_bottom <<<"$(field_paddle "$1" bottom)"
        if [ "$width_top" = 47 ] && [ "$width_bottom" = 47 ]; then
            echo "$top $bottom"
            return
        fi
        sleep 0.03
    done
    echo "- -"
}
