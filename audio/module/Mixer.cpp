// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mixer.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

// Straight up to the knee, then bent smoothly towards the ceiling: loud
// overlaps lose a little punch instead of cracking.
std::int16_t saturate(float sum)
{
    constexpr float knee = Mixer::knee;
    constexpr float room = Mixer::ceiling - Mixer::knee;
    const float size = std::abs(sum);
    // Sums up to the knee pass unchanged. Above it, tanh bends the excess into the 15616 left
    // below the ceiling. For example, 20000 becomes 16384 + 15616·tanh(3616/15616) ≈ 19938.
    if (size <= knee)
        return std::int16_t(std::lround(sum));
    const float bent = knee + room * std::tanh((size - knee) / room);
    // The min keeps the result at the ceiling if tanh rounds up to 1. copysign restores the sum's
    // sign.
    return std::int16_t(std::lround(std::copysign(std::min(bent, float(Mixer::ceiling)), sum)));
}

} // namespace

int Mixer::addTrack(Samples samples)
{
    // Freed slots (null samples) are reused, so other tracks' numbers never move and the vector
    // stops growing once voices are replaced.
    auto free =
        std::find_if(tracks_.begin(), tracks_.end(), [](const Track& t) { return !t.samples; });
    if (free == tracks_.end())
        free = tracks_.insert(tracks_.end(), Track{});
    *free = Track{std::move(samples)};
    return int(free - tracks_.begin());
}

void Mixer::removeTrack(int track)
{
    tracks_[std::size_t(track)] = Track{};
}

void Mixer::play(int track)
{
    Track& t = tracks_[std::size_t(track)];
    t.next = 0;
    // An empty sound never counts as playing. The track must still hold samples here.
    t.playing = !t.samples->empty();
}

void Mixer::stop(int track)
{
    tracks_[std::size_t(track)].playing = false;
}

bool Mixer::isPlaying(int track) const
{
    return tracks_[std::size_t(track)].playing;
}

void Mixer::setGain(int track, float gain)
{
    tracks_[std::size_t(track)].gain = std::clamp(gain, 0.0f, 1.0f);
}

bool Mixer::isActive() const
{
    return std::any_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.playing; });
}

void Mixer::mix(std::int16_t* out, int frames)
{
    if (frames <= 0)
        return;
    // sum_ is reused across calls and zeroed to the block's size.
    sum_.assign(std::size_t(frames), 0.0f);
    for (Track& t : tracks_) {
        if (!t.playing)
            continue;
        const std::vector<std::int16_t>& samples = *t.samples;
        // A playing track always has next < size, so this never underflows. A sound that ends
        // mid-block adds nothing to the rest of the block.
        const std::size_t n = std::min(std::size_t(frames), samples.size() - t.next);
        for (std::size_t i = 0; i < n; ++i)
            sum_[i] += t.gain * float(samples[t.next + i]);
        t.next += n;
        t.playing = t.next < samples.size();
    }
    // Every frame passes through saturate, so a block with nothing playing comes out as zeros.
    std::transform(sum_.begin(), sum_.end(), out, saturate);
}

} // namespace audio
