// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "XvfbServer.h"

#include <QFile>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace bench {

namespace {

constexpr int firstDisplay = 90;
constexpr int readyTimeoutMs = 5000;
// Room for the playfield at 300 % zoom where it opens, so that all of it is drawn.
constexpr char screenSize[] = "2048x1536x24";

// A running server holds the lock file; a socket alone may be left from a crash,
// and the server that takes the display replaces it.
bool isTaken(int number)
{
    return QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number));
}

} // namespace

XvfbServer::XvfbServer()
{
    for (int number = firstDisplay; number < firstDisplay + 100; ++number) {
        if (!isTaken(number) && start(number))
            return;
    }
}

XvfbServer::~XvfbServer()
{
    if (isRunning()) {
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
        process_.waitForFinished(1000);
    }
}

bool XvfbServer::start(int number)
{
    // The server writes its display number to this pipe once it takes clients.
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return false;
    ::fcntl(ready[1], F_SETFD, 0); // the server inherits the writing end
    const QString display = QStringLiteral(":%1").arg(number);
    // A display that turns out to be in use is no error here: the next is tried.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(QStringLiteral("Xvfb"),
                   {display, QStringLiteral("-screen"), QStringLiteral("0"),
                    QLatin1String(screenSize), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                    QStringLiteral("-displayfd"), QString::number(ready[1])});
    ::close(ready[1]); // before any other child can inherit it: EOF if the server dies
    process_.waitForStarted(readyTimeoutMs);

    // Read the whole line: the server ends if it cannot write the newline.
    QByteArray line;
    pollfd fd{ready[0], POLLIN, 0};
    while (!line.endsWith('\n') && ::poll(&fd, 1, readyTimeoutMs) == 1) {
        char c;
        if (::read(ready[0], &c, 1) != 1)
            break;
        line += c;
    }
    ::close(ready[0]);
    const bool answered = line.endsWith('\n');
    if (answered && process_.state() == QProcess::Running) {
        display_ = display;
        return true;
    }
    // Let it go cleanly, so that it leaves neither lock nor socket behind.
    process_.terminate();
    if (!process_.waitForFinished(3000))
        process_.kill();
    process_.waitForFinished(1000);
    return false;
}

} // namespace bench
