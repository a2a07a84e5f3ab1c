// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the decoders of the local network search with what any machine on
// the network might send: a host's answer to the window, a probe to a host.
// Whatever the bytes, neither crashes nor reads outside them (the sanitizers
// watch); an answer it takes is exactly the one it is written as, and nothing
// is taken both as a probe and as an answer.
#include "net/LanProbe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "lan probe: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const bool probe = net::lan::isProbe(bytes);
    if (probe && !std::ranges::equal(net::lan::encodeProbe(), bytes))
        fail("a probe is taken that the window does not send");
    if (const auto answer = net::lan::decodeAnswer(bytes)) {
        if (probe)
            fail("a datagram is both a probe and an answer");
        if (!std::ranges::equal(net::lan::encode(*answer), bytes))
            fail("a decoded answer is written back differently");
        if (size > net::lan::probeSize)
            fail("an answer longer than a probe is taken");
    }
    return 0;
}
