#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# A Party game through a real X server: the countdown digit in the middle of the field, the
# serve of thirteen balls, each paddle under its keys, Esc to the result and on from there.
# Usage: party.sh GAME ARTEFACT_DIR
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/field_pixels.sh"
e2e_begin party "$1" "$2"
frames=$E2E_ART/frames
mkdir -p "$frames"

# Saves the field, as seen MS milliseconds after the mode was picked, to frames/NAME.png.
grab_at()
{
    local wait=$((clicked + $1 - $(e2e_now)))
    [ "$wait" -gt 0 ] && sleep "$((wait / 1000)).$(printf '%03d' $((wait % 1000)))"
    e2e_grab "$frames/$2.png"
}

e2e_start_game
e2e_expect start
e2e_go start.play modes
e2e_click modes.party
clicked=$(e2e_now)
e2e_expect field

# The countdown: a dark digit on the grey middle of the field and no ball yet; a second later
# another digit.
digit_box=(40 40 141 97)
grab_at 500 countdown-1
grab_at 1500 countdown-2
for n in 1 2; do
    frame=$frames/countdown-$n.png
    dark=$(field_dark "$frame" "${digit_box[@]}")
    e2e_check "a countdown digit in the middle of the field ($dark dark pixels in $frame)" \
        test "$dark" -ge 40
    read -r blobs area _ <<<"$(field_red "$frame")"
    e2e_check "no ball before the serve ($area red pixels in $frame)" test "$area" -eq 0
done
changed=$(compare -metric AE -crop "40x40+141+97" "$frames/countdown-1.png" \
    "$frames/countdown-2.png" null: 2>&1 || true)
e2e_check "the digit counts down (countdown-1 and -2 differ in $changed pixels)" \
    test "${changed%% *}" -ge 20

# The serve: watch for the first red, then film the balls flying apart.
served=
while [ -z "$served" ] && [ $(($(e2e_now) - clicked)) -lt 6000 ]; do
    e2e_grab "$frames/waiting.png"
    read -r _ area _ <<<"$(field_red "$frames/waiting.png")"
    [ "$area" -gt 0 ] && served=$(($(e2e_now) - clicked))
done
[ -n "$served" ] || e2e_fail "no ball on the field 6 s after picking Party"
e2e_check "the balls are served after the 3 s countdown (at $served ms)" \
    test "$served" -ge 2500 -a "$served" -le 5000
mv "$frames/waiting.png" "$frames/serve-00.png"
for n in $(seq -w 1 14); do
    e2e_grab "$frames/serve-$n.png"
done
most_blobs=0 most_area=0 whole=0 best=
for frame in "$frames"/serve-*.png; do
    read -r blobs area round <<<"$(field_red "$frame")"
    echo "  $(basename "$frame"): $blobs red patches, $area red pixels"
    [ "$round" = 1 ] && whole=1
    [ "$area" -gt "$most_area" ] && most_area=$area
    if [ "$blobs" -gt "$most_blobs" ]; then
        most_blobs=$blobs
        best=$frame
    fi
done
e2e_check "about 13 balls fly apart: at least 10 separate red patches (best $most_blobs, $best)" \
    test "$most_blobs" -ge 10
# Balls overlap on the serve and some leave early, so the most red seen at once is 10 to 12
# balls' worth; a handful of balls, or balls drawn too small, stay well under 9.
e2e_check "red area of at least 9 balls (best $most_area px, one ball is $BALL_RED_AREA)" \
    test "$most_area" -ge $((BALL_RED_AREA * 9))
e2e_check "a ball is a round red disc 12 px across (frames in $frames)" test "$whole" = 1

# Both paddles' left edges, from frames/NAME.png.
paddles()
{
    field_paddles "$frames/$1.png"
}

# A fresh game starts with the top paddle against the right wall and the bottom one against
# the left, so each paddle first moves away from its wall.
e2e_hover
at()
{
    local position=$1$2
    echo "${!position}"
}
for row in "Left top bottom -1" "Right top bottom 1" "s bottom top 1" "a bottom top -1"; do
    read -r key paddle other sign <<<"$row"
    read -r top0 bottom0 <<<"$(paddles "$key-before")"
    xdotool keydown "$key"
    sleep 0.15
    read -r top1 bottom1 <<<"$(paddles "$key-held")"
    sleep 0.1
    xdotool keyup "$key"
    sleep 0.1
    read -r top2 bottom2 <<<"$(paddles "$key-released")"
    sleep 0.3
    read -r top3 bottom3 <<<"$(paddles "$key-later")"
    if [[ "$top0 $top1 $top2 $top3 $bottom0 $bottom1 $bottom2 $bottom3" == *-* ]]; then
        e2e_check "both paddles whole and in the field around $key (frames/$key-*.png)" false
        continue
    fi
    p0=$(at "$paddle" 0) p1=$(at "$paddle" 1) p2=$(at "$paddle" 2) p3=$(at "$paddle" 3)
    o0=$(at "$other" 0) o3=$(at "$other" 3)
    e2e_check "$key moves the $paddle paddle while held ($p0 -> $p1, frames/$key-held.png)" \
        test $(((p1 - p0) * sign)) -ge 10
    e2e_check "the $paddle paddle stops when $key is released ($p2 -> $p3 a moment later)" \
        test "$p2" = "$p3"
    e2e_check "$key leaves the $other paddle alone ($o0 -> $o3)" test "$o0" = "$o3"
done

# Held long enough to cross the field, a paddle stops at the wall, short of it.
xdotool keydown Left
sleep 1.2
xdotool keyup Left
read -r top _ <<<"$(paddles wall)"
e2e_check "the top paddle stops at the left wall (left edge at $top, the wall ends at 24)" \
    test "$top" != - -a "$top" -ge 25 -a "$top" -le 45

e2e_key Escape
e2e_expect result
e2e_go result.again modes
e2e_go modes.classic field
e2e_leave_game
e2e_end
