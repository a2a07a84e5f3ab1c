// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

// The least a window of thirteen moving balls can cost: each tick moves every
// ball and asks to repaint only the rectangles it left and entered. Drawn at a
// scale, as the game draws its field at a zoom.
class FloorField : public QWidget {
public:
    static constexpr int defaultTickMs = 50;

    explicit FloorField(int tickMs = defaultTickMs, double scale = 1);

    void startMotion() { motion_.start(); }
    // A countdown before the balls move, as a round start has: a digit in the
    // middle changes every second while the tick already runs with no ball to
    // move. onCountdownEnd runs when it reaches 0.
    void startCountdown(int seconds);
    std::function<void()> onCountdownEnd;
    // Runs at the start of every tick.
    std::function<void()> onTick;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Ball {
        QPointF topLeft;
        QPointF step; // pixels per tick
    };
    static constexpr double diameter = 17;
    static constexpr QSize layoutSize{322, 234};
    static constexpr QRectF digitBox{141, 97, 40, 40};

    // The window's pixels a rectangle of the layout covers.
    QRect toWindow(const QRectF& layout) const;
    QRect areaOf(const Ball& ball) const;
    void tick();
    void countDown();

    std::array<Ball, 13> balls_;
    double scale_;
    int countdown_ = 0;
    QTimer motion_;
    QTimer second_;
};
