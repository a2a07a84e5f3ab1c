// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>

namespace bench {

// A private X server for one measured program, on the first free display
// from :90 up, gone with this object.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool isRunning() const { return process_.state() == QProcess::Running; }
    QString display() const { return display_; } // ":91"

private:
    bool start(int number);

    QProcess process_;
    QString display_;
};

} // namespace bench
