# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the tools' self-tests share, sourced with `work` set: a fresh work
# folder, the processes started (in `started`) stopped on exit, and a count
# of failures.

rm -rf "$work"
mkdir -p "$work"

started=()
stop_all() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap stop_all EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
