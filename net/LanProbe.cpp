// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LanProbe.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace net::lan {

namespace {

// 0x0FFF is ENet's peer id of a datagram from nobody yet, without flags; ENet
// reads the next byte as a command, and 0xFF is none of its commands.
constexpr std::array<std::uint8_t, 6> magic = {0x0F, 0xFF, 0xFF, 'V', 'B', 'L'};
// The byte after the format number; a probe and an answer differ only from here.
enum Kind : std::uint8_t { probeKind = 1, answerKind = 2 };
// The magic, the format byte and the kind byte: 8 bytes.
constexpr std::size_t headerSize = magic.size() + 2;
// The highest mode byte decodeAnswer accepts, which holds only while Custom is the enum's last
// value.
constexpr std::uint8_t lastMode = std::uint8_t(Mode::Custom);

bool hasHeader(std::span<const std::uint8_t> datagram, Kind kind)
{
    // The size is checked first, so first() and the two indexings stay inside the datagram.
    return datagram.size() >= headerSize &&
           std::ranges::equal(datagram.first(magic.size()), magic) &&
           datagram[magic.size()] == format && datagram[magic.size() + 1] == kind;
}

void putHeader(std::vector<std::uint8_t>& out, Kind kind)
{
    // assign replaces whatever `out` held, so the header always begins the datagram.
    out.assign(magic.begin(), magic.end());
    out.push_back(format);
    out.push_back(kind);
}

bool printable(const QString& text)
{
    // Control and format characters, such as a newline or a right-to-left mark, make the whole
    // name unprintable.
    return std::ranges::none_of(text, [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
}

bool versionCharacter(std::uint8_t c)
{
    // Only ASCII letters, digits and ". - + ~" pass; every byte from 0x80 up fails.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' ||
           c == '-' || c == '+' || c == '~';
}

// The longest start of `text` whose UTF-8 fits in `bytes`, cut between characters.
QByteArray cutToFit(const QString& text, std::size_t bytes)
{
    QByteArray utf8;
    for (qsizetype at = 0; at < text.size();) {
        // A surrogate pair is taken as one character, so a character outside the Basic
        // Multilingual Plane is never split. A high surrogate at the very end is taken alone.
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QByteArray more = text.mid(at, length).toUtf8();
        // With 63 bytes allowed, 62 already taken and a 2-byte character next, 64 > 63 ends the
        // cut at 62 bytes.
        if (std::size_t(utf8.size() + more.size()) > bytes)
            break;
        utf8 += more;
        at += length;
    }
    return utf8;
}

// Reads a length byte and that many bytes; false when they are not all there.
bool getString(std::span<const std::uint8_t>& rest, std::span<const std::uint8_t>& text)
{
    // The length byte counts the bytes after it. A length of 5 with only 4 bytes following fails.
    // `rest` is not empty here, so size() - 1 cannot wrap.
    if (rest.empty() || rest[0] > rest.size() - 1)
        return false;
    text = rest.subspan(1, rest[0]);
    rest = rest.subspan(1 + rest[0]);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodeProbe()
{
    std::vector<std::uint8_t> out;
    putHeader(out, probeKind);
    // Zeros pad it to probeSize. The longest answer is 8 + 3 + (1 + 16) + (1 + 63) = 92 bytes,
    // which stays within the probe's 96.
    out.resize(probeSize, 0);
    return out;
}

bool isProbe(std::span<const std::uint8_t> datagram)
{
    // The exact size and all-zero padding are both required; a datagram of any other length or
    // content is not a probe.
    return datagram.size() == probeSize && hasHeader(datagram, probeKind) &&
           std::ranges::all_of(datagram.subspan(headerSize), [](std::uint8_t b) { return b == 0; });
}

std::vector<std::uint8_t> encode(const Answer& answer)
{
    const QByteArray version = answer.programVersion.toLatin1();
    if (version.isEmpty() || std::size_t(version.size()) > longestVersion ||
        !std::ranges::all_of(version, [](char c) { return versionCharacter(std::uint8_t(c)); }))
        return {};
    QByteArray name =
        printable(answer.hostName) ? cutToFit(answer.hostName, longestHostName) : QByteArray();
    // An empty or unprintable name becomes "?" rather than leaving the field empty, which
    // decodeAnswer would refuse.
    if (name.isEmpty())
        name = "?";
    std::vector<std::uint8_t> out;
    putHeader(out, answerKind);
    // The protocol version goes low byte first.
    out.push_back(std::uint8_t(answer.protocolVersion));
    out.push_back(std::uint8_t(answer.protocolVersion >> 8));
    out.push_back(std::uint8_t(answer.mode));
    for (const QByteArray& text : {version, name}) {
        // Both lengths fit in a byte, since the version is at most 16 bytes and the name at most
        // 63.
        out.push_back(std::uint8_t(text.size()));
        out.insert(out.end(), text.begin(), text.end());
    }
    return out;
}

std::optional<Answer> decodeAnswer(std::span<const std::uint8_t> datagram)
{
    // Nothing longer than a probe is accepted. The three fixed bytes after the header must exist
    // before rest[0], rest[1] and rest[2] are read.
    if (datagram.size() > probeSize || !hasHeader(datagram, answerKind) ||
        datagram.size() < headerSize + 3)
        return std::nullopt;
    std::span<const std::uint8_t> rest = datagram.subspan(headerSize);
    Answer answer;
    answer.protocolVersion = std::uint16_t(rest[0] | rest[1] << 8);
    // A mode byte out of range is refused instead of being cast into the enum.
    if (rest[2] > lastMode)
        return std::nullopt;
    answer.mode = Mode(rest[2]);
    rest = rest.subspan(3);

    std::span<const std::uint8_t> version, name;
    // Trailing bytes after the name are refused, so each answer has just one accepted layout.
    if (!getString(rest, version) || !getString(rest, name) || !rest.empty())
        return std::nullopt;
    // The version gets the same rules encode applies, so the Latin-1 text below is plain ASCII.
    if (version.empty() || version.size() > longestVersion ||
        !std::ranges::all_of(version, versionCharacter))
        return std::nullopt;
    answer.programVersion = QString::fromLatin1(reinterpret_cast<const char*>(version.data()),
                                                qsizetype(version.size()));

    // An empty name is refused, since encode sends "?" in place of one.
    if (name.empty() || name.size() > longestHostName)
        return std::nullopt;
    // A byte order mark is kept, and refused below, rather than dropped unseen.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // A stateless decoder decodes the whole name in this one call, and any invalid UTF-8 sets
    // hasError.
    answer.hostName =
        utf8(QByteArrayView(reinterpret_cast<const char*>(name.data()), qsizetype(name.size())));
    if (utf8.hasError() || !printable(answer.hostName))
        return std::nullopt;
    return answer;
}

} // namespace net::lan
