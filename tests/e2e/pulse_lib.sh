# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034 # the tests read PULSE_TONE_AT and PULSE_DRIFT
# Sourced by the tests that listen to the game: a private PulseAudio daemon with one null sink,
# a recording of what that sink plays, and what the recording says about wall-clock moments.
#
#   pulse_begin DIR          daemon and recording (1 when no daemon starts here at all)
#   pulse_tone               a known 100 ms tone at a known moment, to check the alignment
#   pulse_stop               ends the recording and the daemon (safe to call twice)
#   pulse_analyse            levels of the whole recording, in 5 ms windows on the wall clock
#   pulse_onset FROM TO      first onset of a sound between two wall-clock moments (ms)
#   pulse_loudest FROM TO    the loudest window's RMS between two moments
#
# Samples are placed on the wall clock by polling the recording's size: the N samples in the
# file at a moment T were all played by T, so the first sample is at most T - N / rate, and the
# smallest such bound over many polls misses the truth by parec's delivery delay only. The null
# sink renders up to one block (about 10 ms with this recording) ahead of its clock, so a
# sound may seem that much early: moments read from the recording are good to PULSE_SLACK_MS,
# which pulse_analyse widens by as much as the alignment moved during the recording.

PULSE_RATE=48000
PULSE_WINDOW_MS=5
PULSE_SLACK_MS=25
# RMS of a 5 ms window that counts as sound. The null sink's silence is exact zero; the
# game's quietest effect at the lowest volume a test uses stays far above this (about -50 dBFS).
PULSE_THRESHOLD=${PULSE_THRESHOLD:-100}

PULSE_DIR=
PULSE_DAEMON_PID=
PULSE_REC_PID=
PULSE_POLL_PID=

pulse_begin()
{
    PULSE_DIR=$1
    mkdir -p "$PULSE_DIR"
    mkdir -m 700 "$PULSE_DIR/runtime" "$PULSE_DIR/home"
    # No autospawn anywhere: a client that cannot reach this daemon must not start another.
    printf 'autospawn = no\n' >"$PULSE_DIR/client.conf"
    export PULSE_CLIENTCONFIG=$PULSE_DIR/client.conf
    export PULSE_SERVER=unix:$PULSE_DIR/native
    # -n: no default.pa, so nothing but these two modules (no device, no suspend on idle).
    # --system=no with HOME and the runtime path private: root is allowed a user daemon.
    HOME=$PULSE_DIR/home XDG_RUNTIME_DIR=$PULSE_DIR/runtime PULSE_RUNTIME_PATH=$PULSE_DIR/runtime \
        pulseaudio --daemonize=no --system=no --exit-idle-time=-1 --disallow-exit -n \
        --use-pid-file=no --log-target=stderr --log-level=error \
        --load="module-null-sink sink_name=vb rate=$PULSE_RATE channels=2" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$PULSE_DIR/native" \
        >"$PULSE_DIR/daemon.log" 2>&1 &
    PULSE_DAEMON_PID=$!
    local up=
    for _ in $(seq 100); do
        kill -0 "$PULSE_DAEMON_PID" 2>/dev/null || break
        if pactl info >/dev/null 2>&1; then
            up=1
            break
        fi
        sleep 0.05
    done
    if [ -z "$up" ]; then
        pulse_stop
        return 1
    fi
    pactl set-default-sink vb

    # The sink renders in blocks as long as the shortest latency asked of it: a 10 ms
    # recording keeps them short. Until it asks, the idle sink may still be in a block of
    # up to two seconds, so the test waits for the first samples.
    : >"$PULSE_DIR/rec.raw"
    parec --device=vb.monitor --format=s16le --rate=$PULSE_RATE --channels=1 --latency-msec=10 \
        --raw >"$PULSE_DIR/rec.raw" 2>"$PULSE_DIR/parec.log" &
    PULSE_REC_PID=$!
    (
        while :; do
            echo "${EPOCHREALTIME/./} $(stat -c %s "$PULSE_DIR/rec.raw")"
            sleep 0.02
        done
    ) >"$PULSE_DIR/sizes.txt" 2>/dev/null &
    PULSE_POLL_PID=$!
    for _ in $(seq 150); do
        [ -s "$PULSE_DIR/rec.raw" ] && return 0
        sleep 0.02
    done
    echo "pulse: the recording gave no samples within 3 s (see $PULSE_DIR/parec.log)" >&2
    pulse_stop
    return 1
}

# Plays a 100 ms tone at a known moment; pulse_analyse tells how late it sounded.
pulse_tone()
{
    sox -n -r "$PULSE_RATE" -c 1 -b 16 "$PULSE_DIR/tone.wav" synth 0.1 sine 880 fade 0.002 0.1 0.002 \
        vol 0.25
    PULSE_TONE_AT=$(e2e_now)
    paplay "$PULSE_DIR/tone.wav"
}

pulse_stop()
{
    local pid
    for pid in "$PULSE_POLL_PID" "$PULSE_REC_PID" "$PULSE_DAEMON_PID"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    PULSE_POLL_PID=''
    PULSE_REC_PID=''
    PULSE_DAEMON_PID=''
}

# Writes levels.txt: "WALL_MS RMS" for each 5 ms window, and sets PULSE_T0 (wall-clock ms of
# the first sample) and PULSE_DRIFT (how much the bound moved between the first and the last
# seconds of the recording: the alignment is that exact, give or take parec's delivery).
pulse_analyse()
{
    local bytes_per_ms=$((PULSE_RATE * 2 / 1000)) last
    read -r PULSE_T0 last <<<"$(awk -v b="$bytes_per_ms" '
        $2 > 0 {
            t = $1 / 1000 - $2 / b
            n++; at[n] = $1 / 1000; bound[n] = t
        }
        END {
            early = ""; late = ""
            for (i = 1; i <= n; i++) {
                if (at[i] - at[1] < 1000 && (early == "" || bound[i] < early)) early = bound[i]
                if (at[n] - at[i] < 1000 && (late == "" || bound[i] < late)) late = bound[i]
            }
            printf "%.1f %.1f\n", early, late
        }' "$PULSE_DIR/sizes.txt")"
    PULSE_DRIFT=$(awk -v a="$PULSE_T0" -v b="$last" 'BEGIN {printf "%.1f", b - a}')
    # The alignment is no better than it moved: on a busy machine the sink runs further ahead.
    PULSE_SLACK_MS=$(awk -v s="$PULSE_SLACK_MS" -v d="$PULSE_DRIFT" \
        'BEGIN {d = d < 0 ? -d : d; printf "%d", s + d + 0.999}')
    local per=$((PULSE_RATE * PULSE_WINDOW_MS / 1000))
    od -An -v -td2 -w2 "$PULSE_DIR/rec.raw" |
        awk -v per="$per" -v t0="$PULSE_T0" -v w="$PULSE_WINDOW_MS" '
            {s += $1 * $1; n++}
            n == per {printf "%.1f %.1f\n", t0 + k * w, sqrt(s / n); k++; s = 0; n = 0}' \
            >"$PULSE_DIR/levels.txt"
}

# First onset between wall-clock FROM and TO (ms): a window above the threshold and at least
# twice as loud as the window 10 ms before it, so a new sound counts over a fading one, and
# the three windows after it above the threshold too: a click of a few ms is no sound.
# Prints its wall-clock moment, or nothing.
pulse_onset()
{
    awk -v from="$1" -v to="$2" -v thr="$PULSE_THRESHOLD" '
        {t[NR] = $1; r[NR] = $2}
        END {
            for (i = 3; i + 3 <= NR; i++)
                if (t[i] >= from && t[i] <= to && r[i] > thr && r[i] > 2 * r[i - 2] &&
                    r[i + 1] > thr && r[i + 2] > thr && r[i + 3] > thr) {
                    printf "%.0f\n", t[i]
                    exit
                }
        }' "$PULSE_DIR/levels.txt"
}

pulse_loudest()
{
    awk -v from="$1" -v to="$2" '
        $1 >= from && $1 <= to && $2 > max {max = $2}
        END {printf "%.0f\n", max}' "$PULSE_DIR/levels.txt"
}
