// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent's strength: whole games on the manual clock, offscreen,
// between two drivers, 200 seeds for each preset mode and pairing, the
// stronger driver at the top for odd seeds and at the bottom for even ones.
// Prints one row per mode and pairing against its goal; exits 1 when a row
// misses it.
//   bench_opponent [--games N] [--mode NAME] [--pairing FIRST-SECOND]
#include "opponent/OpponentMatch.h"

#include "platform/Fonts.h"
#include "platform/Runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

namespace {

using bench::PresetMode;
using bench::Side;
using input::Level;

// Two sides and the share of decided games the first must win. The name is the first side's name,
// a hyphen, then the second's. It labels the printed row and is what --pairing is matched against,
// with case ignored.
struct Pairing {
    Side first, second;
    double goal; // the share of decided games the first must win
    QString name() const { return first.name() + '-' + second.name(); }
};

// Counts are from the first side's point of view. Unfinished games are counted apart and are left
// out of games() and of the means.
struct Tally {
    int wins = 0, losses = 0, ties = 0, unfinished = 0;
    long firstPoints = 0, secondPoints = 0;

    int games() const { return wins + losses + ties; }
    // Ties and unfinished games are left out. For example, 140 wins, 50 losses and 10 ties give
    // 140 / 190 ≈ 0.737, which meets a goal of 0.7. With no decided game the share is 0, so the
    // row misses any positive goal.
    double winShare() const
    {
        const int decided = wins + losses;
        return decided ? double(wins) / decided : 0;
    }
};

// Seeds 1 to games each give one game. By seed parity the sides swap ends, so each side plays half
// its games at the top and half at the bottom.
Tally playPairing(bench::OpponentMatch& match, PresetMode mode, const Pairing& pairing, int games)
{
    Tally t;
    for (int seed = 1; seed <= games; ++seed) {
        const bool firstAtTop = seed % 2 == 1;
        const Side& top = firstAtTop ? pairing.first : pairing.second;
        const Side& bottom = firstAtTop ? pairing.second : pairing.first;
        const auto score = match.play(mode, top, bottom, std::uint64_t(seed));
        // An empty score means the game never ended. It adds no points and no result.
        if (!score) {
            ++t.unfinished;
            continue;
        }
        // When the first side played at the top its points are player1's, otherwise player2's.
        const int first = firstAtTop ? score->player1 : score->player2;
        const int second = firstAtTop ? score->player2 : score->player1;
        t.firstPoints += first;
        t.secondPoints += second;
        if (first > second)
            ++t.wins;
        else if (first < second)
            ++t.losses;
        else
            ++t.ties;
    }
    return t;
}

// Takes the first occurrence of the flag. Gives an empty string when the flag is absent or is the
// last argument.
QString argAfter(const QStringList& args, const QString& name)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    // A value that does not parse gives 0, so no game is played and every row's share is 0.
    const int games = argAfter(args, "--games").isEmpty() ? 200 : argAfter(args, "--games").toInt();
    const QString onlyMode = argAfter(args, "--mode");
    const QString onlyPairing = argAfter(args, "--pairing");

    platform::registerFontSubstitutions();
    platform::ManualClock& clock = platform::useTestRuntime();

    const std::vector<Pairing> pairings{
        {{Level::Hard}, {Level::Normal}, 0.7},
        {{Level::Normal}, {Level::Easy}, 0.7},
        {{Level::Easy}, {}, 0.9},
    };
    const PresetMode modes[] = {PresetMode::Classic, PresetMode::Vurod, PresetMode::Party,
                                PresetMode::Bounce};

    QElapsedTimer elapsed;
    elapsed.start();
    bool allMet = true;
    std::printf("%-8s %-12s %5s %5s %5s %7s %7s %7s  %s\n", "mode", "pairing", "wins", "losses",
                "ties", "won %", "mean 1", "mean 2", "goal");
    {
        bench::OpponentMatch match(clock);
        for (PresetMode mode : modes) {
            // compare returns nonzero on a mismatch, so only the named mode is played.
            if (!onlyMode.isEmpty() && bench::nameOf(mode).compare(onlyMode, Qt::CaseInsensitive))
                continue;
            for (const Pairing& pairing : pairings) {
                if (!onlyPairing.isEmpty() &&
                    pairing.name().compare(onlyPairing, Qt::CaseInsensitive))
                    continue;
                const Tally t = playPairing(match, mode, pairing, games);
                // A row meets its goal only when every game ended and the share reaches the goal.
                const bool met = t.unfinished == 0 && t.winShare() >= pairing.goal;
                allMet = allMet && met;
                // The floor of 1 keeps the means finite when no game ended. Otherwise the means
                // are over finished games.
                const double n = std::max(1, t.games());
                std::printf(
                    "%-8s %-12s %5d %5d %5d %7.1f %7.2f %7.2f  %s (at least %.0f %%)%s\n",
                    qPrintable(bench::nameOf(mode)), qPrintable(pairing.name()), t.wins, t.losses,
                    t.ties, 100 * t.winShare(), double(t.firstPoints) / n,
                    double(t.secondPoints) / n, met ? "ok" : "FAIL", 100 * pairing.goal,
                    t.unfinished
                        ? qPrintable(QStringLiteral(", %1 games never ended").arg(t.unfinished))
                        : "");
                // Each row appears as soon as it is done, while the later rows still play.
                std::fflush(stdout);
            }
        }
    }
    std::printf("bench_opponent: %d games per row in %.1f s\n", games,
                double(elapsed.elapsed()) / 1000);
    // Rows skipped by --mode or --pairing do not count, so a filter that matches nothing exits 0.
    return allMet ? 0 : 1;
}
