// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VideoExport.h"

#include "SaveNames.h"
#include "VideoSoundtrack.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtGlobal>
#include <cstdio>

namespace {

QString ffmpegProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

// Frames FFmpeg may have waiting in the pipe before we draw more: enough to
// keep it busy, little enough that Cancel is quick and memory stays small.
constexpr qint64 framesInFlight = 4;
// How long one slice of drawing may hold the event loop.
constexpr int sliceMs = 15;

QSize evenSize(QSize size)
{
    return {size.width() + size.width() % 2, size.height() + size.height() % 2};
}

} // namespace

VideoExport::VideoExport(std::shared_ptr<const Replay> replay, int zoomPercent, bool highContrast,
                         QObject* parent)
    : QObject(parent)
    , replay_(std::move(replay))
    , zoom_(zoomPercent)
    , player_(*replay_)
    , frame_(evenSize(FieldPicture::sizeAt(zoomPercent)), QImage::Format_RGB32)
{
    picture_.setHighContrast(highContrast);
    // The padding of an odd size, if any, stays black.
    frame_.fill(Qt::black);
    const std::int64_t duration = std::max<std::int64_t>(replay_->duration(), 0);
    frames_ = int(std::max<std::int64_t>(1, (duration * framesPerSecond + 999) / 1000));

    feeder_.setSingleShot(true);
    feeder_.setInterval(0);
    connect(&feeder_, &QTimer::timeout, this, &VideoExport::feed);
    connect(&encoder_, &QProcess::bytesWritten, this, [this] {
        if (running_ && next_ < frames_ && !feeder_.isActive() && !pipeFull())
            feeder_.start();
    });
    connect(&encoder_, &QProcess::started, &feeder_, qOverload<>(&QTimer::start));
    connect(&encoder_, &QProcess::readyReadStandardError, this, [this] {
        // The last words are the ones that say what went wrong.
        encoderErrors_ += encoder_.readAllStandardError();
        encoderErrors_ = encoderErrors_.right(4000);
    });
    connect(&encoder_, &QProcess::finished, this, &VideoExport::encoderFinished);
    connect(&encoder_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (running_ && error == QProcess::FailedToStart)
            fail(tr("FFmpeg could not be started: %1").arg(encoder_.errorString()));
    });
}

VideoExport::~VideoExport()
{
    if (!running_)
        return;
    running_ = false;
    encoder_.disconnect(this);
    encoder_.kill();
    encoder_.waitForFinished(3000);
    cleanUp();
}

std::int64_t VideoExport::frameTime(int k)
{
    return (std::int64_t(k) * 1000 + framesPerSecond / 2) / framesPerSecond;
}

QStringList VideoExport::encoderArguments(const QString& wav, const QString& output) const
{
    // Rows of 32-bit pixels as QImage keeps them: blue, green, red, unused in
    // memory on a little-endian machine.
    const QString pixels =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? QStringLiteral("bgr0") : "0rgb";
    return {"-hide_banner", "-nostats", "-loglevel", "error", "-y",
            // The frames, raw, on standard input.
            "-f", "rawvideo", "-pix_fmt", pixels, "-video_size",
            QStringLiteral("%1x%2").arg(frame_.width()).arg(frame_.height()), "-framerate",
            QString::number(framesPerSecond), "-i", "pipe:0",
            // The sound track.
            "-i", wav, "-map", "0:v:0", "-map", "1:a:0",
            // VP9 in its fast mode: flat colours and few moving parts need few
            // bits, and constant quality keeps the small balls crisp.
            "-c:v", "libvpx-vp9", "-pix_fmt", "yuv420p", "-deadline", "realtime", "-cpu-used", "8",
            "-row-mt", "1", "-crf", "30", "-b:v", "0", "-c:a", "libopus", "-b:a", "96k",
            // Paths are absolute, so no name is taken for an option.
            "-f", "webm", output};
}

void VideoExport::start(const QString& path)
{
    if (running_)
        return;
    running_ = true;
    next_ = 0;
    told_.invalidate();
    encoderErrors_.clear();
    target_ = QFileInfo(path).absoluteFilePath();
    // Failures come the way success does: from the event loop, after start().
    const auto failLater = [this](const QString& message) {
        QMetaObject::invokeMethod(
            this, [this, message] { fail(message); }, Qt::QueuedConnection);
    };

    const QString program = ffmpegProgram();
    if (program.isEmpty())
        return failLater(videoExportUnavailable());

    QString error;
    const std::vector<std::int16_t> samples = videosound::soundtrack(*replay_, &error);
    if (!error.isEmpty())
        return failLater(tr("The game's sounds could not be read: %1").arg(error));
    sound_ = std::make_unique<QTemporaryFile>(
        QDir(QDir::tempPath()).filePath(QStringLiteral("vurod-bopple-XXXXXX.wav")));
    if (!sound_->open() || sound_->write(videosound::wavFile(samples)) < 0 || !sound_->flush())
        return failLater(tr("The sound could not be written: %1").arg(sound_->errorString()));
    sound_->close();

    const QFileInfo target(target_);
    video_ = std::make_unique<QTemporaryFile>(
        target.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!video_->open())
        return failLater(
            tr("The video could not be saved in %1: %2")
                .arg(QDir::toNativeSeparators(target.absolutePath()), video_->errorString()));
    video_->close();

    // The frames follow once it runs.
    encoder_.start(program, encoderArguments(sound_->fileName(), video_->fileName()));
}

bool VideoExport::pipeFull() const
{
    return encoder_.bytesToWrite() >= framesInFlight * frame_.sizeInBytes();
}

void VideoExport::feed()
{
    if (!running_ || feeding_ || encoder_.state() != QProcess::Running)
        return;
    feeding_ = true;
    QElapsedTimer slice;
    slice.start();
    const int before = next_;
    while (next_ < frames_ && !pipeFull() && slice.elapsed() < sliceMs) {
        player_.playTo(frameTime(next_));
        picture_.show(player_.match());
        {
            QPainter painter(&frame_);
            picture_.paint(painter, zoom_);
        }
        encoder_.write(reinterpret_cast<const char*>(frame_.constBits()), frame_.sizeInBytes());
        ++next_;
    }
    feeding_ = false;
    if (next_ == frames_)
        encoder_.closeWriteChannel();
    else if (!pipeFull())
        feeder_.start(); // after the events that waited
    // A tenth of a second is often enough to tell: a modal progress dialog
    // handles events on each value it is given.
    if (next_ != before && (next_ == frames_ || !told_.isValid() || told_.elapsed() >= 100)) {
        told_.start();
        emit progress(next_, frames_);
    }
}

void VideoExport::encoderFinished(int exitCode, QProcess::ExitStatus status)
{
    if (!running_)
        return;
    if (status != QProcess::NormalExit || exitCode != 0 || next_ < frames_) {
        const QString words = QString::fromLocal8Bit(encoderErrors_).trimmed();
        return fail(words.isEmpty() ? tr("FFmpeg stopped with an error.")
                                    : tr("FFmpeg stopped with an error: %1").arg(words));
    }
    // Readable as any file the player saves; a replaced video keeps its own.
    const QFileInfo old(target_);
    QFile::setPermissions(video_->fileName(), old.exists()
                                                  ? old.permissions()
                                                  : QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadUser | QFile::WriteUser |
                                                        QFile::ReadGroup | QFile::ReadOther);
    // One step that replaces the old file, if any, with the whole new one.
    if (std::rename(QFile::encodeName(video_->fileName()).constData(),
                    QFile::encodeName(target_).constData()) != 0)
        return fail(
            tr("The video could not be saved as %1.").arg(QDir::toNativeSeparators(target_)));
    video_->setAutoRemove(false);
    finish(true, tr("The video was saved as %1.").arg(QDir::toNativeSeparators(target_)));
}

void VideoExport::cancel()
{
    if (!running_)
        return;
    running_ = false;
    feeder_.stop();
    encoder_.kill();
    encoder_.waitForFinished(3000);
    cleanUp();
    emit finished(false, tr("The export was cancelled."));
}

void VideoExport::fail(const QString& message)
{
    if (!running_)
        return;
    feeder_.stop();
    if (encoder_.state() != QProcess::NotRunning) {
        running_ = false; // what the kill tells is no news
        encoder_.kill();
        encoder_.waitForFinished(3000);
        running_ = true;
    }
    finish(false, message);
}

void VideoExport::finish(bool ok, const QString& message)
{
    running_ = false;
    cleanUp();
    emit finished(ok, message);
}

void VideoExport::cleanUp()
{
    video_.reset(); // removed unless it became the video
    sound_.reset();
}

QString videoExportUnavailable()
{
    if (ffmpegProgram().isEmpty())
        return VideoExport::tr("Exporting a video needs FFmpeg, which is not installed.");
    return {};
}

QString defaultVideoName(const QDateTime& when)
{
    return datedFileName(when, QStringLiteral(".webm"));
}

void exportVideo(QWidget* parent, std::shared_ptr<const Replay> replay, int zoomPercent,
                 bool highContrast)
{
    const QString title = VideoExport::tr("Export Video");
    const auto tell = [parent, title](QMessageBox::Icon icon, const QString& text) {
        auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
    if (const QString why = videoExportUnavailable(); !why.isEmpty())
        return tell(QMessageBox::Warning, why);

    QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString path = QFileDialog::getSaveFileName(
        parent, title, QDir(folder).filePath(defaultVideoName(QDateTime::currentDateTime())),
        VideoExport::tr("WebM video (*.webm)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".webm");

    auto* video = new VideoExport(std::move(replay), zoomPercent, highContrast, parent);
    auto* dialog = new QProgressDialog(VideoExport::tr("Exporting the video..."),
                                       VideoExport::tr("Cancel"), 0, video->frameCount(), parent);
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    dialog->setValue(0);
    QObject::connect(video, &VideoExport::progress, dialog, &QProgressDialog::setValue);
    QObject::connect(dialog, &QProgressDialog::canceled, video, &VideoExport::cancel);
    QObject::connect(video, &VideoExport::finished, dialog,
                     [video, dialog, tell](bool ok, const QString& message) {
                         const bool cancelled = dialog->wasCanceled();
                         dialog->hide();
                         dialog->deleteLater();
                         video->deleteLater();
                         if (!cancelled)
                             tell(ok ? QMessageBox::Information : QMessageBox::Warning, message);
                     });
    video->start(path);
}
