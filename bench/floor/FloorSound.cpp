// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FloorSound.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <cmath>
#include <numbers>

namespace {

// 2880 frames at 48000 Hz.
constexpr int toneFrames = 48000 * 60 / 1000; // 60 ms, as long as a hit's sound

} // namespace

// The period is in frames. For example, everyMs 500 gives 24000 frames.
FloorSound::FloorSound(int everyMs)
    : period_(qint64(rate) * everyMs / 1000)
{
}

FloorSound::~FloorSound()
{
    if (sink_)
        sink_->stop();
}

bool FloorSound::start()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(device, format);
    // 48000 × 4 × 30 / 1000 = 5760 bytes, at 4 bytes per stereo Int16 frame.
    sink_->setBufferSize(rate * 4 * 30 / 1000); // 30 ms: short, as a game's must be
    // The device must be open for reading before the sink starts pulling from readData.
    open(QIODevice::ReadOnly);
    sink_->start(this);
    return sink_->error() == QAudio::NoError;
}

qint64 FloorSound::readData(char* data, qint64 maxSize)
{
    auto* out = reinterpret_cast<qint16*>(data);
    // Four bytes per frame. A remainder smaller than a frame is neither filled nor counted.
    const qint64 frames = maxSize / 4;
    for (qint64 i = 0; i < frames; ++i, ++frame_) {
        const qint64 at = frame_ % period_;
        qint16 v = 0;
        if (at < toneFrames) {
            // A half-sine envelope takes the 660 Hz tone from zero up to peak amplitude 6000 and
            // back to zero over the 2880 frames.
            const double fade = std::sin(std::numbers::pi * double(at) / toneFrames);
            v = qint16(6000 * fade * std::sin(2 * std::numbers::pi * 660 * double(at) / rate));
        }
        // The same sample goes to both channels.
        out[2 * i] = out[2 * i + 1] = v;
    }
    return frames * 4;
}
