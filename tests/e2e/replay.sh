#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# The game started with a replay file, as a desktop opens one: the replay window plays it; a seek
# to 30 s and to the end shows exactly the field a plain run of the game draws there, and the end
# the result; Esc goes to the start screen.
# Usage: replay.sh GAME ARTEFACT_DIR REPLAY_SCENE_TOOL
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/replay_lib.sh"
e2e_begin replay "$1" "$2"
scene_tool=$3

# On the same X server as the game, so that its text is drawn with the same font settings.
duration=$(QT_QPA_PLATFORM=xcb "$scene_tool" "$E2E_ART") ||
    e2e_fail "replay_scene could not write the replay"
echo "a Party game of $duration"

e2e_start_game "$E2E_ART/party.vbreplay"
e2e_expect replay
sleep 1
e2e_key space # pause, then seek
e2e_key Home Right Right Right Right Right Right
sleep 0.3
field_of 30000
e2e_check "the field at 30 s is the one a plain run draws there" \
    same_pixels "$E2E_ART/field-30000.png" "$E2E_ART/expected-30000.png"
e2e_check "no result before the end ($(result_ink 30000) white pixels)" test "$(result_ink 30000)" -eq 0

e2e_key End
sleep 0.3
field_of end
e2e_check "the field at the end is the one a plain run draws there" \
    same_pixels "$E2E_ART/field-end.png" "$E2E_ART/expected-end.png"
e2e_check "the result shows at the end ($(result_ink end) white pixels)" test "$(result_ink end)" -gt 50

e2e_key Escape
e2e_expect start
e2e_end
