// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/Protocol.h"
#include "setup/MainScreen.h"

#include <QTest>
#include <limits>

using net::DecodeError;
using net::Message;
using Reason = DecodeError::Reason;

// Registering both types lets QTest::addColumn and QFETCH carry a whole message and a refusal
// reason through the data rows.
Q_DECLARE_METATYPE(net::Message)
Q_DECLARE_METATYPE(net::DecodeError::Reason)

namespace {

QByteArray toBytes(const std::vector<std::uint8_t>& bytes)
{
    // The encoder's bytes are copied into a QByteArray so that rows can compare sizes and hex text
    // directly.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

QByteArray encoded(const Message& message)
{
    return toBytes(net::encode(message));
}

net::Decoded decoded(const QByteArray& bytes)
{
    // The span only views the QByteArray's storage without copying it, so the bytes must outlive
    // the call; an empty array gives a span of size 0.
    return net::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
}

const char* describe(Reason reason)
{
    // The table is indexed by the reason's underlying value, so these six words must stay in the
    // same order as DecodeError::Reason.
    static const char* const names[] = {"too short",    "bad magic",    "other version",
                                        "unknown type", "wrong length", "value out of range"};
    return names[int(reason)];
}

// What a datagram decodes to, in words, for failure messages.
QByteArray outcome(const net::Decoded& result)
{
    if (const auto* error = std::get_if<DecodeError>(&result))
        return QByteArray("refused: ") + describe(error->reason);
    // The variant index plus one is the type byte on the wire: Hello, at index 0, is written with
    // type 1, as in 5642030001.
    return "a message of type " + QByteArray::number(std::get<Message>(result).index() + 1);
}

// The Party preset, as the host would send it.
net::Start partyStart()
{
    net::Start start;
    start.round = 3;
    // The seed goes out least significant byte first, so the expected datagram holds
    // efcdab8967452301.
    start.seed = 0x0123456789abcdefULL;
    start.settings = MainScreen::party;
    return start;
}

// Inputs 10 ms apart from 1 s on, their kinds and flags varied by `fill`.
net::Inputs inputs(std::uint8_t count, std::uint8_t fill)
{
    using Entry = net::Inputs::Entry;
    net::Inputs m;
    m.round = 1;
    m.first = 100;
    m.through = 2000;
    m.lead = -3;
    m.next = 7;
    m.count = count;
    // With inputs(1, 5), v is 5, so kind is 1; there is no Right because kind is not 0, and no
    // AfterTimers because 5 / 8 is 0. The entry is time 1000 with bits 01, which is the e803000001
    // in the "inputs one" row.
    for (int i = 0; i < count; ++i) {
        const int v = fill + i;
        const int kind = v % 4;
        m.entries[std::size_t(i)] = {std::uint32_t(1000 + 10 * i),
                                     std::uint8_t(kind |
                                                  (kind == 0 && (v / 4) % 2 ? Entry::Right : 0) |
                                                  ((v / 8) % 2 ? Entry::AfterTimers : 0))};
    }
    return m;
}

QByteArray with(QByteArray bytes, int at, char value)
{
    // The datagram is taken by value, so the caller's copy stays whole; nesting calls changes
    // several bytes.
    bytes[at] = value;
    return bytes;
}

// Offsets in a Start datagram.
enum StartAt {
    // The unnumbered names count up from 15, so Tick is 17 and RegenPerTick is 20. RegenPerTick is
    // two bytes, and the next field, at 22 and 23, is also two bytes, so Bounce jumps to 24. These
    // offsets line up with the "start party" hex.
    LastBall = 15,
    Classic,
    Tick,
    BaseSpeed,
    HasRegen,
    RegenPerTick,
    Bounce = 24,
    Random,
    PaddleStep,
    ClockInCountdown = 29
};

// Offsets in an Inputs datagram.
enum InputsAt { Count = 21, FirstEntry = 22 };

constexpr auto u16max = std::numeric_limits<std::uint16_t>::max();
constexpr auto u32max = std::numeric_limits<std::uint32_t>::max();
constexpr auto u64max = std::numeric_limits<std::uint64_t>::max();
constexpr auto i16min = std::numeric_limits<std::int16_t>::min();
constexpr auto i16max = std::numeric_limits<std::int16_t>::max();

} // namespace

// The messages two game processes exchange: a peer's datagram is untrusted,
// so every one that is not exactly what we send must be refused, with the
// reason the window names.
class TestNetProtocol : public QObject {
    Q_OBJECT

private slots:
    // Every type, with the edges of every range: it decodes to itself, and
    // what it decodes from is the only form it has.
    void roundTrip_data()
    {
        QTest::addColumn<Message>("message");
        QTest::addColumn<int>("length");
        // An empty hex checks only the length and the round trip.
        QTest::addColumn<QByteArray>("hex"); // the exact datagram, where given

        // Each datagram opens with the magic 'V' 'B' (56 42), then the version 3 as a
        // little-endian 16-bit value (0300), then the type byte.
        QTest::newRow("hello") << Message(net::Hello{}) << 5 << QByteArray("5642030001");
        QTest::newRow("welcome") << Message(net::Welcome{}) << 5 << QByteArray("5642030002");
        // After the header come the reason byte 01 and hostVersion 1, written as 0100.
        QTest::newRow("refuse busy") << Message(net::Refuse{net::Refuse::Reason::Busy, 1}) << 8
                                     << QByteArray("5642030003010100");
        QTest::newRow("refuse version")
            << Message(net::Refuse{net::Refuse::Reason::Version, u16max}) << 8 << QByteArray();
        QTest::newRow("start party") << Message(partyStart()) << 30
                                     << QByteArray("5642030004"
                                                   "0300"
                                                   "efcdab8967452301"
                                                   "0c00323201"
                                                   "0700"
                                                   "b80b"
                                                   "0001f0"
                                                   "3c00"
                                                   "00");
        net::Start low;
        // Fields left out of the designated initializer keep their defaults.
        low.settings = {.lastBall = 0, .tickInterval = 25, .baseSpeed = 0, .timeLimit = i16min};
        QTest::newRow("start lowest") << Message(low) << 30 << QByteArray();
        net::Start high;
        high.round = u16max;
        high.seed = u64max;
        // These are positional, so they follow the order of GameSetup's fields.
        high.settings = {12, true, 100, 50, i16max, u16max, true, true, 240, i16max, true};
        QTest::newRow("start highest") << Message(high) << 30 << QByteArray();
        // Each row was given its own Message copy when it was streamed, so changing negativeRegen
        // afterwards leaves the earlier rows unchanged.
        net::Start negativeRegen = low;
        negativeRegen.settings.regenPerTick = i16min;
        negativeRegen.settings.tickInterval = 30;
        negativeRegen.settings.baseSpeed = 5;
        QTest::newRow("start regen per tick lowest")
            << Message(negativeRegen) << 30 << QByteArray();
        negativeRegen.settings.tickInterval = 40;
        negativeRegen.settings.baseSpeed = 10;
        negativeRegen.settings.regenPerTick = 0;
        QTest::newRow("start regen per tick 0") << Message(negativeRegen) << 30 << QByteArray();
        // The datagram is laid out as header, round 1, first 100 (64000000), through 2000
        // (d0070000), lead −3 (fdff), next 7, count 1, then one entry.
        QTest::newRow("inputs one") << Message(inputs(1, 5)) << 27
                                    << QByteArray("5642030005"
                                                  "0100"
                                                  "64000000"
                                                  "d0070000"
                                                  "fdff"
                                                  "07000000"
                                                  "01"
                                                  "e803000001");
        net::Inputs none = inputs(0, 0);
        none.through = u32max;
        none.lead = i16min;
        QTest::newRow("inputs none, a moment only") << Message(none) << 22 << QByteArray();
        net::Inputs full = inputs(net::maxInputs, 0);
        full.round = u16max;
        // In malformed, a first of all ones with three entries is refused, so this row holds the
        // highest first that a full message is expected to carry.
        full.first = u32max - net::maxInputs;
        full.lead = i16max;
        full.entries[31] = {u32max, net::Inputs::Entry::Kind | net::Inputs::Entry::AfterTimers};
        full.next = u32max;
        QTest::newRow("inputs full") << Message(full) << 182 << QByteArray();
        // The round comes as 0200, then 0x01020304 stored low byte first as 04030201.
        QTest::newRow("ack") << Message(net::Ack{2, 0x01020304}) << 11
                             << QByteArray("5642030006020004030201");
        QTest::newRow("ack highest") << Message(net::Ack{u16max, u32max}) << 11 << QByteArray();
        QTest::newRow("hash") << Message(net::Hash{1, 60, 0x1122334455667788ULL}) << 19
                              << QByteArray("56420300070100"
                                            "3c000000"
                                            "8877665544332211");
        QTest::newRow("hash highest")
            << Message(net::Hash{u16max, u32max, u64max}) << 19 << QByteArray();
        QTest::newRow("ping") << Message(net::Ping{7, 0x0a0b0c0d}) << 13
                              << QByteArray("564203000807000000"
                                            "0d0c0b0a");
        QTest::newRow("pong highest")
            << Message(net::Pong{u32max, u32max}) << 13 << QByteArray("5642030009ffffffffffffffff");
        QTest::newRow("bye closed")
            << Message(net::Bye{net::Bye::Reason::Closed}) << 6 << QByteArray("564203000a01");
        QTest::newRow("bye version")
            << Message(net::Bye{net::Bye::Reason::Version}) << 6 << QByteArray("564203000a04");
    }
    void roundTrip()
    {
        QFETCH(Message, message);
        QFETCH(int, length);
        QFETCH(QByteArray, hex);

        // Together, these checks require decoding to give back the same message and encoding it
        // again to give back the exact same bytes.
        const QByteArray bytes = encoded(message);
        QCOMPARE(bytes.size(), length);
        if (!hex.isEmpty())
            QCOMPARE(bytes.toHex(), hex);
        const net::Decoded result = decoded(bytes);
        // If decoding fails, the failure message names the reason in words.
        QVERIFY2(std::holds_alternative<Message>(result), outcome(result).constData());
        QVERIFY(std::get<Message>(result) == message);
        QCOMPARE(encoded(std::get<Message>(result)), bytes);
    }

    // Only the entries in use belong to an Inputs message.
    void inputsCompareTheirEntriesOnly()
    {
        net::Inputs a = inputs(2, 1);
        net::Inputs b = a;
        // Only two entries are in use, so entries[2] is outside the message and equality must
        // ignore it, while flipping a bit of entries[1] must break equality.
        b.entries[2].bits = 3;
        QVERIFY(a == b);
        b.entries[1].bits ^= 1;
        QVERIFY(!(a == b));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Reason>("reason");

        const QByteArray hello = encoded(net::Hello{});
        const QByteArray start = encoded(partyStart());
        const QByteArray refuse = encoded(net::Refuse{});
        const QByteArray bye = encoded(net::Bye{});
        // Three entries make a 37-byte datagram: 22 + 3 × 5.
        const QByteArray three = encoded(inputs(3, 0));

        QTest::newRow("empty") << QByteArray() << Reason::TooShort;
        QTest::newRow("1 byte") << QByteArray("V") << Reason::TooShort;
        // The magic is judged as soon as two bytes exist: "BV" is bad magic, while "VB", "B" and
        // any datagram shorter than 5 bytes with good magic are too short.
        QTest::newRow("magic only") << QByteArray("VB") << Reason::TooShort;
        QTest::newRow("no type") << hello.left(4) << Reason::TooShort;
        QTest::newRow("bad magic first") << with(hello, 0, 'v') << Reason::BadMagic;
        QTest::newRow("bad magic second") << with(hello, 1, 'P') << Reason::BadMagic;
        QTest::newRow("bad magic, 1 byte") << QByteArray("B") << Reason::TooShort;
        QTest::newRow("bad magic, short") << QByteArray("BV") << Reason::BadMagic;
        // Only type bytes 1 to 10 are known.
        QTest::newRow("type 0") << with(hello, 4, 0) << Reason::UnknownType;
        QTest::newRow("type 11") << with(hello, 4, 11) << Reason::UnknownType;
        QTest::newRow("type 255") << with(hello, 4, char(255)) << Reason::UnknownType;

        // Each type one byte short and one byte long.
        const Message each[] = {net::Hello{}, net::Welcome{}, net::Refuse{}, partyStart(),
                                inputs(3, 1), net::Ack{},     net::Hash{},   net::Ping{},
                                net::Pong{},  net::Bye{}};
        for (const Message& message : each) {
            const QByteArray bytes = encoded(message);
            const QByteArray type = QByteArray::number(message.index() + 1);
            // Hello and Welcome are 5 bytes long, all header. Chopping a byte from them would give
            // too short, not wrong length, so their short rows are skipped.
            if (bytes.size() > 5)
                QTest::addRow("type %s one byte short", type.constData())
                    << bytes.chopped(1) << Reason::WrongLength;
            QTest::addRow("type %s one byte long", type.constData())
                << bytes + '\0' << Reason::WrongLength;
        }
        // Twenty-one bytes is a whole header and fixed fields up to next, but it lacks the count
        // byte, so the length is wrong rather than too short.
        QTest::newRow("inputs without its count") << three.left(Count) << Reason::WrongLength;
        QTest::newRow("inputs count 0, entries after")
            << with(three, Count, 0) << Reason::WrongLength;
        // The 150 added bytes give 37 + 150 = 187 = 22 + 33 × 5. The length fits the count, so the
        // refusal comes from 33 being above the limit of 32.
        QTest::newRow("inputs count 33")
            << with(three, Count, 33) + QByteArray(150, 0) << Reason::OutOfRange;
        QTest::newRow("inputs count above its entries")
            << with(three, Count, 4) << Reason::WrongLength;
        QTest::newRow("inputs count below its entries")
            << with(three, Count, 2) << Reason::WrongLength;
        // FirstEntry + 4 is entry 0's bits byte. Each row sets that byte to one high bit alone.
        for (int bit = 4; bit < 8; ++bit)
            QTest::addRow("inputs reserved bit %d", bit)
                << with(three, FirstEntry + 4, char(1 << bit)) << Reason::OutOfRange;
        // Entry 1 is a release: it has no direction.
        QTest::newRow("inputs a release to the right")
            << with(three, FirstEntry + 5 + 4, char(1 | net::Inputs::Entry::Right))
            << Reason::OutOfRange;
        // This byte is the second byte of entry 1's time. That time is 1010, stored as f2030000,
        // and zeroing the byte leaves 0xf2 = 242, which is earlier than entry 0's time of 1000.
        QTest::newRow("inputs out of their order")
            << with(three, FirstEntry + 5 + 1, 0) << Reason::OutOfRange;
        QTest::newRow("inputs numbered past the last")
            << with(with(with(with(three, 7, char(0xff)), 8, char(0xff)), 9, char(0xff)), 10,
                    char(0xff))
            << Reason::OutOfRange;

        // The reason sits right after the header at byte 5. Refuse accepts neither 0 nor 3, and
        // Bye accepts neither 0 nor 5, in the rows that follow.
        QTest::newRow("refuse reason 0") << with(refuse, 5, 0) << Reason::OutOfRange;
        QTest::newRow("refuse reason 3") << with(refuse, 5, 3) << Reason::OutOfRange;
        QTest::newRow("bye reason 0") << with(bye, 5, 0) << Reason::OutOfRange;
        QTest::newRow("bye reason 5") << with(bye, 5, 5) << Reason::OutOfRange;

        // Each game value one past what a local game can have.
        const struct {
            const char* name;
            int at;
            int value;
        } settings[] = {
            {"last ball 13", LastBall, 13},
            {"classic mode 2", Classic, 2},
            {"tick interval 24", Tick, 24},
            {"tick interval 26", Tick, 26},
            {"tick interval 29", Tick, 29},
            {"tick interval 101", Tick, 101},
            {"base speed 1", BaseSpeed, 1},
            {"base speed 51", BaseSpeed, 51},
            {"regen per tick flag 2", HasRegen, 2},
            {"balls bounce 2", Bounce, 2},
            {"random speed 2", Random, 2},
            {"paddle step 169", PaddleStep, 169},
            {"paddle step 171", PaddleStep, 171},
            {"paddle step 241", PaddleStep, 241},
            {"clock in countdown 2", ClockInCountdown, 2},
        };
        // Each row rewrites only the low byte at its offset in an otherwise valid Party start.
        for (const auto& row : settings)
            QTest::newRow(row.name) << with(start, row.at, char(row.value)) << Reason::OutOfRange;
        // Without a regeneration per tick its field has one value only.
        QTest::newRow("no regen per tick but a value")
            << with(with(start, HasRegen, 0), RegenPerTick, 7) << Reason::OutOfRange;
    }
    void malformed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Reason, reason);
        const net::Decoded result = decoded(bytes);
        // The comparison is made through describe, so a mismatch shows the expected and the actual
        // reason in words.
        QCOMPARE(outcome(result), QByteArray("refused: ") + describe(reason));
    }

    // A peer of another version is told so, whatever the rest of its datagram.
    void otherVersion_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("version");
        // The version is judged before the header length. This 4-byte datagram is "other version",
        // while the 4-byte hello with version 3 is too short.
        QTest::newRow("0, nothing after") << QByteArray::fromHex("56420000") << 0;
        QTest::newRow("1, a hello") << QByteArray::fromHex("5642010001") << 1;
        QTest::newRow("2, a hello") << QByteArray::fromHex("5642020001") << 2;
        // The version bytes 00 01 read little-endian give 256.
        QTest::newRow("256, unknown type") << QByteArray::fromHex("56420001ff") << 256;
        QTest::newRow("65535, garbage")
            << QByteArray::fromHex("5642ffff04deadbeef0000000000000000000000") << 65535;
        QTest::newRow("2, an inputs of count 0")
            << QByteArray::fromHex("5642020005000000000000") << 2;
    }
    void otherVersion()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, version);
        const net::Decoded result = decoded(bytes);
        QCOMPARE(outcome(result), QByteArray("refused: other version"));
        // The version the peer sent is read from bytes 2 and 3 even when the rest of the datagram
        // is unusable.
        QCOMPARE(int(std::get<DecodeError>(result).peerVersion), version);
    }

    // Any one bit changed in a valid datagram gives either a refusal or a
    // message whose datagram is exactly those bytes: no value has two forms.
    void everyDatagramHasOneForm()
    {
        // Each of these datagrams yields 8 × its size single-bit variants: 240 for the 30-byte
        // Party start.
        const Message each[] = {net::Refuse{},      partyStart(), inputs(5, 2), net::Ack{},
                                net::Hash{1, 2, 3}, net::Ping{},  net::Pong{},  net::Bye{}};
        for (const Message& message : each) {
            const QByteArray bytes = encoded(message);
            for (int at = 0; at < bytes.size(); ++at)
                for (int bit = 0; bit < 8; ++bit) {
                    // XOR with 1 << bit flips exactly one bit of a copy, so bytes stays the
                    // original for the next flip.
                    const QByteArray changed = with(bytes, at, char(bytes[at] ^ (1 << bit)));
                    const net::Decoded result = decoded(changed);
                    if (const auto* m = std::get_if<Message>(&result))
                        QVERIFY2(encoded(*m) == changed,
                                 qPrintable(QStringLiteral("%1 is taken but written as %2")
                                                .arg(changed.toHex(), encoded(*m).toHex())));
                }
        }
    }
};

// This runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestNetProtocol)
#include "tst_net_protocol.moc"
