// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundPlayer.h"
#include "EventSounds.h"
#include "screens/GameListeners.h"

#include <QMetaObject>
#include <algorithm>

namespace audio {

namespace {

// What the players must not miss, in the order they are started; a signal
// may take a busy sound's voice when all voices are playing.
constexpr Sound signalSounds[] = {Sound::End,    Sound::Tie, Sound::Point1,
                                  Sound::Point2, Sound::Go,  Sound::Tick};
// The hits of play, many a second in Party: dropped when all voices play.
constexpr Sound busySounds[] = {Sound::Paddle1, Sound::Paddle2, Sound::Wall, Sound::Ball,
                                Sound::Serve};

bool isBusy(Sound sound)
{
    return std::find(std::begin(busySounds), std::end(busySounds), sound) != std::end(busySounds);
}

} // namespace

int SoundPlayer::voiceCount(Sound sound)
{
    switch (sound) {
    case Sound::Wall:
    case Sound::Paddle1:
    case Sound::Paddle2:
    case Sound::Ball:
        return 3;
    default:
        return 1;
    }
}

SoundPlayer::SoundPlayer(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend))
{
    for (Sound sound : allSounds)
        for (int i = 0; i < voiceCount(sound); ++i)
            if (auto voice = backend_->voice(sound))
                voices_.push_back({sound, std::move(voice)});
    setVolume(volume_);
    GameEvents::addListener(this);
}

SoundPlayer::~SoundPlayer()
{
    GameEvents::removeListener(this);
    // The voices go before the backend that made them.
    voices_.clear();
}

void SoundPlayer::gameEvent(const GameEvent& event)
{
    ask(soundOf(event));
}

void SoundPlayer::ask(Sound sound)
{
    if (muted_ || volume_ == 0)
        return;
    asked_.set(indexOf(sound));
    if (playQueued_)
        return;
    // After the handler that tells the events returns: the whole tick is heard.
    playQueued_ = true;
    QMetaObject::invokeMethod(
        &queue_, [this] { playAsked(); }, Qt::QueuedConnection);
}

void SoundPlayer::playAsked()
{
    playQueued_ = false;
    const SoundSet asked = heardOf(asked_);
    asked_.reset();
    if (muted_ || volume_ == 0)
        return;
    for (Sound sound : signalSounds)
        if (asked.test(indexOf(sound)))
            play(sound);
    for (Sound sound : busySounds)
        if (asked.test(indexOf(sound)))
            play(sound);
}

void SoundPlayer::play(Sound sound)
{
    SoundVoice* voice = voiceFor(sound);
    if (!voice)
        return;
    if (!voice->voice->isPlaying() && playingCount() >= maxPlaying) {
        if (isBusy(sound))
            return;
        if (SoundVoice* taken = oldestBusyPlaying())
            taken->voice->stop();
    }
    voice->startedAt = ++plays_;
    voice->voice->play();
}

// A voice of the sound that is free, else the one of them that started first.
SoundPlayer::SoundVoice* SoundPlayer::voiceFor(Sound sound)
{
    SoundVoice* best = nullptr;
    for (SoundVoice& v : voices_) {
        if (v.sound != sound)
            continue;
        if (!v.voice->isPlaying())
            return &v;
        if (!best || v.startedAt < best->startedAt)
            best = &v;
    }
    return best;
}

SoundPlayer::SoundVoice* SoundPlayer::oldestBusyPlaying()
{
    SoundVoice* oldest = nullptr;
    for (SoundVoice& v : voices_)
        if (v.voice->isPlaying() && isBusy(v.sound) && (!oldest || v.startedAt < oldest->startedAt))
            oldest = &v;
    return oldest;
}

int SoundPlayer::playingCount() const
{
    return int(std::count_if(voices_.begin(), voices_.end(),
                             [](const SoundVoice& v) { return v.voice->isPlaying(); }));
}

void SoundPlayer::setVolume(int percent)
{
    volume_ = std::clamp(percent, 0, 100);
    for (SoundVoice& v : voices_)
        v.voice->setVolume(float(volume_) / 100.0f);
}

void SoundPlayer::setMuted(bool muted)
{
    muted_ = muted;
    if (!muted)
        return;
    asked_.reset();
    for (SoundVoice& v : voices_)
        if (v.voice->isPlaying())
            v.voice->stop();
}

} // namespace audio
