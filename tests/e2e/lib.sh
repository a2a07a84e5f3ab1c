# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the real-window tests. Each test gets a private X server and the built game,
# finds the game's windows by their geometry, clicks controls by name, presses keys and reads
# the screen from screenshots. Everything it saves goes to ARTEFACT_DIR/NAME/, and every
# failure names the check and the screenshot taken at that moment.
#
#   e2e_begin NAME GAME ARTEFACT_DIR    private X server; nothing shown yet
#   e2e_start_game [ARGUMENT...]        the game, at E2E_SCALE (1 or 2)
#   e2e_expect WINDOW...                wait until exactly these windows are visible
#   e2e_click WINDOW.CONTROL            a left click on the middle of a control
#   e2e_go WINDOW.CONTROL WINDOW...     click, then expect what it leads to
#   e2e_fill WINDOW.CONTROL TEXT        replace the text in a text box
#   e2e_key KEY...                      keys typed into the current window
#   e2e_leave_game                      from the field: Esc, Exit, Quit, and the game ends
#   e2e_check TEXT COMMAND...           a check that records a failure and goes on
#   e2e_fail TEXT                       a failure that ends the test at once
#   e2e_end                             exit status: 0 when every check held

set -euo pipefail

E2E_SCALE=${E2E_SCALE:-1}
E2E_WAIT=${E2E_WAIT:-5}    # seconds for a window to appear
E2E_LIMIT=${E2E_LIMIT:-50} # seconds for the whole test, so a hang still leaves a screenshot
E2E_SCREEN=${E2E_SCREEN:-1280x1024} # the X server's screen, in device pixels
# An open Network window asks this machine alone for games, not the network the tests run on.
export VB_LAN_PROBE_TARGETS=127.0.0.1

# Client area of each window, in logical pixels (size + position on the screen), and its
# caption; "-" marks a window whose caption nobody sees.
declare -A E2E_GEOMETRY=(
    [start]="390x360+120+89"
    [modes]="327x199+154+144"
    [custom]="211x239+189+109"
    [field]="322x234+141+123"
    [result]="312x198+154+172"
    [instructions]="496x342+182+123"
    [about]="431x188+72+128"
    [replay]="496x360+80+80"
)
declare -A E2E_CAPTION=(
    [start]="Vurod Bopple"
    [modes]="Vurod Bopple"
    [custom]="Custom Rules"
    [field]="Vurod Bopple"
    [result]="Vurod Bopple"
    [instructions]="Instructions"
    [about]="-"
    [replay]="Vurod Bopple Replay"
)

# Controls as "left top width height" in logical pixels inside their window.
declare -A E2E_CONTROL=(
    [start.play]="24 176 105 41"
    [start.quit]="264 176 105 41"
    [start.howto]="24 256 105 41"
    [start.about]="264 256 105 41"
    [modes.classic]="8 8 150 60"
    [modes.vurod]="168 8 150 60"
    [modes.party]="8 80 150 60"
    [modes.bounce]="168 80 150 60"
    [modes.custom]="24 152 121 41"
    [modes.exit]="184 152 121 41"
    [custom.balls]="88 8 105 19"
    [custom.ok]="8 176 97 57"
    [custom.cancel]="112 176 97 57"
    [result.again]="24 80 105 41"
    [result.exit]="168 80 105 41"
    [result.replay]="103 133 105 41"
    [instructions.back]="8 288 105 41"
    [about.frame]="300 88 60 30" # bare frame, clear of every label
)

E2E_FAILURES=0
declare -A E2E_CAPTION_SEEN=() # each window's caption is checked the first time it shows
E2E_STEP=0
E2E_CURRENT=       # name of the window the test is looking at
E2E_CURRENT_ID=    # its X window id
E2E_CURRENT_GEOM=  # its client area on the screen, WxH+X+Y in device pixels
E2E_GAME_PID=
E2E_XVFB_PID=
E2E_WATCHDOG_PID=

e2e_begin()
{
    E2E_NAME=$1
    E2E_GAME=$2
    E2E_ART=$3/$1
    rm -rf "$E2E_ART"
    mkdir -p "$E2E_ART"
    E2E_START=$(e2e_now)
    trap e2e_cleanup EXIT
    trap 'exit 2' INT TERM
    trap 'e2e_fail "the test took longer than ${E2E_LIMIT} s"' USR1
    # Its sleep must go with it, or it would hold the test's output open to the end.
    (
        sleep "$E2E_LIMIT" &
        trap 'kill $! 2>/dev/null; exit 0' TERM
        wait $!
        kill -USR1 $$
    ) >/dev/null 2>&1 &
    E2E_WATCHDOG_PID=$!
    e2e_start_x
}

e2e_cleanup()
{
    local pid
    for pid in "$E2E_WATCHDOG_PID" "$E2E_GAME_PID" "$E2E_XVFB_PID"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    wait 2>/dev/null || true
}

# A display number nobody holds: no lock file, no socket file, no socket listening. Tests
# starting side by side pick one at a time. The server must not reset when its first client
# (the readiness probe) leaves, or the game could connect in the middle of the reset.
e2e_free_display()
{
    local n
    for ((n = 300; n < 500; n++)); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
        echo "$n"
        return
    done
    return 1
}

e2e_start_x()
{
    local n
    exec 9>"${TMPDIR:-/tmp}/vurod-bopple-e2e-xvfb.lock"
    flock -w 30 9 || true
    for _ in 1 2 3; do
        n=$(e2e_free_display) || break
        Xvfb ":$n" -screen 0 "${E2E_SCREEN}x24" -nolisten tcp -noreset >"$E2E_ART/xvfb.log" 2>&1 9>&- &
        E2E_XVFB_PID=$!
        export DISPLAY=:$n
        for _ in $(seq 100); do
            kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
            if xdpyinfo >/dev/null 2>&1; then
                exec 9>&-
                export XDG_RUNTIME_DIR=$E2E_ART/runtime
                mkdir -m 700 "$XDG_RUNTIME_DIR"
                return
            fi
            sleep 0.05
        done
        echo "Xvfb on :$n gave no usable display (see $E2E_ART/xvfb.log)"
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
    done
    exec 9>&-
    echo "FAIL [$E2E_NAME]: no X server (see $E2E_ART/xvfb.log)" >&2
    exit 1
}

e2e_start_game()
{
    local scale=()
    [ "$E2E_SCALE" = 1 ] || scale=(QT_SCALE_FACTOR="$E2E_SCALE")
    # Settings of the test's own, never the user's: none unless the test writes some there.
    E2E_CONFIG=${E2E_CONFIG:-$E2E_ART/config}
    mkdir -p "$E2E_CONFIG"
    env -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI \
        QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$E2E_CONFIG" "${scale[@]}" "$E2E_GAME" "$@" \
        >"$E2E_ART/game.log" 2>&1 &
    E2E_GAME_PID=$!
    echo "game started on $DISPLAY at scale $E2E_SCALE"
}

# Milliseconds on the wall clock.
e2e_now()
{
    date +%s%3N
}

e2e_elapsed()
{
    local ms=$(($(e2e_now) - E2E_START))
    printf '%d.%d' $((ms / 1000)) $((ms % 1000 / 100))
}

# Saves the whole screen as NN-NAME.png, numbered in order, and leaves its path in E2E_SHOT.
e2e_shot()
{
    E2E_STEP=$((E2E_STEP + 1))
    E2E_SHOT=$E2E_ART/$(printf '%02d' "$E2E_STEP")-$1.png
    import -window root "$E2E_SHOT" 2>/dev/null || true
}

# Saves the current window's client area to FILE.
e2e_grab()
{
    import -window root -crop "$E2E_CURRENT_GEOM" +repage "$1"
}

e2e_fail()
{
    e2e_shot FAIL
    echo "FAIL [$E2E_NAME, $(e2e_elapsed) s]: $1" >&2
    echo "  screenshot: $E2E_SHOT" >&2
    echo "  visible windows:" >&2
    e2e_windows | sed 's/^/    /' >&2
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || echo "  the X server on $DISPLAY is gone" >&2
    if [ -n "$E2E_GAME_PID" ] && ! kill -0 "$E2E_GAME_PID" 2>/dev/null; then
        echo "  the game is no longer running; its output:" >&2
        sed 's/^/    /' "$E2E_ART/game.log" >&2
    fi
    exit 1
}

e2e_check()
{
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        E2E_FAILURES=$((E2E_FAILURES + 1))
        e2e_shot FAIL
        echo "FAIL [$E2E_NAME, $(e2e_elapsed) s]: $what" >&2
        echo "  screenshot: $E2E_SHOT" >&2
    fi
}

e2e_end()
{
    if [ "$E2E_FAILURES" -gt 0 ]; then
        echo "$E2E_FAILURES check(s) failed; screenshots in $E2E_ART" >&2
        exit 1
    fi
    echo "PASS [$E2E_NAME] in $(e2e_elapsed) s; screenshots in $E2E_ART"
}

# One line per visible top-level window: ID WxH+X+Y CAPTION
e2e_windows()
{
    local root id
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    root=$((root))
    for id in $(xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null); do
        [ "$id" = "$root" ] && continue
        xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
            /Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
            /Width:/ {w = $NF} /Height:/ {h = $NF}
            END {if (w) printf "%s %sx%s+%s+%s ", id, w, h, x, y}' || continue
        xdotool getwindowname "$id" 2>/dev/null || echo
    done
}

# WxH+X+Y of a named window on this screen, in device pixels.
e2e_device_geometry()
{
    local w h x y
    IFS='x+' read -r w h x y <<<"${E2E_GEOMETRY[$1]}"
    echo "$((w * E2E_SCALE))x$((h * E2E_SCALE))+$((x * E2E_SCALE))+$((y * E2E_SCALE))"
}

# Waits until the visible windows are exactly the named ones (at their sizes and places; "*"
# stands for any one window), then checks their captions. The last one becomes the current
# window.
e2e_expect()
{
    local deadline listing want geom id caption
    deadline=$(($(e2e_now) + E2E_WAIT * 1000))
    while :; do
        listing=$(e2e_windows)
        if e2e_windows_match "$listing" "$@"; then
            break
        fi
        if [ "$(e2e_now)" -gt "$deadline" ]; then
            local wanted=()
            for want in "$@"; do
                if [ "$want" = "*" ]; then
                    wanted+=("one more window")
                else
                    wanted+=("$want $(e2e_device_geometry "$want")")
                fi
            done
            e2e_fail "expected only these windows within ${E2E_WAIT} s: ${wanted[*]}"
        fi
        sleep 0.05
    done
    for want in "$@"; do
        if [ "$want" = "*" ]; then
            id=$(e2e_unexpected_window "$listing" "$@")
        else
            geom=$(e2e_device_geometry "$want")
            id=$(awk -v g="$geom" '$2 == g {print $1; exit}' <<<"$listing")
            if [ "${E2E_CAPTION[$want]}" != "-" ] && [ -z "${E2E_CAPTION_SEEN[$want]:-}" ]; then
                E2E_CAPTION_SEEN[$want]=1
                caption=$(awk -v i="$id" '$1 == i {sub(/^[^ ]+ [^ ]+ ?/, ""); print; exit}' \
                    <<<"$listing")
                [ "$caption" = "${E2E_CAPTION[$want]}" ] ||
                    e2e_check \
                        "$want window is captioned '${E2E_CAPTION[$want]}' (it is '$caption')" false
            fi
        fi
        E2E_CURRENT=$want
        # shellcheck disable=SC2034 # read by the tests
        E2E_CURRENT_ID=$id
        E2E_CURRENT_GEOM=$(awk -v i="$id" '$1 == i {print $2; exit}' <<<"$listing")
    done
    local names=$*
    names=${names//\*/other}
    e2e_shot "${names// /+}"
    echo "ok: $* shown at $(e2e_elapsed) s ($E2E_SHOT)"
}

e2e_windows_match()
{
    local listing=$1 want geom count
    shift
    count=$(grep -c . <<<"$listing" || true)
    [ "$count" -eq $# ] || return 1
    for want in "$@"; do
        [ "$want" = "*" ] && continue
        geom=$(e2e_device_geometry "$want")
        awk -v g="$geom" '$2 == g {found = 1} END {exit !found}' <<<"$listing" || return 1
    done
}

e2e_unexpected_window()
{
    local listing=$1 want known=()
    shift
    for want in "$@"; do
        [ "$want" = "*" ] || known+=("$(e2e_device_geometry "$want")")
    done
    awk -v known=" ${known[*]} " 'index(known, " " $2 " ") == 0 {print $1; exit}' <<<"$listing"
}

# Screen position of a point given in logical pixels inside the current window.
e2e_point()
{
    local x y
    IFS='x+' read -r _ _ x y <<<"$E2E_CURRENT_GEOM"
    echo "$((x + $1 * E2E_SCALE)) $((y + $2 * E2E_SCALE))"
}

e2e_click()
{
    local window=${1%%.*} left top width height
    [ -n "${E2E_CONTROL[$1]:-}" ] || e2e_fail "test error: no control $1"
    [ "$window" = "$E2E_CURRENT" ] || e2e_fail "test error: $1 is not on the $E2E_CURRENT window"
    read -r left top width height <<<"${E2E_CONTROL[$1]}"
    # shellcheck disable=SC2046
    xdotool mousemove $(e2e_point $((left + width / 2)) $((top + height / 2))) click 1
}

e2e_go()
{
    e2e_click "$1"
    shift
    e2e_expect "$@"
}

# Replaces the text in a text box, as a player would: click, select all, type.
e2e_fill()
{
    e2e_click "$1"
    xdotool key ctrl+a
    xdotool type -- "$2"
}

# The pointer rests on the current window while keys go in, as a player's would.
e2e_hover()
{
    local w h
    IFS='x+' read -r w h _ _ <<<"$E2E_CURRENT_GEOM"
    # shellcheck disable=SC2046
    xdotool mousemove $(e2e_point $((w / E2E_SCALE / 2)) $((h / E2E_SCALE / 2)))
}

e2e_key()
{
    e2e_hover
    xdotool key "$@"
}

# From a game on the field: Esc, the result's Exit, then Quit; the game must end with status 0.
e2e_leave_game()
{
    e2e_key Escape
    e2e_expect result
    e2e_go result.exit start
    e2e_click start.quit
    e2e_expect_exit 1000
}

# Waits up to MILLISECONDS for the game to end by itself and checks its exit status.
e2e_expect_exit()
{
    local ms=$1 status=0 start
    start=$(e2e_now)
    while kill -0 "$E2E_GAME_PID" 2>/dev/null && [ $(($(e2e_now) - start)) -le "$ms" ]; do
        sleep 0.02
    done
    if kill -0 "$E2E_GAME_PID" 2>/dev/null; then
        e2e_fail "the game still runs ${ms} ms later"
    fi
    wait "$E2E_GAME_PID" || status=$?
    E2E_GAME_PID=
    e2e_check "the game ended after $(($(e2e_now) - start)) ms with status 0 (it was $status)" \
        test "$status" = 0
}
