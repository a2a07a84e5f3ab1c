# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the tests of network play between real game processes, after lib.sh, with GAME
# (the game), ART (the test's artefact folder) and NET_TEST (its name) set: game processes on
# X servers of their own, keys, windows, screenshots and checks.

pids=()
cleanup()
{
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap cleanup EXIT

failures=0
check()
{
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL [$NET_TEST]: $what"
        failures=$((failures + 1))
    fi
}

free_udp_port()
{
    /usr/bin/python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# An X server of its own for each player; its display goes to stdout.
start_x()
{
    local n
    exec 8>"${TMPDIR:-/tmp}/vurod-bopple-e2e-xvfb.lock"
    flock -w 30 8 || true
    n=$(e2e_free_display)
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$ART/xvfb-$1.log" 2>&1 8>&- &
    pids+=($!)
    for _ in $(seq 100); do
        DISPLAY=:$n xdpyinfo >/dev/null 2>&1 && break
        sleep 0.05
    done
    exec 8>&-
    X_DISPLAY=:$n
}

# start_game NAME DISPLAY PORT [HOST]: the game with settings of its own for network play; in
# the network namespace IN_NS when that is set. It asks no router to open a port unless
# VB_PORT_MAPPING says otherwise.
start_game()
{
    local config=$ART/config-$1
    mkdir -p "$config/Vurod Bopple" "$ART/runtime-$1"
    chmod 700 "$ART/runtime-$1"
    printf '[network]\nport=%s\nhost=%s\n' "$3" "${4:-}" >"$config/Vurod Bopple/settings.ini"
    ${IN_NS:+ip netns exec "$IN_NS"} env -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
        -u QT_FONT_DPI DISPLAY="$2" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$config" \
        XDG_RUNTIME_DIR="$ART/runtime-$1" VB_PORT_MAPPING="${VB_PORT_MAPPING:-off}" \
        "$GAME" >"$ART/$1.log" 2>&1 &
    GAME_PID=$!
    pids+=("$GAME_PID")
}

# Keys on one display, with the pointer over the windows, where the keyboard focus follows it.
keys()
{
    local display=$1
    shift
    DISPLAY=$display xdotool mousemove 300 240 key --delay 80 "$@"
}

# Waits up to 20 s for a visible window with this title on a display.
wait_window()
{
    local display=$1 title=$2
    for _ in $(seq 400); do
        DISPLAY=$display xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "FAIL [$NET_TEST]: no window \"$title\" on $display"
    exit 1
}

shot()
{
    DISPLAY=$1 import -window root "$ART/$2.png" 2>/dev/null || true
}

wait_for_line()
{
    local file=$1 pattern=$2 seconds=$3 end
    end=$(($(e2e_now) + seconds * 1000))
    while [ "$(e2e_now)" -lt "$end" ]; do
        grep -q "$pattern" "$file" 2>/dev/null && return 0
        sleep 0.05
    done
    return 1
}

