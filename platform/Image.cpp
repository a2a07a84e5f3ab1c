#include "Image.h"

#include "Twips.h"

#include <QPainter>

namespace platform {

void Image::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    changed();
}

void Image::paint(QPainter& painter) const
{
    if (picture_) {
        painter.save();
        picture_(painter, toPixels(left(), top(), width(), height()));
        painter.restore();
    }
}

} // namespace platform
