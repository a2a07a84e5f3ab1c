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
    sleep 0.1
    e2e_grab "$frames/$key-paused-1.png"
    sleep 0.5
    e2e_grab "$frames/$key-paused-2.png"
    moved=$(changed "$frames/$key-paused-1.png" "$frames/$key-paused-2.png")
    e2e_check "$key pauses: nothing moves in 500 ms ($moved pixels changed, frames/$key-paused-*.png)" \
        test "$moved" -eq 0
    ink=$(caption_ink "$frames/$key-paused-1.png")
    e2e_check "\"Paused\" in the middle of the field ($ink dark pixels)" test "$ink" -ge $((150 * s * s))

    xdotool key "$key"
    sleep 0.1
    e2e_grab "$frames/$key-resumed-1.png"
    sleep 0.5
    e2e_grab "$frames/$key-resumed-2.png"
    moved=$(changed "$frames/$key-resumed-1.png" "$frames/$key-resumed-2.png")
    e2e_check "$key again resumes: the balls move ($moved pixels changed, frames/$key-resumed-*.png)" \
        test "$moved" -ge $((100 * s * s))
    common=$(caption_common "$frames/$key-paused-1.png" "$frames/$key-resumed-2.png")
    e2e_check "no caption once resumed ($common of its $ink dark pixels still dark)" \
        test "$common" -lt $((ink / 2))
done

# Pauses: nothing moves between two frames 500 ms apart and the caption shows.
expect_paused()
{
    e2e_grab "$frames/$1-1.png"
    sleep 0.5
    e2e_grab "$frames/$1-2.png"
    moved=$(changed "$frames/$1-1.png" "$frames/$1-2.png")
    ink=$(caption_ink "$frames/$1-1.png")
    e2e_check "$2: nothing moves in 500 ms ($moved pixels changed, frames/$1-*.png)" \
        test "$moved" -eq 0 -a "$ink" -ge $((150 * s * s))
}

xmessage -geometry +0+0 "another program" 2>/dev/null &
other=$!
for _ in $(seq 100); do
    other_id=$(xdotool search --name '^xmessage$' 2>/dev/null | head -1) && [ -n "$other_id" ] && break
    sleep 0.05
done
[ -n "$other_id" ] || e2e_fail "no other program's window to take the keyboard"
xdotool windowfocus --sync "$other_id"
sleep 0.2
expect_paused focus-lost "another program takes the keyboard: the game pauses"
kill "$other"
wait "$other" 2>/dev/null || true
xdotool windowfocus --sync "$E2E_CURRENT_ID"
sleep 0.2
expect_paused focus-back "the keyboard back on the field: the game stays paused"
e2e_key p
sleep 0.1
e2e_grab "$frames/focus-resumed-1.png"
sleep 0.5
e2e_grab "$frames/focus-resumed-2.png"
moved=$(changed "$frames/focus-resumed-1.png" "$frames/focus-resumed-2.png")
e2e_check "P resumes it ($moved pixels changed, frames/focus-resumed-*.png)" \
    test "$moved" -ge $((100 * s * s))

e2e_leave_game
e2e_end
