// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

// A tiny additive synthesizer: notes of sine, soft square or noise, each with
// its own envelope, mixed into one mono buffer.
namespace synth {

// 48 kHz: the rate PipeWire and most sound hardware run at, so the effects
// play without resampling on the common path.
inline constexpr int sampleRate = 48000;

using Samples = std::vector<double>;

enum class Wave {
    Sine,
    Square, // its first odd harmonics only: bright but not harsh
    Noise,  // white noise through a one-pole low-pass at the note's frequency
};

struct Note {
    Wave wave = Wave::Sine;
    double startMs = 0;    // onset within the sound
    double lengthMs = 0;   // from onset to the end of the release
    double freq = 440;     // at the onset
    double freqEnd = 0;    // if set, an exponential sweep reaching it at the end
    double attackMs = 4;   // never shorter: a faster rise is heard as a click
    double decayMs = 50;   // time constant of the exponential decay after the attack
    double releaseMs = 10; // fade to silence at the end of the note
    double gain = 1;
};

// A fixed-seed generator, so that every build writes the same bytes.
class Noise {
public:
    double next(); // uniform in [-1, 1)

private:
    std::uint32_t state_ = 0x2545F491u;
};

void add(Samples& out, const Note& note, Noise& noise);

// Scales the whole sound so that its peak is at peakDb (dBFS, negative).
void normalize(Samples& samples, double peakDb);

double msToSamples(double ms);

} // namespace synth
