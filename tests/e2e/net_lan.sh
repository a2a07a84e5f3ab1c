#!/bin/bash
# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Games on this network, between real game processes on a LAN of the test's own: three network
# namespaces on one bridge (in a fourth), two hosts named lan-host-1 and lan-host-2 and a
# searching game, each on an X server of its own. An nftables counter in the searcher's
# namespace counts what it sends to the game port and what comes back from each host.
#   - A game whose Network window was never opened sends nothing; opened with no host, it
#     probes and nothing answers; closed, it stops.
#   - Both hosts waiting, the searcher's window hears both within 2 s; the player goes to the
#     list (Alt+G), down to the second game and presses Return: lan-host-2 gets the guest, its
#     game starts on both machines, and lan-host-1 is left waiting.
#   - Screenshots of the window with the two games, in English and in German.
# The namespaces go at the end, also on failure. Without root, or where namespaces cannot be
# made, the test is skipped (77).
#
#   net_lan.sh GAME ARTEFACT_DIR

set -euo pipefail
GAME=$1
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
ART=$2/net_lan
rm -rf "$ART"
mkdir -p "$ART"
NET_TEST=net_lan
# shellcheck source=net_lib.sh
. "$(dirname "$0")/net_lib.sh"
unset VB_LAN_PROBE_TARGETS # here the search is real, on the test's own LAN

port=41414 # the game's own: each namespace has its ports to itself
net=10.213.7
tag=vblan$$
bridge_ns=$tag-br
namespaces=()

remove_namespaces()
{
    local ns
    for ns in "${namespaces[@]}"; do
        ip netns del "$ns" 2>/dev/null || true
    done
}
trap 'cleanup; remove_namespaces' EXIT

if [ "$(id -u)" -ne 0 ] || ! ip netns add "$bridge_ns" 2>"$ART/netns.log"; then
    echo "SKIP [$NET_TEST]: network namespaces cannot be made here (needs root and ip netns)"
    exit 77
fi
namespaces+=("$bridge_ns")
ip -n "$bridge_ns" link add br0 type bridge
ip -n "$bridge_ns" link set br0 up

# lan_member NAME HOST_NUMBER: a namespace on the bridge, NET.HOST_NUMBER/24.
lan_member()
{
    local ns=$tag-$1
    ip netns add "$ns"
    namespaces+=("$ns")
    ip -n "$bridge_ns" link add "v$2" type veth peer name eth0 netns "$ns"
    ip -n "$bridge_ns" link set "v$2" master br0 up
    ip -n "$ns" link set lo up
    ip -n "$ns" addr add "$net.$2/24" brd + dev eth0
    ip -n "$ns" link set eth0 up
}
lan_member host1 1
lan_member host2 2
lan_member search 3
search_ns=$tag-search

# What the searcher sends to the game port, and what each host sends back from it.
ip netns exec "$search_ns" nft -f - <<EOF
table inet lan {
    counter sent {}
    counter from1 {}
    counter from2 {}
    chain out {
        type filter hook output priority 0; policy accept;
        udp dport $port counter name "sent"
    }
    chain in {
        type filter hook input priority 0; policy accept;
        ip saddr $net.1 udp sport $port counter name "from1"
        ip saddr $net.2 udp sport $port counter name "from2"
    }
}
EOF
packets()
{
    ip netns exec "$search_ns" nft list counter inet lan "$1" |
        sed -n 's/.*packets \([0-9]*\).*/\1/p'
}
zero_counters()
{
    ip netns exec "$search_ns" nft reset counters table inet lan >/dev/null
}

# start_lan_game NAME NAMESPACE DISPLAY HOSTNAME [LANGUAGE]: the game in a namespace, under a
# host name of its own (a UTS namespace of its own), with settings of its own.
start_lan_game()
{
    local config=$ART/config-$1
    mkdir -p "$config/Vurod Bopple" "$ART/runtime-$1"
    chmod 700 "$ART/runtime-$1"
    printf '[network]\nport=%s\n' "$port" >"$config/Vurod Bopple/settings.ini"
    # X clients in another network namespace reach the server by its socket file: the
    # abstract socket is the namespace's own.
    # shellcheck disable=SC2016 # the inner shell expands them
    ip netns exec "$2" unshare --uts sh -c 'hostname "$0" && exec "$@"' "$4" \
        env -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI \
        DISPLAY="$3" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$config" \
        XDG_RUNTIME_DIR="$ART/runtime-$1" LANGUAGE="${5:-en}" LC_ALL=C.UTF-8 \
        "$GAME" >"$ART/$1.log" 2>&1 &
    GAME_PID=$!
    pids+=("$GAME_PID")
}

start_x search
search_display=$X_DISPLAY
start_lan_game search "$search_ns" "$search_display" lan-searcher
wait_window "$search_display" "Vurod Bopple"

# Never opened: nothing sent.
sleep 3
check "a game whose Network window was never opened sent nothing ($(packets sent) datagrams)" \
    test "$(packets sent)" -eq 0

# Opened with no host: probes, no answer, the list empty; closed: no more probes.
keys "$search_display" alt+n
wait_window "$search_display" "Network Play"
sleep 2.5
sent=$(packets sent)
echo "with the window open 2.5 s: $sent datagrams sent"
check "the open window probes the game port, about once a second ($sent datagrams)" \
    test "$sent" -ge 2
check "with no host, nothing answers" test "$(($(packets from1) + $(packets from2)))" -eq 0
shot "$search_display" 01-no-games
keys "$search_display" Escape
wait_window "$search_display" "Vurod Bopple"
sleep 0.3
sent=$(packets sent)
sleep 2
check "the closed window sends nothing more" test "$(packets sent)" -eq "$sent"

# Two hosts wait for a guest.
start_x host1
host1_display=$X_DISPLAY
start_x host2
host2_display=$X_DISPLAY
start_lan_game host1 "$tag-host1" "$host1_display" lan-host-1
start_lan_game host2 "$tag-host2" "$host2_display" lan-host-2
for display in "$host1_display" "$host2_display"; do
    wait_window "$display" "Vurod Bopple"
    keys "$display" alt+n
    wait_window "$display" "Network Play"
    keys "$display" alt+h
done
sleep 0.5

# The window in German, with both games.
start_x german
german_display=$X_DISPLAY
start_lan_game german "$search_ns" "$german_display" lan-searcher de
german_pid=$GAME_PID
wait_window "$german_display" "Vurod Bopple"
keys "$german_display" alt+n
wait_window "$german_display" "Netzwerkspiel"
sleep 1.5
shot "$german_display" 02-two-games-de
kill "$german_pid"

# Both hosts heard within 2 s of opening the window.
zero_counters
keys "$search_display" alt+n
opened=$(e2e_now)
wait_window "$search_display" "Network Play"
heard=
while [ $(($(e2e_now) - opened)) -lt 4000 ]; do
    if [ "$(packets from1)" -gt 0 ] && [ "$(packets from2)" -gt 0 ]; then
        heard=$(($(e2e_now) - opened))
        break
    fi
    sleep 0.05
done
echo "both hosts answered ${heard:-never} ms after the window was asked to open"
check "both hosts answer within 2 s" test "${heard:-9999}" -le 2000
sleep 1
shot "$search_display" 03-two-games

# By keyboard: to the list, down to lan-host-2, Return.
keys "$search_display" alt+g Down Return
sleep 2
shot "$search_display" 04-joined
shot "$host2_display" 04-host2-chooses
keys "$host2_display" 1 # Classic
sleep 4.5
shot "$search_display" 05-playing
keys "$host2_display" Escape # the host ends the game: over on both machines
check "the game lan-host-2 started ends on lan-host-2" \
    wait_for_line "$ART/host2.log" "network game over" 5
check "the game lan-host-2 started ends on the searcher's machine" \
    wait_for_line "$ART/search.log" "network game over" 5
shot "$search_display" 06-result
check "lan-host-1 played nothing" bash -c "! grep -q 'network game over' '$ART/host1.log'"

echo "screenshots in $ART"
exit $((failures > 0))
