// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QPainter;

namespace platform {

class Form;

// A control without a window of its own (shape, label, line, image): it keeps
// its properties and its form draws it in z-order. Changing a property only
// marks it; the form repaints the area it left and the area it entered once
// the handler returns.
class LightControl {
public:
    LightControl() = default;
    LightControl(const LightControl&) = delete;
    LightControl& operator=(const LightControl&) = delete;
    virtual ~LightControl();

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    bool isVisible() const { return visible_; }

    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void move(double left, double top, double width, double height);
    void setVisible(bool visible);

    // Click, for the controls that take one.
    std::function<void()> onClick;

    // What a screen reader calls the control. Without one the control is left out of its
    // window's accessible tree, except a label, which is read by its caption. In a label's name,
    // %1 stands for its caption as it is when read.
    const QString& accessibleName() const { return accessibleName_; }
    void setAccessibleName(const QString& name) { accessibleName_ = name; }

    // The window it is on, if any.
    Form* form() const { return form_; }

    // The accessible interface made for it (FormAccessible), 0 while none is.
    unsigned accessibleId() const { return accessibleId_; }
    void setAccessibleId(unsigned id) { accessibleId_ = id; }

    // Pixels this control may paint on, in pixels of its form's layout (before
    // the form's zoom).
    virtual QRect paintArea() const;
    virtual void paint(QPainter& painter) const = 0;
    virtual bool contains(QPointF pixel) const;

protected:
    // Call after a change of look that keeps the geometry.
    void changed();

private:
    friend class Form;

    Form* form_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool dirty_ = false;
    QRect painted_; // the area last handed to the form for painting
    QString accessibleName_;
    unsigned accessibleId_ = 0;
};

} // namespace platform
