#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# Real sound: the game plays into a private PulseAudio daemon's null sink while its monitor is
# recorded, and the recording is read against the screen. In a Classic game both paddles stand
# against the left wall, so the ball is soon lost: each countdown digit and each point sounds
# within 100 ms of showing; after M nothing sounds, through a whole point, until M again. A
# second start with the sound option off is silent from launch to exit and loads no sound
# library.
# Usage: sound.sh GAME ARTEFACT_DIR
# Exits 77 (a skip) only when no PulseAudio daemon can start here at all.
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/pulse_lib.sh"
source "$here/field_pixels.sh"
E2E_LIMIT=100
e2e_begin sound "$1" "$2"
frames=$E2E_ART/frames
mkdir -p "$frames"
if ! pulse_begin "$E2E_ART/pulse"; then
    echo "SKIP [sound]: no PulseAudio daemon starts here (see $E2E_ART/pulse/daemon.log)"
    exit 77
fi
trap 'e2e_cleanup; pulse_stop' EXIT

# Boxes in the field, logical pixels: the countdown digit and both score numbers. A number's
# box stays clear of its wall's outline and the gap beside it, where a ball that reaches into the
# wall shows between the outline and the label.
digit_box=25x33+152+104
score_boxes=("19x17+299+8" "19x17+3+208")
late_ms=100 # a sound may start this long after what it tells of shows

# Frames of the field, numbered, with the wall-clock moments each grab began and ended:
# frames.txt has "N BEFORE AFTER".
frame=0
grab_frame()
{
    local before
    before=$(e2e_now)
    frame=$((frame + 1))
    e2e_grab "$frames/$frame.png"
    echo "$frame $before $(e2e_now)" >>"$frames/frames.txt"
}

score_of()
{
    convert "$frames/$1.png" \( +clone -crop "${score_boxes[0]}" +repage \) \
        \( -clone 0 -crop "${score_boxes[1]}" +repage \) -delete 0 -append -format '%#' info:
}

# Both paddles against the left wall (the bottom one starts there, the top one is moved with a
# key held during the countdown), where no ball meets both: a Classic ball goes 100 twips across
# for every 100 down, so one that a paddle sends back reaches the other end 1800 twips or more
# from that wall, past the other paddle. Every round ends in a point: played out for each serve
# there is (every start place and direction), at most 2.76 s after the serve, 5.8 s after the
# round began.
paddles_aside()
{
    (xdotool keydown Left sleep 1.3 keyup Left) &
    holding=$!
}

# Grabs frames until the score labels changed COUNT times or MS passed; leaves the frames at
# which they changed in point_frames.
point_frames=()
watch_points()
{
    local want=$1 until=$(($(e2e_now) + $2)) last now
    grab_frame
    last=$(score_of "$frame")
    while [ ${#point_frames[@]} -lt "$want" ]; do
        [ "$(e2e_now)" -lt "$until" ] || e2e_fail "the score changed only ${#point_frames[@]} times"
        grab_frame
        now=$(score_of "$frame")
        if [ "$now" != "$last" ]; then
            point_frames+=("$frame")
            echo "ok: a point at frame $frame ($(e2e_elapsed) s)"
        fi
        last=$now
    done
}

# Grabs frames for MS milliseconds.
watch_for()
{
    local until=$(($(e2e_now) + $1))
    while [ "$(e2e_now)" -lt "$until" ]; do
        grab_frame
    done
}

# "SIGNATURE DARK GREY RED" of the digit box in frame N: a hash of its pixels, its dark
# pixels, its share of the field's grey (a digit leaves about half; the window before it,
# none) and its share of a ball's red (a ball crossing after the serve).
digit_of()
{
    convert "$frames/$1.png" -crop "$digit_box" +repage -format '%# ' -write info: \
        \( +clone -fill black +opaque 'rgb(192,192,192)' -format '%[fx:mean] ' -write info: \) \
        \( -clone 0 -fill black +opaque 'rgb(255,0,0)' -format '%[fx:mean] ' -write info: \) \
        -delete 1,2 -colorspace gray -threshold 30% -negate -format '%[fx:round(mean * w * h)]\n' \
        info: | awk '{print $1, $4, $2, $3}'
}

# The wall-clock span in which frame N first showed something: from the start of the grab
# before it to the end of its own.
span_of()
{
    awk -v n="$1" '$1 == n - 1 {lo = $2} $1 == n {hi = $3} END {print lo, hi}' \
        "$frames/frames.txt"
}

# Frames from FIRST to LAST at which a new countdown digit shows on the field, and the one at
# which the digit goes (the serve): "FRAME digit|serve" lines.
digit_events()
{
    local n sig dark grey red last=none
    for ((n = $1; n <= $2; n++)); do
        read -r sig dark grey red <<<"$(digit_of "$n")"
        awk -v g="$grey" 'BEGIN {exit !(g >= 0.3)}' || continue
        if [ "$dark" -ge 40 ] && [ "$red" = 0 ]; then
            [ "$sig" != "$last" ] && echo "$n digit"
            last=$sig
        elif [ "$last" != none ]; then
            echo "$n serve"
            return
        fi
    done
}

# A wall-clock moment as ms since the test began, or "none".
rel()
{
    if [ -n "$1" ]; then echo $(($1 - E2E_START)); else echo none; fi
}

# Checks that a sound starts when frame N shows WHAT.
expect_sound_at()
{
    local lo hi onset
    read -r lo hi <<<"$(span_of "$1")"
    onset=$(pulse_onset $((lo - PULSE_SLACK_MS)) $((hi + late_ms)))
    e2e_check "sound within ${late_ms} ms of $2 (shown between $((lo - E2E_START)) and \
$((hi - E2E_START)) ms, sound from $(rel "$onset") ms; \
frames/$1.png)" test -n "$onset"
}

# Checks that no sound starts between two wall-clock moments, and that none is left playing
# from QUIET on.
expect_silence()
{
    local onset loud
    onset=$(pulse_onset "$1" "$3")
    loud=$(pulse_loudest "$2" "$3")
    e2e_check "$4: no sound starts from $(($1 - E2E_START)) to $(($3 - E2E_START)) ms \
(one starts at $(rel "$onset")), and all is quiet from \
$(($2 - E2E_START)) ms (loudest RMS $loud, threshold $PULSE_THRESHOLD)" \
        test -z "$onset" -a "$loud" -le "$PULSE_THRESHOLD"
}

# The sound library is in the game's memory.
multimedia_loaded()
{
    grep -q libQt6Multimedia "/proc/$E2E_GAME_PID/maps"
}

# A known tone first: proves the recording, its alignment and the detection before the game
# makes a sound.
pulse_tone
sleep 0.3

# Sound on (no settings file): a Classic game.
e2e_start_game
e2e_expect start
e2e_go start.play modes
clicked=$(e2e_now)
e2e_click modes.classic
echo "$frame $clicked $clicked" >>"$frames/frames.txt" # the first frame's span begins here
first=$((frame + 1))
# Frames from the click on, where the field will be, so that the first digit is seen at once.
E2E_CURRENT_GEOM=$(e2e_device_geometry field)
watch_for 500
e2e_expect field
e2e_hover
paddles_aside
watch_points 1 12000
wait "$holding"
read -r top _ <<<"$(field_paddle "$frames/${point_frames[0]}.png" top)"
e2e_check "the top paddle against the left wall (left edge at $top, the wall ends at 24)" \
    test "$top" != - -a "$top" -ge 25 -a "$top" -le 40
e2e_check "Qt Multimedia is loaded with the sound on" multimedia_loaded
# Muted while the next round counts down, plays and is lost; M stops what plays, so the point's
# own sound is let out first.
sleep 0.3
xdotool key m
muted=$(e2e_now)
watch_points 2 12000
xdotool key m
unmuted=$(e2e_now)
second_round_end=$frame
watch_for 2500
third_round_end=$frame
e2e_leave_game

# Sound off: a whole game start, countdown and point, silent.
E2E_CONFIG=$E2E_ART/config-off
mkdir -p "$E2E_CONFIG/Vurod Bopple"
printf '[sound]\neffects=false\n' >"$E2E_CONFIG/Vurod Bopple/settings.ini"
off_from=$(e2e_now)
e2e_start_game
e2e_expect start
e2e_go start.play modes
e2e_click modes.classic
e2e_expect field
e2e_hover
paddles_aside
off_points=${#point_frames[@]}
watch_points $((off_points + 1)) 12000
wait "$holding"
e2e_check "no Qt Multimedia in the game with the sound off" eval '! multimedia_loaded'
e2e_leave_game
off_to=$(e2e_now)
sleep 0.2

pulse_stop
pulse_analyse
echo "recording: the first sample at wall clock $PULSE_T0 ms; the estimate moved $PULSE_DRIFT ms by \
the end of the recording"
onset=$(pulse_onset $((PULSE_TONE_AT - 50)) $((PULSE_TONE_AT + 300)))
e2e_check "the known tone is heard 0 to 100 ms after paplay started (at \
$(rel "$onset") ms, paplay at $(rel "$PULSE_TONE_AT") ms)" \
    test -n "$onset" -a "${onset:-0}" -ge $((PULSE_TONE_AT - PULSE_SLACK_MS)) \
    -a "${onset:-0}" -le $((PULSE_TONE_AT + 100))

# The first countdown: 3, 2, 1 (and a 0 that a frame may catch), then the serve.
mapfile -t events < <(digit_events "$first" "${point_frames[0]}")
last=${events[-1]:-}
e2e_check "countdown digits 3 2 1, then the serve, in frames $first to ${point_frames[0]} \
(${events[*]})" test "${#events[@]}" -ge 4 -a "${#events[@]}" -le 5 -a "${last#* }" = serve
if [ "${#events[@]}" -ge 4 ]; then
    read -r lo _ <<<"$(span_of "${events[0]%% *}")"
    loud=$(pulse_loudest "$((clicked - 400))" "$((lo - PULSE_SLACK_MS))")
    e2e_check "silence before the first digit (loudest RMS $loud)" test "$loud" -le "$PULSE_THRESHOLD"
    for digit in 3 2 1; do
        expect_sound_at "${events[$((3 - digit))]%% *}" "countdown digit $digit"
    done
    expect_sound_at "${last%% *}" "the serve"
fi
expect_sound_at "${point_frames[0]}" "the first point"

# Muted from M to M again: the point between makes no sound, nor its countdown.
expect_silence $((muted + 50)) $((muted + 1000)) "$unmuted" "muted with M (a point at frame ${point_frames[1]})"
# Sound again: the digits shown after the second M.
mapfile -t events < <(digit_events "$second_round_end" "$third_round_end")
heard=0
for event in "${events[@]}"; do
    read -r n what <<<"$event"
    read -r lo _ <<<"$(span_of "$n")"
    if [ "$what" != digit ] || [ "$lo" -le $((unmuted + 50)) ]; then
        continue
    fi
    expect_sound_at "$n" "a countdown digit after M again"
    heard=$((heard + 1))
done
e2e_check "countdown digits shown after M again ($heard, ${events[*]})" test "$heard" -ge 1

expect_silence "$off_from" "$off_from" "$off_to" "the sound option off (a point at frame ${point_frames[$off_points]})"
e2e_end
