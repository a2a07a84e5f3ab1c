#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# A Party game that the computer plays on both sides, through a real X server: with both
# players set to the computer in the settings file, both paddles move without any key, and the
# result window comes up when the game clock runs out.
# Usage: computer_party.sh GAME ARTEFACT_DIR
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/field_pixels.sh"
E2E_LIMIT=100 # a whole Party game: 3 s of countdown and 60 s of play
e2e_begin computer_party "$1" "$2"
frames=$E2E_ART/frames
mkdir -p "$frames"

E2E_CONFIG=$E2E_ART/config
mkdir -p "$E2E_CONFIG/Vurod Bopple"
cat >"$E2E_CONFIG/Vurod Bopple/settings.ini" <<'INI'
[controls]
player1=computer hard
player2=computer normal
INI

e2e_start_game
e2e_expect start
e2e_go start.play modes
e2e_click modes.party
started=$(e2e_now)
e2e_expect field
e2e_hover

# Where each paddle has been during the first 20 s of play: the left edges seen.
sleep 3.5
declare -A seen_top=() seen_bottom=()
for n in $(seq -w 1 40); do
    read -r top bottom <<<"$(field_paddles "$frames/play-$n.png")"
    [ "$top" != - ] && seen_top[$top]=1
    [ "$bottom" != - ] && seen_bottom[$bottom]=1
    sleep 0.4
done
e2e_check "the top paddle moves by itself (${#seen_top[@]} places seen, frames/play-*.png)" \
    test "${#seen_top[@]}" -ge 3
e2e_check "the bottom paddle moves by itself (${#seen_bottom[@]} places seen)" \
    test "${#seen_bottom[@]}" -ge 3
e2e_check "the paddles stay between the walls" \
    test -z "$(printf '%s\n' "${!seen_top[@]}" "${!seen_bottom[@]}" |
        awk '$1 < 25 || $1 > 250')"

# The game clock ends the game: 3 s of countdown and 60 s of play after the click.
left=$((started + 63000 - $(e2e_now)))
[ "$left" -gt 0 ] && sleep "$((left / 1000))"
E2E_WAIT=8 e2e_expect result
# The one line a machine with no sound server gets is no fault.
e2e_check "nothing went wrong on stderr ($E2E_ART/game.log)" \
    test -z "$(grep -v -x 'Sound is off: there is no sound output' "$E2E_ART/game.log")"
e2e_go result.exit start
e2e_click start.quit
e2e_expect_exit 1000
e2e_end
