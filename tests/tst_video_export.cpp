// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A replay exported as a video through the real FFmpeg: what players and
// browsers will open, frames as the field drew them, sounds at their moments.
#include "audio/EventSounds.h"
#include "audio/module/Pcm.h"
#include "game/ReplayPlayer.h"
#include "platform/Fonts.h"
#include "replay/FieldPicture.h"
#include "replay/VideoExport.h"
#include "replay/VideoSoundtrack.h"
#include "setup/MainScreen.h"
#include "support/RandomGames.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <ctime>
#include <memory>
#include <optional>

namespace {

// A Party game with both players at their keys, to the clock's end or to an
// Esc at `escAt`.
std::shared_ptr<const Replay> partyGame(std::int64_t escAt = -1)
{
    return std::make_shared<const Replay>(randomgames::atTheKeys(MainScreen::party, 2024, escAt));
}

const std::shared_ptr<const Replay>& wholeParty()
{
    static const auto game = partyGame();
    return game;
}

// Ended with Esc after five seconds: for what does not need a whole game.
const std::shared_ptr<const Replay>& shortParty()
{
    static const auto game = partyGame(5000);
    return game;
}

// A file holding `bytes`.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The sound tracks waiting in the temporary folder.
QStringList soundTracks()
{
    return QDir::temp().entryList({QStringLiteral("vurod-bopple-*.wav")}, QDir::Files);
}

// PATH as a test sets it, until the end of the test.
class PathForTest {
public:
    explicit PathForTest(const QByteArray& path)
        : old_(qgetenv("PATH"))
    {
        qputenv("PATH", path);
    }
    ~PathForTest() { qputenv("PATH", old_); }

private:
    QByteArray old_;
};

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

// Runs an export to its end; the finished() arguments.
std::pair<bool, QString> exported(VideoExport& video, const QString& path)
{
    QSignalSpy done(&video, &VideoExport::finished);
    video.start(path);
    if (!done.wait(180000))
        return {false, QStringLiteral("no answer")};
    return {done.at(0).at(0).toBool(), done.at(0).at(1).toString()};
}

// Peak signal to noise, in dB, of the brightness (BT.601 luma, as video
// measures it) or of the three colour channels.
double psnr(const QImage& a, const QImage& b, bool luma)
{
    const auto y = [](QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); };
    double squares = 0;
    for (int row = 0; row < a.height(); ++row)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, row), q = b.pixel(x, row);
            if (luma)
                squares += (y(p) - y(q)) * (y(p) - y(q));
            else
                for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                    squares += double(d) * d;
        }
    const double mse = squares / ((luma ? 1.0 : 3.0) * a.width() * a.height());
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

// How long a sound plays, in ms.
std::int64_t lengthMs(audio::Sound sound)
{
    QFile file(QString::fromLatin1(audio::soundResource(sound)));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return std::int64_t(audio::decodeWav(file.readAll()).samples.size()) / 48 + 1;
}

// Entries of a folder, hidden ones too.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

bool processGone(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) != 0;
}

} // namespace

class VideoExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform::registerFontSubstitutions();
        QVERIFY2(videoExportUnavailable().isEmpty(), "scripts/deps test installs FFmpeg");
        // The countdown, then 61 s of clock to the result.
        QCOMPARE(wholeParty()->duration(), 64000);
    }

    // The mix, sample by sample: a countdown digit, then the go sound alone
    // although thirteen balls are served with it, each from its moment's
    // very sample.
    void soundtrack()
    {
        const Replay& replay = *shortParty();
        const std::vector<std::int16_t> mix = videosound::soundtrack(replay);
        QCOMPARE(std::int64_t(mix.size()), replay.duration() * 48);
        const auto events = videosound::timedEvents(replay);
        const auto at = [&](GameEventKind kind, int digit = 0) {
            const auto it = std::find_if(events.begin(), events.end(), [&](const auto& e) {
                return e.event.kind == kind && e.event.digit == digit;
            });
            return it == events.end() ? -1 : it->at;
        };
        QCOMPARE(at(GameEventKind::Countdown, 3), 0);
        QCOMPARE(at(GameEventKind::Countdown, 2), 1000);
        QCOMPARE(at(GameEventKind::Go), 3000);
        const auto serves = std::count_if(events.begin(), events.end(), [](const auto& e) {
            return e.at == 3000 && e.event.kind == GameEventKind::Serve;
        });
        QCOMPARE(serves, 13);

        const auto samplesOf = [](audio::Sound sound) {
            QFile file(QString::fromLatin1(audio::soundResource(sound)));
            return file.open(QIODevice::ReadOnly) ? audio::decodeWav(file.readAll()).samples
                                                  : std::vector<std::int16_t>{};
        };
        const auto heardAlone = [&](std::int64_t ms, audio::Sound sound) {
            // Up to the next event.
            const auto next = std::find_if(events.begin(), events.end(),
                                           [&](const auto& e) { return e.at > ms; });
            const std::vector<std::int16_t> own = samplesOf(sound);
            const std::size_t from = std::size_t(ms * 48);
            const std::size_t n = std::min(own.size(), std::size_t((next->at - ms) * 48));
            return n > 0 && mix[from - 1] == 0 &&
                   std::equal(own.begin(), own.begin() + std::ptrdiff_t(n),
                              mix.begin() + std::ptrdiff_t(from));
        };
        QVERIFY(heardAlone(1000, audio::Sound::Tick));
        QVERIFY(heardAlone(3000, audio::Sound::Go));
    }

    void wholeGame_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("highContrast");
        QTest::newRow("100 %") << 100 << false;
        QTest::newRow("150 %, odd size, high contrast") << 150 << true;
    }
    // A whole game: the file's kind, its length, its pictures and its sound.
    void wholeGame()
    {
        QFETCH(int, zoom);
        QFETCH(bool, highContrast);
        const Replay& replay = *wholeParty();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.webm"));
        // An older video of that name gives way.
        QVERIFY(writeFile(path, "old"));

        VideoExport video(wholeParty(), zoom, highContrast);
        const QSize field = FieldPicture::sizeAt(zoom);
        QCOMPARE(video.frameSize(),
                 QSize(field.width() + field.width() % 2, field.height() + field.height() % 2));
        const auto [ok, message] = exported(video, path);
        QVERIFY2(ok, qPrintable(message));
        QVERIFY(message.contains(path));
        QCOMPARE(entries(dir.path()), QStringList{"game.webm"});

        // What a player or a browser sees in it.
        const QJsonObject probe =
            QJsonDocument::fromJson(run("ffprobe", {"-v", "error", "-show_entries",
                                                    "format=format_name,duration:stream=codec_"
                                                    "name,codec_type,width,height,sample_rate",
                                                    "-of", "json", path}))
                .object();
        QVERIFY(probe["format"]["format_name"].toString().split(',').contains("webm"));
        QCOMPARE(run("ffprobe", {"-v", "error", "-show_entries", "format=format_name", "-of",
                                 "default=nw=1:nk=1", path})
                     .trimmed(),
                 QByteArray("matroska,webm"));
        const double seconds = probe["format"]["duration"].toString().toDouble();
        QVERIFY2(std::abs(seconds - replay.duration() / 1000.0) <= 0.1,
                 qPrintable(QString::number(seconds)));
        const QJsonArray streams = probe["streams"].toArray();
        QCOMPARE(streams.size(), 2);
        for (const QJsonValue stream : streams) {
            if (stream["codec_type"] == "video") {
                QCOMPARE(stream["codec_name"].toString(), QStringLiteral("vp9"));
                QCOMPARE(stream["width"].toInt(), video.frameSize().width());
                QCOMPARE(stream["height"].toInt(), video.frameSize().height());
            } else {
                QCOMPARE(stream["codec_type"].toString(), QStringLiteral("audio"));
                QCOMPARE(stream["codec_name"].toString(), QStringLiteral("opus"));
                QCOMPARE(stream["sample_rate"].toString(), QStringLiteral("48000"));
            }
        }

        // Frames as the field draws the match at their moments: the
        // countdown, play, a busy field and the last frame.
        const int last = video.frameCount() - 1;
        const std::vector<int> frames{45, 200, 900, 1500, last};
        QStringList pick;
        for (int k : frames)
            pick << QStringLiteral("eq(n\\,%1)").arg(k);
        const QByteArray decoded =
            run("ffmpeg", {"-v", "error", "-i", path, "-vf", "select=" + pick.join('+'), "-vsync",
                           "0", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
        const QSize size = video.frameSize();
        const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
        QCOMPARE(decoded.size(), frameBytes * qsizetype(frames.size()));
        ReplayPlayer player(replay);
        FieldPicture picture;
        picture.setHighContrast(highContrast);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            player.seek(VideoExport::frameTime(frames[i]));
            picture.show(player.match());
            const QImage drawn = picture.image(zoom);
            const QImage got =
                QImage(reinterpret_cast<const uchar*>(decoded.constData()) +
                           frameBytes * qsizetype(i),
                       size.width(), size.height(), size.width() * 3, QImage::Format_RGB888)
                    .copy(QRect(QPoint(), drawn.size()));
            // The picture itself is near perfect; its colours are shared by
            // 2 x 2 pixels in the video, which costs white text on the dark
            // walls some colour at their edges (a swap of red and blue, or a
            // picture of another moment, costs far more).
            const double luma = psnr(drawn, got, true), colour = psnr(drawn, got, false);
            qInfo("frame %d at %lld ms: PSNR %.1f dB luma, %.1f dB RGB", frames[i],
                  qlonglong(VideoExport::frameTime(frames[i])), luma, colour);
            QVERIFY2(luma >= 35.0 && colour >= 28.0, qPrintable(QString::number(frames[i])));
        }

        // The sounds, each where its event happened.
        const QByteArray pcm = run("ffmpeg", {"-v", "error", "-i", path, "-map", "0:a", "-f",
                                              "s16le", "-ac", "1", "-ar", "48000", "-"});
        const auto* samples = reinterpret_cast<const std::int16_t*>(pcm.constData());
        const std::int64_t count = pcm.size() / 2;
        QVERIFY(std::abs(count - replay.duration() * 48) <= 4800);
        // Loudness of each millisecond.
        std::vector<double> loud(std::size_t(count / 48));
        for (std::size_t ms = 0; ms < loud.size(); ++ms) {
            double sum = 0;
            for (int i = 0; i < 48; ++i)
                sum +=
                    double(samples[ms * 48 + std::size_t(i)]) * samples[ms * 48 + std::size_t(i)];
            loud[ms] = std::sqrt(sum / 48);
        }
        const auto events = videosound::timedEvents(replay);
        int checked = 0, countdown = 0;
        std::int64_t worst = 0;
        for (auto it = events.begin(); it != events.end();) {
            // The events of one moment sound together.
            const std::int64_t at = it->at;
            bool signal = false;
            for (; it != events.end() && it->at == at; ++it)
                signal = signal || it->event.kind == GameEventKind::Countdown ||
                         it->event.kind == GameEventKind::Go;
            // Alone: nothing else within 150 ms after, and every sound
            // before it over by 150 ms before.
            const bool alone = std::none_of(events.begin(), events.end(), [&](const auto& other) {
                const std::int64_t end = other.at + lengthMs(audio::soundOf(other.event));
                return other.at != at && other.at < at + 150 && end > at - 150;
            });
            if (!alone || at < 100 || at + 30 >= std::int64_t(loud.size()))
                continue;
            // The first millisecond near the moment much louder than the
            // quiet before it.
            double before = 0;
            for (std::int64_t ms = at - 100; ms < at - 30; ++ms)
                before = std::max(before, loud[std::size_t(ms)]);
            std::int64_t onset = -1;
            for (std::int64_t ms = at - 30; ms < at + 30 && onset < 0; ++ms)
                if (loud[std::size_t(ms)] > std::max(300.0, 3 * before))
                    onset = ms;
            QVERIFY2(
                onset >= 0 && std::abs(onset - at) <= 20,
                qPrintable(QStringLiteral("events at %1 ms heard at %2 ms").arg(at).arg(onset)));
            worst = std::max(worst, std::abs(onset - at));
            ++checked;
            countdown += signal;
        }
        qInfo("%d lone moments heard on time (%d countdown or go), worst %lld ms off", checked,
              countdown, qlonglong(worst));
        QCOMPARE(countdown, 3); // 3, 2, 1 and go: the first digit is at 0
        QVERIFY(checked >= 10);
    }

    // Cancel halfway: FFmpeg gone, no file, the old video untouched; the
    // event loop ran on all along.
    void cancel()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.webm"));
        QVERIFY(writeFile(path, "old"));
        const QStringList tracks = soundTracks();

        VideoExport video(wholeParty(), 100, false);
        QSignalSpy progress(&video, &VideoExport::progress);
        QSignalSpy done(&video, &VideoExport::finished);
        // Gaps in this thread's own time: a machine busy with other work may
        // leave the process waiting for a core for longer, which no slicing
        // of the export can help.
        const auto threadMs = [] {
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
        };
        qint64 lastTick = threadMs(), longestGap = 0;
        QTimer ticker;
        ticker.setInterval(5);
        connect(&ticker, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, threadMs() - lastTick);
            lastTick = threadMs();
        });
        ticker.start();
        video.start(path);
        QVERIFY(video.isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(
            !progress.isEmpty() && progress.last().at(0).toInt() >= video.frameCount() / 2, 60000);
        QVERIFY(progress.last().at(0).toInt() < video.frameCount());
        QCOMPARE(progress.last().at(1).toInt(), video.frameCount());
        // The timer ticked on while frames were drawn and written.
        QVERIFY2(longestGap <= 200, qPrintable(QString::number(longestGap)));
        const qint64 encoder = video.encoderId();
        QVERIFY(encoder > 0);
        QVERIFY(!processGone(encoder));

        video.cancel();
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QVERIFY(!video.isRunning());
        QVERIFY(processGone(encoder));
        QCOMPARE(entries(dir.path()), QStringList{"game.webm"});
        QCOMPARE(readFile(path), QByteArray("old"));
        QCOMPARE(soundTracks(), tracks);
        // Nothing comes after.
        QTest::qWait(100);
        QCOMPARE(done.count(), 1);
    }

    // Without FFmpeg the game runs on; an export says why it cannot be.
    void withoutFfmpeg()
    {
        PathForTest path("/nonexistent");
        QCOMPARE(videoExportUnavailable(),
                 QStringLiteral("Exporting a video needs FFmpeg, which is not installed."));
        QTemporaryDir dir;
        VideoExport video(shortParty(), 100, false);
        const auto [ok, message] = exported(video, dir.filePath(QStringLiteral("game.webm")));
        QVERIFY(!ok);
        QCOMPARE(message, videoExportUnavailable());
        QCOMPARE(entries(dir.path()), QStringList());
    }

    void failure_data()
    {
        QTest::addColumn<QString>("encoder"); // a stand-in for FFmpeg; empty: the real one
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("no such folder") << QString() << "missing/game.webm"
                                        << "missing";
        QTest::newRow("refuses at once") << "echo 'no VP9 here' >&2; exit 1"
                                         << "game.webm"
                                         << "FFmpeg stopped with an error: no VP9 here";
        QTest::newRow("gives up midway")
            << "head -c 2000000 >/dev/null; echo 'disk full' >&2; exit 1"
            << "game.webm"
            << "FFmpeg stopped with an error: disk full";
        QTest::newRow("dies midway") << "head -c 2000000 >/dev/null; kill -9 $$"
                                     << "game.webm"
                                     << "FFmpeg stopped with an error.";
    }
    // A failed export says why and leaves what was there as it was.
    void failure()
    {
        QFETCH(QString, encoder);
        QFETCH(QString, name);
        QFETCH(QString, said);
        QTemporaryDir dir, bin;
        std::optional<PathForTest> path;
        if (!encoder.isEmpty()) {
            const QString program = bin.filePath(QStringLiteral("ffmpeg"));
            QVERIFY(writeFile(program, "#!/bin/sh\n" + encoder.toUtf8() + "\n"));
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
            path.emplace(bin.path().toUtf8() + ':' + qgetenv("PATH"));
            QVERIFY(writeFile(dir.filePath(name), "old"));
        }
        const QStringList before = entries(dir.path()), tracks = soundTracks();
        VideoExport video(wholeParty(), 100, false);
        const auto [ok, message] = exported(video, dir.filePath(name));
        QVERIFY(!ok);
        QVERIFY2(message.contains(said), qPrintable(message));
        QCOMPARE(entries(dir.path()), before);
        if (!encoder.isEmpty())
            QCOMPARE(readFile(dir.filePath(name)), QByteArray("old"));
        QCOMPARE(soundTracks(), tracks);
    }

    // A name that looks like one of FFmpeg's options is still a file name.
    void nameLikeAnOption()
    {
        QTemporaryDir dir;
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        VideoExport video(shortParty(), 100, false);
        const auto [ok, message] = exported(video, QStringLiteral("-y.webm"));
        QDir::setCurrent(here);
        QVERIFY2(ok, qPrintable(message));
        QCOMPARE(entries(dir.path()), QStringList{"-y.webm"});
        QVERIFY(readFile(dir.filePath(QStringLiteral("-y.webm"))).startsWith("\x1a\x45\xdf\xa3"));
    }

    // From the replay window's button: the file dialog offers a name, the
    // progress dialog runs while the window stays live, a box says where the
    // video went.
    void fromTheWindow()
    {
        QTemporaryDir dir;
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString offered, filter;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!files)
                return;
            answer.stop();
            offered = files->selectedFiles().value(0);
            filter = files->selectedNameFilter();
            // No suffix typed: the video gets its own. Typed into the name box, as a
            // player does: selectFile() lists the other folder in the background, and
            // an accept() before that is done would take the name offered.
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(dir.filePath(QStringLiteral("my game")));
            static_cast<QDialog*>(files)->accept();
        });
        answer.start();
        const QDateTime before = QDateTime::currentDateTime();
        exportVideo(&window, wholeParty(), 100, false);
        QVERIFY(offered == QDir::cleanPath(offered) &&
                (QFileInfo(offered).fileName() == defaultVideoName(before) ||
                 QFileInfo(offered).fileName() == defaultVideoName(before.addSecs(60))));
        QCOMPARE(QFileInfo(offered).fileName().left(13), QStringLiteral("Vurod Bopple "));
        QCOMPARE(filter, QStringLiteral("WebM video (*.webm)"));

        auto* progress = window.findChild<QProgressDialog*>();
        QVERIFY(progress);
        QTRY_VERIFY(progress->isVisible());
        QCOMPARE(progress->windowTitle(), QStringLiteral("Export Video"));
        QCOMPARE(progress->labelText(), QStringLiteral("Exporting the video..."));
        QCOMPARE(progress->maximum(), 64000 * VideoExport::framesPerSecond / 1000);
        auto* video = window.findChild<VideoExport*>();
        QVERIFY(video);
        QSignalSpy done(video, &VideoExport::finished);
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 30000);

        const QString path = dir.filePath(QStringLiteral("my game.webm"));
        QVERIFY(done.wait(120000));
        auto* box = window.findChild<QMessageBox*>();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("The video was saved as %1.").arg(path));
        QTRY_VERIFY(!window.findChild<QProgressDialog*>());
        QCOMPARE(entries(dir.path()), QStringList{"my game.webm"});
        QVERIFY(!window.findChild<VideoExport*>());
        box->accept();
    }
};

QTEST_MAIN(VideoExportTest)
#include "tst_video_export.moc"
