// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module: the game's voices mixed by us into one Qt Multimedia
// output, opened once and kept. Built as a module of its own and loaded only
// when sound is wanted.
#include "Mixer.h"
#include "Pcm.h"
#include "audio/Backend.h"

#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <array>

namespace {

using audio::Mixer;

// Samples queued in the sound server: what a play waits behind.
constexpr int bufferMs = 20;
// With nothing playing this long, feeding stops and the output rests: long
// enough to write out the silence after a sound, short enough that the
// wake-ups stop between the countdown's ticks.
constexpr int restAfterMs = 200;

// One output stream fed by a timer of ours (push mode). Qt 6.4's PulseAudio
// sink reads a pulling device only on its own 20 ms tick, so a play would
// wait up to a tick more and the buffer would need two ticks; pushing, a play
// is written as soon as the tick that asked for it is over. Everything runs
// on the thread that made the backend (the GUI thread, where the sink also
// does its own work), so the mixer needs no lock.
class Output : public QObject {
public:
    explicit Output(const QAudioDevice& device)
    {
        QAudioFormat format;
        format.setSampleRate(audio::mixRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = new QAudioSink(device, format, this);
        sink_->setBufferSize(format.bytesForDuration(bufferMs * 1000));
        stream_ = sink_->start();
        if (!stream_ || sink_->error() != QAudio::NoError) {
            stream_ = nullptr;
            return;
        }
        feeder_.setTimerType(Qt::PreciseTimer);
        // Three writes per buffer keep it full between two ticks.
        const int queuedMs = int(format.durationForBytes(sink_->bufferSize()) / 1000);
        feeder_.setInterval(std::clamp(queuedMs / 3, 2, 10));
        connect(&feeder_, &QTimer::timeout, this, &Output::feed);
    }

    bool isOpen() const { return stream_ != nullptr; }
    Mixer& mixer() { return mixer_; }

    // A voice started: written once the plays of this pass of the event loop
    // are all in, so that sounds asked for together start together.
    void wake()
    {
        if (!stream_ || wakeQueued_)
            return;
        wakeQueued_ = true;
        QMetaObject::invokeMethod(this, &Output::woken, Qt::QueuedConnection);
    }

private:
    void woken()
    {
        wakeQueued_ = false;
        if (sink_->state() == QAudio::SuspendedState)
            sink_->resume();
        feed();
        if (!feeder_.isActive())
            feeder_.start();
    }

    void feed()
    {
        if (mixer_.isActive())
            sounding_.start();
        else if (!sounding_.isValid() || sounding_.hasExpired(restAfterMs)) {
            // What was written has long played out: the stream may run dry.
            feeder_.stop();
            sink_->suspend();
            return;
        }
        const int frames = int(sink_->bytesFree() / qsizetype(sizeof(std::int16_t)));
        if (frames <= 0)
            return;
        block_.resize(std::size_t(frames));
        mixer_.mix(block_.data(), frames);
        stream_->write(reinterpret_cast<const char*>(block_.data()),
                       qint64(frames) * qint64(sizeof(std::int16_t)));
    }

    Mixer mixer_;
    QAudioSink* sink_ = nullptr;
    QIODevice* stream_ = nullptr; // the sink's; null when it did not open
    QTimer feeder_;
    QElapsedTimer sounding_; // since a voice last played
    std::vector<std::int16_t> block_;
    bool wakeQueued_ = false;
};

class MixerVoice : public audio::Voice {
public:
    MixerVoice(Output& output, Mixer::Samples samples)
        : output_(output)
        , track_(output.mixer().addTrack(std::move(samples)))
    {
    }
    ~MixerVoice() override { output_.mixer().removeTrack(track_); }

    void play() override
    {
        output_.mixer().play(track_);
        output_.wake();
    }
    void stop() override { output_.mixer().stop(track_); }
    bool isPlaying() const override { return output_.mixer().isPlaying(track_); }
    void setVolume(float loudness) override
    {
        // The slider's steps are heard as even steps.
        output_.mixer().setGain(
            track_, float(QAudio::convertVolume(loudness, QAudio::LogarithmicVolumeScale,
                                                QAudio::LinearVolumeScale)));
    }

private:
    Output& output_;
    int track_;
};

class QtSoundBackend : public audio::Backend {
public:
    QtSoundBackend()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isNull())
            output_ = std::make_unique<Output>(device);
    }

    bool hasOutput() const override { return output_ && output_->isOpen(); }

    std::unique_ptr<audio::Voice> voice(audio::Sound sound) override
    {
        if (!hasOutput())
            return nullptr;
        Mixer::Samples& samples = samples_[std::size_t(sound)];
        if (!samples) {
            QFile file(QLatin1String(audio::soundResource(sound)));
            const audio::Pcm pcm = file.open(QIODevice::ReadOnly)
                                       ? audio::decodeWav(file.readAll())
                                       : audio::Pcm{{}, file.errorString()};
            if (!pcm.error.isEmpty()) {
                qWarning("Sound %s is not played: %s", audio::soundFileName(sound),
                         qPrintable(pcm.error));
                return nullptr;
            }
            samples = std::make_shared<const std::vector<std::int16_t>>(pcm.samples);
        }
        return std::make_unique<MixerVoice>(*output_, samples);
    }

private:
    std::unique_ptr<Output> output_;
    std::array<Mixer::Samples, audio::soundCount> samples_;
};

} // namespace

extern "C" Q_DECL_EXPORT audio::Backend* vbCreateSoundBackend()
{
    return new QtSoundBackend;
}
