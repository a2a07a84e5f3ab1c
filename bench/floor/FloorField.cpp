// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FloorField.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

FloorField::FloorField(int tickMs, double scale)
    : scale_(scale)
{
    setWindowTitle(QStringLiteral("Floor"));
    // The window is the 322 by 234 layout scaled and rounded. At scale 1.5 it is 483 by 351.
    setFixedSize(int(std::lround(layoutSize.width() * scale)),
                 int(std::lround(layoutSize.height() * scale)));
    move(QPoint(141, 123) * scale); // where the playfield opens at that zoom
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);

    // A row across the middle, steps of 7 to 9 pixels in all four directions:
    // the same sizes and speeds as a Party game.
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        // i % 3 gives steps of 7.0, 7.8 or 8.6. dy uses (i + 1) % 3, so a ball's two step sizes
        // differ. x signs alternate ball by ball and y signs every two balls. The last ball starts
        // at x 270, and 287 with its diameter stays inside 322.
        const double dx = 7.0 + double(i % 3) * 0.8;
        const double dy = 7.0 + double((i + 1) % 3) * 0.8;
        balls_[i] = {QPointF(30.0 + 20.0 * double(i), 108.0),
                     QPointF(i % 2 ? dx : -dx, i % 4 < 2 ? dy : -dy)};
    }

    // The precise timer keeps the periods that the tick log measures close to tickMs.
    motion_.setTimerType(Qt::PreciseTimer);
    motion_.setInterval(tickMs);
    connect(&motion_, &QTimer::timeout, this, [this] { tick(); });
    second_.setInterval(1000);
    connect(&second_, &QTimer::timeout, this, [this] { countDown(); });
}

void FloorField::startCountdown(int seconds)
{
    countdown_ = seconds;
    second_.start();
    update(toWindow(digitBox));
}

// At 0 only the seconds timer stops. The motion timer keeps running, and the next tick moves the
// balls.
void FloorField::countDown()
{
    --countdown_;
    update(toWindow(digitBox));
    if (countdown_ > 0)
        return;
    second_.stop();
    if (onCountdownEnd)
        onCountdownEnd();
}

QRect FloorField::toWindow(const QRectF& layout) const
{
    // toAlignedRect rounds outward, so a ball partly over a pixel still gets that pixel repainted.
    return QRectF(layout.topLeft() * scale_, layout.size() * scale_).toAlignedRect();
}

QRect FloorField::areaOf(const Ball& ball) const
{
    // One pixel around for the antialiased edge.
    return toWindow(QRectF(ball.topLeft, QSizeF(diameter, diameter))).adjusted(-1, -1, 1, 1);
}

void FloorField::tick()
{
    // This runs before the countdown check, so ticks are logged during the countdown too.
    if (onTick)
        onTick();
    if (countdown_ > 0)
        return; // no ball is out yet
    for (Ball& ball : balls_) {
        const QRect before = areaOf(ball);
        ball.topLeft += ball.step;
        // Bounce off the field's edges.
        if (ball.topLeft.x() < 0 || ball.topLeft.x() + diameter > layoutSize.width())
            ball.step.setX(-ball.step.x());
        if (ball.topLeft.y() < 0 || ball.topLeft.y() + diameter > layoutSize.height())
            ball.step.setY(-ball.step.y());
        // Both the old and the new area are repainted, so the ball's previous image is erased.
        update(before);
        update(areaOf(ball));
    }
}

void FloorField::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale_, scale_);
    if (countdown_ > 0) {
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 24));
        painter.drawText(digitBox, Qt::AlignCenter, QString::number(countdown_));
        return;
    }
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(255, 0, 0));
    for (const Ball& ball : balls_) {
        // Balls outside the region being repainted are not drawn.
        if (event->region().intersects(areaOf(ball)))
            // The border lies inside the ball's 17 pixels.
            painter.drawEllipse(
                QRectF(ball.topLeft, QSizeF(diameter, diameter)).adjusted(1, 1, -1, -1));
    }
}
