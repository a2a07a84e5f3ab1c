#!/bin/bash
# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Network play over a hard link: a relay that delays 150 +/- 30 ms each way, drops 10 % and
# reorders 1 % of the datagrams. The host chooses Party; on both machines a player presses keys
# at random and times each press to its own paddle's move on its own screen, beside a local
# Party game played the same way. Each machine's paddle must still answer within 1.1 times
# the local game's time (medians), the game be held for the other player under 3 % of it, and
# both end with the same result and final state hash.
#
#   net_hard_link.sh GAME RELAY PADDLE_LATENCY ARTEFACT_DIR

set -euo pipefail
GAME=$1
RELAY=$2
PADDLE_LATENCY=$3
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
ART=$4/net_hard_link
rm -rf "$ART"
mkdir -p "$ART"

NET_TEST=net_hard_link
# shellcheck source=net_lib.sh
. "$(dirname "$0")/net_lib.sh"

party_over_relay --delay 150 --jitter 30 --drop 0.10 --reorder 0.01
echo "host:  $host_line"
echo "guest: $guest_line"
figures "150 +/- 30 ms each way, 10 % lost, 1 % reordered"
host_end=${host_line#*final state hash }
guest_end=${guest_line#*final state hash }
check "the same final state and result on both sides ($host_end)" test "$host_end" = "$guest_end"
check "no machine found the other out of step" \
    bash -c "! grep -q 'out of step' '$ART/host.log' '$ART/guest.log'"
check "held under 3 % of the game on the host" awk -v s="$(held "$host_line")" 'BEGIN { exit !(s < 3) }'
check "held under 3 % of the game on the guest" awk -v s="$(held "$guest_line")" 'BEGIN { exit !(s < 3) }'
judge_feel host:local1 guest:local2
kill "$relay_pid"
wait "$relay_pid" 2>/dev/null || true
tr '\n' ' ' <"$ART/relay.report" 2>/dev/null || true
echo
exit $((failures > 0))
