#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# paddle_latency against a paddle whose delay is known (fake_paddle), on an X server of its
# own: for each delay, the measured median lies between the delay and 10 ms more, no press
# is measured shorter than the delay (a ball crossing the paddle's rows is never taken for
# a move), and none is missed. Then: malformed arguments give a usage line and status 2,
# and the player stops by itself, with its summary, once the paddle has gone.
# Everything it keeps goes to WORK_DIR.
#
# usage: paddle_latency_selftest.sh PADDLE_LATENCY FAKE_PADDLE WORK_DIR
set -euo pipefail

tool=$1
fake=$2
work=$3
# shellcheck source=selftest_lib.sh
. "$(dirname "$0")/selftest_lib.sh"

exec 8>"${TMPDIR:-/tmp}/vurod-bopple-e2e-xvfb.lock"
flock -w 30 8 || true
for ((n = 300; n < 500; n++)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    break
done
Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 8>&- &
started+=($!)
export DISPLAY=:$n
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done
exec 8>&-

band=100,100,322,9
# delay in ms | seconds of play
for case in "0|6" "40|6" "250|8"; do
    IFS='|' read -r delay seconds <<<"$case"
    "$fake" --delay "$delay" &
    fake_pid=$!
    started+=("$fake_pid")
    sleep 0.3
    "$tool" --band "$band" --left Left --right Right --seconds "$seconds" \
        >"$work/delay-$delay.txt" 2>&1 || fail "delay $delay: exit status $?"
    kill "$fake_pid"
    wait "$fake_pid" 2>/dev/null || true
    summary=$(grep '^summary ' "$work/delay-$delay.txt" || true)
    echo "delay $delay ms: $summary"
    figure() { sed -n "s/.*\b$1=\([0-9.]*\).*/\1/p" <<<"$summary"; }
    shortest=$(awk '/^press .* ms$/ { if (min == "" || $4 < min) min = $4 } END { print min }' \
        "$work/delay-$delay.txt")
    awk -v m="$(figure median_ms)" -v d="$delay" 'BEGIN { exit !(m >= d && m <= d + 10) }' ||
        fail "delay $delay: median $(figure median_ms) ms, not within 10 ms above the delay"
    awk -v s="$shortest" -v d="$delay" 'BEGIN { exit !(s != "" && s >= d) }' ||
        fail "delay $delay: a press timed at $shortest ms, before the paddle could move"
    [ "$(figure misses)" = 0 ] || fail "delay $delay: $(figure misses) presses missed"
    [ "$(figure moved)" -ge 5 ] || fail "delay $delay: only $(figure moved) presses timed"
done

status=0
"$tool" --band 1,2,3 --left Left --right Right --seconds 1 >/dev/null 2>"$work/usage.txt" ||
    status=$?
[ "$status" = 2 ] && grep -q '^usage:' "$work/usage.txt" ||
    fail "a malformed band: status $status, $(head -1 "$work/usage.txt")"

# The paddle goes away a second into play: the player stops within about 2 s more.
"$fake" --delay 0 &
fake_pid=$!
started+=("$fake_pid")
sleep 0.3
(sleep 1 && kill "$fake_pid") &
begun=$(date +%s%3N)
"$tool" --band "$band" --left Left --right Right --seconds 30 >"$work/gone.txt" 2>&1 || true
took=$(($(date +%s%3N) - begun))
echo "paddle gone: the player stopped after $took ms: $(grep '^summary' "$work/gone.txt")"
[ "$took" -lt 5000 ] || fail "the player went on $took ms after its paddle had gone"
grep -q '^summary presses=' "$work/gone.txt" || fail "no summary after the paddle had gone"

[ "$failures" = 0 ] && echo "PASS paddle_latency_selftest"
exit $((failures > 0))
