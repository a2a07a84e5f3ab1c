// The sound module: Qt Multimedia's QSoundEffect behind the game's Backend.
// Built as a module of its own and loaded only when sound is wanted.
#include "audio/Backend.h"

#include <QAudio>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class EffectVoice : public audio::Voice {
public:
    explicit EffectVoice(const QUrl& source) { effect_.setSource(source); }

    void play() override { effect_.play(); }
    void stop() override { effect_.stop(); }
    bool isPlaying() const override { return effect_.isPlaying(); }
    void setVolume(float loudness) override
    {
        // The slider's steps are heard as even steps.
        effect_.setVolume(float(QAudio::convertVolume(loudness, QAudio::LogarithmicVolumeScale,
                                                      QAudio::LinearVolumeScale)));
    }

private:
    QSoundEffect effect_;
};

class QtSoundBackend : public audio::Backend {
public:
    bool hasOutput() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    std::unique_ptr<audio::Voice> voice(audio::Sound sound) override
    {
        return std::make_unique<EffectVoice>(
            QUrl(QStringLiteral("qrc") + QLatin1String(audio::soundResource(sound))));
    }
};

} // namespace

extern "C" Q_DECL_EXPORT audio::Backend* vbCreateSoundBackend()
{
    return new QtSoundBackend;
}
