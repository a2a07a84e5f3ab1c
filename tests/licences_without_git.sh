#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The licence check in a source tree without git, as a release tarball
# unpacks and a build fills it: the files the builds made are not linted,
# while a source file with no licence still fails the check.
# Usage: licences_without_git.sh SOURCE_DIR. Exits 77 when reuse is missing.
set -euo pipefail
source=${1:?usage: licences_without_git.sh SOURCE_DIR}
command -v reuse >/dev/null || { echo "reuse is not installed: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir "$tree"
tar -C "$source" --exclude=./.git --exclude=./build -cf - . | tar -xf - -C "$tree"
# What builds leave behind: files that carry no licence.
mkdir -p "$tree/build/dev/app" "$tree/build/fuzz/findings"
printf 'built\n' >"$tree/build/dev/app/vurod-bopple"
printf 'CMAKE_BUILD_TYPE:STRING=Debug\n' >"$tree/build/dev/CMakeCache.txt"
printf 'crash\n' >"$tree/build/fuzz/findings/fuzz_settings-crash-1"

if ! "$tree/scripts/licences" >"$work/log" 2>&1; then
    cat "$work/log"
    echo "FAIL: the licence check fails on a built tree without git"
    exit 1
fi

printf 'int unlicensed;\n' >"$tree/game/Unlicensed.cpp"
if "$tree/scripts/licences" >"$work/log" 2>&1; then
    cat "$work/log"
    echo "FAIL: a source file with no licence passed the check"
    exit 1
fi
if ! grep -q "game/Unlicensed.cpp" "$work/log"; then
    cat "$work/log"
    echo "FAIL: the check did not name the file with no licence"
    exit 1
fi
echo "ok: build folders skipped, a source file with no licence found"
