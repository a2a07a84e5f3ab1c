// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The datagrams that find games on the local network: the network window
// broadcasts a probe to the game port, and a host waiting for a guest answers
// it from its game socket. Both begin with a magic no ENet datagram begins
// with (ENet's "no peer yet" id, then a command number ENet does not have),
// unlike our "VB" messages, which travel inside ENet's; then the format
// number, which keeps its meaning for good (another layout takes another
// number), and the kind. The probe is as long as the longest answer, so an
// answer never sends more than its probe did: a spoofed sender gains nothing.
// Strings are a length byte and UTF-8; integers are little-endian. The
// decoders trust nothing: every length and value is checked before use.
namespace net::lan {

inline constexpr std::uint8_t format = 1;
inline constexpr std::size_t probeSize = 96;
inline constexpr std::size_t longestVersion = 16;  // bytes
inline constexpr std::size_t longestHostName = 63; // bytes, as a DNS label

// The game the host last started; none yet: the host chooses once a guest is in.
enum class Mode : std::uint8_t { HostChooses, Classic, Vurod, Party, Bounce, Custom };

struct Answer {
    QString programVersion; // as the About window shows it, "1.0"
    std::uint16_t protocolVersion = 0;
    QString hostName;
    Mode mode = Mode::HostChooses;
    bool operator==(const Answer&) const = default;
};

std::vector<std::uint8_t> encodeProbe();
bool isProbe(std::span<const std::uint8_t> datagram);

// The host name is cut to fit (at a character), and one that is empty or not
// printable is sent as "?"; the version must fit, or the answer is empty.
std::vector<std::uint8_t> encode(const Answer& answer);
std::optional<Answer> decodeAnswer(std::span<const std::uint8_t> datagram);

} // namespace net::lan
