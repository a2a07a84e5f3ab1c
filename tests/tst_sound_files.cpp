// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/Sounds.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>

using audio::Sound;

Q_DECLARE_METATYPE(audio::Sound)

namespace {

constexpr int rate = 48000;
constexpr int edgeSamples = rate * 2 / 1000; // 2 ms

// Full scale of 16-bit PCM, and a level in dBFS as a sample value.
constexpr double fullScale = 32768;
double level(double dbfs)
{
    return fullScale * std::pow(10.0, dbfs / 20);
}

struct Wav {
    QString error; // empty when the file is a well-formed WAV
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<qint16> samples;
};

quint32 le(const QByteArray& b, qsizetype at, int size)
{
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | static_cast<quint8>(b[at + i]);
    return v;
}

// Walks the RIFF chunks rather than assuming the 44-byte layout, so that a
// file is judged by what any WAV reader would make of it.
Wav parse(const QByteArray& b)
{
    Wav wav;
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") {
        wav.error = QStringLiteral("no RIFF/WAVE header");
        return wav;
    }
    if (le(b, 4, 4) != static_cast<quint32>(b.size() - 8)) {
        wav.error = QStringLiteral("RIFF header says %1 bytes follow, %2 do")
                        .arg(le(b, 4, 4))
                        .arg(b.size() - 8);
        return wav;
    }
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = le(b, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > b.size()) {
            wav.error = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return wav;
        }
        if (id == "fmt " && size >= 16) {
            haveFormat = true;
            wav.format = static_cast<int>(le(b, body, 2));
            wav.channels = static_cast<int>(le(b, body + 2, 2));
            wav.rate = static_cast<int>(le(b, body + 4, 4));
            wav.bits = static_cast<int>(le(b, body + 14, 2));
        } else if (id == "data") {
            if (!haveFormat) {
                wav.error = QStringLiteral("data before fmt");
                return wav;
            }
            for (qsizetype i = body; i + 1 < body + size; i += 2)
                wav.samples.push_back(static_cast<qint16>(le(b, i, 2)));
            return wav;
        }
        at = body + size + (size & 1);
    }
    wav.error = QStringLiteral("no data chunk");
    return wav;
}

Wav load(Sound sound)
{
    QFile file(QString::fromLatin1(audio::soundResource(sound)));
    if (!file.open(QIODevice::ReadOnly)) {
        Wav wav;
        wav.error = QStringLiteral("cannot open %1").arg(file.fileName());
        return wav;
    }
    return parse(file.readAll());
}

int peak(const std::vector<qint16>& s)
{
    int p = 0;
    for (qint16 v : s)
        p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

// Sign changes per second: the pitch of a tone, near enough to rank two.
double crossingRate(const std::vector<qint16>& s)
{
    int crossings = 0;
    int last = 0;
    for (qint16 v : s) {
        if (v == 0)
            continue;
        const int sign = v > 0 ? 1 : -1;
        if (last != 0 && sign != last)
            ++crossings;
        last = sign;
    }
    return crossings * double(rate) / 2 / static_cast<double>(s.size());
}

QString name(Sound sound)
{
    return QString::fromLatin1(audio::soundFileName(sound));
}

} // namespace

// The sound effects, as the program holds them: every one a short, clean,
// quiet enough 16-bit PCM file.
class TestSoundFiles : public QObject {
    Q_OBJECT

    static void everySound()
    {
        QTest::addColumn<Sound>("sound");
        for (Sound sound : audio::allSounds)
            QTest::newRow(audio::soundFileName(sound)) << sound;
    }

private slots:
    void format_data() { everySound(); }
    void format()
    {
        QFETCH(Sound, sound);
        const Wav wav = load(sound);
        QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
        QCOMPARE(wav.format, 1); // PCM
        QCOMPARE(wav.bits, 16);
        QCOMPARE(wav.channels, 1);
        QCOMPARE(wav.rate, rate);
    }

    // Short, so that sounds of a busy game do not pile up; the closing
    // figures of a game may ring a little longer.
    void length_data() { everySound(); }
    void length()
    {
        QFETCH(Sound, sound);
        const Wav wav = load(sound);
        QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
        const bool closing = sound == Sound::End || sound == Sound::Tie;
        const qsizetype limitMs = closing ? 800 : 400;
        const qsizetype ms = static_cast<qsizetype>(wav.samples.size()) * 1000 / rate;
        QVERIFY2(ms < limitMs,
                 qPrintable(QStringLiteral("%1 ms, limit %2 ms").arg(ms).arg(limitMs)));
    }

    // Several voices play at once: each stays at or under -6 dBFS.
    void headroom_data() { everySound(); }
    void headroom()
    {
        QFETCH(Sound, sound);
        const Wav wav = load(sound);
        QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
        const int p = peak(wav.samples);
        QVERIFY2(
            p <= level(-6),
            qPrintable(
                QStringLiteral("peak %1 dBFS").arg(20 * std::log10(p / fullScale), 0, 'f', 1)));
    }

    void audible_data() { everySound(); }
    void audible()
    {
        QFETCH(Sound, sound);
        const Wav wav = load(sound);
        QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
        double sum = 0;
        for (qint16 v : wav.samples)
            sum += double(v) * v;
        const double rms = std::sqrt(sum / std::max<std::size_t>(1, wav.samples.size()));
        QVERIFY2(
            rms > level(-40),
            qPrintable(
                QStringLiteral("RMS %1 dBFS").arg(20 * std::log10(rms / fullScale), 0, 'f', 1)));
    }

    // No click: the sound rises from silence and falls back to it no faster
    // than a straight 2 ms ramp to its peak, at either end.
    void noClick_data() { everySound(); }
    void noClick()
    {
        QFETCH(Sound, sound);
        const Wav wav = load(sound);
        QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
        const auto& s = wav.samples;
        QVERIFY(static_cast<int>(s.size()) > 2 * edgeSamples);
        const double p = peak(s);
        const double slack = level(-60);
        for (int i = 0; i < edgeSamples; ++i) {
            const double bound = p * (i + 1) / edgeSamples + slack;
            const int head = std::abs(static_cast<int>(s[i]));
            const int tail = std::abs(static_cast<int>(s[s.size() - 1 - i]));
            QVERIFY2(head <= bound, qPrintable(QStringLiteral("sample %1 from the start is %2, "
                                                              "at most %3 allowed")
                                                   .arg(i)
                                                   .arg(head)
                                                   .arg(bound, 0, 'f', 0)));
            QVERIFY2(tail <= bound, qPrintable(QStringLiteral("sample %1 from the end is %2, "
                                                              "at most %3 allowed")
                                                   .arg(i)
                                                   .arg(tail)
                                                   .arg(bound, 0, 'f', 0)));
        }
    }

    // Sounds players must tell apart without looking, told apart by pitch.
    void higher_data()
    {
        QTest::addColumn<Sound>("high");
        QTest::addColumn<Sound>("low");
        QTest::addColumn<double>("ratio"); // at least this much higher
        QTest::newRow("points: player 1 above player 2") << Sound::Point1 << Sound::Point2 << 1.5;
        QTest::newRow("paddles: player 1 above player 2")
            << Sound::Paddle1 << Sound::Paddle2 << 1.1;
        QTest::newRow("countdown: go above the ticks") << Sound::Go << Sound::Tick << 1.2;
    }
    void higher()
    {
        QFETCH(Sound, high);
        QFETCH(Sound, low);
        QFETCH(double, ratio);
        const Wav a = load(high);
        const Wav b = load(low);
        QVERIFY2(a.error.isEmpty() && b.error.isEmpty(), qPrintable(a.error + b.error));
        const double fa = crossingRate(a.samples);
        const double fb = crossingRate(b.samples);
        QVERIFY2(fa >= ratio * fb, qPrintable(QStringLiteral("%1 at about %2 Hz, %3 at about %4 Hz")
                                                  .arg(name(high))
                                                  .arg(fa, 0, 'f', 0)
                                                  .arg(name(low))
                                                  .arg(fb, 0, 'f', 0)));
    }

    // Every event has a sound of its own.
    void distinct()
    {
        for (std::size_t i = 0; i < audio::soundCount; ++i) {
            for (std::size_t j = i + 1; j < audio::soundCount; ++j) {
                const Sound a = audio::allSounds[i];
                const Sound b = audio::allSounds[j];
                QVERIFY2(load(a).samples != load(b).samples,
                         qPrintable(name(a) + " and " + name(b) + " are the same sound"));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "tst_sound_files.moc"
