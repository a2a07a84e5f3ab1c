// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the replay file reader with what a file might hold. Whatever the
// bytes, reading neither crashes, hangs nor reads outside them (the sanitizers
// watch); a replay it takes is written back as exactly those bytes, and
// watching it seeks anywhere and ends in the recorded state; each refusal is
// the one the bytes call for where that is plain from their head.
#include "game/ReplayFile.h"
#include "game/ReplayPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "replay file: %s\n", what);
    std::abort();
}

bool hasMagic(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= sizeof ReplayFile::magic &&
           std::equal(std::begin(ReplayFile::magic), std::end(ReplayFile::magic), bytes.begin());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using ReplayFile::Problem;
    const std::span<const std::uint8_t> bytes(data, size);
    const ReplayFile::ReadResult read = ReplayFile::read(bytes);
    if (const auto* replay = std::get_if<Replay>(&read)) {
        if (!std::ranges::equal(ReplayFile::write(*replay), bytes,
                                [](char a, std::uint8_t b) { return std::uint8_t(a) == b; }))
            fail("a replay that reads is written back differently");
        ReplayPlayer player(*replay);
        player.seek(replay->duration() / 2);
        player.seek(replay->duration());
        if (player.match().hash() != replay->result.finalHash)
            fail("a replay that reads ends in another state");
        return 0;
    }
    const Problem problem = std::get<Problem>(read);
    if ((problem == Problem::TooLarge) != (size > ReplayFile::maxSize))
        fail("too large is misreported");
    if (problem == Problem::OtherVersion &&
        (!hasMagic(bytes) || size < 10 || (data[8] | data[9] << 8) == ReplayFile::formatVersion))
        fail("another version is misreported");
    if (problem == Problem::NotAReplay && hasMagic(bytes))
        fail("a replay's head is taken for something else");
    return 0;
}
