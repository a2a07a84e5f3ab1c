// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rollback.h"

#include <algorithm>
#include <tuple>

namespace {

bool takesEffectBefore(const Match::TimedInput& a, const Match::TimedInput& b)
{
    // The order is by moment, then inputs before timers ahead of after-timers ones, then by
    // player.
    return std::tuple(a.at, a.afterTimers, a.input.player) <
           std::tuple(b.at, b.afterTimers, b.input.player);
}

// How far back the sync test may go, in boundaries, and how many it keeps.
constexpr std::size_t syncTestDepth = 8;

} // namespace

// The tick is at least 1, so the boundary arithmetic in playTo never divides by zero.
Rollback::Rollback(const Match& started, std::int64_t tickInterval)
    : tick_(std::max<std::int64_t>(1, tickInterval))
    , match_(started)
    , shownAt_(started.now())
    , confirmed_(started.now())
    , finalThrough_(started.now())
{
    saved_.push_back({match_.now(), match_, 0});
}

std::size_t Rollback::placeOf(const Match::TimedInput& input) const
{
    // upper_bound places an input after any with equal keys, so ties keep their arrival order.
    return std::size_t(std::upper_bound(inputs_.begin(), inputs_.end(), input, takesEffectBefore) -
                       inputs_.begin());
}

void Rollback::add(const Match::TimedInput& input)
{
    const std::size_t place = placeOf(input);
    inputs_.insert(inputs_.begin() + std::ptrdiff_t(place), input);
    const std::int64_t now = match_.now();
    // The match has played past where it takes effect: play that part again.
    if (place < next_ || input.at < now || (input.at == now && !input.afterTimers)) {
        // Once the match is over, only inputs at or before now can change the outcome, so only
        // they mark it dirty.
        if (!match_.over || input.at <= now)
            dirtyFrom_ = std::min(dirtyFrom_.value_or(input.at), input.at);
    }
}

void Rollback::confirm(std::int64_t moment)
{
    confirmed_ = std::max(confirmed_, moment);
}

void Rollback::advanceTo(std::int64_t moment, Match::Events* events)
{
    if (syncSeed_ && !dirtyFrom_)
        syncCheck();
    if (dirtyFrom_) {
        // The latest boundary at or before the first input played wrong.
        auto from = saved_.begin();
        // saved_ is in time order; the scan stops at the first boundary past the dirty moment and
        // defaults to the oldest.
        for (auto it = saved_.begin(); it != saved_.end() && it->at <= *dirtyFrom_; ++it)
            from = it;
        ++rollbacks_;
        // The length of a rollback is the game time replayed, from the restored boundary up to the
        // shown moment.
        longestRollback_ = std::max(longestRollback_, shownAt_ - from->at);
        restore(*from);
        dirtyFrom_.reset();
        playTo(shownAt_, nullptr); // told already
    }
    // Also at the same moment: an input may have come for it.
    if (moment >= shownAt_) {
        playTo(moment, events);
        shownAt_ = moment;
    }

    // Boundaries no input still to come can change.
    for (const Saved& saved : saved_)
        if (saved.at >= finalThrough_ && saved.at <= confirmed_) {
            if (onFinal)
                onFinal(saved.at, saved.match);
            finalThrough_ = saved.at + 1;
        }
    const std::size_t keep = syncSeed_ ? syncTestDepth + 1 : 1;
    // The front is dropped only while the next boundary is also confirmed, so the oldest one kept
    // is the latest confirmed restore point; the sync test keeps nine.
    while (saved_.size() > keep && saved_[1].at <= confirmed_)
        saved_.pop_front();
}

void Rollback::restore(const Saved& saved)
{
    const std::int64_t at = saved.at;
    match_ = saved.match;
    next_ = saved.next;
    // Boundaries after the restored one are dropped and get saved again as they are replayed.
    while (saved_.back().at > at)
        saved_.pop_back();
    // The recorded end is cleared only when the restored match is not yet over.
    if (!match_.over) {
        end_.reset();
        endInputs_.reset();
    }
}

void Rollback::playTo(std::int64_t moment, Match::Events* events)
{
    Match::Events step;
    const auto play = [&](auto&& advance) {
        next_ += advance(std::span(inputs_).subspan(next_));
        noteEnd(step);
    };
    while (!match_.over) {
        // The next multiple of the tick after the last saved boundary: with a tick of 16 and the
        // last at 40, it is 48.
        const std::int64_t boundary = (saved_.back().at / tick_ + 1) * tick_;
        if (boundary > moment)
            break;
        play([&](auto inputs) { return match_.advanceTo(boundary - 1, inputs, &step); });
        if (match_.over)
            break;
        match_.advanceBefore(boundary, &step);
        noteEnd(step);
        if (match_.over)
            break;
        keepBoundary();
    }
    if (!match_.over)
        play([&](auto inputs) { return match_.advanceTo(moment, inputs, &step); });
    // GameEnd is held back here; finalEnd reports it once it can no longer change.
    if (events)
        for (const GameEvent& event : step)
            if (event.kind != GameEventKind::GameEnd)
                events->push_back(event);
}

void Rollback::noteEnd(const Match::Events& events)
{
    if (end_ || !match_.over)
        return;
    for (const GameEvent& event : events)
        if (event.kind == GameEventKind::GameEnd)
            end_ = event;
    // A match over with no GameEnd among these events still gets an end event; endInputs_ fixes
    // how many inputs it took.
    if (!end_)
        end_ = GameEvent{GameEventKind::GameEnd};
    endInputs_ = next_;
}

void Rollback::keepBoundary()
{
    saved_.push_back({match_.now(), match_, next_});
}

std::optional<GameEvent> Rollback::finalEnd() const
{
    // An end is final only when nothing is dirty and the confirmed moment lies past now.
    if (!end_ || dirtyFrom_ || confirmed_ <= match_.now())
        return std::nullopt;
    return end_;
}

std::span<const Match::TimedInput> Rollback::appliedInputs() const
{
    return std::span(inputs_).first(endInputs_.value_or(next_));
}

void Rollback::setSyncTest(std::uint64_t seed)
{
    syncSeed_ = seed;
}

void Rollback::syncCheck()
{
    // At least two boundaries are needed so that one can be replayed from.
    if (saved_.size() < 2)
        return;
    // splitmix64: a stream of its own, so that the check changes nothing it checks.
    std::uint64_t z = (*syncSeed_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The number of boundaries to go back is drawn from 1 to syncTestDepth, and capped so the
    // restored boundary exists.
    const std::size_t back = std::min<std::size_t>(1 + z % syncTestDepth, saved_.size() - 1);
    // The boundaries played since, and the match now, as they came out the first time.
    const std::vector<Saved> first(saved_.end() - std::ptrdiff_t(back), saved_.end());
    const Match before = match_;
    const bool ended = end_.has_value();
    restore(saved_[saved_.size() - 1 - back]);
    playTo(shownAt_, nullptr);
    // A different match, a different end state, or too few boundaries after replaying each count
    // as one mismatch.
    if (saved_.size() < back || match_ != before || end_.has_value() != ended) {
        ++mismatches_;
        return;
    }
    for (std::size_t i = 0; i < back; ++i) {
        const Saved& again = saved_[saved_.size() - back + i];
        if (again.at != first[i].at || again.next != first[i].next || again.match != first[i].match)
            ++mismatches_;
    }
}
