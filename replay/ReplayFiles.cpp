// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace replay {

namespace {
struct ReplayFiles {
    Q_DECLARE_TR_FUNCTIONS(ReplayFiles)
};

QString cannotOpen(const QFile& file)
{
    return ReplayFiles::tr("The replay could not be opened: %1").arg(file.errorString());
}

// Why `replay`, written as `bytes`, is not saved to `path`: a game longer or
// busier than a file takes, or one that would not open again.
std::optional<QString> unsavable(const QString& path, const Replay& replay,
                                 const std::string& bytes)
{
    static_assert(ReplayFile::maxDuration == 24 * 3600 * 1000, "the words below say 24 hours");
    const QString name = QDir::toNativeSeparators(path);
    // Time runs on through a pause in the match, its timers' moments and its
    // hash, so a pause stays in the game as played; a game that long is not
    // kept rather than kept as a file that never opens.
    if (replay.duration() > ReplayFile::maxDuration)
        return ReplayFiles::tr("%1 was not saved: the game lasted longer than a replay file can "
                               "hold (24 hours, pauses included).")
            .arg(name);
    if (bytes.size() > ReplayFile::maxSize)
        return ReplayFiles::tr("%1 was not saved: the game has more inputs than a replay file "
                               "can hold.")
            .arg(name);
    // Read back as Open reads it: whatever is written opens.
    if (!std::holds_alternative<Replay>(ReplayFile::read(bytes)))
        return ReplayFiles::tr("%1 was not saved: the game does not play out as it was "
                               "recorded.")
            .arg(name);
    return std::nullopt;
}
} // namespace

QString problemText(ReplayFile::Problem problem)
{
    using Problem = ReplayFile::Problem;
    switch (problem) {
    case Problem::NotAReplay:
        return ReplayFiles::tr("This file is not a Vurod Bopple replay.");
    case Problem::OtherVersion:
        return ReplayFiles::tr("This replay was made by another version of Vurod Bopple.");
    case Problem::Truncated:
        return ReplayFiles::tr("This replay is incomplete: the file ends too soon.");
    case Problem::TooLarge:
        return ReplayFiles::tr("This file is too large to be a replay.");
    case Problem::Damaged:
        break;
    case Problem::DoesNotPlayOut:
        return ReplayFiles::tr("This replay does not play out as it was recorded: it was "
                               "changed, or made by other rules.");
    }
    return ReplayFiles::tr("This replay is damaged.");
}

std::variant<Replay, QString> openReplay(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(file);
    // The size first: a huge file is refused without reading it. A device
    // that tells no size is read no further than a replay can reach.
    if (file.size() > qint64(ReplayFile::maxSize))
        return problemText(ReplayFile::Problem::TooLarge);
    const QByteArray bytes = file.read(qint64(ReplayFile::maxSize) + 1);
    if (file.error() != QFileDevice::NoError)
        return cannotOpen(file);
    auto read = ReplayFile::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (auto* problem = std::get_if<ReplayFile::Problem>(&read))
        return problemText(*problem);
    return std::get<Replay>(std::move(read));
}

std::optional<QString> saveReplay(const QString& path, const Replay& replay)
{
    const std::string bytes = ReplayFile::write(replay);
    if (auto refusal = unsavable(path, replay, bytes))
        return refusal;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.commit())
        return std::nullopt;
    const QString reason = file.errorString();
    file.cancelWriting();
    return ReplayFiles::tr("The replay could not be saved: %1").arg(reason);
}

QString fileFilter()
{
    return ReplayFiles::tr("Vurod Bopple replays (*%1)").arg(QLatin1String(ReplayFile::extension));
}

} // namespace replay
