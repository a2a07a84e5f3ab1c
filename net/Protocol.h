// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/GameStart.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

// The messages two game processes exchange, one per datagram. Each starts
// with the magic "VB", the protocol version (u16) and the type (u8); the body
// has a fixed layout per type and integers are little-endian. The decoder
// trusts nothing: every length and value is checked before it is used.
namespace net {

// 2: Start carries whether the clock runs through the countdown.
// 3: inputs carry the moment they take effect; Start has no input delay.
inline constexpr std::uint16_t protocolVersion = 3;
inline constexpr std::size_t headerSize = 5;
inline constexpr int maxInputs = 32; // inputs in one Inputs message

struct Hello {
    bool operator==(const Hello&) const = default;
};
struct Welcome {
    bool operator==(const Welcome&) const = default;
};
struct Refuse {
    enum class Reason : std::uint8_t { Busy = 1, Version = 2 };
    Reason reason = Reason::Busy;
    std::uint16_t hostVersion = protocolVersion;
    bool operator==(const Refuse&) const = default;
};
struct Start {
    std::uint16_t round = 0;
    std::uint64_t seed = 0;
    // As a local game can have it; the regeneration per tick always given.
    GameSetup settings;
    bool operator==(const Start&) const = default;
};
struct Inputs {
    // One input of the sender's player and the moment it takes effect.
    struct Entry {
        enum Bits : std::uint8_t { Kind = 3, Right = 4, AfterTimers = 8 };
        static constexpr std::uint8_t allBits = Kind | Right | AfterTimers;
        std::uint32_t at = 0;  // virtual milliseconds
        std::uint8_t bits = 0; // the Match::Input kind, then the flags above
        bool operator==(const Entry&) const = default;
    };
    std::uint16_t round = 0;
    std::uint32_t first = 0;   // the number of the first entry; the sender's count from 0
    std::uint32_t through = 0; // every input of the sender's before this moment is known
    std::int16_t lead = 0;     // ms the sender's clock runs ahead of the receiver's, as it sees it
    std::uint32_t next = 0;    // the number of the receiver's first entry the sender lacks
    std::uint8_t count = 0;    // 0..maxInputs
    std::array<Entry, maxInputs> entries{};
    // Only the entries in use count.
    bool operator==(const Inputs& other) const;
};
struct Ack {
    std::uint16_t round = 0;
    std::uint32_t next = 0; // the number of the first entry the receiver lacks
    bool operator==(const Ack&) const = default;
};
struct Hash {
    std::uint16_t round = 0;
    std::uint32_t second = 0; // of virtual time
    std::uint64_t hash = 0;
    bool operator==(const Hash&) const = default;
};
struct Ping {
    std::uint32_t nonce = 0;
    std::uint32_t millis = 0; // the sender's clock
    bool operator==(const Ping&) const = default;
};
struct Pong {
    std::uint32_t nonce = 0;
    std::uint32_t millis = 0; // the sender's clock
    bool operator==(const Pong&) const = default;
};
struct Bye {
    enum class Reason : std::uint8_t { Closed = 1, OutOfStep = 2, BadMessage = 3, Version = 4 };
    Reason reason = Reason::Closed;
    bool operator==(const Bye&) const = default;
};

// In the order of their type numbers, from 1.
using Message = std::variant<Hello, Welcome, Refuse, Start, Inputs, Ack, Hash, Ping, Pong, Bye>;

struct DecodeError {
    enum class Reason { TooShort, BadMagic, OtherVersion, UnknownType, WrongLength, OutOfRange };
    Reason reason = Reason::TooShort;
    std::uint16_t peerVersion = 0; // with OtherVersion: the version the peer speaks
    bool operator==(const DecodeError&) const = default;
};

using Decoded = std::variant<Message, DecodeError>;

// The message must hold values in range (an Inputs count of 0..maxInputs).
std::vector<std::uint8_t> encode(const Message& message);
// Never reads outside the bytes, allocates nothing and never throws.
Decoded decode(std::span<const std::uint8_t> datagram) noexcept;

} // namespace net
