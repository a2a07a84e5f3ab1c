// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackendModule.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QtGlobal>

namespace audio {

namespace {

QtMessageHandler nextHandler = nullptr;

// Qt Multimedia and its PulseAudio code speak up for every voice when there
// is no sound server; the program says that once in its own words.
bool isMultimediaChatter(const QMessageLogContext& context, const QString& message)
{
    const QLatin1String category(context.category ? context.category : "");
    return category.startsWith(QLatin1String("qt.multimedia")) ||
           message.startsWith(QLatin1String("PulseAudioService")) ||
           message.startsWith(QLatin1String("QSoundEffect"));
}

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && isMultimediaChatter(context, message))
        return;
    nextHandler(type, context, message);
}

} // namespace

QString backendModulePath()
{
    const QString set = qEnvironmentVariable("VB_SOUND_MODULE");
    if (!set.isEmpty())
        return set;
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../lib/vurod-bopple/vurod-bopple-sound.so");
}

std::unique_ptr<Backend> loadBackendModule()
{
    // Never unloaded: Qt Multimedia keeps threads and global state to the end.
    static QLibrary module;
    if (!module.isLoaded()) {
        module.setFileName(backendModulePath());
        if (!module.load()) {
            qWarning("Sound is off: %s", qPrintable(module.errorString()));
            return nullptr;
        }
    }
    const auto create = reinterpret_cast<CreateBackend>(module.resolve(createBackendSymbol));
    if (!create) {
        qWarning("Sound is off: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    if (!nextHandler)
        nextHandler = qInstallMessageHandler(quietHandler);
    return std::unique_ptr<Backend>(create());
}

} // namespace audio
