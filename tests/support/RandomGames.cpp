// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomGames.h"

#include "setup/MainScreen.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>

namespace randomgames {

using Input = Match::Input;
using TimedInput = Match::TimedInput;

// Unlike the four presets, both custom setups set clockInCountdown; customShort is the only one of
// the six to set timeLimit.
const GameSetup customRules{.lastBall = 5,
                            .tickInterval = 30,
                            .regenPerTick = 2,
                            .regenInterval = 1234,
                            .ballsBounce = true,
                            .randomSpeed = true,
                            .clockInCountdown = true};
const GameSetup customShort{.lastBall = 12,
                            .tickInterval = 100,
                            .regenPerTick = 3,
                            .regenInterval = 700,
                            .randomSpeed = true,
                            .timeLimit = 20,
                            .clockInCountdown = true};

const GameSetup& setupOf(int game)
{
    static const GameSetup* const all[] = {&MainScreen::classic, &MainScreen::vurod,
                                           &MainScreen::party,   &MainScreen::bounce,
                                           &customRules,         &customShort};
    // game wraps over the six setups: game 7 gives 7 % 6 = 1, vurod.
    return *all[std::size_t(game) % std::size(all)];
}

std::vector<TimedInput> randomInputs(std::uint64_t seed, std::int64_t length)
{
    std::mt19937_64 random(seed);
    std::vector<TimedInput> inputs;
    for (std::uint8_t player : {1, 2}) {
        // Each player's first input comes 1 to 300 in, the next ones 20 to 419 apart, until
        // length.
        for (std::int64_t at = 1 + std::int64_t(random() % 300); at < length;
             at += 20 + std::int64_t(random() % 400)) {
            // Of the 40 choices 1 gives a pause pair, 15 a press left, 16 a press right and 8 a
            // release.
            const int choice = int(random() % 40);
            if (choice == 0) {
                inputs.push_back({at, {Input::Pause, player}});
                // The matching second pause follows 1 to 2000 later.
                at += 1 + std::int64_t(random() % 2000);
                inputs.push_back({at, {Input::Pause, player}});
            } else if (choice < 16) {
                inputs.push_back({at, {Input::Press, player, PaddleDirection::Left}});
            } else if (choice < 32) {
                inputs.push_back({at, {Input::Press, player, PaddleDirection::Right}});
            } else {
                inputs.push_back({at, {Input::Release, player}});
            }
        }
    }
    // One input list in ten also gets an End at a random moment before length.
    if (random() % 10 == 0)
        inputs.push_back({std::int64_t(random() % std::uint64_t(length)), {Input::End}});
    // Stable, so ties keep the order they were pushed: player 1 before player 2, and a drawn End
    // after both.
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const TimedInput& a, const TimedInput& b) { return a.at < b.at; });
    return inputs;
}

namespace {

// Plays the started `match` through `inputs` (moments from the start) as this
// machine's drivers would, recording each, then on to the game's end.
// `afterTheTicks` says for an input whether its key is handled after the ticks
// of its millisecond rather than before them.
void playRecorded(Match& match, Replay& replay, const std::vector<TimedInput>& inputs,
                  const std::function<bool()>& afterTheTicks)
{
    Match::Events events;
    const std::int64_t start = match.now();
    for (const TimedInput& input : inputs) {
        // afterTheTicks picks advanceTo or advanceBefore, which decides whether this input comes
        // after or before the ticks due at its moment.
        if (afterTheTicks())
            match.advanceTo(start + input.at, &events);
        else
            match.advanceBefore(start + input.at, &events);
        if (match.over)
            break;
        replay::applyRecorded(replay, match, input.input, &events);
    }
    // After the inputs the match runs on in steps up to an hour ahead until it is over or step
    // returns false.
    while (!match.over && match.step(match.now() + 3600000, &events)) {
    }
    // A result is written only if a game end is among the events.
    if (const auto end = replay::gameEndIn(events))
        replay.result = replay::resultOf(match, *end);
}

} // namespace

Replay recorded(int game)
{
    // The seed comes only from game; the input list, the match's random source and this engine all
    // start from it.
    const std::uint64_t seed = 0x7e91a000u + std::uint64_t(game);
    std::mt19937_64 random(seed);
    Match match;
    match.random.seed(seed);
    // Some games start where an earlier one left its match, as on the field.
    if (game % 3 == 1) {
        match.start(setupOf(game + 1));
        match.advanceTo(1000 + std::int64_t(random() % 20000));
        match.apply({Input::End});
        match.advanceTo(match.now() + std::int64_t(random() % 5000));
    }
    // The replay's beginning is taken from the match as it stands before start, so a leftover
    // match is part of what is recorded.
    Replay replay = replay::beginning("test", setupOf(game), match, {});
    match.start(replay.setup);
    // About one input in three is handled after its moment's ticks.
    playRecorded(match, replay, randomInputs(seed, 70000), [&random] { return random() % 3 == 0; });
    return replay;
}

Replay atTheKeys(const GameSetup& setup, std::uint64_t seed, std::int64_t escAt)
{
    Match match;
    match.random.seed(seed);
    Replay replay = replay::beginning("test", setup, match, {});
    match.start(replay.setup);
    auto inputs = randomInputs(seed, 70000);
    // Pauses and random Ends are dropped, so the only End is the one escAt asks for.
    std::erase_if(inputs, [](const TimedInput& input) {
        return input.input.kind == Input::Pause || input.input.kind == Input::End;
    });
    // A negative escAt adds no End; otherwise upper_bound puts it after every input at the same
    // moment.
    if (escAt >= 0)
        inputs.insert(std::upper_bound(
                          inputs.begin(), inputs.end(), escAt,
                          [](std::int64_t at, const TimedInput& input) { return at < input.at; }),
                      {escAt, {Input::End}});
    // Every input here is handled before its moment's ticks.
    playRecorded(match, replay, inputs, [] { return false; });
    return replay;
}

} // namespace randomgames
