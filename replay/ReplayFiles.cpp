// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayFiles.h"

#include <QCoreApplication>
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
