// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Backend.h"

#include "game/GameEvents.h"

#include <QObject>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

namespace audio {

// Hears the game's events and plays their sounds. The sounds asked for while
// the rules handle one tick start together once control is back in the event
// loop, each at most once: thirteen balls turned by a wall in one tick make
// one wall sound. Busy sounds have a few voices each, so that a hit does not
// cut the one before it short, and a cap on the voices playing at once keeps
// a full Party clear.
class SoundPlayer : public GameListener {
public:
    // Voices playing at once, at most.
    static constexpr int maxPlaying = 6;

    // Makes and loads every voice at once; listens from then on.
    explicit SoundPlayer(std::unique_ptr<Backend> backend);
    ~SoundPlayer() override;

    void gameEvent(const GameEvent& event) override;

    // 0..100: the Options slider's value.
    void setVolume(int percent);
    int volume() const { return volume_; }

    // Muted, nothing plays and what was playing stops.
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }

    // The voices each sound has.
    static int voiceCount(Sound sound);

private:
    struct SoundVoice {
        Sound sound;
        std::unique_ptr<Voice> voice;
        std::uint64_t startedAt = 0; // the play's number: which voice started first
    };

    void ask(Sound sound);
    void playAsked();
    void play(Sound sound);
    SoundVoice* voiceFor(Sound sound);
    SoundVoice* oldestBusyPlaying();
    int playingCount() const;

    std::unique_ptr<Backend> backend_;
    std::vector<SoundVoice> voices_;
    std::bitset<soundCount> asked_;
    QObject queue_; // the queued call that plays what a tick asked for
    bool playQueued_ = false;
    std::uint64_t plays_ = 0;
    int volume_ = 100;
    bool muted_ = false;
};

} // namespace audio
