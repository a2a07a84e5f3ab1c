#include "Frame.h"

#include "PixelGrid.h"

#include <QPainter>
#include <QStyle>

namespace platform {

namespace {

// The caption's place from the left edge, and the gap it leaves in the border on each side.
constexpr int captionLeft = 8;
constexpr int captionGap = 2;

} // namespace

Frame::Frame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

void Frame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const QRect caption(captionLeft, 0, metrics.horizontalAdvance(title()), metrics.height());

    painter.save();
    if (!title().isEmpty())
        painter.setClipRegion(QRegion(rect()) - caption.adjusted(-captionGap, 0, captionGap, 0));
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    paintEdge(painter, QRectF(0, top, width(), height() - top), {{dark, light}, {light, dark}});
    painter.restore();

    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                          palette(), isEnabled(), title(), QPalette::WindowText);
}

} // namespace platform
