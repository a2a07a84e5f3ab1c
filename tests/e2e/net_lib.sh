# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the tests of network play between real game processes, after lib.sh, with GAME
# (the game), ART (the test's artefact folder) and NET_TEST (its name) set: game processes on
# X servers of their own, keys, windows, screenshots and checks; and, with RELAY (the lossy
# relay) and PADDLE_LATENCY (the measuring player) set too, a Party game over the relay beside
# a local one, timed by measuring players, and its figures.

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

# wait_for_line_count FILE PATTERN COUNT SECONDS: until FILE holds COUNT lines with PATTERN.
wait_for_line_count()
{
    local file=$1 pattern=$2 count=$3 seconds=$4 end
    end=$(($(e2e_now) + seconds * 1000))
    while [ "$(e2e_now)" -lt "$end" ]; do
        [ "$(grep -c "$pattern" "$file" 2>/dev/null)" -ge "$count" ] && return 0
        sleep 0.05
    done
    return 1
}

# The field's client area on a display, "W H X Y", once it shows (up to 20 s).
wait_field()
{
    local display=$1 id geometry
    for _ in $(seq 400); do
        for id in $(DISPLAY=$display xdotool search --onlyvisible --name "^Vurod Bopple\$" 2>/dev/null); do
            geometry=$(DISPLAY=$display xwininfo -id "$id" 2>/dev/null |
                awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                     /Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h, x, y}')
            if [ "${geometry% * *}" = "322 234" ]; then
                echo "$geometry"
                return 0
            fi
        done
        sleep 0.05
    done
    echo "FAIL [$NET_TEST]: no field on $display"
    exit 1
}

# The rows of a player's paddle on a display's field, between the walls, as X,Y,W,H on the
# screen: the walls stand 375 twips in from each side, player 1's paddle at the top and
# player 2's 3360 twips down, 135 twips high (15 twips a pixel).
paddle_band()
{
    local display=$1 player=$2 w h x y top=0
    read -r w h x y < <(wait_field "$display")
    [ "$player" = 2 ] && top=224
    echo "$((x + 25)),$((y + top)),$((w - 50)),9"
}

# measure_player NAME DISPLAY PLAYER LEFT RIGHT SECONDS: a player pressing LEFT and RIGHT at
# random on that display, timing each press to the move of their paddle, until the field goes
# or SECONDS pass; its lines go to $ART/feel-NAME.txt. Its pid joins MEASURING.
MEASURING=()
measure_player()
{
    local band
    band=$(paddle_band "$2" "$3")
    "$PADDLE_LATENCY" --display "$2" --band "$band" --left "$4" --right "$5" --seconds "$6" \
        --seed $((${#MEASURING[@]} + 11)) >"$ART/feel-$1.txt" 2>&1 &
    MEASURING+=($!)
    pids+=($!)
}

# A figure of a measuring player's summary line: presses, moved, misses, median_ms, p90_ms.
feel()
{
    sed -n "s/^summary .*\b$2=\([0-9.]*\).*/\1/p" "$ART/feel-$1.txt" 2>/dev/null | tail -1
}

# Waits for the measuring players to stop.
wait_measuring()
{
    local pid
    for pid in "${MEASURING[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}

# The measuring players' figures, one line each.
feel_table()
{
    local name
    echo "key press to own paddle moving on its own screen (ms):"
    printf '  %-8s %7s %6s %6s %8s %8s\n' player presses moved misses median p90
    for name in "$@"; do
        printf '  %-8s %7s %6s %6s %8s %8s\n' "$name" "$(feel "$name" presses)" \
            "$(feel "$name" moved)" "$(feel "$name" misses)" "$(feel "$name" median_ms)" \
            "$(feel "$name" p90_ms)"
    done
}

# judge_feel NAME:LOCAL...: each measuring player timed enough presses and saw its paddle move
# after nearly all, and a network player's median is at most 1.1 times its local counterpart's.
judge_feel()
{
    local pair name local_name
    for pair in "$@"; do
        name=${pair%%:*} local_name=${pair#*:}
        for name in "$name" "$local_name"; do
            check "$name: at least 30 presses timed ($(feel "$name" moved))" \
                awk -v m="$(feel "$name" moved)" 'BEGIN { exit !(m + 0 >= 30) }'
            check "$name: the paddle moved within 1 s of all but 5 % of the presses\
 ($(feel "$name" misses) missed of $(feel "$name" presses))" \
                awk -v k="$(feel "$name" misses)" -v p="$(feel "$name" presses)" \
                'BEGIN { exit !(p > 0 && k <= 0.05 * p) }'
        done
        name=${pair%%:*}
        check "$name's paddle answers its keys within 1.1 times as long as $local_name's\
 ($(feel "$name" median_ms) ms vs $(feel "$local_name" median_ms) ms, medians)" \
            awk -v n="$(feel "$name" median_ms)" -v l="$(feel "$local_name" median_ms)" \
            'BEGIN { exit !(n != "" && l > 0 && n <= 1.1 * l) }'
    done
}

# CPU seconds a process has used so far (user + system).
cpu_seconds()
{
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($14 + $15) / hz }' "/proc/$1/stat"
}

# join_over_relay RELAY_OPTION...: the relay (started with these options), and a host and a
# guest on X servers of their own joined through it, the host on its mode select. Leaves
# relay_pid, host_port, host_pid, guest_pid, host_display and guest_display.
join_over_relay()
{
    local relay_port
    host_port=$(free_udp_port)
    relay_port=$(free_udp_port)
    "$RELAY" --listen "$relay_port" --to "127.0.0.1:$host_port" "$@" --seed 7 \
        --report "$ART/relay.report" --trace "$ART/relay.trace" 2>"$ART/relay.log" &
    relay_pid=$!
    pids+=("$relay_pid")

    start_x host
    host_display=$X_DISPLAY
    start_x guest
    guest_display=$X_DISPLAY
    start_game host "$host_display" "$host_port"
    host_pid=$GAME_PID
    start_game guest "$guest_display" "$relay_port" 127.0.0.1
    guest_pid=$GAME_PID
    for display in "$host_display" "$guest_display"; do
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
}

# countdown_shots NAME: both screens half a second into a game the host has just chosen, as
# NAME-host and NAME-guest (both taken at once).
countdown_shots()
{
    local first
    sleep 0.3
    shot "$host_display" "$1-host" &
    first=$!
    shot "$guest_display" "$1-guest"
    wait "$first" || true
}

# same_start DISPLAY A B: how many pixels differ between two shots of DISPLAY within its field,
# between the paddles' rows: the digit, the clock, the scores, the balls.
same_start()
{
    local w h x y differ
    read -r w h x y < <(wait_field "$1")
    differ=$(compare -metric AE -crop "${w}x$((h - 20))+$x+$((y + 10))" "$ART/$2.png" \
        "$ART/$3.png" null: 2>&1 || true)
    echo "${differ%% *}"
}

# party_over_relay RELAY_OPTION...: a host and a guest joined through the relay (started with
# these options), and a local game beside them; the host chooses Party and the local game
# starts Party at once. On each machine a measuring player plays its own paddle with the
# arrows (the host is player 1, the guest player 2); on the local game two play, player 1
# with the arrows and player 2 with A and S. Waits for the game's end and leaves what
# join_over_relay leaves, host_line and guest_line (each machine's "network game over"
# line), host_cpu, guest_cpu, local_cpu (CPU seconds over the game), and the countdown's
# shots 03-countdown-host and -guest.
party_over_relay()
{
    local local_display local_pid host_cpu0 guest_cpu0 local_cpu0
    start_x local
    local_display=$X_DISPLAY
    start_game local "$local_display" "$(free_udp_port)"
    local_pid=$GAME_PID
    join_over_relay "$@"
    wait_window "$local_display" "Vurod Bopple"

    keys "$host_display" 3
    countdown_shots 03-countdown
    keys "$local_display" Return 3
    host_cpu0=$(cpu_seconds "$host_pid")
    guest_cpu0=$(cpu_seconds "$guest_pid")
    local_cpu0=$(cpu_seconds "$local_pid")
    # A Party game lasts about 64 s; each player stops once its field has gone.
    measure_player host "$host_display" 1 Left Right 75
    measure_player guest "$guest_display" 2 Left Right 75
    measure_player local1 "$local_display" 1 Left Right 75
    measure_player local2 "$local_display" 2 a s 75
    sleep 30
    shot "$host_display" 04-host-playing
    shot "$guest_display" 04-guest-playing
    shot "$local_display" 04-local-playing
    check "the host's game ends" wait_for_line "$ART/host.log" "network game over" 50
    check "the guest's game ends" wait_for_line "$ART/guest.log" "network game over" 10
    # Every game is over once its measuring players have stopped: the same span for all.
    wait_measuring
    host_cpu=$(since "$(cpu_seconds "$host_pid")" "$host_cpu0")
    guest_cpu=$(since "$(cpu_seconds "$guest_pid")" "$guest_cpu0")
    local_cpu=$(since "$(cpu_seconds "$local_pid")" "$local_cpu0")
    shot "$host_display" 05-host-result
    shot "$guest_display" 05-guest-result
    host_line=$(grep "network game over" "$ART/host.log" | tail -1)
    guest_line=$(grep "network game over" "$ART/guest.log" | tail -1)
}

since() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a - b }'; }

# The share of a game a "network game over" line says it was held for the other player, in %.
held() { sed -n 's/.*(\([0-9.]*\) %).*/\1/p' <<<"$1"; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

# figures LINK: the figures of a game over that link, in one block: latencies, time held, CPU.
figures()
{
    echo "---- figures: $1 ----"
    feel_table host local1 guest local2
    echo "median against the local game's: host $(ratio "$(feel host median_ms)" \
"$(feel local1 median_ms)") x, guest $(ratio "$(feel guest median_ms)" "$(feel local2 median_ms)") x"
    echo "held for the other player: host $(held "$host_line") %, guest $(held "$guest_line") %"
    echo "CPU over the game: host ${host_cpu} s ($(ratio "$host_cpu" "$local_cpu") x),\
 guest ${guest_cpu} s ($(ratio "$guest_cpu" "$local_cpu") x), local Party ${local_cpu} s"
    echo "--------"
}

# judged_game HELD_LIMIT LINK_WORDS RELAY_ARGS...: a Party game over the relay, judged:
# the same final state on both, no machine out of step, each held under HELD_LIMIT % of
# the game, and each paddle answering as a local game's.
judged_game()
{
    local limit=$1 words=$2
    shift 2
    party_over_relay "$@"
    echo "host:  $host_line"
    echo "guest: $guest_line"
    figures "$words"
    host_end=${host_line#*final state hash }
    guest_end=${guest_line#*final state hash }
    check "the same final state and result on both sides ($host_end)" test "$host_end" = "$guest_end"
    check "no machine found the other out of step" \
        bash -c "! grep -q 'out of step' '$ART/host.log' '$ART/guest.log'"
    check "held under $limit % of the game on the host" \
        awk -v s="$(held "$host_line")" -v l="$limit" 'BEGIN { exit !(s < l) }'
    check "held under $limit % of the game on the guest" \
        awk -v s="$(held "$guest_line")" -v l="$limit" 'BEGIN { exit !(s < l) }'
    judge_feel host:local1 guest:local2
}

# noise_at PORT PER_SECOND: a third program sending random datagrams at 127.0.0.1:PORT from an
# address of its own, PER_SECOND of them a second, until it is stopped: pure noise, and some
# that start as ENet's header does, for the host's one guest (peer 0) or for a new connection.
# Its count goes to $ART/noise.txt when it stops.
noise_at()
{
    /usr/bin/python3 -c '
import random, signal, socket, sys, time
port, rate = int(sys.argv[1]), float(sys.argv[2])
rng = random.Random(11)
out = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sent = 0
def stop(*_):
    open(sys.argv[3], "w").write(f"noise datagrams sent: {sent}\n")
    sys.exit(0)
signal.signal(signal.SIGTERM, stop)
next_at = time.monotonic()
while True:
    data = bytearray(rng.getrandbits(8) for _ in range(rng.randint(1, 400)))
    kind = rng.random()
    if len(data) >= 2 and kind < 0.5:
        peer = 0 if kind < 0.25 else 0x0FFF
        data[0] = (data[0] & 0xF0) | (peer >> 8)
        data[1] = peer & 0xFF
    try:
        out.sendto(data, ("127.0.0.1", port))
        sent += 1
    except OSError:
        pass
    next_at += 1 / rate
    time.sleep(max(0.0, next_at - time.monotonic()))
' "$1" "$2" "$ART/noise.txt" &
    pids+=($!)
    # shellcheck disable=SC2034 # for the test to stop
    NOISE_PID=$!
}

# busy_compiler: the compiler beside the games, building one of the game's sources with
# optimisation, again and again, until it is stopped.
busy_compiler()
{
    local source_dir
    source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    (
        trap 'kill "$child" 2>/dev/null; exit 0' TERM
        while :; do
            # shellcheck disable=SC2046 # one word per flag
            g++ -std=c++20 -O2 -fPIC $(pkg-config --cflags Qt6Widgets Qt6Network) \
                -I"$source_dir" -c "$source_dir/net/Session.cpp" -o "$ART/busy.o" \
                2>"$ART/busy.log" &
            child=$!
            wait "$child" || sleep 1
        done
    ) &
    pids+=($!)
    # shellcheck disable=SC2034 # for the test to stop
    BUSY_PID=$!
}
