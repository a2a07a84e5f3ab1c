// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// The effects' WAV files, read into samples once. The generator writes only
// one format, so only that one is read; anything else is refused with a
// reason rather than played as noise.
namespace audio {

inline constexpr int mixRate = 48000;

struct Pcm {
    std::vector<std::int16_t> samples; // mono, mixRate per second
    QString error;                     // empty when samples are good
};

// Reads a RIFF WAVE file of 16-bit mono PCM at mixRate.
Pcm decodeWav(const QByteArray& file);

} // namespace audio
