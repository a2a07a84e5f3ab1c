// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// Odd harmonics up to the seventh and below 8 kHz: a square's colour without
// the aliasing of a naive one, nor the hiss that tires the ear.
double softSquare(double phase, double freq)
{
    double sum = 0;
    // The loop stops at the 7th harmonic or at the first odd one at or above 8 kHz. At C5 (523.25
    // Hz) all four are kept, the 7th at about 3663 Hz.
    for (int k = 1; k <= 7 && k * freq < 8000; k += 2)
        sum += std::sin(k * phase) / k;
    return sum * 4 / std::numbers::pi;
}

// A raised cosine from 0 to 1 over `length` samples.
double rise(double t, double length)
{
    // A zero length returns 1 at once, since t is never negative, so a zero attack or release
    // never divides by zero.
    return t >= length ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// Multiplies a raised-cosine attack, an exponential decay from the attack's end and a
// raised-cosine fade over the last releaseMs. For Tick, decay is 40 ms = 1920 samples, so 1920
// samples after the 192-sample attack the level is e^-1 ≈ 0.37.
double envelope(const Note& note, double t, double total)
{
    const double attack = msToSamples(note.attackMs);
    const double release = msToSamples(note.releaseMs);
    double env = rise(t, attack);
    if (t > attack)
        env *= std::exp(-(t - attack) / msToSamples(note.decayMs));
    if (t > total - release)
        env *= rise(total - t, release);
    return env;
}

} // namespace

double Noise::next()
{
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing the 32-bit state by 2^31 gives [0, 2), and subtracting 1 gives [-1, 1).
    return state_ / 2147483648.0 - 1;
}

double msToSamples(double ms)
{
    return ms * sampleRate / 1000;
}

void add(Samples& out, const Note& note, Noise& noise)
{
    // Onset and length are rounded to whole samples. A note starting past the current end leaves
    // zeros in the gap.
    const auto start = static_cast<std::size_t>(std::lround(msToSamples(note.startMs)));
    const auto length = static_cast<std::size_t>(std::lround(msToSamples(note.lengthMs)));
    if (out.size() < start + length)
        out.resize(start + length, 0.0);

    // The log of the end-to-start ratio makes the sweep exponential. Serve's 330→660 Hz has sweep
    // = ln 2, so halfway through it sounds 330·√2 ≈ 467 Hz.
    const double sweep = note.freqEnd > 0 ? std::log(note.freqEnd / note.freq) : 0;
    // One-pole low-pass coefficient for noise: cut-off at the note's frequency.
    const double smooth = 1 - std::exp(-twoPi * note.freq / sampleRate);
    double phase = 0;
    double filtered = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i);
        const double freq = note.freq * std::exp(sweep * t / static_cast<double>(length));
        double wave = 0;
        switch (note.wave) {
        case Wave::Sine:
            wave = std::sin(phase);
            break;
        case Wave::Square:
            wave = softSquare(phase, freq);
            break;
        case Wave::Noise:
            // One-pole low-pass filter. For 6000 Hz, smooth = 1 - e^(-2π·6000/48000) ≈ 0.54.
            filtered += smooth * (noise.next() - filtered);
            wave = filtered;
            break;
        }
        // Accumulating the phase keeps a sweeping tone continuous. The fmod keeps sin's argument
        // small over long notes.
        phase = std::fmod(phase + twoPi * freq / sampleRate, twoPi);
        // Notes are added, not assigned, so overlapping notes sum and may exceed 1 until
        // normalize.
        out[start + i] += note.gain * envelope(note, t, static_cast<double>(length)) * wave;
    }
}

void normalize(Samples& samples, double peakDb)
{
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    // For silence, the division by zero is skipped.
    if (peak == 0)
        return;
    const double scale = std::pow(10.0, peakDb / 20) / peak;
    for (double& s : samples)
        s *= scale;
}

} // namespace synth
