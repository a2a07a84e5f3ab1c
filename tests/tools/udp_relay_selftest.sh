#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# udp_relay between a scripted guest and host on loopback, on free ports of its own:
#   - malformed arguments: a usage line and exit status 2;
#   - 2000 numbered datagrams each way at 5 ms through a lossy link: drop rate, every delay,
#     reorders, and the relay's own report against what the ends saw;
#   - no CPU used while idle, a clean exit on SIGTERM;
#   - the same seed at another pace drops the same datagrams, another seed others;
#   - a second guest address gets a link of its own to the host.
# Everything it keeps goes to WORK_DIR.
#
# usage: udp_relay_selftest.sh RELAY WORK_DIR
set -euo pipefail

relay=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
helper=(/usr/bin/python3 "$here/udp_relay_selftest.py")
link=(--delay 50 --jitter 10 --drop 0.05 --reorder 0.01)
# shellcheck source=selftest_lib.sh
. "$(dirname "$0")/selftest_lib.sh"

# Each set of arguments must be refused before anything is bound.
bad_arguments=(
    ""
    "--listen 40000"
    "--to 127.0.0.1:40001"
    "--listen 0 --to 127.0.0.1:40001"
    "--listen 70000 --to 127.0.0.1:40001"
    "--listen 4x --to 127.0.0.1:40001"
    "--listen 40000 --to 127.0.0.1"
    "--listen 40000 --to :40001"
    "--listen 40000 --to 127.0.0.1:40001 --drop 1.5"
    "--listen 40000 --to 127.0.0.1:40001 --drop nan"
    "--listen 40000 --to 127.0.0.1:40001 --reorder -0.1"
    "--listen 40000 --to 127.0.0.1:40001 --delay -5"
    "--listen 40000 --to 127.0.0.1:40001 --jitter"
    "--listen 40000 --to 127.0.0.1:40001 --seed x"
    "--listen 40000 --to 127.0.0.1:40001 --colour red"
)
for arguments in "${bad_arguments[@]}"; do
    status=0
    # shellcheck disable=SC2086 # one word per argument
    timeout 5 "$relay" $arguments 2>"$work/usage.txt" || status=$?
    if [[ $status -ne 2 ]] || ! grep -q '^usage: udp_relay ' "$work/usage.txt"; then
        fail "'udp_relay $arguments': exit status $status (expected 2), stderr: $(cat "$work/usage.txt")"
    fi
done

# run NAME SEED SPACING_MS [traffic options]: one relay, the traffic through it, then SIGTERM
run() {
    local name=$1 seed=$2 spacing=$3 listen host pid status=0 ticks
    shift 3
    read -r listen host < <("${helper[@]}" ports 2)
    "$relay" --listen "$listen" --to "127.0.0.1:$host" "${link[@]}" --seed "$seed" \
        --report "$work/$name.report" 2>"$work/$name.log" &
    pid=$!
    started+=("$pid")
    for _ in $(seq 50); do
        grep -q '^udp_relay: 127.0.0.1:' "$work/$name.log" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    grep -q '^udp_relay: 127.0.0.1:' "$work/$name.log" ||
        { echo "FAIL: the relay did not start: $(cat "$work/$name.log")" >&2; exit 1; }

    "${helper[@]}" traffic --relay "$listen" --host "$host" --count 2000 --spacing "$spacing" \
        --out "$work/$name.json" "$@"

    # Nothing left to deliver: a second of waiting must cost next to no CPU time.
    ticks=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 1
    ticks=$(($(awk '{print $14 + $15}' "/proc/$pid/stat") - ticks))
    echo "$name: the idle relay used $ticks clock ticks in 1 s"
    [[ $ticks -le 5 ]] || fail "$name: the idle relay used $ticks clock ticks in 1 s"

    kill -TERM "$pid"
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "$name: exit status $status after SIGTERM: $(cat "$work/$name.log")"
    [[ -s $work/$name.report ]] || { echo "FAIL: $name: no report" >&2; exit 1; }
}

run paced 7 5
run again 7 1 --second-guest
run other 8 1

"${helper[@]}" check --paced "$work/paced.json" --paced-report "$work/paced.report" \
    --again "$work/again.json" --other "$work/other.json" \
    --delay 50 --jitter 10 --drop 0.05 --reorder 0.01 --slack 35 || failures=$((failures + 1))

if [[ $failures -ne 0 ]]; then
    echo "udp_relay_selftest: $failures failure(s); files in $work" >&2
    exit 1
fi
echo "udp_relay_selftest: all checks held"
