// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A replay for the real-window tests of the replay window, with the field a
// plain run of its game draws at 30 s and at its end, for the test to
// compare with the screen. Usage: replay_scene OUT_DIR [REPLAY]
// Writes OUT_DIR/expected-30000.png and expected-end.png for the game in
// REPLAY (a file the game saved), or for a game of its own, which it writes
// to OUT_DIR/party.vbreplay.

#include "game/ReplayFile.h"
#include "platform/Fonts.h"
#include "replay/FieldPicture.h"
#include "support/RandomGames.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The game's fonts, as the game finds them.
    platform::registerFontSubstitutions();
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: replay_scene OUT_DIR [REPLAY]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    Replay replay;
    if (argc == 3) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = file.readAll();
        auto read = ReplayFile::read(std::string_view(bytes.data(), std::size_t(bytes.size())));
        if (!std::holds_alternative<Replay>(read)) {
            std::fprintf(stderr, "replay_scene: the replay does not read\n");
            return 1;
        }
        replay = std::get<Replay>(read);
    } else {
        // A Party game that lasts past 30 s (every sixth recorded game is Party).
        for (int game = 2; replay.duration() < 40000; game += 6)
            replay = randomgames::recorded(game);
        QFile file(out.filePath(QStringLiteral("party.vbreplay")));
        const std::string bytes = ReplayFile::write(replay);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            return 1;
    }

    FieldPicture picture;
    for (const auto& [position, name] : {std::pair{std::int64_t(30000), "expected-30000.png"},
                                         {replay.duration(), "expected-end.png"}}) {
        Match match = replay::startOf(replay);
        match.advanceTo(replay.startAt() + position, replay.inputs);
        picture.show(match);
        if (!picture.image(100).save(out.filePath(QString::fromLatin1(name))))
            return 1;
    }
    std::printf("%lld ms\n", static_cast<long long>(replay.duration()));
    return 0;
}
