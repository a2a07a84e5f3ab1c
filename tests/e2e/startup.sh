#!/usr/bin/env bash
# Starts the built game in a private X server and checks that its first window
# appears at once with the right client size, and that the game keeps running.
# Usage: startup.sh GAME_EXECUTABLE ARTEFACT_DIR
set -euo pipefail
game=$1
artefacts=$2
mkdir -p "$artefacts"
rm -f "$artefacts"/startup*.png

if [ -z "${VB_IN_XVFB:-}" ]; then
    VB_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
"$game" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=
for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name '^Vurod Bopple$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    import -window root "$artefacts/startup-no-window.png" || true
    echo "FAIL: no 'Vurod Bopple' window within 5 s" >&2
    exit 1
fi

sleep 0.5
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
import -window root "$artefacts/startup.png"
if [ "$size" != "390x312" ]; then
    echo "FAIL: window is $size, expected 390x312 (see $artefacts/startup.png)" >&2
    exit 1
fi
if ! kill -0 $pid 2>/dev/null; then
    echo "FAIL: the game exited by itself" >&2
    exit 1
fi
echo "PASS: window 390x312 shown"
