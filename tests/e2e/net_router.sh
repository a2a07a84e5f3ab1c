#!/bin/bash
# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Hosting behind a home router. Network namespaces make a small internet: a router that
# masquerades its local network (nftables) and runs miniupnpd, a host and a second player on
# that network, and a player outside. The host hosts: the game asks the router for a port
# mapping (on another outside port, another program having the game's), which miniupnpd
# lists; the outside player joins at the address and port the host's
# window gives, and a game is played to its result window on both sides; leaving and Cancel
# remove the mapping again. Then, with miniupnpd stopped, the host says in words that nobody
# outside can join, and the player on the local network still joins. Last, miniupnpd speaks
# NAT-PMP only, and the outside player joins through the port mapped that way.
#
#   net_router.sh GAME ARTEFACT_DIR
# Exits 77 (skipped) where network namespaces cannot be made.

set -euo pipefail
GAME=$1
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
ART=$2/net_router
rm -rf "$ART"
mkdir -p "$ART"
NET_TEST=net_router
# shellcheck source=net_lib.sh
. "$(dirname "$0")/net_lib.sh"

for tool in ip nft miniupnpd upnpc; do
    command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin
    command -v "$tool" >/dev/null || {
        echo "FAIL [$NET_TEST]: no $tool here (scripts/deps test installs it)"
        exit 1
    }
done

tag=vb$$
router=$tag-router # the home router
home=$tag-home     # the host's machine, on the router's local network
neighbour=$tag-lan # another machine on that network
outside=$tag-out   # a player elsewhere on the internet
namespaces=()
upnpd_pid=
teardown()
{
    # Before cleanup, which waits for every process this script started.
    if [ -n "$upnpd_pid" ]; then
        kill "$upnpd_pid" 2>/dev/null || true
    fi
    cleanup
    local ns
    # The router's namespace takes its nftables tables and links with it.
    for ns in "${namespaces[@]}"; do
        ip netns delete "$ns" 2>/dev/null || true
    done
}
trap teardown EXIT
trap 'exit 2' INT TERM # the namespaces go even when the test is stopped

if ! ip netns add "$router" 2>"$ART/netns.log"; then
    echo "SKIP: network namespaces cannot be made here ($(cat "$ART/netns.log"))"
    exit 77
fi
namespaces+=("$router")
for ns in "$home" "$neighbour" "$outside"; do
    ip netns add "$ns"
    namespaces+=("$ns")
done
for ns in "${namespaces[@]}"; do
    ip -n "$ns" link set lo up
done

# The local network: a bridge on the router, a link to it from each machine at home.
lan=192.168.77
ip -n "$router" link add lan type bridge
ip -n "$router" addr add "$lan.1/24" dev lan
ip -n "$router" link set lan up
number=2
for ns in "$home" "$neighbour"; do
    ip -n "$router" link add "lan$number" type veth peer name eth0 netns "$ns"
    ip -n "$router" link set "lan$number" master lan up
    ip -n "$ns" addr add "$lan.$number/24" dev eth0
    ip -n "$ns" link set eth0 up
    ip -n "$ns" route add default via "$lan.1"
    number=$((number + 1))
done
# The internet side. miniupnpd maps nothing on an address of a documentation, private or
# shared range (it takes them for a router behind another NAT), so this one is of an ordinary
# range; it exists only between these namespaces.
wan=203.0.114
ip -n "$router" link add wan type veth peer name eth0 netns "$outside"
ip -n "$router" addr add "$wan.1/24" dev wan
ip -n "$router" link set wan up
ip -n "$outside" addr add "$wan.2/24" dev eth0
ip -n "$outside" link set eth0 up
ip netns exec "$router" sysctl -qw net.ipv4.ip_forward=1
# Out through the router's address; in only where miniupnpd lets a mapping in.
ip netns exec "$router" nft -f - <<'EOF'
table inet router {
    chain forward {
        type filter hook forward priority 0; policy drop;
        ct state established,related accept
        iifname "lan" accept
        jump miniupnpd
    }
    chain miniupnpd {
    }
    chain prerouting {
        type nat hook prerouting priority -100; policy accept;
        jump prerouting_miniupnpd
    }
    chain postrouting {
        type nat hook postrouting priority 100; policy accept;
        jump postrouting_miniupnpd
        oifname "wan" masquerade
    }
    chain prerouting_miniupnpd {
    }
    chain postrouting_miniupnpd {
    }
}
EOF

cat >"$ART/miniupnpd.conf" <<EOF
ext_ifname=wan
listening_ip=lan
http_port=0
enable_upnp=yes
enable_natpmp=no
secure_mode=yes
system_uptime=no
uuid=$(cat /proc/sys/kernel/random/uuid)
upnp_table_name=router
upnp_nat_table_name=router
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
lease_file=$ART/miniupnpd.leases
allow 1024-65535 $lan.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
EOF
# start_upnpd NAME READY: miniupnpd, logging to NAME.log, ready once it logs READY.
start_upnpd()
{
    ip netns exec "$router" miniupnpd -d -f "$ART/miniupnpd.conf" -P "$ART/miniupnpd.pid" \
        >"$ART/$1.log" 2>&1 &
    upnpd_pid=$!
    wait_for_line "$ART/$1.log" "$2" 5 ||
        e2e_fail_now "miniupnpd did not start: $(tail -3 "$ART/$1.log")"
}
e2e_fail_now()
{
    echo "FAIL [$NET_TEST]: $1"
    exit 1
}

# The mappings the router has, as its local network sees them (miniupnpc's own listing).
mappings()
{
    ip netns exec "$home" upnpc -l 2>/dev/null | grep -E "^ *[0-9]+ (UDP|TCP) " || true
}
has_mapping()
{
    mappings | grep -q "UDP $1->$lan.2:$2 'Vurod Bopple'"
}
# None to the host.
no_mapping()
{
    ! mappings | grep -q -- "->$lan.2:"
}

# A short game: the host chooses Party, both press keys for a while, the host ends it with Esc.
# Both must reach the result with the same final state.
play_short_game()
{
    local guest=$1 guest_display=$2 games=$3 guest_games=$4 end key display
    keys "$host_display" 3
    sleep 4
    end=$(($(e2e_now) + 5000))
    while [ "$(e2e_now)" -lt "$end" ]; do
        for display in "$host_display" "$guest_display"; do
            case $((RANDOM % 3)) in
            0) key=Left ;;
            1) key=Right ;;
            *) continue ;;
            esac
            DISPLAY=$display xdotool keydown "$key" sleep 0.2 keyup "$key"
        done
    done
    keys "$host_display" Escape
    check "the host's game reaches its result" \
        wait_for_line_count "$ART/host.log" "network game over" "$games" 10
    check "the $guest's game reaches its result" \
        wait_for_line_count "$ART/$guest.log" "network game over" "$guest_games" 10
    local host_end guest_end
    host_end=$(grep "network game over" "$ART/host.log" | tail -1)
    guest_end=$(grep "network game over" "$ART/$guest.log" | tail -1)
    check "the same final state on both sides (${host_end#*final state hash })" \
        test "${host_end#*final state hash }" = "${guest_end#*final state hash }"
}
# The outside player opens the Network window and joins at the router's outside port.
join_outside()
{
    keys "$guest_display" alt+n
    wait_window "$guest_display" "Network Play"
    keys "$guest_display" alt+o ctrl+a
    DISPLAY=$guest_display xdotool type "$external_port"
    keys "$guest_display" alt+j
    sleep 3
}

start_upnpd miniupnpd "HTTP listening"
port=41414
start_x host
host_display=$X_DISPLAY
start_x guest
guest_display=$X_DISPLAY
start_x neighbour
neighbour_display=$X_DISPLAY
VB_PORT_MAPPING=on IN_NS=$home start_game host "$host_display" "$port"
IN_NS=$outside start_game guest "$guest_display" "$port" "$wan.1"
guest_game=$GAME_PID
IN_NS=$neighbour start_game neighbour "$neighbour_display" "$port" "$lan.2"
for display in "$host_display" "$guest_display" "$neighbour_display"; do
    wait_window "$display" "Vurod Bopple"
done
sleep 0.5

# 1. Hosting opens a port on the router, and the window says where to join. The game's port
# is taken on the router, by another program on the network, so another outside port is used.
check "nothing is mapped before hosting" no_mapping
ip netns exec "$neighbour" upnpc -e "another program" -a "$lan.3" "$port" "$port" UDP \
    >"$ART/upnpc-other.log" 2>&1
check "the other program has the game's port on the router" \
    bash -c "ip netns exec '$home' upnpc -l | grep -q 'UDP $port->$lan.3:$port'"
keys "$host_display" alt+n
wait_window "$host_display" "Network Play"
keys "$host_display" alt+h
asked=$(e2e_now)
check "the host's game hears from the router within 3 s" \
    wait_for_line "$ART/host.log" "the router forwards" 3
echo "the router's answer came $(($(e2e_now) - asked)) ms after Host"
grep "the router forwards" "$ART/host.log" || true
external=$(sed -n 's/.*the router forwards \([0-9.]*\) port \([0-9]*\) to port.*/\1 \2/p' \
    "$ART/host.log" | tail -1)
read -r external_address external_port <<<"$external"
check "the outside address is the router's ($external_address)" test "$external_address" = "$wan.1"
check "the outside port is another than the game's, which is taken ($external_port)" \
    test "${external_port:-$port}" != "$port"
mappings | tee "$ART/mappings-hosting.txt"
check "miniupnpd lists the mapping, named for the game" has_mapping "$external_port" "$port"
check "the router's nftables forward the port to the host" \
    bash -c "ip netns exec '$router' nft list chain inet router prerouting_miniupnpd |
        grep -q 'dport $external_port dnat ip to $lan.2:$port'"
sleep 0.3
shot "$host_display" 01-host-mapped

# 2. The outside player joins through the router at the port the host's window gives, and a
# game is played.
join_outside
shot "$host_display" 02-host-modes
shot "$guest_display" 02-guest-joined
play_short_game guest "$guest_display" 1 1
sleep 0.5
shot "$host_display" 03-host-result
shot "$guest_display" 03-guest-result

# 3. The host leaves by the result window's Exit: network play ends, the mapping goes.
DISPLAY=$host_display xdotool mousemove 374 272 click 1
check "the host's network play ends" wait_for_line "$ART/host.log" "network play ended" 5
check "leaving removes the mapping" no_mapping
mappings | tee "$ART/mappings-left.txt"
check "the other program's mapping stays" \
    bash -c "ip netns exec '$home' upnpc -l | grep -q 'UDP $port->$lan.3:$port'"

# 4. With the game's port free, hosting again maps that one; Cancel removes it.
ip netns exec "$neighbour" upnpc -d "$port" UDP >>"$ART/upnpc-other.log" 2>&1
keys "$host_display" alt+n
wait_window "$host_display" "Network Play"
keys "$host_display" alt+h
check "hosting again maps the port again" \
    wait_for_line_count "$ART/host.log" "the router forwards" 2 5
check "miniupnpd lists it again" has_mapping "$port" "$port"
keys "$host_display" Escape
sleep 0.5
check "Cancel removes the mapping" no_mapping
check "the router's nftables forward nothing after Cancel" \
    bash -c "! ip netns exec '$router' nft list chain inet router prerouting_miniupnpd |
        grep -q dnat"

# 5. No router answers: the host says so in words, and a player at home still joins.
kill "$upnpd_pid"
wait "$upnpd_pid" 2>/dev/null || true
upnpd_pid=
keys "$host_display" alt+n
wait_window "$host_display" "Network Play"
keys "$host_display" alt+h
asked=$(e2e_now)
check "the host says no router answered, within 4 s" \
    wait_for_line "$ART/host.log" "no router answered" 4
echo "no router answered: the host knew it $(($(e2e_now) - asked)) ms after Host"
sleep 0.3
shot "$host_display" 04-host-no-router
keys "$neighbour_display" alt+n
wait_window "$neighbour_display" "Network Play"
keys "$neighbour_display" alt+j
sleep 3
shot "$neighbour_display" 05-neighbour-joined
play_short_game neighbour "$neighbour_display" 2 1
sleep 0.5
shot "$host_display" 06-host-result
shot "$neighbour_display" 06-neighbour-result

# 6. A router that speaks NAT-PMP only: the host is given its port that way, and the outside
# player joins through it.
DISPLAY=$host_display xdotool mousemove 374 272 click 1
check "the host's network play ends again" wait_for_line_count "$ART/host.log" "network play ended" 3 5
sed -i 's/^enable_upnp=yes/enable_upnp=no/; s/^enable_natpmp=no/enable_natpmp=yes/' \
    "$ART/miniupnpd.conf"
start_upnpd miniupnpd-nat-pmp "Listening for NAT-PMP"
# A fresh game for the outside player, whose last one still tells how the host left it.
kill "$guest_game"
IN_NS=$outside start_game guest-again "$guest_display" "$port" "$wan.1"
wait_window "$guest_display" "Vurod Bopple"
sleep 1 # and the host's last connection has let its port go
keys "$host_display" alt+n
wait_window "$host_display" "Network Play"
keys "$host_display" alt+h
asked=$(e2e_now)
check "the NAT-PMP router answers within 4 s" \
    wait_for_line_count "$ART/host.log" "the router forwards" 3 4
echo "the NAT-PMP router's answer came $(($(e2e_now) - asked)) ms after Host"
external=$(sed -n 's/.*the router forwards \([0-9.]*\) port \([0-9]*\) to port.*/\1 \2/p' \
    "$ART/host.log" | tail -1)
read -r external_address external_port <<<"$external"
check "the NAT-PMP outside address is the router's ($external_address)" \
    test "$external_address" = "$wan.1"
check "the router's nftables forward the NAT-PMP port to the host" \
    bash -c "ip netns exec '$router' nft list chain inet router prerouting_miniupnpd |
        grep -q 'dport ${external_port:-0} dnat ip to $lan.2:$port'"
sleep 0.3
shot "$host_display" 07-host-nat-pmp
join_outside
play_short_game guest-again "$guest_display" 3 1
sleep 0.5
shot "$guest_display" 08-guest-result
DISPLAY=$host_display xdotool mousemove 374 272 click 1
check "leaving removes the NAT-PMP mapping" \
    bash -c "sleep 1; ! ip netns exec '$router' nft list chain inet router prerouting_miniupnpd |
        grep -q dnat"

exit $((failures > 0))
