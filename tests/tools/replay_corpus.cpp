// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the replay file fuzzer's seeds into the folder given: a recorded
// game of each mode, a game started over one in its countdown, and files cut
// short or edited so that each refusal is met.
#include "game/ReplayFile.h"
#include "support/RandomGames.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool put(const std::string& folder, const std::string& name, const std::string& bytes)
{
    std::ofstream file(folder + "/" + name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay_corpus FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const char* modes[] = {"classic", "vurod", "party", "bounce", "custom", "custom-short"};
    bool ok = true;
    for (int game = 0; game < 6; ++game)
        ok &= put(folder, std::string("game-") + modes[game] + ".vbreplay",
                  ReplayFile::write(randomgames::recorded(game + 12)));
    // Started where the game before left its match.
    ok &= put(folder, "game-after-another.vbreplay", ReplayFile::write(randomgames::recorded(7)));

    const Replay sample = randomgames::recorded(8);
    const std::string bytes = ReplayFile::write(sample);
    ok &= put(folder, "cut-in-match.vbreplay", bytes.substr(0, 200));
    ok &= put(folder, "cut-in-inputs.vbreplay", bytes.substr(0, bytes.size() / 2));
    std::string other = bytes;
    other[8] = 2;
    ok &= put(folder, "other-version.vbreplay", other);
    Replay changed = sample;
    changed.before.random.seed(99);
    ok &= put(folder, "does-not-play-out.vbreplay", ReplayFile::write(changed));
    changed = sample;
    changed.before.record.LastBall = 13;
    ok &= put(folder, "damaged.vbreplay", ReplayFile::write(changed));
    return ok ? 0 : 1;
}
