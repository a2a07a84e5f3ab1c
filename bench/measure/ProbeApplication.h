// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <cstdint>
#include <functional>

namespace bench {

// The application object of a measured program: notes when its first window
// has been shown on the screen and painted.
class ProbeApplication : public QApplication {
public:
    ProbeApplication(int& argc, char** argv);

    // Monotonic ns, 0 until then.
    std::int64_t firstShownNs() const { return firstShownNs_; }
    // Runs once, right after that.
    std::function<void()> onFirstShown;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::int64_t firstShownNs_ = 0;
};

} // namespace bench
