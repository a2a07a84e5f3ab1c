// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace bench {

// A private PulseAudio daemon with one null sink ("vb"), on a socket of its own
// and with no autospawn, so that the programs measured play real sound that
// nothing hears. While it runs, PULSE_SERVER and PULSE_CLIENTCONFIG point this
// process and every program it starts from now on at it; gone with this object
// (and with the probe, if the probe dies first).
class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool isRunning() const { return process_.state() == QProcess::Running && up_; }
    static constexpr int rate = 48000;
    static constexpr char monitor[] = "vb.monitor";

private:
    bool answers() const;

    QTemporaryDir dir_;
    QProcess process_;
    bool up_ = false;
};

} // namespace bench
