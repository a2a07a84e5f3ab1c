// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OpenReplay.h"

#include "ReplayFiles.h"
#include "ReplayWindow.h"
#include "SaveNames.h"

#include "platform/Runtime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace replay {

namespace {

// The folder of the last replay opened or saved, else the player's documents.
QString& lastFolder()
{
    // Empty until a replay opens or a save path is chosen; held for this run only, so each run
    // starts in the documents folder again.
    static QString folder;
    return folder;
}

QString startFolder()
{
    // An empty folder means none chosen yet; if the platform reports no documents folder either,
    // the home folder is used.
    if (!lastFolder().isEmpty())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace

bool openFile(const QString& path, const std::function<void()>& back)
{
    auto opened = openReplay(path);
    // A string in the result is the refusal. `back` runs before the message box, so the screen to
    // return to is already up behind it.
    if (auto* refusal = std::get_if<QString>(&opened)) {
        if (back)
            back();
        platform::MsgBox(*refusal);
        return false;
    }
    // Remembered only after a successful read, so a refused file leaves the start folder
    // unchanged.
    lastFolder() = QFileInfo(path).absolutePath();
    replayWindow().watch(std::make_shared<const Replay>(std::move(std::get<Replay>(opened))), back);
    return true;
}

QString chooseFileToOpen(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent,
                                        QCoreApplication::translate("ReplayWindow", "Open Replay"),
                                        startFolder(), fileFilter());
}

QString chooseFileToSave(QWidget* parent)
{
    // The suggested name is dated from the present moment and placed in the start folder.
    const QString name =
        datedFileName(QDateTime::currentDateTime(), QLatin1String(ReplayFile::extension));
    QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("ReplayWindow", "Save Replay"),
        QDir(startFolder()).filePath(name), fileFilter());
    // Empty means the dialog was cancelled; the remembered folder stays as it was.
    if (path.isEmpty())
        return path;
    // Compared without case, so a name already ending in the extension in any case keeps it, and a
    // bare name such as "game" gets it added.
    if (!path.endsWith(QLatin1String(ReplayFile::extension), Qt::CaseInsensitive))
        path += QLatin1String(ReplayFile::extension);
    // Remembered when the path is chosen, before anything is written, so a save that fails still
    // moves the start folder.
    lastFolder() = QFileInfo(path).absolutePath();
    return path;
}

} // namespace replay
