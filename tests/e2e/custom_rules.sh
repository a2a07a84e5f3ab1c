#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# The Custom Rules dialog as a player fills it in: letters for the number of balls bring up an
# error box and then the mode select; one ball gives a game with exactly one ball.
# Usage: custom_rules.sh GAME ARTEFACT_DIR
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/field_pixels.sh"
e2e_begin custom_rules "$1" "$2"
frames=$E2E_ART/frames
mkdir -p "$frames"

e2e_start_game
e2e_expect start
e2e_go start.play modes
e2e_go modes.custom custom

# A message box hands the keyboard back as it goes, also with no window manager to do it: the
# dialog takes keys again at once. OK, clicked, keeps the focus, so Space presses it again.
e2e_go custom.ok custom '*' # nothing filled in
e2e_key Return
e2e_expect custom
e2e_check "the dialog has the keyboard after the box (focus on $(xdotool getwindowfocus))" \
    test "$(xdotool getwindowfocus)" = "$E2E_CURRENT_ID"
e2e_key space
e2e_expect custom '*'
e2e_key Return
e2e_expect custom

e2e_fill custom.balls abc
dialog=$E2E_CURRENT_GEOM
e2e_go custom.ok custom '*'
caption=$(xdotool getwindowname "$E2E_CURRENT_ID")
e2e_check "the error box is captioned 'Vurod Bopple' (it is '$caption')" \
    test "$caption" = "Vurod Bopple"
# It belongs to the dialog: its middle lies on the dialog.
IFS='x+' read -r w h x y <<<"$E2E_CURRENT_GEOM"
IFS='x+' read -r dw dh dx dy <<<"$dialog"
mx=$((x + w / 2)) my=$((y + h / 2))
e2e_check "the error box ($E2E_CURRENT_GEOM) stands over the dialog ($dialog)" \
    test "$mx" -gt "$dx" -a "$mx" -lt $((dx + dw)) -a "$my" -gt "$dy" -a "$my" -lt $((dy + dh))
e2e_key Return
e2e_expect modes
e2e_check "the mode select, shown after the box, has the keyboard" \
    test "$(xdotool getwindowfocus)" = "$E2E_CURRENT_ID"

e2e_go modes.custom custom
e2e_fill custom.balls 1
e2e_go custom.ok custom field
e2e_expect field # once the countdown is over
patches=() whole=0
for n in $(seq -w 1 10); do
    e2e_grab "$frames/one-ball-$n.png"
    read -r blobs _ round <<<"$(field_red "$frames/one-ball-$n.png")"
    patches+=("$blobs")
    [ "$round" = 1 ] && whole=1
done
# The ball may leave the field before the last frame.
e2e_check "one ball on the field (red patches over 10 frames: ${patches[*]})" \
    test "$(printf '%s\n' "${patches[@]}" | sort -u | tr '\n' ' ')" = "1 " -o \
    "$(printf '%s\n' "${patches[@]}" | sort -u | tr '\n' ' ')" = "0 1 "
e2e_check "the ball is a round red disc 12 px across (frames in $frames)" test "$whole" = 1

e2e_leave_game
e2e_end
