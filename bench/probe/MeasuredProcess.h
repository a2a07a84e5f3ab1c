// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace bench {

// One measured program run on a given X display: what it reported, and its
// start-up time from the launch to its first window on the screen.
class MeasuredProcess {
public:
    MeasuredProcess(QString program, QStringList args, QString display);

    void start();
    // Waits for the end; false (see error()) unless it exited 0 within the time.
    bool finish(int timeoutMs);

    const QHash<QString, double>& values() const { return values_; }
    double value(const QString& key) const { return values_.value(key, -1.0); }
    double startupMs() const;
    QString error() const { return error_; }

private:
    QString program_;
    QStringList args_;
    QProcess process_;
    std::int64_t launchNs_ = 0;
    QHash<QString, double> values_;
    QString error_;
};

} // namespace bench
