// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MeasuredProcess.h"

#include "measure/KeyValues.h"
#include "measure/ProcessStats.h"

#include <QFileInfo>

namespace bench {

// The child draws on the given display through xcb, with XAUTHORITY removed. Its stderr passes
// through to ours, while stdout is kept for parseValues.
MeasuredProcess::MeasuredProcess(QString program, QStringList args, QString display)
    : program_(std::move(program))
    , args_(std::move(args))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("XAUTHORITY"));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

void MeasuredProcess::start()
{
    // Read just before the launch, on the same monotonic clock the child uses for first_shown_ns.
    launchNs_ = monotonicNs();
    process_.start(program_, args_);
}

bool MeasuredProcess::finish(int timeoutMs)
{
    const QString name = QFileInfo(program_).fileName() + ' ' + args_.join(' ');
    // On timeout the child is killed and given up to a second to go, and its output is not parsed.
    if (!process_.waitForFinished(timeoutMs)) {
        error_ = name + QStringLiteral(": no end within %1 s").arg(timeoutMs / 1000);
        process_.kill();
        process_.waitForFinished(1000);
        return false;
    }
    // Parsed before the exit status is checked, so a run that failed still leaves whatever it
    // printed in values().
    values_ = parseValues(process_.readAllStandardOutput());
    if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) {
        error_ = name + QStringLiteral(": exit status %1").arg(process_.exitCode());
        return false;
    }
    return true;
}

double MeasuredProcess::startupMs() const
{
    const double shown = value(QStringLiteral("first_shown_ns"));
    // A missing key reads as -1 and gives -1. Launched at 1000000000 ns and shown at 1250000000
    // ns, the result is 250 ms.
    return shown > 0 ? (shown - double(launchNs_)) / 1e6 : -1.0;
}

} // namespace bench
