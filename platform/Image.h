#pragma once

#include "LightControl.h"

#include <functional>

namespace platform {

// A picture in a box, drawn by a painter function so it stays crisp at any scale.
class Image : public LightControl {
public:
    using Picture = std::function<void(QPainter&, const QRectF&)>;

    void setPicture(Picture picture);
    void paint(QPainter& painter) const override;

private:
    Picture picture_;
};

} // namespace platform
