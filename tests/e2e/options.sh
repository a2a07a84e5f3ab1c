#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# The Options window in a real window system. A settings file full of garbage still starts the
# game as always (warning lines on stderr, no dialog, the file left alone); Options opens by its
# button and by F2 and goes back to the start screen by Esc and by Close; a choice made in it is
# in the file at once.
# Usage: options.sh GAME ARTEFACT_DIR [SCALE]
source "$(dirname "$0")/lib.sh"
E2E_SCALE=${3:-1}
name=options
[ "$E2E_SCALE" = 1 ] || name=options-scale$E2E_SCALE
e2e_begin "$name" "$1" "$2"

E2E_GEOMETRY[options]="592x425+19+33"
E2E_CAPTION[options]="Options"
E2E_CONTROL[start.options]="24 320 105 32"
E2E_CONTROL[options.close]="479 384 105 33"

E2E_CONFIG=$E2E_ART/config
settings="$E2E_CONFIG/Vurod Bopple/settings.ini"
mkdir -p "$(dirname "$settings")"
printf '\177ELF\002\001\001\000\000\000\n\377\376[[[\n[display]\nzoom=banana\n%s\n' \
    "$(head -c 300 /dev/zero | tr '\0' '#')" >"$settings"
touch -d '2001-02-03 04:05:06' "$settings" # long ago: a write would show in the time
cp -p "$settings" "$E2E_ART/garbage.ini"

e2e_start_game
e2e_expect start
e2e_check "the game named the settings file on stderr" \
    grep -q "settings.ini: " "$E2E_ART/game.log"
e2e_check "the bad zoom is named on stderr" grep -q "display/zoom" "$E2E_ART/game.log"

e2e_go start.options options
e2e_key Escape
e2e_expect start
e2e_key F2
e2e_expect options
e2e_go options.close start
e2e_click start.quit
e2e_expect_exit 1000
e2e_check "a run that changed nothing left the settings file's bytes alone" \
    cmp -s "$settings" "$E2E_ART/garbage.ini"
e2e_check "a run that changed nothing left the settings file's time alone" \
    test "$(stat -c %Y "$settings")" = "$(stat -c %Y "$E2E_ART/garbage.ini")"
e2e_check "a run that changed nothing left nothing else in the settings folder" \
    test "$(ls -A "$(dirname "$settings")")" = settings.ini

# Once more, by keys alone: the focus starts on the window size; one Tab on is "Play in full
# screen", and Space ticks it.
e2e_start_game
e2e_expect start
e2e_key F2
e2e_expect options
e2e_key Tab space
sleep 0.3
e2e_shot full-screen-ticked
e2e_check "the choice is saved at once" grep -qx "fullScreen=true" "$settings"
e2e_key Escape
e2e_expect start
e2e_click start.quit
e2e_expect_exit 1000
e2e_end
