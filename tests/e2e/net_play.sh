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
# same result and the same final state hash. After a few seconds on the result the host plays
# again: both machines start the next game with the whole countdown, as the first, and end it
# alike. Then a third game starts and the guest is killed: the host must say "Connection lost"
# within 3 s and be back on the start screen.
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

# Four seconds on the result, then the host's Play Again and Party: each machine's next game
# starts as its first did, with the whole countdown (the digit 3, the clock's dashes and no
# score half a second in). The host's Esc ends it a few seconds later, on both alike.
sleep 4
DISPLAY=$host_display xdotool mousemove 230 272 click 1
sleep 0.5
keys "$host_display" 3
countdown_shots 06-countdown-again
for side in host guest; do
    display=${side}_display
    differ=$(same_start "${!display}" "03-countdown-$side" "06-countdown-again-$side")
    check "the $side's next game starts as its first did, half a second in ($differ pixels\
 differ from 03-countdown-$side)" test "${differ:-x}" = 0
done
sleep 4
keys "$host_display" Escape
check "the host's second game ends" wait_for_line_count "$ART/host.log" "network game over" 2 10
check "the guest's second game ends" wait_for_line_count "$ART/guest.log" "network game over" 2 10
host_end=$(grep "network game over" "$ART/host.log" | sed -n '2s/.*final state hash //p')
guest_end=$(grep "network game over" "$ART/guest.log" | sed -n '2s/.*final state hash //p')
check "the second game ends in the same state on both sides ($host_end)" \
    test -n "$host_end" -a "$host_end" = "$guest_end"

# Play Again: the host chooses Party again; then the guest's process dies.
sleep 1
DISPLAY=$host_display xdotool mousemove 230 272 click 1
sleep 0.5
keys "$host_display" 3
sleep 5
shot "$guest_display" 07-guest-third-game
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
shot "$host_display" 08-host-connection-lost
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
