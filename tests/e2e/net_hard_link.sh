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

judged_game 3 "150 +/- 30 ms each way, 10 % lost, 1 % reordered" --delay 150 --jitter 30 --drop 0.10 --reorder 0.01
kill "$relay_pid"
wait "$relay_pid" 2>/dev/null || true
tr '\n' ' ' <"$ART/relay.report" 2>/dev/null || true
echo
exit $((failures > 0))
