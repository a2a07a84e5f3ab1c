#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# Crisp drawing in real windows, at 100 % or 200 %: the start screen's first rule lights one
# logical pixel of rows in full white, the Custom Rules speed frame runs its top edge through its
# caption, and the countdown digit comes out at its full size.
# Usage: drawing.sh GAME ARTEFACT_DIR [SCALE]
source "$(dirname "$0")/lib.sh"
E2E_SCALE=${3:-1}
name=drawing
[ "$E2E_SCALE" = 1 ] || name=drawing-scale$E2E_SCALE
e2e_begin "$name" "$1" "$2"
s=$E2E_SCALE

# "ROW #RRGGBB" for HEIGHT pixels down column X of FILE, from row TOP (device pixels).
column_of()
{
    convert "$1" -crop "1x$4+$2+$3" +repage -depth 8 txt:- |
        awk -v top="$3" 'NR > 1 {
            split($1, at, /[,:]/)
            for (i = 2; i <= NF; i++)
                if ($i ~ /^#/) {
                    print at[2] + top, toupper(substr($i, 1, 7))
                    break
                }
        }'
}

e2e_start_game
e2e_expect start
e2e_grab "$E2E_ART/start.png"
# The rule at y 8, seen where nothing else is drawn near it.
lit=$(column_of "$E2E_ART/start.png" $((200 * s)) 0 $((20 * s)) | awk '$2 != "#000000"' | xargs)
want=$(for ((y = 8 * s; y < 9 * s; y++)); do echo "$y #FFFFFF"; done | xargs)
e2e_check "the first rule lights rows $want (it lights: $lit)" test "$lit" = "$want"

e2e_go start.play modes
e2e_go modes.custom custom
e2e_grab "$E2E_ART/custom.png"
# Right of the caption, the frame's first row unlike the dialog is its top edge: half the
# caption's 13 pixels below the frame's top at 32.
edge=$(column_of "$E2E_ART/custom.png" $((83 * s)) $((24 * s)) $((30 * s)) |
    awk 'NR == 1 {back = $2} $2 != back {print $1; exit}')
e2e_check "the speed frame's top edge is at row $((38 * s)) (it is at ${edge:-none})" \
    test "${edge:-0}" -ge $((37 * s)) -a "${edge:-0}" -le $((39 * s))
e2e_go custom.cancel modes

e2e_go modes.classic field
e2e_grab "$E2E_ART/countdown.png"
# The digit's ink in its 25 x 33 box at 152, 104: about 16 x 24 pixels.
digit=$(convert "$E2E_ART/countdown.png" -crop "$((25 * s))x$((33 * s))+$((152 * s))+$((104 * s))" \
    +repage -threshold 50% -negate -format '%@' info:)
height=$(awk -F'[x+]' '{print $2}' <<<"$digit")
e2e_check "the countdown digit is $((22 * s)) to $((28 * s)) pixels high (its ink: $digit)" \
    test "${height:-0}" -ge $((22 * s)) -a "${height:-0}" -le $((28 * s))
e2e_leave_game
e2e_end
