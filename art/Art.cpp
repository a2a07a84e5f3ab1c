// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Art.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Glyph outlines rather than drawText: outlines scale to any box exactly, whatever the
// installed font's metrics, and need no hinting to stay sharp on a 2x screen.
QPainterPath textPath(const QString& text, const QStringList& families, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(100);
    font.setBold(bold);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// Stretches `path` so its outline exactly covers `target`.
QPainterPath stretchedTo(const QPainterPath& path, const QRectF& target)
{
    const QRectF from = path.boundingRect();
    if (from.isEmpty())
        return {};
    const QTransform toTarget =
        QTransform::fromTranslate(-from.left(), -from.top()) *
        QTransform::fromScale(target.width() / from.width(), target.height() / from.height()) *
        QTransform::fromTranslate(target.left(), target.top());
    return toTarget.map(path);
}

// The mode pictures' captions. The pictures are of one design: every caption has the same
// letters, of the largest size at which the longest of these fits.
// In the player's language, as the mode select names them.
QStringList modeCaptions()
{
    QStringList captions;
    for (const char* caption : {"CLASSIC BOPPLE", "VUROD BOPPLE", "PARTY BOPPLE", "BOUNCE BOPPLE"})
        captions << QCoreApplication::translate("MainScreen", caption);
    return captions;
}

QPainterPath modeCaptionPath(const QString& text)
{
    return textPath(text, {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")}, true);
}

} // namespace

void paintTitle(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(box, Qt::black);

    // Design units: the picture is laid out on a 350 x 90 grid.
    const qreal ux = box.width() / 350.0;
    const qreal uy = box.height() / 90.0;
    const QPointF depth(3.0 * ux, 4.0 * uy);

    // A narrow face, then stretched further: the letters should stand tall.
    const QPainterPath raw =
        textPath(QStringLiteral("VUROD BOPPLE"),
                 {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                  QStringLiteral("Liberation Sans")},
                 true);
    const QRectF face =
        box.adjusted(6.0 * ux, 6.0 * uy, -6.0 * ux - depth.x(), -6.0 * uy - depth.y());
    const QPainterPath word = stretchedTo(raw, face);

    // The extrusion: copies stepping back from the face, darker the further back they lie,
    // one device pixel apart so that no gaps show; each copy is a costly fill, so no closer.
    const qreal density = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int steps = std::max(2, int(std::ceil(std::max(depth.x(), depth.y()) * density)));
    for (int i = steps; i >= 1; --i) {
        const qreal back = qreal(i) / steps;
        painter.setBrush(QColor(0, int(130 - 70 * back), 0));
        painter.drawPath(word.translated(depth * back));
    }

    // Lit from above: pale lime at the top, full green through the middle, deeper at the foot.
    QLinearGradient light(face.topLeft(), face.bottomLeft());
    light.setColorAt(0.0, QColor(170, 255, 140));
    light.setColorAt(0.35, QColor(40, 255, 40));
    light.setColorAt(0.8, QColor(0, 220, 0));
    light.setColorAt(1.0, QColor(0, 175, 0));
    painter.setBrush(light);
    painter.drawPath(word);

    painter.restore();
}

void paintModeButton(QPainter& painter, const QRectF& box, const QString& text)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(box, Qt::black);

    const qreal u = std::min(box.width() / 150.0, box.height() / 60.0);
    const QRectF outer = box.adjusted(1.5 * u, 1.5 * u, -1.5 * u, -1.5 * u);
    const qreal radius = 13.0 * u;
    const qreal rimWidth = 3.0 * u;

    QLinearGradient rim(outer.topLeft(), outer.bottomLeft());
    rim.setColorAt(0.0, QColor(150, 10, 10));
    rim.setColorAt(1.0, QColor(85, 0, 0));
    painter.setBrush(rim);
    painter.drawRoundedRect(outer, radius, radius);

    const QRectF inner = outer.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
    const qreal innerRadius = radius - rimWidth;
    QLinearGradient body(inner.topLeft(), inner.bottomLeft());
    body.setColorAt(0.0, QColor(235, 45, 40));
    body.setColorAt(0.5, QColor(205, 15, 15));
    body.setColorAt(1.0, QColor(150, 0, 0));
    painter.setBrush(body);
    painter.drawRoundedRect(inner, innerRadius, innerRadius);

    // The gloss: a pale band across the upper half, fading downwards, set in from the rim
    // so the rim still frames it.
    const QRectF band(inner.left() + 4.0 * u, inner.top() + 2.0 * u, inner.width() - 8.0 * u,
                      inner.height() * 0.46);
    QLinearGradient gloss(band.topLeft(), band.bottomLeft());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 25));
    painter.setBrush(gloss);
    const qreal bandRadius = std::min(innerRadius - 2.0 * u, band.height() / 2.0);
    painter.drawRoundedRect(band, bandRadius, bandRadius);

    // Caption: capitals up to 18 units tall, smaller when the longest caption needs the room
    // (other text shrinks further if it is longer still). Each is centred across, and all stand
    // on one baseline.
    static QStringList sharedFor;
    static QRectF shared;
    if (const QStringList captions = modeCaptions(); captions != sharedFor) {
        sharedFor = captions;
        shared = {};
        for (const QString& caption : captions)
            shared |= modeCaptionPath(caption).boundingRect();
    }
    const QPainterPath raw = modeCaptionPath(text);
    const QRectF ink = raw.boundingRect();
    const QRectF block = shared | ink;
    const QSizeF room(inner.width() - 2.0 * 8.0 * u, 18.0 * u);
    const qreal scale = std::min(room.width() / block.width(), room.height() / block.height());
    const QPainterPath caption =
        (QTransform::fromScale(scale, scale) *
         QTransform::fromTranslate(inner.center().x() - ink.center().x() * scale,
                                   inner.center().y() - block.center().y() * scale))
            .map(raw);
    painter.setBrush(QColor(70, 0, 0, 170));
    painter.drawPath(caption.translated(0.8 * u, 1.0 * u));
    painter.setBrush(Qt::white);
    painter.drawPath(caption);

    painter.restore();
}

void paintProgramIcon(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(box, QColor(192, 192, 192));

    // Laid out on a 35 x 35 grid, kept square in the middle of the box.
    const qreal u = std::min(box.width(), box.height()) / 35.0;
    const QPointF origin = box.center() - QPointF(17.5 * u, 17.5 * u);
    const auto at = [&](qreal x, qreal y) { return origin + QPointF(x * u, y * u); };

    // Streaks first, so the ball sits in front of their ends. They run along the ball's
    // flight, from the lower left towards it; the middle one is the longest.
    const QPointF centre = at(23.5, 11.5);
    const qreal radius = 9.0 * u;
    const QPointF along(std::sqrt(0.5), -std::sqrt(0.5));
    const QPointF across(std::sqrt(0.5), std::sqrt(0.5));
    // Never thinner than a pixel and a bit, or the streaks vanish at 16 px.
    QPen streak(QColor(45, 45, 45), std::max(2.5 * u, 1.4), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(streak);
    struct Streak {
        qreal offset, length;
    };
    for (const Streak s : {Streak{-5.3, 8.0}, Streak{0.0, 12.0}, Streak{5.3, 8.0}}) {
        const qreal offset = s.offset * u;
        // Each starts just short of the ball's outline.
        const qreal reach = std::sqrt(radius * radius - offset * offset) + 2.2 * u;
        const QPointF end = centre + across * offset - along * reach;
        painter.drawLine(end - along * (s.length * u), end);
    }

    // Lit from the upper left: the highlight is the gradient's focal point.
    QRadialGradient shade(centre, radius, centre + QPointF(-3.2 * u, -3.2 * u));
    shade.setColorAt(0.0, QColor(255, 215, 205));
    shade.setColorAt(0.25, QColor(250, 60, 45));
    shade.setColorAt(0.75, QColor(195, 0, 0));
    shade.setColorAt(1.0, QColor(105, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);

    painter.restore();
}

QIcon programIcon()
{
    QIcon icon;
    // Window icons go to the window system at every size on start-up; title
    // bars and task bars use 64 px at most.
    for (const int size : {16, 24, 32, 48, 64}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintProgramIcon(painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace art
