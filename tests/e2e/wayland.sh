#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# The game as a native Wayland client of a private, headless Weston: the start screen, the mode
# select, a Party game with its balls on the screen, Esc to the result, Exit, and Quit ending
# the program with status 0 and nothing on stderr.
#
# Weston decides where windows go, and its headless backend has no input devices: the test
# reads the screen with weston-screenshooter (the compositor runs with --debug, which offers
# that protocol) and types through a test-only Qt input plugin (wayland/InputHook.cpp) that
# takes commands from a FIFO, as an evdev plugin takes them from a device. Windows are found by
# name and size, never by place.
# Usage: wayland.sh GAME ARTEFACT_DIR PLUGIN_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/field_pixels.sh"

game=$1
art=$2/wayland
plugins=$3
limit=50 # seconds for the whole test, so a hang still ends with a screenshot
rm -rf "$art"
mkdir -p "$art/shots"
failures=0
step=0
began=$(date +%s%3N)
weston_pid='' game_pid='' watchdog_pid=''

cleanup()
{
    local pid
    for pid in "$watchdog_pid" "$game_pid" "$weston_pid"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    wait 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 2' INT TERM
trap 'fail "the test took longer than $limit s"' USR1
(
    sleep "$limit" &
    trap 'kill $! 2>/dev/null; exit 0' TERM
    wait $!
    kill -USR1 $$
) >/dev/null 2>&1 &
watchdog_pid=$!

elapsed()
{
    local ms=$(($(date +%s%3N) - began))
    printf '%d.%d' $((ms / 1000)) $((ms % 1000 / 100))
}

# The whole output as NN-NAME.png; its path in $shot.
screenshot()
{
    local made
    step=$((step + 1))
    shot=$art/$(printf '%02d' "$step")-$1.png
    rm -f "$art/shots"/*.png
    (cd "$art/shots" && timeout 5 weston-screenshooter >/dev/null 2>&1) || true
    made=$(find "$art/shots" -name '*.png' -print -quit)
    [ -n "$made" ] && mv "$made" "$shot"
}

fail()
{
    screenshot FAIL
    echo "FAIL [wayland, $(elapsed) s]: $1" >&2
    echo "  screenshot: $shot" >&2
    echo "  Weston's log: $art/weston.log; the game's output: $art/game.log" >&2
    exit 1
}

check()
{
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        failures=$((failures + 1))
        screenshot FAIL
        echo "FAIL [wayland, $(elapsed) s]: $what (screenshot $shot)" >&2
    fi
}

# One command to the input plugin; its answer in $answer.
ask()
{
    echo "$*" >&7
    IFS= read -r -t 5 -u 8 answer || fail "the game did not answer '$*'"
}

# "NAME WxH" of each visible top-level window, sorted.
windows()
{
    local line list=()
    echo windows >&7
    while IFS= read -r -t 5 -u 8 line && [ "$line" != end ]; do
        list+=("${line%% *} $(cut -d' ' -f2 <<<"$line")")
    done
    printf '%s\n' "${list[@]}" | sort
}

# Waits until exactly these windows ("NAME WxH") are visible, then takes a screenshot.
expect()
{
    local want seen deadline=$(($(date +%s%3N) + 5000))
    want=$(printf '%s\n' "$@" | sort)
    until seen=$(windows) && [ "$seen" = "$want" ]; do
        [ "$(date +%s%3N)" -lt "$deadline" ] ||
            fail "expected only $* within 5 s; visible: ${seen//$'\n'/, }"
        sleep 0.05
    done
    sleep 0.3 # Weston fades windows in and out
    screenshot "$(echo "${1%% *}" | tr '[:upper:]' '[:lower:]')"
    echo "ok: $* shown at $(elapsed) s ($shot)"
}

# A click on the middle of a control given as "LEFT TOP WIDTH HEIGHT" in logical pixels.
click()
{
    local window=$1 left top width height
    read -r left top width height <<<"$2"
    ask click "$window" $((left + width / 2)) $((top + height / 2))
    [ "$answer" = ok ] || fail "click in $window: $answer"
}

# Pixels of the last screenshot close to a colour: COLOUR FUZZ%.
count_colour()
{
    convert "$shot" -fuzz "$2" -fill black +opaque "$1" -fuzz 0 -fill white +opaque black \
        -format '%[fx:round(mean * w * h)]' info:
}

# The compositor: headless, drawn in memory by pixman so that screenshots have pixels, on a
# socket of its own in a runtime directory of its own.
export XDG_RUNTIME_DIR=$art/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=vb-e2e-wayland-$$
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket="$socket" --no-config --idle-time=0 --debug >"$art/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "Weston did not start (see $art/weston.log)"
export WAYLAND_DISPLAY=$socket
echo "Weston on $socket"

mkfifo "$art/commands" "$art/replies"
exec 7<>"$art/commands" 8<>"$art/replies"
mkdir -p "$art/config"
# No X server and no session bus to fall back on; settings of the test's own (none).
env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u QT_SCREEN_SCALE_FACTORS -u QT_SCALE_FACTOR \
    -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI \
    QT_QPA_PLATFORM=wayland QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=vbe2einput \
    VB_E2E_COMMANDS="$art/commands" VB_E2E_REPLIES="$art/replies" \
    XDG_CONFIG_HOME="$art/config" "$game" >"$art/game.log" 2>&1 &
game_pid=$!

expect "StartingScreen 390x360"
# The title is drawn in green: once its pixels reach the compositor, the window is on the screen.
for _ in $(seq 20); do
    green=$(count_colour 'rgb(0,200,0)' 25%)
    [ "$green" -ge 2000 ] && break
    sleep 0.1
    screenshot startingscreen
done
check "the start screen is on the screen ($green green title pixels in $shot)" \
    test "$green" -ge 2000

click StartingScreen "24 176 105 41" # Play
expect "MainScreen 327x199"
click MainScreen "8 80 150 60" # Party
expect "PingBopple 322x234"
# The serve comes after the 3 s countdown, and the balls soon leave past the still paddles:
# the best of the frames taken meanwhile counts.
best=0 best_shot=
for _ in $(seq 40); do
    screenshot party
    read -r blobs area _ <<<"$(field_red "$shot")"
    echo "  $(basename "$shot"): $blobs red patches, $area red pixels"
    if [ "$blobs" -gt "$best" ]; then
        best=$blobs best_shot=$shot
    elif [ "$best" -gt 0 ] && [ "$blobs" -lt "$best" ]; then
        break
    fi
    [ "$blobs" -ge 13 ] && break
done
check "a Party game has its balls on the screen (at best $best red patches, $best_shot)" \
    test "$best" -ge 10

ask key PingBopple Escape
expect "WinForm 312x198"
click WinForm "168 80 105 41" # Exit
expect "StartingScreen 390x360"
click StartingScreen "264 176 105 41" # Quit
status=0
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.02
done
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs 2 s after Quit"
wait "$game_pid" || status=$?
game_pid=
check "Quit ends the game with status 0 (it was $status)" test "$status" = 0
# The one line a machine with no sound server gets is no fault.
check "nothing on the game's stderr ($art/game.log: $(head -c 300 "$art/game.log"))" \
    test -z "$(grep -v -x 'Sound is off: there is no sound output' "$art/game.log")"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; screenshots in $art" >&2
    exit 1
fi
echo "PASS [wayland] in $(elapsed) s; screenshots in $art"
