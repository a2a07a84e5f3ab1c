// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Label.h"

#include "Fonts.h"
#include "PixelGrid.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Lays the caption out in lines no wider than `width` (words wrap), the first at the top, each
// aligned in that width on a whole pixel, so that it renders as it would at the left.
void layOut(QTextLayout& layout, double width, Qt::Alignment alignment)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const double leading = QFontMetricsF(layout.font()).leading();
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const double room = width - line.naturalTextWidth();
        const double x = (alignment & Qt::AlignRight)     ? room
                         : (alignment & Qt::AlignHCenter) ? room / 2
                                                          : 0;
        line.setPosition(QPointF(std::round(x), y));
        y = std::ceil(y + line.height() + leading); // lines start on whole pixels
    }
    layout.endLayout();
}

// Where the laid-out text puts paint at a screen's scale, relative to its origin, in whole
// device pixels: its ink, which lies well inside the lines' boxes (capitals and digits have no
// descender, and there is room for accents above). Measured on the drawing itself, since font
// metrics only tell the boxes, and glyphs are shaped for each size of pixel.
QRectF inkOf(const QTextLayout& layout, qreal scale)
{
    const int margin = layout.font().pixelSize(); // glyphs may reach out of their boxes
    const QRect area =
        layout.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage image((QSizeF(area.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // From a corner of a device pixel, as the label draws it: glyphs placed between two pixels
    // are shaded otherwise.
    const QPoint shift = (QPointF(-area.topLeft()) * scale).toPoint();
    layout.draw(&painter, QPointF(shift) / scale);
    painter.end();

    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (right <= left)
        return {};
    // Between whole scales the window's painter, which scales the layout itself, may shade a
    // pixel more round the glyphs than this image, scaled for its screen, does.
    if (scale != std::floor(scale)) {
        --left;
        --top;
        ++right;
        ++bottom;
    }
    return QRectF(QPointF(left - shift.x(), top - shift.y()) / scale,
                  QPointF(right - shift.x(), bottom - shift.y()) / scale);
}

// Whole device pixels for a length in layout pixels, as a screen at this scale draws it.
int devicePixels(double logical, qreal scale)
{
    return int(std::floor(logical * scale + 0.5));
}

// How far to move ink from start to end, in whole device pixels (given in layout pixels), to
// bring it inside [low, high]. Ink larger than that keeps its start inside.
double inside(double start, double end, double low, double high, qreal scale)
{
    const double from = start * scale, to = end * scale;
    double move = to > high * scale ? std::floor(high * scale - to) : 0;
    if (from + move < low * scale)
        move = std::ceil(low * scale - from);
    return move / scale;
}

} // namespace

Label::Label()
    : font_(defaultFont())
{
}

Label::~Label() = default;

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    refit();
    fitBoxToText();
    changed();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    refit();
    changed();
}

void Label::setColours(QColor text, QColor back)
{
    text_ = text;
    back_ = back;
    changed();
}

void Label::setFont(const QFont& font)
{
    font_ = font;
    refit();
    fitBoxToText();
    changed();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    fitBoxToText();
}

void Label::fitBoxToText()
{
    if (!autoSize_)
        return;
    const QSizeF text = QFontMetricsF(font_).size(Qt::TextSingleLine, caption_);
    const double width = std::ceil(text.width()) * twipsPerPixel;
    // A right-aligned label keeps its right edge, a centred one its centre.
    if (alignment_ & Qt::AlignRight)
        setLeft(left() + this->width() - width);
    else if (alignment_ & Qt::AlignHCenter)
        setLeft(left() + (this->width() - width) / 2);
    setWidth(width);
    setHeight(std::ceil(text.height()) * twipsPerPixel);
}

void Label::refit()
{
    fit_.layout.reset();
}

const Label::Fit& Label::fit(qreal scale) const
{
    const QSizeF box = toPixels(left(), top(), width(), height()).size();
    if (fit_.layout && fit_.box == box && fit_.scale == scale)
        return fit_;
    // The room for the ink, in whole device pixels as the box is drawn. Beside an outline the
    // ink keeps a pixel of the figure's fill between them.
    const int side = sideEdge_ > 0 ? std::max(1, devicePixels(sideEdge_, scale)) +
                                         std::max(1, devicePixels(1, scale))
                                   : 0;
    const QRectF room(side / scale, 0,
                      std::max(0, devicePixels(box.width(), scale) - 2 * side) / scale,
                      devicePixels(box.height(), scale) / scale);
    // Text fits when its ink does. The unused part of a line's box (below the baseline of a
    // digit, say) may hang out of the label's box: the text moves up to keep its ink inside.
    // Shrinking it instead would draw a digit in a box made for it at three quarters its size.
    QFont font = font_;
    QRectF ink;
    // In the narrow column of a wall, letters are set narrower before they are set smaller.
    const std::vector<int> stretches =
        sideEdge_ > 0 ? std::vector<int>{font_.stretch(), QFont::SemiCondensed, QFont::Condensed}
                      : std::vector<int>{font_.stretch()};
    for (int px = font_.pixelSize();; --px) {
        font.setPixelSize(px);
        bool fits = false;
        for (const int stretch : stretches) {
            font.setStretch(stretch);
            fit_.layout = std::make_unique<QTextLayout>(caption_, font);
            layOut(*fit_.layout, room.width(), alignment_);
            ink = inkOf(*fit_.layout, scale);
            fits = ink.width() <= room.width() && ink.height() <= room.height();
            if (fits)
                break;
        }
        if (fits || px <= 7)
            break;
    }
    fit_.box = box;
    fit_.scale = scale;
    fit_.font = font;
    fit_.ink = ink;
    fit_.room = room;
    // Moved by whole device pixels, the text is drawn exactly as measured.
    fit_.offset = QPointF();
    if (!ink.isEmpty()) {
        // Laid out across the room, from its left.
        const double x = room.left();
        fit_.offset =
            QPointF(x + inside(x + ink.left(), x + ink.right(), room.left(), room.right(), scale),
                    inside(ink.top(), ink.bottom(), room.top(), room.bottom(), scale));
        // Centred on its ink, which is what the eye measures in a box that shows.
        if ((alignment_ & Qt::AlignVCenter) && ink.height() <= room.height())
            fit_.offset.setY(std::round(((room.height() - ink.height()) / 2 - ink.top()) * scale) /
                             scale);
    }
    return fit_;
}

void Label::setSideEdge(int pixels)
{
    sideEdge_ = pixels;
    refit();
    changed();
}

QFont Label::fittedFont(qreal scale) const
{
    return fit(scale).font;
}

QRectF Label::inkRect(qreal scale) const
{
    const Fit& f = fit(scale);
    if (f.ink.isEmpty())
        return {};
    return f.ink.translated(f.offset + toPixels(left(), top(), width(), height()).topLeft());
}

bool Label::fits(qreal scale) const
{
    const Fit& f = fit(scale);
    return f.ink.isEmpty() ||
           (f.ink.width() <= f.room.width() && f.ink.height() <= f.room.height());
}

void Label::paint(QPainter& painter) const
{
    const PixelGrid grid(painter);
    const QRectF box = grid.snapped(toPixels(left(), top(), width(), height()));
    if (back_.isValid()) {
        // Inside an outline beneath, as the figure's own fill is.
        const double edge = sideEdge_ > 0 ? grid.length(grid.devicePixels(sideEdge_)) : 0;
        painter.fillRect(box.adjusted(edge, 0, -edge, 0), back_);
    }
    const Fit& f = fit(grid.scale());
    painter.save();
    // Only text too large even at the smallest size reaches out of the box; it must not
    // leave marks where nothing repaints.
    painter.setClipRect(paintArea(), Qt::IntersectClip);
    painter.setPen(text_);
    f.layout->draw(&painter, box.topLeft() + f.offset);
    painter.restore();
}

} // namespace platform
