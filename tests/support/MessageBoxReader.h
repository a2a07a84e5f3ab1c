// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Message boxes are real in the tests that use this: while it runs, each is
// read and closed as it opens, its text kept in `texts`.
class MessageBoxReader {
public:
    MessageBoxReader()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
    }

    void start() { timer_.start(); }
    void stop() { timer_.stop(); }

    QStringList texts;

private:
    QTimer timer_;
};
