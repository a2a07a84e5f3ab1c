// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {

namespace {

// WAV is little-endian whatever the host is.
void put(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

bool writeWav(const std::string& path, const Samples& samples)
{
    constexpr int channels = 1;
    constexpr int bytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);

    std::string bytes = "RIFF";
    // The RIFF size counts everything after this field: the 4 bytes of "WAVE", the 24 of the fmt
    // chunk and the 8 of the data header (36 in all), plus the samples.
    put(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4); // fmt chunk size
    put(bytes, 1, 2);  // PCM
    put(bytes, channels, 2);
    put(bytes, sampleRate, 4);
    put(bytes, sampleRate * channels * bytesPerSample, 4); // byte rate
    put(bytes, channels * bytesPerSample, 2);              // block align
    put(bytes, 8 * bytesPerSample, 2);                     // bits per sample
    bytes += "data";
    put(bytes, dataSize, 4);
    for (double s : samples) {
        // Scaling by 32767 maps [-1, 1] onto 16 bits. The clamp pins anything beyond to the limits
        // instead of wrapping.
        const long v = std::clamp(std::lround(s * 32767), -32768L, 32767L);
        // Casting through int16 gives two's-complement bits: -1 is written as ff ff.
        put(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // False if the file failed to open or the write failed.
    return static_cast<bool>(out);
}

} // namespace synth
