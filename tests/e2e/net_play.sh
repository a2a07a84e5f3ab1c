#!/bin/bash
# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Network play between two real game processes, each on an X server of its own, joined
# through a relay that delays (50 +/- 10 ms each way), drops 5 % and reorders 1 % of the
# datagrams. The host chooses Party; both players press keys at random for the whole game.
# Both must end with the same result and the same final state hash. A third process plays a
# local Party game alongside for the CPU comparison. Then a second game starts and the guest
# is killed: the host must say "Connection lost" within 3 s and be back on the start screen.
#
#   net_play.sh GAME RELAY ARTEFACT_DIR

set -euo pipefail
GAME=$1
RELAY=$2
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
ART=$3/net_play
rm -rf "$ART"
mkdir -p "$ART"

NET_TEST=net_play
# shellcheck source=net_lib.sh
. "$(dirname "$0")/net_lib.sh"

# CPU seconds a process has used so far (user + system).
cpu_seconds()
{
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($14 + $15) / hz }' "/proc/$1/stat"
}

# A player at the keyboard: the arrows pressed and let go at random for SECONDS.
random_player()
{
    local display=$1 seconds=$2 end key
    end=$(($(e2e_now) + seconds * 1000))
    while [ "$(e2e_now)" -lt "$end" ]; do
        case $((RANDOM % 3)) in
        0) key=Left ;;
        1) key=Right ;;
        *) key= ;;
        esac
        if [ -n "$key" ]; then
            DISPLAY=$display xdotool keydown "$key" sleep "0.$((RANDOM % 3 + 1))" keyup "$key"
        else
            sleep "0.$((RANDOM % 4 + 1))"
        fi
    done
}

host_port=$(free_udp_port)
relay_port=$(free_udp_port)
"$RELAY" --listen "$relay_port" --to "127.0.0.1:$host_port" --delay 50 --jitter 10 --drop 0.05 \
    --reorder 0.01 --seed 7 --report "$ART/relay.report" 2>"$ART/relay.log" &
relay_pid=$!
pids+=("$relay_pid")

start_x host
host_display=$X_DISPLAY
start_x guest
guest_display=$X_DISPLAY
start_x local
local_display=$X_DISPLAY
start_game host "$host_display" "$host_port"
host_pid=$GAME_PID
start_game guest "$guest_display" "$relay_port" 127.0.0.1
guest_pid=$GAME_PID
start_game local "$local_display" "$host_port"
local_pid=$GAME_PID
for display in "$host_display" "$guest_display" "$local_display"; do
    wait_window "$display" "Vurod Bopple"
done
sleep 0.5

keys "$host_display" alt+n
wait_window "$host_display" "Network Play"
keys "$host_display" alt+h
sleep 0.5
shot "$host_display" 01-host-waiting
keys "$guest_display" alt+n
wait_window "$guest_display" "Network Play"
keys "$guest_display" alt+j
wait_for_line "$ART/relay.log" . 1 || true
sleep 2
shot "$host_display" 02-host-modes
shot "$guest_display" 02-guest-waiting

# The host chooses Party; the local game starts Party at the same moment.
keys "$host_display" 3
keys "$local_display" Return 3
host_cpu0=$(cpu_seconds "$host_pid")
guest_cpu0=$(cpu_seconds "$guest_pid")
local_cpu0=$(cpu_seconds "$local_pid")
sleep 1
shot "$guest_display" 03-guest-countdown
random_player "$host_display" 64 &
players=($!)
random_player "$guest_display" 64 &
players+=($!)
pids+=("${players[@]}")
sleep 30
shot "$host_display" 04-host-playing
shot "$guest_display" 04-guest-playing
check "the host's game ends" wait_for_line "$ART/host.log" "network game over" 50
check "the guest's game ends" wait_for_line "$ART/guest.log" "network game over" 10
kill "${players[@]}" 2>/dev/null || true
sleep 1
since() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a - b }'; }
host_cpu=$(since "$(cpu_seconds "$host_pid")" "$host_cpu0")
guest_cpu=$(since "$(cpu_seconds "$guest_pid")" "$guest_cpu0")
local_cpu=$(since "$(cpu_seconds "$local_pid")" "$local_cpu0")
shot "$host_display" 05-host-result
shot "$guest_display" 05-guest-result

host_line=$(grep "network game over" "$ART/host.log" | tail -1)
guest_line=$(grep "network game over" "$ART/guest.log" | tail -1)
echo "host:  $host_line"
echo "guest: $guest_line"
host_end=${host_line#*final state hash }
guest_end=${guest_line#*final state hash }
check "the same final state and result on both sides ($host_end)" test "$host_end" = "$guest_end"
check "no machine found the other out of step" \
    bash -c "! grep -q 'out of step' '$ART/host.log' '$ART/guest.log'"
stall() { sed -n 's/.*(\([0-9.]*\) %).*/\1/p' <<<"$1"; }
echo "held for the other player: host $(stall "$host_line") %, guest $(stall "$guest_line") %"
check "held under 2 % of the game on the host" awk -v s="$(stall "$host_line")" 'BEGIN { exit !(s < 2) }'
check "held under 2 % of the game on the guest" awk -v s="$(stall "$guest_line")" 'BEGIN { exit !(s < 2) }'
echo "CPU over the game: host ${host_cpu} s, guest ${guest_cpu} s, local Party ${local_cpu} s"
for cpu in "$host_cpu" "$guest_cpu"; do
    check "network play costs at most twice the CPU of a local game ($cpu s vs $local_cpu s)" \
        awk -v n="$cpu" -v l="$local_cpu" 'BEGIN { exit !(n <= 2 * l + 0.2) }'
done

# Play Again: the host chooses Party again; then the guest's process dies.
DISPLAY=$host_display xdotool mousemove 230 272 click 1
sleep 0.5
keys "$host_display" 3
sleep 5
shot "$guest_display" 06-guest-second-game
kill -9 "$guest_pid"
killed_at=$(e2e_now)
if wait_for_line "$ART/host.log" "network play ended" 5; then
    noticed=$(($(e2e_now) - killed_at))
    echo "the host noticed the guest gone after $noticed ms"
    check "the host notices within 3 s ($noticed ms)" test "$noticed" -le 3000
else
    check "the host notices the guest gone" false
fi
check "the host says the connection was lost" grep -q "network play ended: Connection lost" \
    "$ART/host.log"
sleep 0.5
shot "$host_display" 07-host-connection-lost
check "the host process is still there" kill -0 "$host_pid"
# The message stands over the start screen it came back to (390 x 312 at 120, 89), holds the
# keyboard, and hands it back to the start screen as it goes.
box=$(DISPLAY=$host_display xdotool getwindowfocus)
read -r bx by bw bh < <(DISPLAY=$host_display xwininfo -id "$box" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
         /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
mx=$((bx + bw / 2)) my=$((by + bh / 2))
check "the message ($bw x $bh at $bx, $by) stands over the start screen" \
    test "$mx" -gt 120 -a "$mx" -lt 510 -a "$my" -gt 89 -a "$my" -lt 401
keys "$host_display" Return
sleep 0.5
start_window=$(DISPLAY=$host_display xdotool search --onlyvisible --name "^Vurod Bopple\$" | head -1)
check "the start screen has the keyboard after the message" \
    test "$(DISPLAY=$host_display xdotool getwindowfocus)" = "$start_window"
kill "$relay_pid"
wait "$relay_pid" 2>/dev/null || true
cat "$ART/relay.report" 2>/dev/null | tr '\n' ' '
echo
exit $((failures > 0))
