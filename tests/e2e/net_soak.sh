#!/bin/bash
# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A soak of network play on a busy machine: two real game processes joined through a relay
# that delays 80 ms each way, drops 8 % and sends 3 % twice of the datagrams, while a third
# program sends random datagrams at the host's port and a compiler runs beside them. The host
# plays GAMES Party games in a row (20 unless told), each chosen again from the result with
# Play Again; on both machines a player presses keys at random. Every game must reach its end
# on both machines with the same final state hash, and the link must never drop. Prints, for
# each game, the time each machine was held for the other and how often it corrected itself.
# About 25 minutes for 20 games: not part of the usual test run (label "soak").
#
#   net_soak.sh GAME RELAY PADDLE_LATENCY ARTEFACT_DIR [GAMES] [NOISE_PER_SECOND] [RELAY_OPTION...]

set -euo pipefail
GAME=$1
RELAY=$2
PADDLE_LATENCY=$3
GAMES=${5:-20}
NOISE=${6:-50}
link=(--delay 80 --drop 0.08 --duplicate 0.03)
[ $# -gt 6 ] && link=("${@:7}")
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
ART=$4/net_soak
rm -rf "$ART"
mkdir -p "$ART"

NET_TEST=net_soak
# shellcheck source=net_lib.sh
. "$(dirname "$0")/net_lib.sh"

join_over_relay "${link[@]}"
noise_at "$host_port" "$NOISE"
busy_compiler
started=$(e2e_now)

# A figure of a "network game over" line: held (%), corrected (times), hash.
figure()
{
    case $2 in
    held) sed -n 's/.*(\([0-9.]*\) %).*/\1/p' <<<"$1" ;;
    corrected) sed -n 's/.*corrected \([0-9]*\) times.*/\1/p' <<<"$1" ;;
    hash) sed -n 's/.*final state hash \([0-9a-f]*\).*/\1/p' <<<"$1" ;;
    esac
}

completed=0 equal=0
table=$(printf '%5s %8s %8s %10s %10s  %s' game "held h%" "held g%" "corr. h" "corr. g" hash)
for game in $(seq "$GAMES"); do
    if [ "$game" -gt 1 ]; then
        # A few seconds on the result, then Play Again.
        sleep 3
        DISPLAY=$host_display xdotool mousemove 230 272 click 1
        sleep 0.5
    fi
    keys "$host_display" 3
    MEASURING=()
    measure_player "host-$game" "$host_display" 1 Left Right 75
    measure_player "guest-$game" "$guest_display" 2 Left Right 75
    ended=1
    wait_for_line_count "$ART/host.log" "network game over" "$game" 90 || ended=0
    wait_for_line_count "$ART/guest.log" "network game over" "$game" 10 || ended=0
    wait_measuring
    if [ "$ended" = 0 ] || grep -q "network play ended" "$ART/host.log" "$ART/guest.log"; then
        shot "$host_display" "game-$game-host"
        shot "$guest_display" "game-$game-guest"
        check "game $game reaches its end on both machines" false
        grep -h "network play ended" "$ART/host.log" "$ART/guest.log" || true
        break
    fi
    host_line=$(grep "network game over" "$ART/host.log" | sed -n "${game}p")
    guest_line=$(grep "network game over" "$ART/guest.log" | sed -n "${game}p")
    completed=$((completed + 1))
    host_hash=$(figure "$host_line" hash)
    if [ -n "$host_hash" ] && [ "$host_hash" = "$(figure "$guest_line" hash)" ]; then
        equal=$((equal + 1))
    else
        check "game $game: the same final state on both ($host_line / $guest_line)" false
    fi
    row=$(printf '%5s %8s %8s %10s %10s  %s' "$game" "$(figure "$host_line" held)" \
        "$(figure "$guest_line" held)" "$(figure "$host_line" corrected)" \
        "$(figure "$guest_line" corrected)" "$host_hash")
    echo "$row"
    table+=$'\n'"$row"
done
kill "$BUSY_PID" "$NOISE_PID" 2>/dev/null || true
kill "$relay_pid"
wait "$relay_pid" "$NOISE_PID" 2>/dev/null || true

echo "---- soak: relay ${link[*]}, $NOISE random datagrams a second at the host, a compiler beside ----"
echo "$table"
echo "games completed: $completed of $GAMES; the same final state hash on both: $equal;\
 $((($(e2e_now) - started) / 1000)) s"
cat "$ART/noise.txt" 2>/dev/null || true
tr '\n' ' ' <"$ART/relay.report" 2>/dev/null || true
echo
check "all $GAMES games reached their end" test "$completed" = "$GAMES"
check "every game ended in the same state on both machines" test "$equal" = "$GAMES"
check "no machine found the other out of step" \
    bash -c "! grep -q 'out of step' '$ART/host.log' '$ART/guest.log'"
exit $((failures > 0))
