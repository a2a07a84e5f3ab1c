// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseServer.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace bench {

namespace {

// Bounds, in ms, both the wait for the daemon process to start and the polling for it to answer
// pactl.
constexpr int readyTimeoutMs = 5000;

} // namespace

PulseServer::PulseServer()
{
    // If the temporary directory could not be made, nothing is started and up_ stays false, so
    // isRunning() reports false.
    if (!dir_.isValid())
        return;
    const QDir dir(dir_.path());
    dir.mkdir(QStringLiteral("runtime"));
    dir.mkdir(QStringLiteral("home"));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(dir.filePath(QStringLiteral("client.conf")));
    // With autospawn off, a client pointed at this socket fails rather than spawning a daemon of
    // its own; a failed write leaves the server down.
    if (!config.open(QIODevice::WriteOnly) || config.write("autospawn = no\n") < 0)
        return;
    config.close();
    const QString socket = dir.filePath(QStringLiteral("native"));

    // HOME and both runtime paths point into the temporary directory, so the daemon's files land
    // there and vanish with it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir.filePath(QStringLiteral("runtime")));
    process_.setProcessEnvironment(env);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(dir.filePath(QStringLiteral("daemon.log")));
    // The daemon goes with the probe, however the probe ends.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -n: nothing but these two modules, so no device and no suspend on idle.
    process_.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
         QStringLiteral("-n"), QStringLiteral("--use-pid-file=no"),
         QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=error"),
         QStringLiteral("--load=module-null-sink sink_name=vb rate=%1 channels=2").arg(rate),
         QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    if (!process_.waitForStarted(readyTimeoutMs))
        return;
    // Set only once the daemon has started, in this process's environment, so the pactl calls
    // below and every child started later reach the private socket.
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(config.fileName()));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
    // Polls every 50 ms for up to 5000 ms (at most 100 tries), stopping early if the daemon exits.
    for (int waited = 0; waited < readyTimeoutMs && process_.state() == QProcess::Running;
         waited += 50) {
        if (answers()) {
            // up_ becomes true only once vb is the default sink, so clients that name no device
            // play into the null sink.
            up_ = QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"),
                                                              QStringLiteral("vb")}) == 0;
            return;
        }
        QThread::msleep(50);
    }
}

PulseServer::~PulseServer()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
        process_.waitForFinished(1000);
    }
    // Unset after the daemon is gone, so children started later are not pointed at a dead socket.
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_CLIENTCONFIG");
}

bool PulseServer::answers() const
{
    QProcess info;
    info.setStandardOutputFile(QProcess::nullDevice());
    info.setStandardErrorFile(QProcess::nullDevice());
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // A pactl still running after 2 s, crashed, or exiting non-zero counts as no answer.
    return info.waitForFinished(2000) && info.exitStatus() == QProcess::NormalExit &&
           info.exitCode() == 0;
}

} // namespace bench
