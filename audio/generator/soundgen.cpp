// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the sound effects of the game as WAV files, one per sound, into the
// directory given. Runs at build time; no sound comes from anywhere else.
#include "Recipes.h"
#include "Wav.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    for (audio::Sound sound : audio::allSounds) {
        const std::string path = dir + "/" + audio::soundFileName(sound);
        if (!synth::writeWav(path, synth::render(sound))) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
