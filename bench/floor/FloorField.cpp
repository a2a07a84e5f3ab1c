#include "FloorField.h"

#include <QPaintEvent>
#include <QPainter>

FloorField::FloorField()
{
    setWindowTitle(QStringLiteral("Floor"));
    setFixedSize(322, 234);
    move(141, 123); // where the playfield opens
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);

    // A row across the middle, steps of 7 to 9 pixels in all four directions:
    // the same sizes and speeds as a Party game.
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        const double dx = 7.0 + double(i % 3) * 0.8;
        const double dy = 7.0 + double((i + 1) % 3) * 0.8;
        balls_[i] = {QPointF(30.0 + 20.0 * double(i), 108.0),
                     QPointF(i % 2 ? dx : -dx, i % 4 < 2 ? dy : -dy)};
    }

    motion_.setTimerType(Qt::PreciseTimer);
    motion_.setInterval(tickMs);
    connect(&motion_, &QTimer::timeout, this, [this] { tick(); });
}

QRect FloorField::areaOf(const Ball& ball)
{
    // One pixel around for the antialiased edge.
    return QRectF(ball.topLeft, QSizeF(diameter, diameter)).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void FloorField::tick()
{
    if (onTick)
        onTick();
    for (Ball& ball : balls_) {
        const QRect before = areaOf(ball);
        ball.topLeft += ball.step;
        // Bounce off the window's edges.
        if (ball.topLeft.x() < 0 || ball.topLeft.x() + diameter > width())
            ball.step.setX(-ball.step.x());
        if (ball.topLeft.y() < 0 || ball.topLeft.y() + diameter > height())
            ball.step.setY(-ball.step.y());
        update(before);
        update(areaOf(ball));
    }
}

void FloorField::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(255, 0, 0));
    for (const Ball& ball : balls_) {
        if (event->region().intersects(areaOf(ball)))
            // The border lies inside the ball's 17 pixels.
            painter.drawEllipse(
                QRectF(ball.topLeft, QSizeF(diameter, diameter)).adjusted(1, 1, -1, -1));
    }
}
