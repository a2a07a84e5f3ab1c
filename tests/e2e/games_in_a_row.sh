#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck source-path=SCRIPTDIR
# Games in a row on the real clock, one game process: every game starts as the first one did,
# whatever time the player spent between them and whichever way they came back in. Each way in
# (Watch Replay and back, then Play Again!; Play Again!; Exit, then Play; Custom Rules OK) comes
# after a few seconds elsewhere, each time a different number. Within its first second the
# field must show the digit 3, the clock's dashes and nobody's point, with no ball, as the first
# game did (the walls' labels, the digit's box and the paddles, pixel for pixel); paused by P
# 0.2 s after the serve, before a ball can reach a paddle, the full time and no point, and no
# digit in a frame caught before the pause. Each game ends there with Esc, 0 : 0. Then the
# replay window: one entry per game, each no longer than its own game (under 5 s), ending as its
# game did.
# Usage: games_in_a_row.sh GAME ARTEFACT_DIR
here=$(dirname "$0")
# Five games of 3 s, the pauses between, two visits to the replay window: 45 s here, twice that
# on a busy machine.
E2E_LIMIT=170
source "$here/lib.sh"
source "$here/field_pixels.sh"
source "$here/replay_lib.sh"
e2e_begin games_in_a_row "$1" "$2"
frames=$E2E_ART/frames
mkdir -p "$frames"

E2E_CONTROL[custom.limit]="152 40 41 27"

# Boxes of the field (logical pixels, scale 1) that no serve changes: the labels on the walls,
# clear of the outline beside them where a ball reaching into a wall may show, and the
# countdown digit's box. The paddles' rows, between the walls, hold no ball before the serve.
declare -A box=(
    [time-caption]=19x17+3+8
    [clock]=19x17+3+24
    [p2-caption]=19x33+3+176
    [p2-score]=19x17+3+208
    [p1-score]=19x17+299+8
    [p1-caption]=19x33+299+32
    [digit]=25x33+152+104
)
labels=(time-caption clock p2-caption p2-score p1-score p1-caption)
paddle_rows=(271x10+25+0 271x10+25+224)

# Sleeps until MS milliseconds after the game was asked for.
sleep_until()
{
    local wait=$((asked + $1 - $(e2e_now)))
    [ "$wait" -gt 0 ] && sleep "$((wait / 1000)).$(printf '%03d' $((wait % 1000)))"
    return 0
}

# Red pixels in a picture (or in a box of it): a ball's.
red_of()
{
    convert "$1" ${2:+-crop "$2" +repage} -fill black +opaque "$FIELD_RED" -fill white \
        -opaque "$FIELD_RED" -format '%[fx:round(mean * w * h)]' info:
}

# Whether a box holds the same pixels in two pictures.
same_box()
{
    local differ
    differ=$(compare -metric AE -crop "$3" "$1" "$2" null: 2>&1 || true)
    [ "${differ%% *}" = 0 ]
}

# The boxes NAMES of a picture side by side, in FILE: one comparison for all of them.
boxes_strip()
{
    local picture=$1 file=$2 name crops=()
    shift 2
    for name in "$@"; do
        crops+=(\( mpr:picture -crop "${box[$name]}" +repage \))
    done
    convert "$picture" -write mpr:picture +delete "${crops[@]}" -background black +append "$file"
}

# Checks the boxes NAMES of frames/G-WHEN.png against frames/R-WHEN.png, all at once, each by
# name only when they differ (a busy machine runs every picture tool slowly).
expect_boxes()
{
    local g=$1 r=$2 when=$3 name
    shift 3
    boxes_strip "$frames/$g-$when.png" "$E2E_ART/strip-a.png" "$@"
    boxes_strip "$frames/$r-$when.png" "$E2E_ART/strip-b.png" "$@"
    if same_box "$E2E_ART/strip-a.png" "$E2E_ART/strip-b.png" 10000x100+0+0; then
        echo "ok: game $g, $when: $* as in game $r (frames/$g-$when.png)"
        return
    fi
    for name in "$@"; do
        e2e_check "game $g, $when: $name as in game $r (frames/$g-$when.png)" \
            same_box "$frames/$g-$when.png" "$frames/$r-$when.png" "${box[$name]}"
    done
}

# Whether the field is up in a frame: the walls' blue at both sides, the field's grey between.
field_up()
{
    [ "$(convert "$1" -format '%[hex:p{10,100}] %[hex:p{60,100}] %[hex:p{310,100}]' info:)" = \
        "000040 C0C0C0 000040" ]
}

# Whether a frame shows "Paused": the caption's own dark blue box over the middle of the field.
paused_in()
{
    [ "$(convert "$1" -crop 138x40+92+97 +repage -fill black +opaque "$FIELD_PADDLE" \
        -fill white -opaque "$FIELD_PADDLE" -format '%[fx:round(mean * w * h)]' info:)" -ge 2000 ]
}

# Game G, asked for at the moment "asked", taken before the click (so the game began no
# earlier), and "clicked", taken after it (the game begins on the button's release, which the
# clicking xdotool sends as it ends): its first frame with the field up, which must end before
# 1 s after "asked" to prove the digit 3. P pauses it 3.2 s after "clicked", after the serve,
# sent on time by a program of its own whatever the grabs here take, well before a ball can
# reach a paddle (3.72 s after "asked" at the earliest in Classic, 4 s with Custom Rules' one
# ball). Before that, from 2.95 s, a frame with the ball in play if there is time to catch one;
# then the paused field, and Esc at once: the game lasts 3.2 s and a grab or two.
play_game()
{
    local g=$1 began ended field pauser took=0
    E2E_CURRENT=field
    E2E_CURRENT_GEOM=$(e2e_device_geometry field)
    while :; do
        began=$(e2e_now)
        e2e_grab "$frames/$g-countdown.png"
        ended=$(e2e_now)
        field_up "$frames/$g-countdown.png" && break
        [ $((ended - asked)) -lt 1000 ] || break
        sleep 0.02
    done
    e2e_check "game $g: the field seen within 1 s, while the digit 3 must show (a frame \
taken from $((began - asked)) to $((ended - asked)) ms)" test $((ended - asked)) -lt 1000
    # The only window of that name: Custom Rules' dialog has its own, the others are gone.
    field=$(xdotool search --onlyvisible --name '^Vurod Bopple$' | head -1)
    # One xdotool, started now, sleeps until then itself: a busy machine may take long to start
    # a program. Custom Rules' dialog has gone at the serve; the field has the keyboard again.
    local wait=$((clicked + 3200 - $(e2e_now)))
    xdotool sleep "$((wait / 1000)).$(printf '%03d' $((wait % 1000)))" \
        windowfocus --sync "$field" key p &
    pauser=$!
    sleep_until 2950
    rm -f "$frames/$g-playing.png" "$frames/$g-paused.png"
    # Only grabs that end before the pause: each takes about as long as the one before.
    while [ $(($(e2e_now) + took - clicked)) -lt 3200 ]; do
        began=$(e2e_now)
        e2e_grab "$frames/$g-frame.png"
        if [ "$(red_of "$frames/$g-frame.png")" -gt 0 ]; then
            mv "$frames/$g-frame.png" "$frames/$g-playing.png"
            break
        fi
        took=$(($(e2e_now) - began))
    done
    wait "$pauser"
    while [ $(($(e2e_now) - asked)) -lt 6000 ]; do
        e2e_grab "$frames/$g-frame.png"
        if paused_in "$frames/$g-frame.png"; then
            mv "$frames/$g-frame.png" "$frames/$g-paused.png"
            break
        fi
    done
    xdotool key Escape
    e2e_expect result
    e2e_grab "$frames/$g-result.png"
}

# Whether a result (a game under 4 s, one ball) is a tie, 0 : 0: its title "Tie Game!" is
# 144 pixels wide, a win's 200.
tied()
{
    [ "$(convert "$1" -crop 312x45+0+5 +repage -threshold 50% -trim -format '%w' info:)" -lt 170 ]
}

# The checks of game G against game R (the first game) and its paddles against game P's.
check_game()
{
    local g=$1 r=$2 p=$3 red dark
    dark=$(field_dark "$frames/$g-countdown.png" 25 33 152 104)
    e2e_check "game $g in the countdown: a digit ($dark dark pixels in its box)" test "$dark" -ge 40
    red=$(red_of "$frames/$g-countdown.png")
    e2e_check "game $g in the countdown: no ball yet ($red red pixels)" test "$red" = 0
    expect_boxes "$g" "$r" countdown digit "${labels[@]}"
    if [ "$p" != - ]; then
        for rows in "${paddle_rows[@]}"; do
            e2e_check "game $g in the countdown: the paddle in $rows as in game $p" \
                same_box "$frames/$g-countdown.png" "$frames/$p-countdown.png" "$rows"
        done
    fi
    if [ ! -e "$frames/$g-paused.png" ]; then
        e2e_check "game $g: paused by P at 3.2 s (no frame shows \"Paused\" by 6 s)" false
        return
    fi
    # Served: the clock reads the full time (in Classic dashes before, with Custom Rules 61), and
    # nobody has scored; the ball may be behind "Paused".
    expect_boxes "$g" "$r" paused "${labels[@]}"
    # No digit once served: the box is the field's grey, or a ball's rim reaches into it from
    # a ball in or beside it. "Paused" covers it, so this takes a frame before the pause.
    local red_near
    if [ -e "$frames/$g-playing.png" ]; then
        dark=$(field_dark "$frames/$g-playing.png" 25 33 152 104)
        red_near=$(red_of "$frames/$g-playing.png" 33x41+148+100)
        e2e_check "game $g served: no digit ($dark dark pixels in its box, $red_near red near \
it, frames/$g-playing.png)" test "$dark" = 0 -o "$red_near" -gt 0
    else
        echo "note: game $g: no frame caught the ball in play before the pause (a busy machine)"
    fi
    e2e_check "game $g ended 0 : 0, paused before any point (frames/$g-result.png)" \
        tied "$frames/$g-result.png"
}

# Game N, Classic, from the mode select: the moments just before and after the click.
classic_from_modes()
{
    asked=$(e2e_now)
    e2e_click modes.classic
    clicked=$(e2e_now)
    play_game "$1" field
}

# check_paddles N TOP BOTTOM WORDS: the paddles' left edges in game N's countdown.
check_paddles()
{
    local top bottom
    read -r top _ <<<"$(field_paddle "$frames/$1-countdown.png" top)"
    read -r bottom _ <<<"$(field_paddle "$frames/$1-countdown.png" bottom)"
    e2e_check "game $1: $4 ($top, $bottom)" test "$top" = "$2" -a "$bottom" = "$3"
}

# Game 1, as the program starts.
e2e_start_game
e2e_expect start
e2e_go start.play modes
classic_from_modes 1
check_paddles 1 241 33 "the top paddle at the right wall, the bottom one at the left"
check_game 1 1 -

# The replay window, showing a game, at its slowest (a quarter of the speed: whether it plays
# or not, the field hardly moves between a key and a grab): at its start the digit 3 and the
# labels as the first game showed them; 5 s on (one jump of the arrow key), at its end, where
# it stops, with the first game's result. Pictures as replay-NAME-start/-jump.png.
check_replay()
{
    local name=$1
    e2e_key minus minus minus Home
    sleep 0.3
    field_of "replay-$name-start"
    cp "$E2E_ART/field-replay-$name-start.png" "$frames/replay-$name-start.png"
    expect_boxes "replay-$name" 1 start digit "${labels[@]}"
    e2e_key Right
    sleep 0.3
    field_of "replay-$name-jump"
    e2e_check "the replay of game $name ends within 5 s: its result shows after one jump \
($(result_ink "replay-$name-jump") white pixels, window-replay-$name-jump.png)" \
        test "$(result_ink "replay-$name-jump")" -gt 50
    convert "$E2E_ART/window-replay-$name-jump.png" -crop 480x20+8+244 +repage \
        "$frames/replay-$name-result.png"
    e2e_check "the replay of game $name ends 0 : 0, as game 1 did" \
        same_pixels "$frames/replay-$name-result.png" "$frames/replay-1-result.png"
}

# The next game in the replay window's list of games (Tab to it, Down), from a replay stopped
# at its end; "none" when the window stays as it was for 2 s, that is, when there is none. The
# window is first let settle: the focus moved by Tab shows.
next_replay()
{
    local start
    e2e_key Tab Tab Tab
    e2e_grab "$E2E_ART/list-before.png"
    for _ in $(seq 20); do
        sleep 0.1
        e2e_grab "$E2E_ART/list-after.png"
        same_pixels "$E2E_ART/list-before.png" "$E2E_ART/list-after.png" >/dev/null && break
        mv "$E2E_ART/list-after.png" "$E2E_ART/list-before.png"
    done
    e2e_key Down
    start=$(e2e_now)
    while [ $(($(e2e_now) - start)) -lt 2000 ]; do
        e2e_grab "$E2E_ART/list-after.png"
        same_pixels "$E2E_ART/list-before.png" "$E2E_ART/list-after.png" >/dev/null || return 0
    done
    echo none
}

# The first game's replay: the only one.
e2e_go result.replay replay
cp "$frames/1-countdown.png" "$frames/1-start.png"
check_replay 1
e2e_check "the replay window lists the one game played" test "$(next_replay)" = none
e2e_key Escape

# Game 2: Watch Replay and back, a pause, Play Again!.
e2e_expect result
sleep 1.3
e2e_go result.again modes
classic_from_modes 2
check_paddles 2 137 137 "both paddles in the middle, where a game leaves them"
check_game 2 1 -

# Game 3: Play Again! after a while on the result, the mode a moment later.
sleep 2.4
e2e_go result.again modes
sleep 0.8
classic_from_modes 3
check_game 3 1 2

# Game 4: Exit, a while on the start screen, Play.
sleep 1.5
e2e_go result.exit start
sleep 2.7
e2e_go start.play modes
classic_from_modes 4
check_game 4 1 2

# Game 5: Custom Rules, one ball, its clock running through the countdown from 63 s, so that
# it reads 60 at the serve as the others do; OK after a while in the dialog.
e2e_go result.again modes
e2e_go modes.custom custom
e2e_fill custom.balls 1
e2e_fill custom.limit 63
# The dialog stands over the middle of the field until the serve: moved aside, as a player may,
# it leaves the digit and the paddles in sight.
xdotool windowmove --sync "$E2E_CURRENT_ID" 700 109
E2E_CURRENT_GEOM=$(xwininfo -id "$E2E_CURRENT_ID" | awk '/Absolute upper-left X:/ {x = $NF}
    /Absolute upper-left Y:/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
    END {print w "x" h "+" x "+" y}')
E2E_GEOMETRY[custom]=$E2E_CURRENT_GEOM
sleep 2.2
asked=$(e2e_now)
e2e_click custom.ok
clicked=$(e2e_now)
play_game 5 custom field
check_game 5 1 2

# Each game's replay, newest first: five, no more.
e2e_go result.replay replay
for g in 5 4 3 2 1; do
    check_replay "$g"
    if [ "$g" != 1 ]; then
        e2e_check "the replay window lists game $((g - 1)) after game $g" \
            test "$(next_replay)" != none
    fi
done
e2e_check "the replay window lists no game after the first one" test "$(next_replay)" = none
e2e_key Escape
e2e_expect result
e2e_go result.exit start
e2e_click start.quit
e2e_expect_exit 1000
e2e_end
