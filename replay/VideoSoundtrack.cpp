// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VideoSoundtrack.h"

#include "audio/EventSounds.h"
#include "audio/module/Mixer.h"
#include "audio/module/Pcm.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <memory>

namespace videosound {

namespace {

// Whole samples per game millisecond, so the event at ms t starts at sample t times this; at a
// rate of 48000 that is 48, and ms 250 starts at sample 12000.
constexpr std::int64_t samplesPerMs = audio::mixRate / 1000;

} // namespace

// Replays the match from its saved state, one millisecond at a time, and collects the events each
// step reports; times are counted from startAt(), so a step at 1250 with startAt() 1000 is stamped
// 250.
std::vector<TimedEvent> timedEvents(const Replay& replay)
{
    std::vector<TimedEvent> timed;
    Match::Events events;
    Match match = replay.before;
    // Events raised by starting the match are stamped at time 0.
    match.start(replay.setup, &events);
    const auto stamp = [&](std::int64_t at) {
        for (const GameEvent& event : events)
            timed.push_back({at, event});
        events.clear();
    };
    stamp(0);
    // A millisecond at a time: each event lands on the moment of its step.
    std::size_t next = 0;
    // When endAt is not past startAt(), the loop never runs and only the start events are
    // returned.
    for (std::int64_t at = replay.startAt() + 1; at <= replay.result.endAt; ++at) {
        replay::playTo(match, replay.inputs, next, at, &events);
        stamp(at - replay.startAt());
    }
    return timed;
}

std::vector<std::int16_t> soundtrack(const Replay& replay, QString* error)
{
    // Each sound is decoded once and shared, so every track that plays it reads the same samples.
    std::array<audio::Mixer::Samples, audio::soundCount> sounds;
    for (audio::Sound sound : audio::allSounds) {
        QFile file(QString::fromLatin1(audio::soundResource(sound)));
        audio::Pcm pcm = file.open(QIODevice::ReadOnly) ? audio::decodeWav(file.readAll())
                                                        : audio::Pcm{{}, file.errorString()};
        // One unreadable or undecodable sound gives up the whole mix: an empty vector, with the
        // file and reason in `error`.
        if (!pcm.error.isEmpty()) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(file.fileName(), pcm.error);
            return {};
        }
        sounds[audio::indexOf(sound)] =
            std::make_shared<const std::vector<std::int16_t>>(std::move(pcm.samples));
    }

    // A negative duration counts as 0, which gives an empty mix.
    const std::int64_t length = std::max<std::int64_t>(replay.duration(), 0) * samplesPerMs;
    std::vector<std::int16_t> mix(std::size_t(length), 0);
    // A track for every sound that plays, so that overlapping hits ring out
    // together; the mixer squeezes a loud crowd below full scale.
    audio::Mixer mixer;
    std::vector<int> tracks;
    std::int64_t mixed = 0;
    // Renders the mixer from `mixed` up to `end`, clamped to the track's length, then drops tracks
    // that have played out so the list stays short.
    const auto mixTo = [&](std::int64_t end) {
        end = std::min(end, length);
        if (end <= mixed)
            return;
        mixer.mix(mix.data() + mixed, int(end - mixed));
        mixed = end;
        std::erase_if(tracks, [&](int track) {
            if (mixer.isPlaying(track))
                return false;
            mixer.removeTrack(track);
            return true;
        });
    };

    const std::vector<TimedEvent> events = timedEvents(replay);
    for (auto it = events.begin(); it != events.end();) {
        // The events of one moment are heard together, each sound once.
        audio::SoundSet asked;
        const std::int64_t at = it->at;
        // Events come in time order, so this gathers every event of the moment `at`.
        for (; it != events.end() && it->at == at; ++it)
            asked.set(audio::indexOf(audio::soundOf(it->event)));
        // Mixing up to this moment before adding tracks makes each new sound start at exactly that
        // sample.
        mixTo(at * samplesPerMs);
        const audio::SoundSet heard = audio::heardOf(asked);
        for (audio::Sound sound : audio::allSounds) {
            if (!heard.test(audio::indexOf(sound)))
                continue;
            const int track = mixer.addTrack(sounds[audio::indexOf(sound)]);
            mixer.play(track);
            tracks.push_back(track);
        }
    }
    // Lets the last sounds ring out to the end of the game.
    mixTo(length);
    return mix;
}

QByteArray wavFile(const std::vector<std::int16_t>& samples)
{
    // Two bytes per 16-bit sample: 480000 samples make 960000 bytes.
    const auto dataBytes = quint32(samples.size() * 2);
    QByteArray file;
    file.reserve(qsizetype(44 + dataBytes));
    const auto u32 = [&](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        file.append(reinterpret_cast<const char*>(&le), 4);
    };
    const auto u16 = [&](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        file.append(reinterpret_cast<const char*>(&le), 2);
    };
    file.append("RIFF", 4);
    // The RIFF size leaves out the 8 bytes of "RIFF" and this field: 44 header bytes minus 8 is
    // 36.
    u32(36 + dataBytes);
    file.append("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(audio::mixRate);
    // Byte rate and then block alignment of one 2-byte mono sample.
    u32(audio::mixRate * 2);
    u16(2);
    u16(16);
    file.append("data", 4);
    u32(dataBytes);
    const qsizetype header = file.size();
    file.resize(header + qsizetype(dataBytes));
    // Writes the samples little-endian straight after the 44-byte header.
    qToLittleEndian<std::int16_t>(samples.data(), qsizetype(samples.size()), file.data() + header);
    return file;
}

} // namespace videosound
