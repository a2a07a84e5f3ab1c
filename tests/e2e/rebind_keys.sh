#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# Rebinding keys in a real window system: in Options player 2 takes K and L by real key
# presses, the choice is in the settings file at once, the key test lights K while it is held,
# and in a Classic game K and L move the bottom paddle while A, player 2's old key, does not.
# Usage: rebind_keys.sh GAME ARTEFACT_DIR [SCALE]
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/field_pixels.sh"
E2E_SCALE=${3:-1}
name=rebind_keys
[ "$E2E_SCALE" = 1 ] || name=rebind_keys-scale$E2E_SCALE
e2e_begin "$name" "$1" "$2"
frames=$E2E_ART/frames
mkdir -p "$frames"

E2E_GEOMETRY[options]="592x425+19+33"
E2E_CAPTION[options]="Options"
E2E_GEOMETRY[keytest]="360x224+135+133"
E2E_CAPTION[keytest]="Key test"
E2E_CONTROL[options.p2left]="352 86 224 25"
E2E_CONTROL[options.p2right]="352 115 224 25"
E2E_CONTROL[options.keytest]="352 195 105 25"
E2E_CONTROL[options.close]="479 384 105 33"

E2E_CONFIG=$E2E_ART/config
settings="$E2E_CONFIG/Vurod Bopple/settings.ini"

e2e_start_game
e2e_expect start
e2e_key F2
e2e_expect options
e2e_click options.p2left
sleep 0.2
e2e_shot capturing
e2e_key k
e2e_click options.p2right
e2e_key l
sleep 0.2
e2e_shot rebound
e2e_check "the new keys are saved at once" grep -qx "player2=AC08 AC09" "$settings"
# A key that is already taken is refused, and the binding stays.
e2e_click options.p2right
e2e_key k
sleep 0.2
e2e_shot refused
e2e_check "a refused key changes nothing" grep -qx "player2=AC08 AC09" "$settings"

e2e_go options.keytest keytest
xdotool keydown k
sleep 0.2
e2e_grab "$E2E_ART/keytest-k-held.png"
xdotool keyup k
sleep 0.2
e2e_grab "$E2E_ART/keytest-released.png"
# Player 2's left box: lit in the key test's yellow while K is held, grey again after.
box="$((112 * E2E_SCALE))x$((32 * E2E_SCALE))+$((104 * E2E_SCALE))+$((108 * E2E_SCALE))"
lit_pixels()
{
    convert "$1" -crop "$box" +repage -fill black +opaque 'rgb(255,208,0)' -fill white \
        -opaque 'rgb(255,208,0)' -format '%[fx:round(mean * w * h)]' info:
}
e2e_check "K lights player 2's left box while held (keytest-k-held.png)" \
    test "$(lit_pixels "$E2E_ART/keytest-k-held.png")" -ge $((500 * E2E_SCALE * E2E_SCALE))
e2e_check "the box goes dark when K is released (keytest-released.png)" \
    test "$(lit_pixels "$E2E_ART/keytest-released.png")" = 0
e2e_key Escape
e2e_expect options
e2e_go options.close start
e2e_go start.play modes
e2e_go modes.classic field
e2e_hover
sleep 3.5 # the countdown

# The bottom paddle starts against the left wall: L takes it away from it; there A and S,
# player 2's keys before, leave it where it is, and K brings it back.
move()
{
    local key=$1 before after
    read -r _ before <<<"$(field_paddles "$frames/$key-before.png")"
    xdotool keydown "$key"
    sleep 0.3
    xdotool keyup "$key"
    sleep 0.1
    read -r _ after <<<"$(field_paddles "$frames/$key-after.png")"
    echo "$before $after"
}
# Whether a paddle went at least 10 pixels from FROM to TO ("-" where it was not seen).
went()
{
    [ "$1" != - ] && [ "$2" != - ] && [ $(($3 * ($2 - $1))) -ge 10 ]
}
if [ "$E2E_SCALE" != 1 ]; then
    e2e_leave_game # the field is measured at scale 1 only
    e2e_end
    exit 0
fi
read -r b0 b1 <<<"$(move l)"
e2e_check "L moves the bottom paddle right ($b0 -> $b1, frames/l-after.png)" went "$b0" "$b1" 1
for key in a s; do
    read -r before after <<<"$(move $key)"
    e2e_check "${key^} no longer moves the bottom paddle ($before -> $after, frames/$key-after.png)" \
        test "$before" != - -a "$before" = "$after"
done
read -r b1 b2 <<<"$(move k)"
e2e_check "K moves the bottom paddle left ($b1 -> $b2, frames/k-after.png)" went "$b1" "$b2" -1
e2e_leave_game
e2e_end
