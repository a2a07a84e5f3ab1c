// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldPicture.h"

#include "game/Replay.h"
#include "game/ReplayPlayer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class QTemporaryFile;
class QWidget;

// A replay written as a WebM video (VP9 picture, Opus sound) by FFmpeg: each
// frame drawn off screen as the playfield draws it and fed to FFmpeg's input
// a few at a time from the event loop, so the windows stay live; the game's
// sounds mixed in at their moments. The video goes to a file of its own
// beside the target and takes the target's name only once complete.
class VideoExport : public QObject {
    Q_OBJECT

public:
    // Smooth enough for balls that move every 50 ms, and half the encoding
    // work of 60.
    static constexpr int framesPerSecond = 30;

    VideoExport(std::shared_ptr<const Replay> replay, int zoomPercent, bool highContrast,
                QObject* parent = nullptr);
    // Stops a running export as Cancel does, without a word.
    ~VideoExport() override;

    // Starts writing `path`; finished() tells how it went.
    void start(const QString& path);
    // Stops FFmpeg and leaves no file; finished(false, ...) follows.
    void cancel();
    bool isRunning() const { return running_; }

    int frameCount() const { return frames_; }
    // The frame size, even in both directions as the video needs.
    QSize frameSize() const { return frame_.size(); }
    // FFmpeg's process while it runs; 0 otherwise.
    qint64 encoderId() const { return encoder_.processId(); }
    // The game time frame `k` shows, in ms.
    static std::int64_t frameTime(int k);
    // FFmpeg's arguments for writing `output` with the sound from `wav`.
    QStringList encoderArguments(const QString& wav, const QString& output) const;

signals:
    void progress(int framesDone, int frames);
    void finished(bool ok, const QString& message);

private:
    void feed();
    void encoderFinished(int exitCode, QProcess::ExitStatus status);
    void fail(const QString& message);
    void finish(bool ok, const QString& message);
    void cleanUp();
    bool pipeFull() const;

    std::shared_ptr<const Replay> replay_;
    int zoom_;
    ReplayPlayer player_;
    FieldPicture picture_;
    QImage frame_;
    int frames_ = 0;
    int next_ = 0;
    bool running_ = false;
    bool feeding_ = false;
    QString target_;
    std::unique_ptr<QTemporaryFile> video_, sound_;
    QProcess encoder_;
    QByteArray encoderErrors_;
    QTimer feeder_;
    QElapsedTimer told_; // since progress was last told
};

// Why a video cannot be made on this machine, in words; empty when it can.
QString videoExportUnavailable();

// The file name offered for a video made at `when`.
QString defaultVideoName(const QDateTime& when);

// Asks where to save the video of `replay` and makes it with a progress
// dialog, then tells where it went or why it failed. Returns at once: the
// export runs on in the event loop.
void exportVideo(QWidget* parent, std::shared_ptr<const Replay> replay, int zoomPercent,
                 bool highContrast);
