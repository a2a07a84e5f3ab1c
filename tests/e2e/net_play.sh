#!/bin/bash
# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Network play between two real game processes, each on an X server of its own, joined
# through a relay that delays (50 +/- 10 ms each way), drops 5 % and reorders 1 % of the
# datagrams. The host chooses Party; on both machines a player presses keys at random for the
# whole game and times each press to its own paddle's move on its own screen, and so do two
# players of a local Party game alongside. Each machine's paddle must answer within 1.1 times
# the local game's time (medians), the game be held for the other player under 1 % of it, and
# each network process cost at most 1.3 times the local game's CPU. Both must end with the
# same result and the same final state hash. Then a second game starts and the guest is
# killed: the host must say "Connection lost" within 3 s and be back on the start screen.
#
#   net_play.sh GAME RELAY PADDLE_LATENCY ARTEFACT_DIR

set -euo pipefail
GAME=$1
RELAY=$2
PADDLE_LATENCY=$3
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
ART=$4/net_play
rm -rf "$ART"
mkdir -p "$ART"

NET_TEST=net_play
# shellcheck source=net_lib.sh
. "$(dirname "$0")/net_lib.sh"

judged_game 1 "50 +/- 10 ms each way, 5 % lost, 1 % reordered" --delay 50 --jitter 10 --drop 0.05 --reorder 0.01
for cpu in "$host_cpu" "$guest_cpu"; do
    check "network play costs at most 1.3 times the CPU of a local game ($cpu s vs $local_cpu s)" \
        awk -v n="$cpu" -v l="$local_cpu" 'BEGIN { exit !(n <= 1.3 * l) }'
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
