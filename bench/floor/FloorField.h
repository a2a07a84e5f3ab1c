#pragma once

#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

// The least a window of thirteen moving balls can cost: each tick moves every
// ball and asks to repaint only the rectangles it left and entered.
class FloorField : public QWidget {
public:
    static constexpr int tickMs = 50;

    FloorField();

    void startMotion() { motion_.start(); }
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

    static QRect areaOf(const Ball& ball);
    void tick();

    std::array<Ball, 13> balls_;
    QTimer motion_;
};
