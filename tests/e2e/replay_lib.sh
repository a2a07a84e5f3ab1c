# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the replay window's real-window tests, after lib.sh: the field and the result's
# line as the window shows them, and pixel comparisons.

# Keeps the replay window as window-NAME.png and its field as field-NAME.png; the field sits at
# 86, 8 in the window, 322 x 234.
field_of()
{
    e2e_grab "$E2E_ART/window-$1.png"
    convert "$E2E_ART/window-$1.png" -crop 322x234+86+8 +repage "$E2E_ART/field-$1.png"
}

# Whether two pictures have the same pixels, saying how many differ.
same_pixels()
{
    local differ
    differ=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    echo "  $differ pixels differ"
    [ "$differ" = 0 ]
}

# White pixels of text on the result's line, under the field, in window-NAME.png.
result_ink()
{
    convert "$E2E_ART/window-$1.png" -crop 480x20+8+244 +repage -threshold 60% \
        -format '%[fx:int(mean*w*h)]' info:
}
