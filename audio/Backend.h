// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sounds.h"

#include <memory>

// What plays the sounds: Qt Multimedia in a module of its own, loaded only
// when sound is wanted (linked into the game it would load libpulse and some
// forty more libraries into every start); a recorder in tests.
namespace audio {

// One preloaded copy of a sound, playing at most once at a time.
class Voice {
public:
    virtual ~Voice() = default;
    // From the start, also when it is playing already.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // 0 silent to 1 full, as the ear hears it (not the signal's amplitude).
    virtual void setVolume(float loudness) = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // False when there is nothing to play on (no server, no device).
    virtual bool hasOutput() const = 0;
    // A new voice of the sound, loading it now so that a play starts at once.
    virtual std::unique_ptr<Voice> voice(Sound sound) = 0;
};

// The module's one export: a new backend, owned by the caller.
using CreateBackend = Backend* (*)();
inline constexpr char createBackendSymbol[] = "vbCreateSoundBackend";

} // namespace audio
