// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QFrame>
#include <functional>

class QLabel;
class QPushButton;

namespace net {

// On the field while a network game waits for the other player: the words,
// and once the wait has gone on long enough, a way out (Leave, or Esc).
class WaitingNote : public QFrame {
    Q_DECLARE_TR_FUNCTIONS(WaitingNote)

public:
    explicit WaitingNote(QWidget* field);

    // Shown or hidden; with Leave or without.
    void showOn(bool shown, bool leavable);
    bool isLeavable() const;

    // Leave was pressed.
    std::function<void()> onLeave;

private:
    void place();

    QLabel* text_;
    QPushButton* leave_;
};

} // namespace net
