// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Replay.h"

#include <algorithm>

namespace replay {

Replay beginning(std::string version, const GameSetup& setup, const Match& match,
                 const std::array<Replay::Driver, 2>& drivers)
{
    Replay replay;
    replay.version = std::move(version);
    replay.before = match;
    replay.setup = setup;
    replay.drivers = drivers;
    return replay;
}

// The moment stored is the one match.timed gives before the input is applied, so replaying it at
// that moment repeats it; inputs that arrive after the game is over are still applied but never
// recorded.
void applyRecorded(Replay& replay, Match& match, const Match::Input& input, Match::Events* events)
{
    if (!match.over)
        replay.inputs.push_back(match.timed(input));
    match.apply(input, events);
}

// Only the first GameEnd among the events is returned.
std::optional<GameEvent> gameEndIn(const Match::Events& events)
{
    const auto end = std::find_if(events.begin(), events.end(), [](const GameEvent& event) {
        return event.kind == GameEventKind::GameEnd;
    });
    if (end == events.end())
        return std::nullopt;
    return *end;
}

// The setup is applied to a copy of the match as it was found, the same step the live game took,
// so a replay restarts from identical state.
Match startOf(const Replay& replay)
{
    Match match = replay.before;
    match.start(replay.setup);
    return match;
}

void playTo(Match& match, const std::vector<Replay::Input>& inputs, std::size_t& next,
            std::int64_t moment, Match::Events* events)
{
    // Taking the min keeps the subspan in range when next is already past the last input;
    // advanceTo returns how many inputs it carried out, and next moves by that count.
    next +=
        match.advanceTo(moment, std::span(inputs).subspan(std::min(next, inputs.size())), events);
}

Replay::Result resultOf(const Match& match, const GameEvent& end)
{
    return {match.now(), std::uint8_t(end.player), end.score, match.hash()};
}

bool playsOut(const Replay& replay)
{
    // An end recorded before the start is refused without playing anything.
    if (replay.result.endAt < replay.startAt())
        return false;
    Match match = startOf(replay);
    std::size_t next = 0;
    Match::Events events;
    playTo(match, replay.inputs, next, replay.result.endAt, &events);
    const auto end = gameEndIn(events);
    // All three must hold: a GameEnd event was reached, every recorded input was consumed, and the
    // result matches, final hash included.
    return end && next == replay.inputs.size() && resultOf(match, *end) == replay.result;
}

} // namespace replay
