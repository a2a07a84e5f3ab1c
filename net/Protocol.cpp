// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protocol.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace net {

// Only the header fields and the first count entries are compared, with count clamped to maxInputs
// so a count out of range never reads past the array; two messages with count 2 are equal whatever
// lies in entries[2] onward.
bool Inputs::operator==(const Inputs& other) const
{
    const auto used = [](const Inputs& m) {
        return std::span(m.entries).first(std::min<std::size_t>(m.count, maxInputs));
    };
    return round == other.round && first == other.first && through == other.through &&
           lead == other.lead && next == other.next && count == other.count &&
           std::ranges::equal(used(*this), used(other));
}

namespace {

// Each datagram opens with these two bytes; decode() refuses anything else before it looks at the
// version.
constexpr std::uint8_t magic[2] = {'V', 'B'};

// The body of each type in bytes, by type number; for Inputs without its entries.
constexpr std::array<std::size_t, std::variant_size_v<Message> + 1> bodySize = {
    0, 0, 0, 3, 10 + 15, 17, 6, 14, 8, 8, 1};
// An entry on the wire is its moment as a u32 and its bits as a u8, so an Inputs of count entries
// carries 5 × count bytes after its fixed part.
constexpr std::size_t entrySize = 5;

// Appends each integer lowest byte first, whatever the machine's own byte order; a signed value
// goes through its unsigned type, so -1 as an int16 is written as ff ff.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out)
        : out_(out)
    {
    }
    template <class T> void put(T value)
    {
        using U = std::make_unsigned_t<T>;
        const auto bits = static_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    // A bool is one byte, 0 or 1, which is the only form getFlag() accepts when reading.
    void put(bool value) { put(std::uint8_t(value)); }

private:
    std::vector<std::uint8_t>& out_;
};

// Reads what decode() has already found to be there; past the end it gives 0.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
    {
    }
    // Builds the value little-endian in the unsigned type and converts it back, so ff ff read as
    // an int16 gives -1; the loop stops at the end of the bytes, leaving any missing high bytes 0.
    template <class T> T get()
    {
        using U = std::make_unsigned_t<T>;
        U bits = 0;
        for (std::size_t i = 0; i < sizeof(T) && at_ < bytes_.size(); ++i, ++at_)
            bits = U(bits | U(U(bytes_[at_]) << (8 * i)));
        return static_cast<T>(bits);
    }
    // A byte that must be 0 or 1.
    bool getFlag(bool& flag)
    {
        // A byte above 1 reads as false and makes the message out of range, so each flag has
        // exactly one encoding.
        const auto byte = get<std::uint8_t>();
        flag = byte == 1;
        return byte <= 1;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

template <class T> bool oneOf(T value, std::initializer_list<T> valid)
{
    return std::ranges::find(valid, value) != valid.end();
}

// One writer and one reader per type; a reader says whether every value is in range.
void write(Writer&, const Hello&) {}
void write(Writer&, const Welcome&) {}
void write(Writer& w, const Refuse& m)
{
    w.put(std::uint8_t(m.reason));
    w.put(m.hostVersion);
}
// Start's body is 25 bytes: round (2) and seed (8), then 15 bytes of settings, in the same order
// read(Reader&, Start&) takes them back; an absent regeneration per tick is written as a 0
// presence byte and a 0 value.
void write(Writer& w, const Start& m)
{
    const GameSetup& s = m.settings;
    w.put(m.round);
    w.put(m.seed);
    w.put(std::uint8_t(s.lastBall));
    w.put(s.classicMode);
    w.put(std::uint8_t(s.tickInterval));
    w.put(std::uint8_t(s.baseSpeed));
    w.put(s.regenPerTick.has_value());
    w.put(std::int16_t(s.regenPerTick.value_or(0)));
    w.put(std::uint16_t(s.regenInterval));
    w.put(s.ballsBounce);
    w.put(s.randomSpeed);
    w.put(std::uint8_t(s.paddleStep));
    w.put(std::int16_t(s.timeLimit));
    w.put(s.clockInCountdown);
}
// The fixed 17 bytes come first, ending in count, which decode() reads to know how many 5-byte
// entries follow.
void write(Writer& w, const Inputs& m)
{
    w.put(m.round);
    w.put(m.first);
    w.put(m.through);
    w.put(m.lead);
    w.put(m.next);
    w.put(m.count);
    for (const Inputs::Entry& entry :
         std::span(m.entries).first(std::min<std::size_t>(m.count, maxInputs))) {
        w.put(entry.at);
        w.put(entry.bits);
    }
}
void write(Writer& w, const Ack& m)
{
    w.put(m.round);
    w.put(m.next);
}
void write(Writer& w, const Hash& m)
{
    w.put(m.round);
    w.put(m.second);
    w.put(m.hash);
}
void write(Writer& w, const Ping& m)
{
    w.put(m.nonce);
    w.put(m.millis);
}
void write(Writer& w, const Pong& m)
{
    w.put(m.nonce);
    w.put(m.millis);
}
void write(Writer& w, const Bye& m)
{
    w.put(std::uint8_t(m.reason));
}

bool read(Reader&, Hello&)
{
    return true;
}
bool read(Reader&, Welcome&)
{
    return true;
}
bool read(Reader& r, Refuse& m)
{
    const auto reason = r.get<std::uint8_t>();
    m.reason = Refuse::Reason(reason);
    m.hostVersion = r.get<std::uint16_t>();
    // Only 1 and 2, the enum's values, are accepted; any other byte is OutOfRange.
    return reason >= 1 && reason <= 2;
}
// The byte fields are read into locals and checked against the allowed sets before they are
// stored, so every field is read even when an early one is out of range.
bool read(Reader& r, Start& m)
{
    GameSetup& s = m.settings;
    m.round = r.get<std::uint16_t>();
    m.seed = r.get<std::uint64_t>();
    const auto lastBall = r.get<std::uint8_t>();
    bool ok = r.getFlag(s.classicMode);
    const auto tickInterval = r.get<std::uint8_t>();
    const auto baseSpeed = r.get<std::uint8_t>();
    bool hasRegenPerTick = false;
    ok &= r.getFlag(hasRegenPerTick);
    const auto regenPerTick = r.get<std::int16_t>();
    s.regenInterval = r.get<std::uint16_t>();
    ok &= r.getFlag(s.ballsBounce);
    ok &= r.getFlag(s.randomSpeed);
    const auto paddleStep = r.get<std::uint8_t>();
    s.timeLimit = r.get<std::int16_t>();
    ok &= r.getFlag(s.clockInCountdown);
    s.lastBall = lastBall;
    s.tickInterval = tickInterval;
    s.baseSpeed = baseSpeed;
    s.regenPerTick = hasRegenPerTick ? std::optional(regenPerTick) : std::nullopt;
    s.paddleStep = paddleStep;
    // The values the presets and the Custom Rules dialog can give a local
    // game; regeneration interval, regeneration per tick and time limit may
    // take their whole field. Without a regeneration per tick the field is 0,
    // so each settings has one form.
    return ok && lastBall <= 12 && oneOf<std::uint8_t>(tickInterval, {25, 30, 40, 50, 100}) &&
           oneOf<std::uint8_t>(baseSpeed, {0, 5, 10, 50}) &&
           (hasRegenPerTick || regenPerTick == 0) && oneOf<std::uint8_t>(paddleStep, {170, 240}) &&
           !s.fault();
}
// The fixed fields are read in the order write() puts them: 2 + 4 + 4 + 2 + 4 + 1 = 17 bytes.
bool read(Reader& r, Inputs& m)
{
    m.round = r.get<std::uint16_t>();
    m.first = r.get<std::uint32_t>();
    m.through = r.get<std::uint32_t>();
    m.lead = r.get<std::int16_t>();
    m.next = r.get<std::uint32_t>();
    m.count = r.get<std::uint8_t>();
    // In the order they take effect; a release says no direction.
    bool ok = std::uint64_t(m.first) + m.count <= 0xffffffffu;
    // The first entry may take any moment. With first + count required to fit in 32 bits, the
    // entries' numbers never wrap: first 0xfffffff0 with count 16 passes, and with count 17 it
    // fails.
    std::uint32_t previous = 0;
    for (int i = 0; i < std::min<int>(m.count, maxInputs); ++i) {
        Inputs::Entry& entry = m.entries[std::size_t(i)];
        entry.at = r.get<std::uint32_t>();
        entry.bits = r.get<std::uint8_t>();
        // Unknown bits are refused, and moments may repeat but never go back: 100, 100, 120
        // passes, while 120 followed by 100 fails.
        ok &= (entry.bits & ~Inputs::Entry::allBits) == 0 && entry.at >= previous;
        // The Right flag is allowed only when the Kind bits are 0.
        ok &= (entry.bits & Inputs::Entry::Kind) == 0 || (entry.bits & Inputs::Entry::Right) == 0;
        previous = entry.at;
    }
    return ok;
}
bool read(Reader& r, Ack& m)
{
    m.round = r.get<std::uint16_t>();
    m.next = r.get<std::uint32_t>();
    return true;
}
bool read(Reader& r, Hash& m)
{
    m.round = r.get<std::uint16_t>();
    m.second = r.get<std::uint32_t>();
    m.hash = r.get<std::uint64_t>();
    return true;
}
bool read(Reader& r, Ping& m)
{
    m.nonce = r.get<std::uint32_t>();
    m.millis = r.get<std::uint32_t>();
    return true;
}
bool read(Reader& r, Pong& m)
{
    m.nonce = r.get<std::uint32_t>();
    m.millis = r.get<std::uint32_t>();
    return true;
}
bool read(Reader& r, Bye& m)
{
    const auto reason = r.get<std::uint8_t>();
    m.reason = Bye::Reason(reason);
    // Only 1 to 4, the enum's values, are accepted.
    return reason >= 1 && reason <= 4;
}

DecodeError error(DecodeError::Reason reason)
{
    return {reason};
}

// Decodes the body as the I-th alternative of Message. A reader's false becomes OutOfRange, so a
// datagram of the right size with a bad value is reported apart from a wrong length.
template <std::size_t I> Decoded readBody(std::span<const std::uint8_t> body)
{
    Reader reader(body);
    std::variant_alternative_t<I, Message> message;
    if (!read(reader, message))
        return error(DecodeError::Reason::OutOfRange);
    return Message(std::in_place_index<I>, message);
}

template <std::size_t... I>
Decoded readBody(std::size_t index, std::span<const std::uint8_t> body, std::index_sequence<I...>)
{
    using Read = Decoded (*)(std::span<const std::uint8_t>);
    // The table has one reader per alternative, built at compile time. index is type - 1, which
    // decode() has already kept below the variant's size, so the lookup stays inside the table.
    static constexpr Read readers[] = {&readBody<I>...};
    return readers[index](body);
}

} // namespace

std::vector<std::uint8_t> encode(const Message& message)
{
    std::vector<std::uint8_t> out;
    // This is room for the largest message, a full Inputs: 5 + 17 + 5 × 32 = 182 bytes.
    out.reserve(headerSize + bodySize[5] + entrySize * maxInputs);
    Writer w(out);
    w.put(magic[0]);
    w.put(magic[1]);
    w.put(protocolVersion);
    // Type numbers are the variant index plus 1, so Hello is 1 and Bye is 10; 0 is never sent.
    w.put(std::uint8_t(message.index() + 1));
    std::visit([&w](const auto& m) { write(w, m); }, message);
    return out;
}

Decoded decode(std::span<const std::uint8_t> datagram) noexcept
{
    using Reason = DecodeError::Reason;
    // The magic is checked as soon as two bytes are there, so a two-byte datagram from another
    // program is BadMagic rather than TooShort.
    if (datagram.size() < 2)
        return error(Reason::TooShort);
    if (datagram[0] != magic[0] || datagram[1] != magic[1])
        return error(Reason::BadMagic);
    if (datagram.size() < 4)
        return error(Reason::TooShort);
    // The version comes before anything else may be wrong, so a peer of
    // another version is told so whatever else it sends.
    const auto version = std::uint16_t(datagram[2] | datagram[3] << 8);
    // The peer's version goes with the error so the caller can name it to the player.
    if (version != protocolVersion)
        return DecodeError{Reason::OtherVersion, version};
    if (datagram.size() < headerSize)
        return error(Reason::TooShort);
    const std::size_t type = datagram[4];
    // Type 0 and anything above 10 are unknown. bodySize has one slot more than the variant, so a
    // type indexes it directly.
    if (type < 1 || type >= bodySize.size())
        return error(Reason::UnknownType);

    const auto body = datagram.subspan(headerSize);
    std::size_t size = bodySize[type];
    // For every other type the body size is fixed: an Ack, type 6, needs exactly 6 bytes.
    if (type == 5) { // Inputs: its count comes last in the fixed part
        if (body.size() < size)
            return error(Reason::WrongLength);
        // This is body[16], the last of the 17 fixed bytes, and it can only be read after the
        // length check above.
        const std::uint8_t count = body[size - 1];
        // The count is checked before the size is grown, so a body never needs more than 17 + 160
        // bytes.
        if (count > maxInputs)
            return error(Reason::OutOfRange);
        // With count 3 the body must be 17 + 15 = 32 bytes, making a 37-byte datagram.
        size += entrySize * count;
    }
    // The length must match exactly, so trailing bytes are refused too, and the Reader below never
    // reaches the end early.
    if (body.size() != size)
        return error(Reason::WrongLength);
    return readBody(type - 1, body, std::make_index_sequence<std::variant_size_v<Message>>());
}

} // namespace net
