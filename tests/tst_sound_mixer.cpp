// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/Sounds.h"
#include "audio/module/Mixer.h"
#include "audio/module/Pcm.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <algorithm>

using audio::Mixer;

namespace {

// A WAV file's bytes: RIFF header, then the chunks as given.
struct WavBuilder {
    QByteArray chunks;

    // Each chunk is its 4-byte id, then the body's size as 32-bit little-endian, then the body. An
    // odd body gets one zero pad byte that the size does not count, so the next chunk starts on an
    // even offset: "abc" is recorded as 3 but takes 4 bytes. Chunks land in the file in call
    // order, which the data-first case relies on.
    WavBuilder& chunk(const char* id, const QByteArray& body)
    {
        chunks += QByteArray(id, 4);
        chunks += le32(quint32(body.size()));
        chunks += body;
        if (body.size() % 2)
            chunks += '\0';
        return *this;
    }
    // The defaults make 16-bit mono PCM at 48000 a second. Byte rate is rate*channels*bits/8, so
    // 48000*1*16/8 = 96000, and block align is 2. Tag 3 in the float case marks a non-PCM format.
    WavBuilder& format(int tag = 1, int channels = 1, int rate = 48000, int bits = 16)
    {
        QByteArray f = le16(tag) + le16(channels) + le32(quint32(rate)) +
                       le32(quint32(rate * channels * bits / 8)) + le16(channels * bits / 8) +
                       le16(bits);
        return chunk("fmt ", f);
    }
    // Each sample becomes two little-endian bytes, so {1, 2, 3} gives a 6-byte data chunk.
    WavBuilder& data(const std::vector<qint16>& samples)
    {
        QByteArray d;
        for (qint16 s : samples)
            d += le16(quint16(s));
        return chunk("data", d);
    }
    // The RIFF size field counts everything after it: the 4 bytes of "WAVE" plus every chunk with
    // its padding.
    QByteArray bytes() const { return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks; }

    // The int is cut to 16 bits through quint16, so a negative sample keeps its two's-complement
    // bytes: -1 becomes FF FF.
    static QByteArray le16(int v)
    {
        QByteArray b(2, '\0');
        qToLittleEndian(quint16(v), b.data());
        return b;
    }
    static QByteArray le32(quint32 v)
    {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
};

// Wraps the samples in a shared pointer to a const vector, the form addTrack takes.
Mixer::Samples samples(std::vector<std::int16_t> s)
{
    return std::make_shared<const std::vector<std::int16_t>>(std::move(s));
}

std::vector<std::int16_t> mixed(Mixer& mixer, int frames)
{
    // The 12345 prefill exposes any frame that mix leaves unwritten. One sample per frame, since
    // the output is mono.
    std::vector<std::int16_t> out(std::size_t(frames), 12345); // garbage where nothing is written
    mixer.mix(out.data(), frames);
    return out;
}

} // namespace

class TestSoundMixer : public QObject {
    Q_OBJECT

private slots:
    void decodesThePcmItPlays();
    void refusesWhatItCannotPlay_data();
    void refusesWhatItCannotPlay();
    void everyEffectDecodes();

    void playsToTheLastSampleExactly_data();
    void playsToTheLastSampleExactly();
    void playRestartsAndStopSilences();
    void addsVoicesAtTheirGain();
    void gainChangesWhilePlaying();
    void neverReachesFullScale_data();
    void neverReachesFullScale();
};

void TestSoundMixer::decodesThePcmItPlays()
{
    // An odd-sized chunk of no interest first: skipped with its pad byte.
    const QByteArray file =
        WavBuilder().format().chunk("LIST", "abc").data({0, 1, -1, 32767, -32768}).bytes();
    const audio::Pcm pcm = audio::decodeWav(file);
    QVERIFY2(pcm.error.isEmpty(), qPrintable(pcm.error));
    // The extremes 32767 and -32768 check that the sign survives decoding.
    QCOMPARE(pcm.samples, (std::vector<std::int16_t>{0, 1, -1, 32767, -32768}));
}

void TestSoundMixer::refusesWhatItCannotPlay_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    const std::vector<qint16> some{1, 2, 3};
    QByteArray cut = WavBuilder().format().data(some).bytes();
    // Dropping the last two bytes leaves the data chunk claiming 6 bytes with only 4 left.
    cut.chop(2);
    // A 3-byte data chunk, padded to 4, is well-formed RIFF but ends in half a 16-bit sample.
    QByteArray halfSample = WavBuilder().format().chunk("data", "abc").bytes();

    QTest::newRow("empty") << QByteArray() << "not a RIFF WAVE file";
    // A RIFF header whose form type is AVI rather than WAVE.
    QTest::newRow("not wave") << QByteArray("RIFF\4\0\0\0AVI ") << "not a RIFF WAVE file";
    QTest::newRow("float") << WavBuilder().format(3).data(some).bytes() << "not plain PCM";
    QTest::newRow("stereo") << WavBuilder().format(1, 2).data(some).bytes() << "not mono";
    QTest::newRow("44100") << WavBuilder().format(1, 1, 44100).data(some).bytes()
                           << "not 48000 samples a second";
    QTest::newRow("8-bit") << WavBuilder().format(1, 1, 48000, 8).data(some).bytes()
                           << "not 16-bit samples";
    // A 10-byte format chunk, shorter than the 16 bytes that hold tag, channels, rate and bits.
    QTest::newRow("short format") << WavBuilder().chunk("fmt ", "0123456789").data(some).bytes()
                                  << "the format chunk is too short";
    QTest::newRow("cut short") << cut << "a chunk runs past the end of the file";
    QTest::newRow("half a sample") << halfSample << "the samples end in half a sample";
    QTest::newRow("data first") << WavBuilder().data(some).format().bytes()
                                << "the samples come before their format";
    QTest::newRow("no data") << WavBuilder().format().bytes() << "no samples";
    QTest::newRow("no format") << WavBuilder().chunk("LIST", "ab").bytes() << "no format chunk";
}

void TestSoundMixer::refusesWhatItCannotPlay()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const audio::Pcm pcm = audio::decodeWav(file);
    QCOMPARE(pcm.error, error);
    // Every refusal comes with no samples at all, never a partial decode.
    QVERIFY(pcm.samples.empty());
}

// The generator's files and the module's reader agree on the format.
void TestSoundMixer::everyEffectDecodes()
{
    for (audio::Sound sound : audio::allSounds) {
        QFile file(QLatin1String(audio::soundResource(sound)));
        QVERIFY2(file.open(QIODevice::ReadOnly), audio::soundResource(sound));
        const audio::Pcm pcm = audio::decodeWav(file.readAll());
        QVERIFY2(pcm.error.isEmpty(),
                 qPrintable(QLatin1String(audio::soundFileName(sound)) + ": " + pcm.error));
        // At least 100 samples, about 2 ms at 48000, so a file that decodes to almost nothing
        // still fails.
        QVERIFY(pcm.samples.size() > 100);
    }
}

// The player's voice cap counts on isPlaying() turning false once the sound is over,
// whatever the blocks the output asks for.
void TestSoundMixer::playsToTheLastSampleExactly_data()
{
    QTest::addColumn<QList<int>>("blocks");
    QTest::newRow("one block, longer") << QList<int>{16};
    QTest::newRow("one block, exact") << QList<int>{10};
    QTest::newRow("9 then 1") << QList<int>{9, 1};
    QTest::newRow("3 3 3 3") << QList<int>{3, 3, 3, 3};
}

void TestSoundMixer::playsToTheLastSampleExactly()
{
    QFETCH(QList<int>, blocks);
    const std::vector<std::int16_t> sound{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Mixer mixer;
    const int track = mixer.addTrack(samples(sound));
    // A new track is silent until play is called.
    QVERIFY(!mixer.isPlaying(track));
    mixer.play(track);
    std::vector<std::int16_t> heard;
    for (int frames : blocks) {
        // The track should count as playing exactly while samples remain unheard. With blocks {9,
        // 1}, both blocks start playing, and after 10 samples it stops. With {16}, one block
        // carries all 10 samples and then 6 zeros.
        const bool before = heard.size() < sound.size();
        QCOMPARE(mixer.isPlaying(track), before);
        QCOMPARE(mixer.isActive(), before);
        const auto out = mixed(mixer, frames);
        heard.insert(heard.end(), out.begin(), out.end());
    }
    QVERIFY(!mixer.isPlaying(track));
    QVERIFY(!mixer.isActive());
    std::vector<std::int16_t> expected = sound;
    // Frames past the sound's end must be zero, not the 12345 prefill.
    expected.resize(heard.size(), 0); // then silence, not garbage
    QCOMPARE(heard, expected);
}

void TestSoundMixer::playRestartsAndStopSilences()
{
    Mixer mixer;
    const int track = mixer.addTrack(samples({100, 200, 300, 400, 500, 600}));
    mixer.play(track);
    QCOMPARE(mixed(mixer, 3), (std::vector<std::int16_t>{100, 200, 300}));
    mixer.play(track); // again while playing: from the start
    // The restart plays 100, 200 again rather than going on to 400, 500.
    QCOMPARE(mixed(mixer, 2), (std::vector<std::int16_t>{100, 200}));
    mixer.stop(track);
    QVERIFY(!mixer.isPlaying(track));
    // Once stopped, a track adds nothing, and the mixer still writes zeros.
    QCOMPARE(mixed(mixer, 3), (std::vector<std::int16_t>{0, 0, 0}));
    mixer.play(track); // and once stopped, from the start too
    QCOMPARE(mixed(mixer, 2), (std::vector<std::int16_t>{100, 200}));
}

void TestSoundMixer::addsVoicesAtTheirGain()
{
    Mixer mixer;
    const int a = mixer.addTrack(samples({1000, 1000, 1000, 1000}));
    const int b = mixer.addTrack(samples({-400, 400}));
    const int removed = mixer.addTrack(samples({7, 7, 7, 7}));
    mixer.play(removed);
    mixer.removeTrack(removed); // a voice gone while playing is heard no more
    mixer.setGain(a, 0.5f);
    mixer.play(a);
    mixer.play(b);
    // Track a at gain 0.5 gives 500 each frame, and b adds -400 then 400 before ending. That makes
    // 100, 900, 500, 500, with none of the removed track's 7s.
    QCOMPARE(mixed(mixer, 4), (std::vector<std::int16_t>{100, 900, 500, 500}));
    // A freed slot serves a new track, which starts silent.
    const int c = mixer.addTrack(samples({3}));
    QVERIFY(!mixer.isPlaying(c));
}

// A gain set while a track plays is heard from its next sample on: a volume
// change is not held back until the sound's next play.
void TestSoundMixer::gainChangesWhilePlaying()
{
    Mixer mixer;
    const int track = mixer.addTrack(samples({1000, 1000, 1000, 1000, 1000, 1000, 1000}));
    mixer.play(track);
    QCOMPARE(mixed(mixer, 2), (std::vector<std::int16_t>{1000, 1000}));
    mixer.setGain(track, 0.25f);
    // The new gain applies at once: 1000 * 0.25 = 250.
    QCOMPARE(mixed(mixer, 2), (std::vector<std::int16_t>{250, 250}));
    mixer.setGain(track, 0.0f);
    QCOMPARE(mixed(mixer, 1), (std::vector<std::int16_t>{0}));
    QVERIFY(mixer.isPlaying(track)); // silent, yet it runs on to its end
    mixer.setGain(track, 1.0f);
    // Of 7 samples, 2+2+1 were used, so 2 remain and the third frame is silence.
    QCOMPARE(mixed(mixer, 3), (std::vector<std::int16_t>{1000, 1000, 0}));
    QVERIFY(!mixer.isPlaying(track));
}

// Six effects at full volume at their peaks together: the mix is squeezed towards the
// ceiling, keeps its sign and order, and no sample is at full scale.
void TestSoundMixer::neverReachesFullScale_data()
{
    QTest::addColumn<int>("peak");
    QTest::addColumn<int>("voices");
    QTest::newRow("one loud effect, untouched") << 14000 << 1;
    QTest::newRow("two, just over the knee") << 9000 << 2;
    QTest::newRow("six loud effects") << 14000 << 6;
    QTest::newRow("six at full scale") << 32767 << 6;
}

void TestSoundMixer::neverReachesFullScale()
{
    QFETCH(int, peak);
    QFETCH(int, voices);
    Mixer mixer;
    // Every voice plays peak, -peak, peak/2 and -peak/2, so the frames line up and add.
    for (int i = 0; i < voices; ++i)
        mixer.play(mixer.addTrack(samples({std::int16_t(peak), std::int16_t(-peak),
                                           std::int16_t(peak / 2), std::int16_t(-peak / 2)})));
    const auto out = mixed(mixer, 4);
    // The sum is what plain addition would give, e.g. 14000 * 6 = 84000, well beyond 16 bits.
    const int sum = peak * voices;
    // Frames 0 and 1 carry the summed positive and negative peaks. Each must stay within the
    // ceiling. Up to the knee it must equal the plain sum; past it, it must lie strictly between
    // the knee and that sum.
    for (std::size_t i = 0; i < 2; ++i) {
        const int got = std::abs(int(out[i]));
        QVERIFY2(got <= Mixer::ceiling, qPrintable(QString::number(got)));
        if (sum <= Mixer::knee)
            QCOMPARE(got, sum);
        else
            QVERIFY2(got > Mixer::knee && got < sum, qPrintable(QString::number(got)));
    }
    // Limiting is symmetric: the negative peak mirrors the positive one.
    QCOMPARE(out[1], std::int16_t(-out[0]));
    // Frame 2, built from half peaks, stays no louder than frame 0, so squeezing keeps the order
    // of levels.
    QVERIFY(std::abs(int(out[2])) <= std::abs(int(out[0])));
}

QTEST_GUILESS_MAIN(TestSoundMixer)
#include "tst_sound_mixer.moc"
