#include "Label.h"

#include "Fonts.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace platform {

Label::Label()
    : font_(defaultFont())
{
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    fittedValid_ = false;
    fitBoxToText();
    changed();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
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
    fittedValid_ = false;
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

int Label::textFlags() const
{
    return int(alignment_ | Qt::AlignTop | Qt::TextWordWrap);
}

QFont Label::fittedFont() const
{
    const QRectF box = toPixels(left(), top(), width(), height());
    if (fittedValid_ && fittedFor_ == box.size())
        return fitted_;
    fitted_ = font_;
    for (int px = font_.pixelSize(); px > 6; --px) {
        fitted_.setPixelSize(px);
        const QRectF needed = QFontMetricsF(fitted_).boundingRect(box, textFlags(), caption_);
        if (needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5)
            break;
    }
    fittedValid_ = true;
    fittedFor_ = box.size();
    return fitted_;
}

void Label::paint(QPainter& painter) const
{
    const QRectF box = toPixels(left(), top(), width(), height());
    if (back_.isValid())
        painter.fillRect(box, back_);
    painter.setPen(text_);
    painter.setFont(fittedFont());
    painter.drawText(box, textFlags(), caption_);
}

} // namespace platform
