// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The voices of the sound module, mixed into one stream: one output opened
// once serves every voice, so a play costs no new stream and starts with the
// next samples written. Used on one thread (the one the output feeds on).
namespace audio {

class Mixer {
public:
    using Samples = std::shared_ptr<const std::vector<std::int16_t>>;

    // Loudest sample the mix gives: below full scale, so a crowd of sounds
    // is squeezed, never clipped flat.
    static constexpr int ceiling = 32000;
    // Mixed sums up to here pass untouched (every effect alone peaks below).
    static constexpr int knee = 16384;

    // A track plays one sound; its number stays valid until removed.
    int addTrack(Samples samples);
    void removeTrack(int track);

    // From the first sample, also when it is playing already.
    void play(int track);
    // Silent from the next sample mixed.
    void stop(int track);
    // Until its last sample has been mixed.
    bool isPlaying(int track) const;
    // Linear amplitude, 0..1.
    void setGain(int track, float gain);

    // Some track is playing.
    bool isActive() const;

    // The next frames of the mix; silence when nothing plays.
    void mix(std::int16_t* out, int frames);

private:
    struct Track {
        Samples samples; // null: a free slot
        std::size_t next = 0;
        bool playing = false;
        float gain = 1.0f;
    };

    std::vector<Track> tracks_;
    std::vector<float> sum_;
};

} // namespace audio
