// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Replay.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// A replay as bytes, for a .vbreplay file. The bytes come from anywhere, so
// reading checks every length, count and value against what the rules can
// play, and then plays the game out: a replay that reads is one the program
// can watch to its recorded end.
//
// The layout: "VBREPLAY", the format version (2 bytes, little-endian), the
// program's version (a length and that many printable ASCII bytes), the setup,
// the match the game found (every field in Match::walk's order), the two
// drivers, the inputs (a count, then each moment as the step from the one
// before, from the game's start, and one byte for what it was), the result and
// the final hash. Signed whole numbers are zigzag varints, unsigned ones
// varints, doubles their 8 bytes little-endian, flags one byte.
namespace ReplayFile {

inline constexpr char magic[8] = {'V', 'B', 'R', 'E', 'P', 'L', 'A', 'Y'};
inline constexpr std::uint16_t formatVersion = 1;
inline constexpr const char* extension = ".vbreplay";

// Far above any real game (a busy hour takes about 60 KiB): anything larger
// is refused unread.
inline constexpr std::size_t maxSize = 1 << 20;
inline constexpr std::size_t maxVersionLength = 64;
// Game time from the start to the end, pauses included.
inline constexpr std::int64_t maxDuration = 24 * 3600 * 1000;

enum class Problem {
    NotAReplay,     // not this format at all
    OtherVersion,   // this format, another version of it
    Truncated,      // ends early
    TooLarge,       // more than maxSize bytes
    Damaged,        // a value out of range, or bytes after the end
    DoesNotPlayOut, // well-formed, but the game does not end as recorded
};

using ReadResult = std::variant<Replay, Problem>;

// A replay that plays out reads back equal to itself. A version string too
// long or not printable ASCII is written cut or with '?' for what is not.
std::string write(const Replay& replay);

ReadResult read(std::span<const std::uint8_t> bytes);
ReadResult read(std::string_view bytes);

} // namespace ReplayFile
