// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recipes.h"

#include <initializer_list>

namespace synth {

namespace {

using audio::Sound;

// Pitches of the tones (Hz).
constexpr double G4 = 392.00, B4 = 493.88, C5 = 523.25, D5 = 587.33, E5 = 659.26, G5 = 783.99,
                 A5 = 880.00, C6 = 1046.50, D6 = 1174.66;

// Each call starts a fresh Noise, so a sound's noise begins from the same seed whichever sounds
// were rendered before it. The buffer grows to the end of the latest note, and the sum is then
// scaled as a whole.
Samples mix(double peakDb, std::initializer_list<Note> notes)
{
    Samples out;
    Noise noise;
    for (const Note& note : notes)
        add(out, note, noise);
    // Normalizing after the sum makes each note's gain only relative to the others. The sound's
    // loudness comes from peakDb alone: -12 dB puts the peak at 10^(-12/20) ≈ 0.25 of full scale.
    normalize(out, peakDb);
    return out;
}

// A soft wooden "bop", a little lower for player 2: the hits come several
// a second in a busy game, so they are short, quiet and without bright overtones.
Samples paddle(double pitch)
{
    // Two falling sines on the default wave. The body glides from 1.12×pitch down to pitch over
    // 110 ms, and a partial an octave higher at a quarter of the gain is gone after 60 ms. For B4
    // the body runs from about 553 Hz down to 493.88 Hz.
    return mix(-12, {
                        {.lengthMs = 110,
                         .freq = pitch * 1.12,
                         .freqEnd = pitch,
                         .decayMs = 28,
                         .releaseMs = 20},
                        {.lengthMs = 60,
                         .freq = pitch * 2.24,
                         .freqEnd = pitch * 2,
                         .decayMs = 10,
                         .releaseMs = 15,
                         .gain = 0.25},
                    });
}

// Two rising notes; player 1's an octave above player 2's.
Samples point(double low, double high)
{
    // The high note starts at 90 ms while the 150 ms low note is still releasing, so the two
    // overlap and the whole sound lasts 90 + 260 = 350 ms.
    return mix(-9, {
                       {.wave = Wave::Square,
                        .lengthMs = 150,
                        .freq = low,
                        .decayMs = 90,
                        .releaseMs = 40,
                        .gain = 0.8},
                       {.wave = Wave::Square,
                        .startMs = 90,
                        .lengthMs = 260,
                        .freq = high,
                        .decayMs = 110,
                        .releaseMs = 60},
                   });
}

} // namespace

// Maps each Sound to one recipe. The peak levels run from -18 dB for the ball click up to -7 dB
// for End.
Samples render(Sound sound)
{
    switch (sound) {
    // A single sine glides up an octave, from 330 to 660 Hz, with a 10 ms attack in place of the
    // default 4 ms.
    case Sound::Serve: // a soft upward "whoop"
        return mix(-15, {
                            {.lengthMs = 140,
                             .freq = 330,
                             .freqEnd = 660,
                             .attackMs = 10,
                             .decayMs = 80,
                             .releaseMs = 40},
                        });
    // The main tone falls from 620 to 480 Hz in 70 ms. A partial at twice those frequencies adds
    // 0.15 of the gain and fades within 40 ms.
    case Sound::Wall: // the softest hit of all: the busiest sound of play
        return mix(
            -16, {
                     {.lengthMs = 70, .freq = 620, .freqEnd = 480, .decayMs = 14, .releaseMs = 15},
                     {.lengthMs = 40,
                      .freq = 1240,
                      .freqEnd = 960,
                      .decayMs = 6,
                      .releaseMs = 10,
                      .gain = 0.15},
                 });
    case Sound::Paddle1:
        return paddle(B4);
    case Sound::Paddle2:
        return paddle(G4);
    // On the Noise note, freq is not a pitch: it is the cut-off of the low-pass, so 6000 Hz keeps
    // the noise bright.
    case Sound::Ball: // a light, high click
        return mix(
            -18, {
                     {.lengthMs = 30, .freq = 2400, .freqEnd = 1800, .decayMs = 5, .releaseMs = 8},
                     {.wave = Wave::Noise,
                      .lengthMs = 20,
                      .freq = 6000,
                      .decayMs = 3,
                      .releaseMs = 8,
                      .gain = 0.3},
                 });
    case Sound::Point1:
        return point(G5, C6);
    case Sound::Point2:
        return point(G4, C5);
    // One A5 sine of 880 Hz. The release starts 30 ms before the note's 120 ms end.
    case Sound::Tick: // a plain short beep
        return mix(-10, {
                            {.lengthMs = 120, .freq = A5, .decayMs = 40, .releaseMs = 30},
                        });
    // softSquare keeps only harmonics below 8 kHz. At D6 (1174.66 Hz) the 3rd and 5th (5873 Hz)
    // are kept and the 7th (about 8223 Hz) is dropped.
    case Sound::Go: // higher and brighter than the ticks
        return mix(-8, {
                           {.wave = Wave::Square,
                            .lengthMs = 300,
                            .freq = D6,
                            .decayMs = 150,
                            .releaseMs = 60},
                       });
    // Four square notes C5, E5, G5 and C6 start 90 ms apart. The last starts at 270 ms and lasts
    // 450 ms, so the sound is 720 ms long.
    case Sound::End: // a rising major arpeggio, the last note ringing
        return mix(-7, {
                           {.wave = Wave::Square,
                            .lengthMs = 200,
                            .freq = C5,
                            .decayMs = 80,
                            .releaseMs = 50,
                            .gain = 0.7},
                           {.wave = Wave::Square,
                            .startMs = 90,
                            .lengthMs = 200,
                            .freq = E5,
                            .decayMs = 80,
                            .releaseMs = 50,
                            .gain = 0.7},
                           {.wave = Wave::Square,
                            .startMs = 180,
                            .lengthMs = 200,
                            .freq = G5,
                            .decayMs = 80,
                            .releaseMs = 50,
                            .gain = 0.7},
                           {.wave = Wave::Square,
                            .startMs = 270,
                            .lengthMs = 450,
                            .freq = C6,
                            .decayMs = 180,
                            .releaseMs = 120},
                       });
    // D5 and A5 sound together, the A quieter at 0.6. The second pair starts at 180 ms, while the
    // first 200 ms pair is still releasing, so the sound lasts 560 ms.
    case Sound::Tie: // an open fifth twice: neither major nor minor
        return mix(
            -9, {
                    {.lengthMs = 200, .freq = D5, .decayMs = 90, .releaseMs = 50},
                    {.lengthMs = 200, .freq = A5, .decayMs = 90, .releaseMs = 50, .gain = 0.6},
                    {.startMs = 180, .lengthMs = 380, .freq = D5, .decayMs = 150, .releaseMs = 100},
                    {.startMs = 180,
                     .lengthMs = 380,
                     .freq = A5,
                     .decayMs = 150,
                     .releaseMs = 100,
                     .gain = 0.6},
                });
    }
    // Reached only for a value outside the listed enumerators; it gives an empty buffer.
    return {};
}

} // namespace synth
