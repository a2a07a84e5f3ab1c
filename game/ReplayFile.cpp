// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace ReplayFile {

namespace {

// Beyond these nothing the rules do with a value can overflow, and nothing a
// real game leaves comes near them.
constexpr std::int64_t maxMoment = std::int64_t(1) << 40; // ms: 35 years of one run
// The bound on every double a file may carry; Reader::field refuses larger or non-finite ones.
constexpr double maxPlace = 1e9;                          // twips
// Each input takes at least a one-byte varint step and its byte of what it was, so a count above
// half the bytes left cannot fit.
constexpr std::size_t leastInput = 2;                     // bytes: a moment and what it was

// What an input was, in one byte.
constexpr unsigned kindBits = 0x03, playerShift = 2, playerBits = 0x0c, rightBit = 0x10,
                   afterTimersBit = 0x20;

// Appends bytes to a string; field picks the encoding by type and must match Reader::field case
// for case, since Match::walk drives both in the same order.
class Writer {
public:
    void byte(std::uint8_t value) { out_.push_back(char(value)); }
    void u16(std::uint16_t value)
    {
        byte(std::uint8_t(value));
        byte(std::uint8_t(value >> 8));
    }
    void u64(std::uint64_t value)
    {
        for (int i = 0; i < 8; ++i)
            byte(std::uint8_t(value >> (8 * i)));
    }
    // Seven bits per byte, lowest first, with the high bit set on every byte but the last: 300 is
    // written as 0xAC 0x02.
    void varint(std::uint64_t value)
    {
        for (; value >= 0x80; value >>= 7)
            byte(std::uint8_t(value | 0x80));
        byte(std::uint8_t(value));
    }
    void zigzag(std::int64_t value)
    {
        // Maps signed to unsigned so small magnitudes stay short: 0, -1, 1, -2 become 0, 1, 2, 3;
        // value >> 63 is all ones for a negative value.
        varint((std::uint64_t(value) << 1) ^ std::uint64_t(value >> 63));
    }
    void flag(bool value) { byte(value ? 1 : 0); }
    void text(const std::string& text) { out_ += text; }

    template <class T> void field(const T& value)
    {
        // bool is tested first because it is also an unsigned integral type and would otherwise
        // fall to varint.
        if constexpr (std::is_same_v<T, bool>)
            flag(value);
        else if constexpr (std::is_floating_point_v<T>)
            u64(std::bit_cast<std::uint64_t>(double(value)));
        else if constexpr (std::is_enum_v<T>)
            byte(std::uint8_t(value));
        else if constexpr (std::is_signed_v<T>)
            zigzag(value);
        else
            varint(value);
    }

    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Reads from the bytes it is given; the first problem met stays, and every
// read after it gives zero.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
    {
    }

    std::size_t left() const { return bytes_.size() - at_; }
    const std::optional<Problem>& problem() const { return problem_; }
    void fail(Problem problem)
    {
        // Only the first problem is kept, so the reported cause is where the damage began.
        if (!problem_)
            problem_ = problem;
    }
    // Damaged unless `condition` holds.
    bool check(bool condition)
    {
        if (!condition)
            fail(Problem::Damaged);
        return condition;
    }

    std::uint8_t byte()
    {
        // After a problem, reads neither move nor fail again; they just give zero.
        if (problem_)
            return 0;
        if (at_ == bytes_.size()) {
            fail(Problem::Truncated);
            return 0;
        }
        return bytes_[at_++];
    }
    std::uint64_t u64()
    {
        std::uint64_t value = 0;
        // Little-endian; missing bytes read as zero once Truncated is set.
        for (int i = 0; i < 8; ++i)
            value |= std::uint64_t(byte()) << (8 * i);
        return value;
    }
    // Only the shortest form of a value is taken: each value has one form, so
    // what reads writes back the same.
    std::uint64_t varint()
    {
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t b = byte();
            // The tenth byte sits at shift 63, where only one bit fits, so it must be 0 or 1,
            // which also forbids a continuation bit there.
            if (problem_ || !check(shift < 63 || b <= 1))
                return 0;
            value |= std::uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80))
                return check(b != 0 || shift == 0) ? value : 0;
        }
    }
    std::int64_t zigzag()
    {
        const std::uint64_t value = varint();
        // 0 - (value & 1) is all ones for odd values: 3 gives 1 ^ ~0, which is -2.
        return std::int64_t((value >> 1) ^ (0 - (value & 1)));
    }
    bool flag()
    {
        const std::uint8_t b = byte();
        // Any byte other than 0 or 1 is Damaged, keeping one form per value.
        check(b <= 1);
        return b == 1;
    }
    std::string text(std::size_t length)
    {
        // The length is checked against what is left before any bytes are copied.
        if (length > left()) {
            fail(Problem::Truncated);
            return {};
        }
        std::string text(bytes_.begin() + std::ptrdiff_t(at_),
                         bytes_.begin() + std::ptrdiff_t(at_ + length));
        at_ += length;
        return text;
    }

    template <class T> void field(T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            value = flag();
        } else if constexpr (std::is_floating_point_v<T>) {
            value = std::bit_cast<double>(u64());
            // Non-finite values, and any beyond maxPlace, mark the read Damaged.
            check(std::isfinite(value) && std::abs(value) <= maxPlace);
        } else if constexpr (std::is_enum_v<T>) {
            // The only enum field the match has; any other enum type stops compilation here.
            static_assert(std::is_same_v<T, Match::TimeShown>);
            const std::uint8_t b = byte();
            value = check(b <= std::uint8_t(Match::TimeShown::Seconds)) ? T(b) : T{};
        } else {
            using Limits = std::numeric_limits<T>;
            if constexpr (std::is_signed_v<T>) {
                const std::int64_t read = zigzag();
                // A value outside T's range stores 0 and marks the read Damaged, so the narrowing
                // cast never wraps.
                value = check(read >= Limits::min() && read <= Limits::max()) ? T(read) : 0;
            } else {
                const std::uint64_t read = varint();
                value = check(read <= Limits::max()) ? T(read) : 0;
            }
        }
    }
    template <class T> T field()
    {
        T value{};
        field(value);
        return value;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::optional<Problem> problem_;
};

template <class T> bool within(T value, T low, T high)
{
    return value >= low && value <= high;
}

// Cut to maxVersionLength, then every byte outside space to tilde becomes '?'; this also covers
// bytes at 0x80 and above, whether char is signed or not.
std::string printable(std::string version)
{
    if (version.size() > maxVersionLength)
        version.resize(maxVersionLength);
    for (char& c : version)
        if (!within(c, ' ', '~'))
            c = '?';
    return version;
}

void writeSetup(Writer& w, const GameSetup& s)
{
    w.field(s.lastBall);
    w.field(s.classicMode);
    w.field(s.tickInterval);
    w.field(s.baseSpeed);
    // The optional is written as a flag, followed by its value only when present; readSetup reads
    // it in the same order.
    w.field(s.regenPerTick.has_value());
    if (s.regenPerTick)
        w.field(*s.regenPerTick);
    w.field(s.regenInterval);
    w.field(s.ballsBounce);
    w.field(s.randomSpeed);
    w.field(s.paddleStep);
    w.field(s.timeLimit);
    w.field(s.clockInCountdown);
}

// The values the presets and the Custom Rules dialog can give, with room
// around them; time limit and regeneration per tick may take their whole
// field. A tick of 0 is Custom Rules' before any preset was played.
void readSetup(Reader& r, GameSetup& s)
{
    r.field(s.lastBall);
    r.field(s.classicMode);
    r.field(s.tickInterval);
    r.field(s.baseSpeed);
    // Without the flag, regenPerTick keeps the value of the fresh Replay's setup.
    if (r.field<bool>())
        s.regenPerTick = r.field<GameSetup::Integer>();
    r.field(s.regenInterval);
    r.field(s.ballsBounce);
    r.field(s.randomSpeed);
    r.field(s.paddleStep);
    r.field(s.timeLimit);
    r.field(s.clockInCountdown);
    // The setup's own fault check comes after every field, so a combination of individually valid
    // values can still be refused.
    r.check(!s.fault());
}

// What the rules could not play safely in the match a game starts on: a
// ball beyond the thirteen, a timer that would fire forever at one moment or
// catch up on years, a scripted random value out of [0, 1).
bool playable(const Match& m)
{
    // Ball indices 0 through 12, and a current moment from 0 to maxMoment.
    if (!within<GameState::Integer>(m.record.LastBall, 0, 12) ||
        !within<std::int64_t>(m.now(), 0, maxMoment))
        return false;
    for (int id = 0; id < MatchTimers::count; ++id) {
        const MatchTimers::Timer& t = m.timer(MatchTimers::Id(id));
        // The interval must lie within [0, maxInterval]; running must hold exactly when enabled,
        // not paused and with a positive interval; kept is allowed only when paused and enabled
        // with a positive interval.
        if (!within(t.interval, 0L, MatchTimers::maxInterval) ||
            t.running != (t.enabled && t.interval > 0 && !t.paused) ||
            (t.kept && !(t.paused && t.enabled && t.interval > 0)))
            return false;
        // The allowed due moment depends on the timer's state: within one interval after now while
        // running, within [0, interval] while kept, and otherwise anywhere up to maxMoment plus
        // one interval.
        const bool due = t.running ? within(t.due, m.now(), m.now() + t.interval)
                         : t.kept  ? within<std::int64_t>(t.due, 0, t.interval)
                                   : within(t.due, std::int64_t(0), maxMoment + t.interval);
        if (!due)
            return false;
    }
    std::array<double, Random::scriptLength> scripted{};
    std::size_t value = 0;
    std::array<std::uint8_t, 2> span{}; // next, end
    std::size_t index = 0;
    // Random's fields are private, so its walk is used: the doubles arrive in order into scripted
    // and the two one-byte fields into span as next and end, while the 64-bit state matches
    // neither branch.
    Random::walk(m.random, [&](const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, double>)
            scripted[value++] = field;
        else if constexpr (std::is_same_v<Field, std::uint8_t>)
            span[index++] = field;
    });
    if (!(span[0] <= span[1] && span[1] <= Random::scriptLength))
        return false;
    // Only the scripted values still to be drawn, from next to end, must lie in [0, 1).
    return std::all_of(scripted.begin() + span[0], scripted.begin() + span[1],
                       [](double v) { return v >= 0 && v < 1; });
}

} // namespace

std::string write(const Replay& replay)
{
    Writer w;
    for (char c : magic)
        w.byte(std::uint8_t(c));
    w.u16(formatVersion);
    // Made printable and cut first, so that read's own version checks pass on what is written.
    const std::string version = printable(replay.version);
    w.varint(version.size());
    w.text(version);
    writeSetup(w, replay.setup);
    // The order Match::walk visits fields in is the file's layout for the match.
    Match::walk(replay.before, [&w](const auto& field) { w.field(field); });
    for (const Replay::Driver& driver : replay.drivers) {
        w.byte(std::uint8_t(driver.kind));
        w.byte(driver.level);
    }
    w.varint(replay.inputs.size());
    std::int64_t previous = replay.startAt();
    for (const Replay::Input& input : replay.inputs) {
        // Unsigned: a replay out of order writes a step the reader refuses.
        w.varint(std::uint64_t(input.at) - std::uint64_t(previous));
        previous = input.at;
        const Match::Input& what = input.input;
        // Bits 0-1 hold the kind, 2-3 the player, 4 right, 5 after timers: kind 1, player 2, right
        // gives 1 | 8 | 16 = 25.
        w.byte(std::uint8_t((what.kind & kindBits) | ((what.player << playerShift) & playerBits) |
                            (what.direction == PaddleDirection::Right ? rightBit : 0) |
                            (input.afterTimers ? afterTimersBit : 0)));
    }
    const Replay::Result& result = replay.result;
    // The end is also stored relative to the start, like the input moments.
    w.varint(std::uint64_t(result.endAt) - std::uint64_t(replay.startAt()));
    w.byte(result.winner);
    for (int score : result.score)
        w.zigzag(score);
    w.u64(result.finalHash);
    return w.take();
}

ReadResult read(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > maxSize)
        return Problem::TooLarge;
    const std::size_t head = std::min(bytes.size(), sizeof magic);
    // Only as many bytes as are present are compared, so a short prefix of the magic, such as
    // "VBR", is reported as Truncated below rather than NotAReplay.
    if (bytes.empty() || !std::equal(bytes.begin(), bytes.begin() + std::ptrdiff_t(head), magic))
        return Problem::NotAReplay;
    if (bytes.size() < sizeof magic + 2)
        return Problem::Truncated;
    // Nothing after the version is read in a file of another version.
    if ((bytes[8] | bytes[9] << 8) != formatVersion)
        return Problem::OtherVersion;

    Reader r(bytes.subspan(sizeof magic + 2));
    Replay replay;
    const std::uint64_t versionLength = r.varint();
    // The length is refused before any text is read; the text must then be printable ASCII, as
    // write makes it.
    if (r.check(versionLength <= maxVersionLength)) {
        replay.version = r.text(std::size_t(versionLength));
        r.check(std::all_of(replay.version.begin(), replay.version.end(),
                            [](char c) { return within(c, ' ', '~'); }));
    }
    readSetup(r, replay.setup);
    // The fields are read straight into the match, in the same walk order write used.
    Match::walk(replay.before, [&r](auto& field) { r.field(field); });
    // The moments below are counted from the start.
    if (r.problem() || !r.check(playable(replay.before)))
        return *r.problem();
    for (Replay::Driver& driver : replay.drivers) {
        const std::uint8_t kind = r.byte();
        driver.level = r.byte();
        r.check(kind <= std::uint8_t(Replay::DriverKind::Network) && driver.level <= 2);
        // An out-of-range kind is still stored, but the Damaged problem keeps the replay from
        // being returned.
        driver.kind = Replay::DriverKind(kind);
    }

    const std::uint64_t count = r.varint();
    // Bounding the count by the bytes left keeps reserve from a huge allocation: with 100 bytes
    // left, at most 50 inputs are accepted.
    if (count > r.left() / leastInput)
        r.fail(Problem::Truncated);
    if (r.problem())
        return *r.problem();
    replay.inputs.reserve(std::size_t(count));
    std::int64_t at = 0; // from the start
    for (std::uint64_t i = 0; i < count && !r.problem(); ++i) {
        const std::uint64_t step = r.varint();
        // Each step must keep the running total within maxDuration, so the sum cannot overflow;
        // the loop stops at the first bad step.
        if (!r.check(step <= std::uint64_t(maxDuration - at)))
            break;
        at += std::int64_t(step);
        const std::uint8_t b = r.byte();
        Replay::Input input;
        input.at = replay.startAt() + at;
        input.input.kind = Match::Input::Kind(b & kindBits);
        input.input.player = std::uint8_t((b & playerBits) >> playerShift);
        input.input.direction = b & rightBit ? PaddleDirection::Right : PaddleDirection::Left;
        input.afterTimers = b & afterTimersBit;
        const bool paddle =
            input.input.kind == Match::Input::Press || input.input.kind == Match::Input::Release;
        // Unused bits must be clear and the player at most 2, and press and release need player 1
        // or 2; player 0 is allowed only for the other kinds.
        r.check((b & ~(kindBits | playerBits | rightBit | afterTimersBit)) == 0 &&
                input.input.player <= 2 && (!paddle || input.input.player >= 1));
        replay.inputs.push_back(input);
    }

    Replay::Result& result = replay.result;
    const std::uint64_t length = r.varint();
    // The end may not come before the last input; the min keeps endAt in range even after a
    // Damaged check.
    r.check(length <= std::uint64_t(maxDuration) && length >= std::uint64_t(at));
    result.endAt = replay.startAt() + std::int64_t(std::min<std::uint64_t>(length, maxDuration));
    result.winner = r.byte();
    r.check(result.winner <= 2);
    for (int& score : result.score) {
        // Clamping before the int cast keeps a huge zigzag value from wrapping; the range check
        // then marks it Damaged.
        score = int(std::clamp<std::int64_t>(r.zigzag(), -65536, 65536));
        r.check(within(score, 0, int(std::numeric_limits<GameState::Integer>::max())));
    }
    result.finalHash = r.u64();
    if (r.problem())
        return *r.problem();
    // Bytes left after the final hash make the file Damaged.
    if (r.left() != 0)
        return Problem::Damaged;
    // Only a well-formed replay is played out, and this is the last check made.
    if (!replay::playsOut(replay))
        return Problem::DoesNotPlayOut;
    return replay;
}

ReadResult read(std::string_view bytes)
{
    // The chars are reinterpreted as bytes for the span overload.
    return read(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace ReplayFile
