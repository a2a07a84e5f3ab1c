// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pcm.h"

#include <QtEndian>
#include <cstring>

namespace audio {

namespace {

// Empty samples plus the reason. The reasons are ASCII literals, so Latin-1 reads them as written.
Pcm refused(const char* why)
{
    return {{}, QString::fromLatin1(why)};
}

} // namespace

Pcm decodeWav(const QByteArray& file)
{
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    const qsizetype size = file.size();
    // The header is 12 bytes: "RIFF", a 4-byte size that is not checked, and "WAVE".
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return refused("not a RIFF WAVE file");

    bool haveFormat = false;
    // Chunks in any order; ones of no interest (LIST and the like) are skipped.
    for (qsizetype at = 12; at + 8 <= size;) {
        const uchar* chunk = bytes + at;
        const quint32 length = qFromLittleEndian<quint32>(chunk + 4);
        const qsizetype body = at + 8;
        // size - body is never negative, since the loop requires at + 8 <= size. A chunk longer
        // than the bytes left is refused before its body is read.
        if (length > quint64(size - body))
            return refused("a chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Sixteen bytes cover every field read: format tag at 0, channels at 2, rate at 4 and
            // bits at 14. The byte rate and block align are not checked.
            if (length < 16)
                return refused("the format chunk is too short");
            const uchar* f = bytes + body;
            if (qFromLittleEndian<quint16>(f) != 1)
                return refused("not plain PCM");
            if (qFromLittleEndian<quint16>(f + 2) != 1)
                return refused("not mono");
            if (qFromLittleEndian<quint32>(f + 4) != quint32(mixRate))
                return refused("not 48000 samples a second");
            if (qFromLittleEndian<quint16>(f + 14) != 16)
                return refused("not 16-bit samples");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The fmt chunk must come before data. Other chunks may appear anywhere.
            if (!haveFormat)
                return refused("the samples come before their format");
            if (length % 2 != 0)
                return refused("the samples end in half a sample");
            Pcm pcm;
            pcm.samples.resize(length / 2);
            // Converts each 16-bit little-endian sample to host order in one pass.
            qFromLittleEndian<std::int16_t>(bytes + body, qsizetype(pcm.samples.size()),
                                            pcm.samples.data());
            return pcm;
        }
        // Chunks are padded to an even length.
        at = body + qsizetype(length) + (length & 1);
    }
    // Reached when fewer than 8 bytes remain for another chunk header.
    return refused(haveFormat ? "no samples" : "no format chunk");
}

} // namespace audio
