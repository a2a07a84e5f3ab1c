// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the network message decoder with what a peer might send. Whatever
// the bytes, decoding neither crashes nor reads outside them (the sanitizers
// watch); a datagram it takes is exactly the one its message is written as,
// and a refusal of another version names that version.
#include "net/Protocol.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "net messages: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const net::Decoded result = net::decode(bytes);
    if (const auto* message = std::get_if<net::Message>(&result)) {
        if (!std::ranges::equal(net::encode(*message), bytes))
            fail("a decoded datagram is written back differently");
        const net::Decoded again = net::decode(bytes);
        if (!std::holds_alternative<net::Message>(again) ||
            !(std::get<net::Message>(again) == *message))
            fail("a datagram decodes differently the second time");
    } else {
        const auto& error = std::get<net::DecodeError>(result);
        if (error.reason == net::DecodeError::Reason::OtherVersion &&
            (size < 4 || error.peerVersion != (data[2] | data[3] << 8) ||
             error.peerVersion == net::protocolVersion))
            fail("another version is misreported");
    }
    return 0;
}
