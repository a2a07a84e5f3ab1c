// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/LanProbe.h"

#include <QTest>

using net::lan::Answer;
using net::lan::Mode;

// Checks the LAN discovery datagrams from both ends. Hand-built bytes are decoded and compared,
// encoded answers are decoded back, and malformed or foreign datagrams must be refused by
// decodeAnswer or isProbe. The helpers build an answer byte by byte in the layout the encoder is
// expected to write, and copy a datagram with one byte changed, so each refused row differs from a
// valid one in a single place. Each _data slot feeds rows to the slot of the same name, which
// QTest runs once per row. Registering Answer as a metatype lets it be such a column.
Q_DECLARE_METATYPE(net::lan::Answer)

namespace {

// Copies an encoded datagram into a QByteArray, so QCOMPARE can compare it with hand-built bytes
// and print both on a mismatch.
QByteArray toBytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Borrows the array's storage without copying, so the span stays valid only while that QByteArray
// lives unchanged.
std::span<const std::uint8_t> view(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

// The first seven bytes of every datagram here. The refused rows treat bytes 0 to 5 as the magic
// and byte 6 as the format. The size is given so the array holds exactly these seven bytes.
const QByteArray header("\x0f\xff\xff"
                        "VBL\x01",
                        7);

// An answer written by hand, field by field, as the layout says.
QByteArray answerBytes(const QByteArray& version, const QByteArray& name, char mode = 3,
                       quint16 protocol = 2)
{
    // Byte 7 is the kind: 2 marks an answer, while a probe carries 1, as layout checks.
    QByteArray bytes = header + '\x02';
    // The protocol goes low byte first, so 0x0102 becomes 0x02 then 0x01, at bytes 8 and 9.
    bytes += char(protocol & 0xff);
    bytes += char(protocol >> 8);
    // The mode sits at byte 10; 3 reads back as Mode::Party in layout.
    bytes += mode;
    // Each string is preceded by its length in one byte. For "1.3", byte 11 holds 3 and bytes 12
    // to 14 hold the version, and the name's length follows at byte 15.
    bytes += char(version.size()) + version;
    bytes += char(name.size()) + name;
    return bytes;
}

// Takes the datagram by value, so the caller's array stays intact and each row alters one byte of
// its own copy.
QByteArray with(QByteArray bytes, int at, char value)
{
    bytes[at] = value;
    return bytes;
}

} // namespace

// The datagrams that find games on the network: written and read back alike, the host name
// cut to fit, and anything malformed refused.
class TestLanProbe : public QObject {
    Q_OBJECT

private slots:
    // The layout itself: a hand-written answer reads as meant, and the encoder writes it.
    void layout()
    {
        // A protocol of 0x0102 makes the two protocol bytes differ, so a reader or writer with the
        // bytes swapped fails here.
        const QByteArray bytes = answerBytes("1.3", "kitchen", 3, 0x0102);
        const auto answer = net::lan::decodeAnswer(view(bytes));
        QVERIFY(answer);
        QCOMPARE(*answer, (Answer{"1.3", 0x0102, "kitchen", Mode::Party}));
        // Encoding the decoded answer must give back the hand-made bytes exactly, which ties the
        // encoder to the same layout as the decoder.
        QCOMPARE(toBytes(net::lan::encode(*answer)), bytes);

        const QByteArray probe = toBytes(net::lan::encodeProbe());
        QCOMPARE(probe.size(), qsizetype(net::lan::probeSize));
        QCOMPARE(probe.left(8), header + '\x01');
        // Everything after the header and the kind byte is zero padding up to probeSize.
        QCOMPARE(probe.mid(8), QByteArray(qsizetype(net::lan::probeSize) - 8, '\0'));
        QVERIFY(net::lan::isProbe(view(probe)));
    }

    void roundTrip_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("host chooses") << Answer{"1.0", 2, "kitchen", Mode::HostChooses};
        QTest::newRow("classic") << Answer{"1.0", 2, "kitchen", Mode::Classic};
        QTest::newRow("vurod") << Answer{"1.0", 2, "kitchen", Mode::Vurod};
        QTest::newRow("bounce") << Answer{"1.0", 2, "kitchen", Mode::Bounce};
        QTest::newRow("custom") << Answer{"1.0", 2, "kitchen", Mode::Custom};
        QTest::newRow("highest protocol") << Answer{"1.0", 0xffff, "k", Mode::Party};
        QTest::newRow("version with every sign")
            << Answer{"1.0~rc1+git-Ab9", 7, "kitchen", Mode::Party};
        // A version of 16 and a name of 63 are the longest accepted; refusedAnswers checks that 17
        // and 64 are refused.
        QTest::newRow("longest version") << Answer{QString(16, u'9'), 2, "a", Mode::Party};
        QTest::newRow("longest name") << Answer{"1.0", 2, QString(63, u'n'), Mode::Party};
        // Multi-byte UTF-8, a four-byte sign included, must come back unchanged.
        QTest::newRow("name in other scripts")
            << Answer{"1.0", 2, QString::fromUtf8("Küche-Łódź-ゲーム-🎮"), Mode::Party};
    }
    // Every answer that can be written fits in a probe's size and reads back the same.
    void roundTrip()
    {
        QFETCH(Answer, answer);
        const std::vector<std::uint8_t> bytes = net::lan::encode(answer);
        QVERIFY(!bytes.empty());
        // No answer may be longer than a probe, even one with the longest version and name.
        QVERIFY(bytes.size() <= net::lan::probeSize);
        const auto back = net::lan::decodeAnswer(bytes);
        QVERIFY(back);
        QCOMPARE(*back, answer);
        // An answer never passes as a probe, so a listener can tell the two apart.
        QVERIFY(!net::lan::isProbe(bytes));
    }

    void encoderFits_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sent"); // the name sent; "-" for no answer at all
        QTest::newRow("name too long") << "1.0" << QString(70, u'x') << QString(63, u'x');
        // Two bytes each: 31 of them fit in 63 bytes, not half of the 32nd.
        QTest::newRow("long name of two-byte letters")
            << "1.0" << QString(40, QChar(0xe4)) << QString(31, QChar(0xe4));
        // Four bytes and two UTF-16 units each: 15 whole ones.
        QTest::newRow("long name of four-byte signs")
            << "1.0" << QString::fromUtf8("🎮").repeated(20) << QString::fromUtf8("🎮").repeated(15);
        // A name that is empty or holds a control or direction character is sent as "?" rather
        // than as it is.
        QTest::newRow("no name") << "1.0"
                                 << ""
                                 << "?";
        QTest::newRow("a control character in the name") << "1.0"
                                                         << "kit\nchen"
                                                         << "?";
        QTest::newRow("a direction override in the name")
            << "1.0" << QString::fromUtf8("ab\u202ecd") << "?";
        // A version the decoder would refuse makes encode return no bytes at all, which the test
        // below checks as "-".
        QTest::newRow("version too long") << QString(17, u'1') << "kitchen"
                                          << "-";
        QTest::newRow("version with a space") << "1.0 beta"
                                              << "kitchen"
                                              << "-";
        QTest::newRow("no version") << ""
                                    << "kitchen"
                                    << "-";
    }
    void encoderFits()
    {
        QFETCH(QString, version);
        QFETCH(QString, name);
        QFETCH(QString, sent);
        // The protocol and the mode are fixed; only the version and the name vary by row.
        const std::vector<std::uint8_t> bytes = net::lan::encode({version, 2, name, Mode::Party});
        if (sent == "-") {
            QVERIFY(bytes.empty());
            return;
        }
        // Whatever was cut or replaced, the result must still fit a probe's size and decode.
        QVERIFY(bytes.size() <= net::lan::probeSize);
        const auto back = net::lan::decodeAnswer(bytes);
        QVERIFY(back);
        QCOMPARE(back->hostName, sent);
    }

    void refusedAnswers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A valid 23-byte answer: header 7, kind 1, protocol 2, mode 1, version length 1 plus 3,
        // name length 1 plus 7. Each row below alters it in one place. The QVERIFY makes sure the
        // base itself decodes.
        const QByteArray good = answerBytes("1.3", "kitchen");
        QVERIFY(net::lan::decodeAnswer(view(good)));
        QTest::newRow("empty") << QByteArray();
        // Cuts at 8, 10 and 11 bytes end just before the protocol, the mode and the version
        // length.
        QTest::newRow("header only") << good.left(8);
        QTest::newRow("no mode") << good.left(10);
        QTest::newRow("no version length") << good.left(11);
        // XOR with 0x20 flips one bit in each of the first six bytes in turn.
        for (int at = 0; at < 6; ++at)
            QTest::addRow("magic byte %d", at) << with(good, at, char(good[at] ^ 0x20));
        QTest::newRow("format 2") << with(good, 6, 2);
        QTest::newRow("format 0") << with(good, 6, 0);
        QTest::newRow("a probe's kind") << with(good, 7, 1);
        QTest::newRow("kind 3") << with(good, 7, 3);
        QTest::newRow("mode 6") << with(good, 10, 6);
        QTest::newRow("mode 255") << with(good, 10, char(0xff));
        // A version length of 255 points far past the 23-byte datagram.
        QTest::newRow("version longer than the datagram") << with(good, 11, char(0xff));
        // Dropping the last byte leaves the name one byte shorter than its length says.
        QTest::newRow("name longer than the datagram") << good.left(good.size() - 1);
        QTest::newRow("a byte after the name") << good + 'x';
        QTest::newRow("no version") << answerBytes("", "kitchen");
        QTest::newRow("version too long") << answerBytes(QByteArray(17, '1'), "kitchen");
        QTest::newRow("version with a space") << answerBytes("1.0 b", "kitchen");
        QTest::newRow("version with a control character") << answerBytes("1.0\x01", "kitchen");
        QTest::newRow("no name") << answerBytes("1.0", "");
        QTest::newRow("name too long") << answerBytes("1.0", QByteArray(64, 'n'));
        // The literal is split so the escape \xe4 ends there; written as one literal, the hex
        // escape would also take the c that follows.
        QTest::newRow("name not UTF-8") << answerBytes("1.0", "k\xe4"
                                                              "che");
        QTest::newRow("name cut inside a letter") << answerBytes("1.0", "k\xc3");
        QTest::newRow("name with an overlong letter") << answerBytes("1.0", "\xc0\xaf");
        QTest::newRow("name with a UTF-16 half") << answerBytes("1.0", "\xed\xa0\x80");
        // The size is given so the array keeps the NUL and the bytes after it; built from the bare
        // literal, it would stop at the NUL.
        QTest::newRow("name with a NUL") << answerBytes("1.0", QByteArray("ki\0en", 5));
        QTest::newRow("name with a line break") << answerBytes("1.0", "ki\ntchen");
        QTest::newRow("name with a byte order mark") << answerBytes("1.0", "\xef\xbb\xbfkitchen");
        // The literal is split again so the escape \xae does not take the c and d that follow as
        // hex digits.
        QTest::newRow("name with a direction override") << answerBytes("1.0", "ab\xe2\x80\xae"
                                                                              "cd");
        // The largest valid answer is 8+2+1+1+16+1+63 = 92 bytes. Eight trailing bytes push this
        // one past that size and also leave bytes after the name.
        QTest::newRow("longer than a probe")
            << answerBytes(QByteArray(16, '1'), QByteArray(63, 'n')) + QByteArray(8, 'x');
        // A well-formed probe must not be read as an answer.
        QTest::newRow("a probe") << toBytes(net::lan::encodeProbe());
    }
    void refusedAnswers()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!net::lan::decodeAnswer(view(bytes)));
    }

    void refusedProbes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray probe = toBytes(net::lan::encodeProbe());
        // A probe is accepted only at exactly probeSize bytes, so one byte fewer or one more is
        // refused.
        QTest::newRow("short by one") << probe.chopped(1);
        QTest::newRow("long by one") << probe + '\0';
        QTest::newRow("header only") << probe.left(8);
        // The padding must be all zero; byte 50 lies past the eight-byte start, inside it.
        QTest::newRow("padding not zero") << with(probe, 50, 1);
        QTest::newRow("magic") << with(probe, 0, 0);
        QTest::newRow("format 2") << with(probe, 6, 2);
        QTest::newRow("an answer's kind") << with(probe, 7, 2);
        QTest::newRow("an answer") << answerBytes("1.0", "kitchen");
        // What ENet's own first datagram of a connection begins with: peer id 0x0FFF
        // with the time flag, then its time and the connect command.
        QTest::newRow("ENet connect")
            << QByteArray("\x8f\xff\x12\x34\x82\xff", 6) + QByteArray(90, '\0');
        QTest::newRow("a game message") << QByteArray("VB\x02\x00\x01", 5) + QByteArray(91, '\0');
    }
    void refusedProbes()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!net::lan::isProbe(view(bytes)));
    }
};

// Runs the slots with a QCoreApplication and no GUI. The .moc include supplies the meta-object
// code for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestLanProbe)
#include "tst_lan_probe.moc"
