#!/bin/bash
# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A peer that stops: two game processes in a network Party game; the guest's process is stopped
# (SIGSTOP), so the host waits for it with the words on its field, and Esc is still the game's
# own key. A stopped process is silent, so the host does not need the way out that a hung game
# whose network still answers needs (Esc or Leave after 3 s of waiting): within 3 s it says the
# connection was lost, over the start screen. The guest, let go again, learns it too.
#
#   net_hung.sh GAME ARTEFACT_DIR

set -euo pipefail
GAME=$1
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
ART=$2/net_hung
rm -rf "$ART"
mkdir -p "$ART"
NET_TEST=net_hung
# shellcheck source=net_lib.sh
. "$(dirname "$0")/net_lib.sh"

port=$(free_udp_port)
start_x host
host_display=$X_DISPLAY
start_x guest
guest_display=$X_DISPLAY
start_game host "$host_display" "$port"
host_pid=$GAME_PID
start_game guest "$guest_display" "$port" 127.0.0.1
guest_pid=$GAME_PID
wait_window "$host_display" "Vurod Bopple"
wait_window "$guest_display" "Vurod Bopple"
sleep 0.5
keys "$host_display" alt+n
wait_window "$host_display" "Network Play"
keys "$host_display" alt+h
sleep 0.5
keys "$guest_display" alt+n
wait_window "$guest_display" "Network Play"
keys "$guest_display" alt+j
sleep 2
keys "$host_display" 3
sleep 2
shot "$guest_display" 01-guest-playing

kill -STOP "$guest_pid"
stopped_at=$(e2e_now)
sleep 1
shot "$host_display" 02-host-waiting
# Too soon: Esc is still the game's own key, and the game goes on waiting.
keys "$host_display" Escape
sleep 0.5
check "Esc before 3 s of waiting leaves nothing" \
    bash -c "! grep -q 'network play ended' '$ART/host.log'"
check "the host says the connection was lost within 3 s of the guest stopping" \
    wait_for_line "$ART/host.log" "network play ended: Connection lost" 2
echo "lost $(($(e2e_now) - stopped_at)) ms after the guest stopped"
sleep 0.5
shot "$host_display" 04-host-message
check "the host process is still there" kill -0 "$host_pid"
check "the host shows the start screen" \
    bash -c "DISPLAY=$host_display xdotool search --onlyvisible --name '^Vurod Bopple\$' >/dev/null"
box=$(DISPLAY=$host_display xdotool getwindowfocus getwindowname)
check "a message box has the keyboard over it ($box)" test "$box" = "Vurod Bopple"

kill -CONT "$guest_pid"
check "the guest learns that the host left" \
    wait_for_line "$ART/guest.log" "network play ended" 10
grep "network play ended" "$ART/guest.log" || true
shot "$guest_display" 05-guest-told
exit $((failures > 0))
