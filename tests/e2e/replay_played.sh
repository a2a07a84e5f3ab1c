#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# A Party game played with keys, then Watch Replay: a seek to 30 s and to the end shows exactly
# the field a plain run of the game draws there, and the end the result. Saved from the replay
# window and opened by starting the game with the file: the same.
# Usage: replay_played.sh GAME ARTEFACT_DIR REPLAY_SCENE_TOOL
here=$(dirname "$0")
E2E_LIMIT=110 # 35 s of play, the replay twice, a save, and two starts of the game
source "$here/lib.sh"
source "$here/replay_lib.sh"
e2e_begin replay_played "$1" "$2"
scene_tool=$3
saved=$E2E_ART/played.vbreplay

E2E_CONTROL[replay.save]="268 322 100 28"

# Pauses the replay, then seeks to 30 s and to the end, keeping the field at each.
watch_and_keep()
{
    e2e_key space
    e2e_key Home Right Right Right Right Right Right
    sleep 0.3
    field_of "$1-30000"
    e2e_key End
    sleep 0.3
    field_of "$1-end"
    e2e_check "the result shows at the end of the replay $1 ($(result_ink "$1-end") white pixels)" \
        test "$(result_ink "$1-end")" -gt 50
}

e2e_start_game
e2e_expect start
e2e_go start.play modes
e2e_click modes.party
e2e_expect field
# Both players press and release their keys, each in a rhythm of their own, for 35 s.
end=$(($(e2e_now) + 35000))
n=0
while [ "$(e2e_now)" -lt "$end" ]; do
    keys=(Left Right a s)
    key=${keys[$((n % 4))]}
    xdotool keydown "$key" sleep "0.$((n % 3 + 2))" keyup "$key"
    n=$((n + 1))
done
e2e_key Escape
e2e_expect result
e2e_go result.replay replay
sleep 0.5
watch_and_keep watched

e2e_click replay.save
sleep 1.5 # the file dialog, its name selected
xdotool key ctrl+a
xdotool type -- "$saved"
xdotool key Return
sleep 1
[ -s "$saved" ] || e2e_fail "Save Replay... wrote no $saved"
QT_QPA_PLATFORM=xcb "$scene_tool" "$E2E_ART" "$saved" >/dev/null ||
    e2e_fail "the saved replay does not read back"
e2e_check "the watched field at 30 s is the one a plain run draws there" \
    same_pixels "$E2E_ART/field-watched-30000.png" "$E2E_ART/expected-30000.png"
e2e_check "the watched field at the end is the one a plain run draws there" \
    same_pixels "$E2E_ART/field-watched-end.png" "$E2E_ART/expected-end.png"
e2e_key Escape
e2e_expect result
e2e_go result.exit start
e2e_click start.quit
e2e_expect_exit 1000

e2e_start_game "$saved"
e2e_expect replay
sleep 0.5
watch_and_keep opened
e2e_check "the opened field at 30 s is the one a plain run draws there" \
    same_pixels "$E2E_ART/field-opened-30000.png" "$E2E_ART/expected-30000.png"
e2e_check "the opened field at the end is the one a plain run draws there" \
    same_pixels "$E2E_ART/field-opened-end.png" "$E2E_ART/expected-end.png"
e2e_key Escape
e2e_expect start
e2e_end
