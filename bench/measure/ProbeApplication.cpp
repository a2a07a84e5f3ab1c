// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProbeApplication.h"

#include "ProcessStats.h"

#include <QWindow>

namespace bench {

ProbeApplication::ProbeApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool ProbeApplication::notify(QObject* receiver, QEvent* event)
{
    // Read before delivery: a posted event is gone once it has been handled.
    const bool expose = event->type() == QEvent::Expose;
    const bool handled = QApplication::notify(receiver, event);
    // A window is on the screen once the server has asked for its content and
    // it has painted it in answer.
    if (expose && firstShownNs_ == 0 && receiver->isWindowType() &&
        static_cast<QWindow*>(receiver)->isExposed()) {
        firstShownNs_ = monotonicNs();
        if (onFirstShown)
            onFirstShown();
    }
    return handled;
}

} // namespace bench
