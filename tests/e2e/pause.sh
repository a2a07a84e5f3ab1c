#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# Pause in a Party game through a real X server: P stops the balls and shows "Paused" in the
# middle of the field, P again sets them going; the Pause key does the same. Another program
# taking the keyboard pauses the game too, until P.
# Usage: pause.sh GAME ARTEFACT_DIR [SCALE]
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/field_pixels.sh"
E2E_SCALE=${3:-1}
name=pause
[ "$E2E_SCALE" = 1 ] || name=pause-scale$E2E_SCALE
e2e_begin "$name" "$1" "$2"
frames=$E2E_ART/frames
mkdir -p "$frames"
s=$E2E_SCALE

# Device pixels of the field that differ between two frames.
changed()
{
    local n
    n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    echo "${n%% *}"
}

# The caption's box in the middle of the field: 138 x 40 at 92,97 (logical pixels).
box=$((138 * s))x$((40 * s))+$((92 * s))+$((97 * s))

# Dark pixels in the caption's box.
caption_ink()
{
    field_dark "$1" $((138 * s)) $((40 * s)) $((92 * s)) $((97 * s))
}

# Dark pixels in the caption's box of both frames: the caption, if it is in both; balls that
# pass the box hardly ever cover the same pixels twice.
caption_common()
{
    convert \( "$1" -crop "$box" +repage -fx 'max(r, max(g, b)) < 0.3 ? 1 : 0' \) \
        \( "$2" -crop "$box" +repage -fx 'max(r, max(g, b)) < 0.3 ? 1 : 0' \) \
        -compose Multiply -composite -format '%[fx:round(mean * w * h)]' info:
}

# Pixels of the caption's own dark blue box in its place: most of it while "Paused" shows, none
# otherwise (balls are red and black).
caption_back()
{
    convert "$1" -crop "$box" +repage -fill black +opaque "$FIELD_PADDLE" -fill white \
        -opaque "$FIELD_PADDLE" -format '%[fx:round(mean * w * h)]' info:
}

# The game answers a key, or the keyboard leaving it, when it gets to it: the test asks the
# field rather than sleeping. Grabs FILE until the caption is WANT (shown or gone), for at most
# 3 s; prints the milliseconds it took.
wait_caption()
{
    local want=$1 file=$2 start back
    start=$(e2e_now)
    while :; do
        e2e_grab "$file"
        back=$(caption_back "$file")
        [ "$want" = shown ] && [ "$back" -ge $((2000 * s * s)) ] && break
        [ "$want" = gone ] && [ "$back" = 0 ] && break
        [ $(($(e2e_now) - start)) -lt 3000 ] || break
    done
    echo $(($(e2e_now) - start))
}

# Grabs FILE until it differs from FIRST, for at most 3 s; prints the milliseconds it took. A
# running game changes within a second even with no ball on the field: its clock ticks.
wait_change()
{
    local start
    start=$(e2e_now)
    while :; do
        e2e_grab "$2"
        [ "$(changed "$1" "$2")" -gt 0 ] && break
        [ $(($(e2e_now) - start)) -lt 3000 ] || break
    done
    echo $(($(e2e_now) - start))
}

# After a key that resumes: the caption goes and the game runs, as NAME-resumed-1/-2.png.
expect_resumed()
{
    local waited ran moved
    waited=$(wait_caption gone "$frames/$1-resumed-1.png")
    ran=$(wait_change "$frames/$1-resumed-1.png" "$frames/$1-resumed-2.png")
    moved=$(changed "$frames/$1-resumed-1.png" "$frames/$1-resumed-2.png")
    e2e_check "$2: \"Paused\" goes ($waited ms) and the game runs on ($moved pixels changed \
$ran ms later, frames/$1-resumed-*.png)" \
        test "$(caption_back "$frames/$1-resumed-1.png")" = 0 -a "$moved" -gt 0
}

# Pauses: the caption shows, and nothing moves between two frames 500 ms apart.
expect_paused()
{
    local waited
    waited=$(wait_caption shown "$frames/$1-1.png")
    sleep 0.5
    e2e_grab "$frames/$1-2.png"
    moved=$(changed "$frames/$1-1.png" "$frames/$1-2.png")
    ink=$(caption_ink "$frames/$1-1.png")
    e2e_check "$2: \"Paused\" after $waited ms, and nothing moves in 500 ms ($moved pixels \
changed, frames/$1-*.png)" test "$moved" -eq 0 -a "$ink" -ge $((150 * s * s))
}

e2e_start_game
e2e_expect start
e2e_go start.play modes
e2e_click modes.party
e2e_expect field
e2e_hover

# Wait for the serve, then let the balls fly apart a little.
served=
for _ in $(seq 150); do
    e2e_grab "$frames/waiting.png"
    read -r _ area _ <<<"$(field_red "$frames/waiting.png")"
    if [ "$area" -gt 0 ]; then
        served=1
        break
    fi
    sleep 0.04
done
[ -n "$served" ] || e2e_fail "no ball on the field 6 s after picking Party"
sleep 0.3

for key in p Pause; do
    xdotool key "$key"
    expect_paused "$key-paused" "$key pauses"
    xdotool key "$key"
    expect_resumed "$key" "$key again resumes"
    common=$(caption_common "$frames/$key-paused-1.png" "$frames/$key-resumed-2.png")
    e2e_check "no caption once resumed ($common of its $ink dark pixels still dark)" \
        test "$common" -lt $((ink / 2))
done

xmessage -geometry +0+0 "another program" 2>/dev/null &
other=$!
for _ in $(seq 100); do
    other_id=$(xdotool search --name '^xmessage$' 2>/dev/null | head -1) && [ -n "$other_id" ] && break
    sleep 0.05
done
[ -n "$other_id" ] || e2e_fail "no other program's window to take the keyboard"
xdotool windowfocus --sync "$other_id"
expect_paused focus-lost "another program takes the keyboard: the game pauses"
kill "$other"
wait "$other" 2>/dev/null || true
xdotool windowfocus --sync "$E2E_CURRENT_ID"
e2e_check "the keyboard is back on the field (X focus on $(xdotool getwindowfocus))" \
    test "$(xdotool getwindowfocus)" = "$E2E_CURRENT_ID"
expect_paused focus-back "the keyboard back on the field: the game stays paused"
e2e_key p
expect_resumed focus "P resumes it"

e2e_leave_game
e2e_end
