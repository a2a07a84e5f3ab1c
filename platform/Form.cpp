// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "Fonts.h"
#include "FormAccessible.h"
#include "KeyCodes.h"
#include "LightControl.h"
#include "PixelGrid.h"
#include "Runtime.h"
#include "Twips.h"
#include "WindowedControls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Qt::WindowFlags flagsFor(Form::Border border)
{
    switch (border) {
    case Form::Border::None:
        return Qt::Tool | Qt::FramelessWindowHint;
    case Form::Border::FixedSingle:
        break;
    }
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

enum class ZoomKey { None, In, Out, Reset };

// Ctrl with Plus or Equals (Plus needs Shift on many keyboards), Minus, or 0, on the main
// keys or the keypad.
ZoomKey zoomKeyOf(const QKeyEvent& event)
{
    if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::ControlModifier)
        return ZoomKey::None;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomKey::In;
    case Qt::Key_Minus:
        return ZoomKey::Out;
    case Qt::Key_0:
        return ZoomKey::Reset;
    default:
        return ZoomKey::None;
    }
}

double zoomScale()
{
    return zoomPercent() / 100.0;
}

} // namespace

Form::Form(const Layout& layout)
    : QWidget(nullptr, flagsFor(layout.border))
    , width_(layout.width)
    , height_(layout.height)
{
    setWindowTitle(layout.caption);
    followZoom();
    centre_ = QRectF(toPixels(layout.left), toPixels(layout.top), toPixels(layout.width),
                     toPixels(layout.height))
                  .center();
    placeAtCentre();
    QPalette pal = palette();
    if (layout.background.isValid())
        pal.setColor(QPalette::Window, layout.background);
    setPalette(pal);
    setAutoFillBackground(true);
    installFormAccessible();
    // The window itself is never a Tab stop: keys reach it when no control of
    // its own has the focus.
    // The zoom keys work whichever control has the focus (see eventFilter).
    qApp->installEventFilter(this);
}

Form::~Form()
{
    for (auto* control : controls_) {
        forgetAccessible(*control);
        control->form_ = nullptr;
    }
}

void Form::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void Form::Show()
{
    show();
    activateWindow();
    showFocusFrame();
}

void Form::showFocusFrame()
{
    // The focused control shows its focus frame from the start, not only
    // after the first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void Form::Hide()
{
    hide();
}

QSizeF Form::layoutSize() const
{
    return {toPixels(width_), toPixels(height_)};
}

QRect Form::toWindow(const QRectF& layout) const
{
    if (view_ == View())
        return layout.toAlignedRect();
    return QRectF(layout.topLeft() * view_.scale + view_.offset, layout.size() * view_.scale)
        .toAlignedRect();
}

QPointF Form::toLayout(QPointF window) const
{
    return (window - view_.offset) / view_.scale;
}

Form::View Form::fitted(QSizeF layout, QSizeF area)
{
    const double scale = std::min(area.width() / layout.width(), area.height() / layout.height());
    const QSizeF room = area - layout * scale;
    return {scale, QPointF(std::round(room.width() / 2), std::round(room.height() / 2))};
}

void Form::zoomChanged()
{
    // Full screen fills the screen whatever the zoom; the window takes the zoom on its return.
    if (fullScreen_)
        return;
    followZoom();
    placeAtCentre();
}

void Form::followZoom()
{
    // The view first: a window that places widgets of its own on a resize (which comes at once
    // while it is shown) places them at the new view.
    setView({zoomScale(), QPointF()});
    const QSizeF size = layoutSize() * zoomScale();
    setFixedSize(int(std::lround(size.width())), int(std::lround(size.height())));
}

void Form::placeAtCentre()
{
    // Centred by its client size, as it was first placed before its frame was known; kept
    // inside the area frame and all.
    const QSize outer = frameGeometry().size().expandedTo(size());
    const QRect area = screenArea();
    QPoint at(int(std::lround(centre_.x() - width() / 2.0)),
              int(std::lround(centre_.y() - height() / 2.0)));
    // Inside the area; one larger than the area keeps its top left corner on it.
    if (area.isValid()) {
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    }
    placed_ = at;
    move(at);
}

void Form::moveEvent(QMoveEvent* event)
{
    // Moved by the player or the window manager: the window's centre is there from now on.
    if (!fullScreen_ && pos() != placed_)
        centre_ = QRectF(pos(), QSizeF(size())).center();
    QWidget::moveEvent(event);
}

void Form::setView(const View& view)
{
    view_ = view;
    setFont(scaledFont(defaultFont(), view.scale));
    placeWindowedControls(*this);
    placeNote();
    update();
}

void Form::setFullScreen(bool on)
{
    if (on == fullScreen_)
        return;
    fullScreen_ = on;
    if (on) {
        windowed_ = geometry();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Also where no window manager takes the hint: the window covers its screen itself.
        setGeometry(screen()->geometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
        setView(fitted(layoutSize(), size()));
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        followZoom();
        // Back where it was; at a zoom changed meanwhile, around the same centre.
        if (size() == windowed_.size())
            setGeometry(windowed_);
        else
            placeAtCentre();
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    if (fullScreen_)
        setView(fitted(layoutSize(), size()));
    QWidget::resizeEvent(event);
}

void Form::addControl(LightControl& control)
{
    control.form_ = this;
    control.painted_ = control.isVisible() ? control.paintArea() : QRect();
    controls_.push_back(&control);
    update(toWindow(control.painted_));
}

void Form::markDirty(LightControl& control)
{
    dirty_.push_back(&control);
    if (!flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(this, &Form::flushChanges, Qt::QueuedConnection);
    }
}

void Form::removeControl(LightControl& control)
{
    std::erase(controls_, &control);
    std::erase(dirty_, &control);
    forgetAccessible(control);
    if (pressed_ == &control)
        pressed_ = nullptr;
    update(toWindow(control.painted_));
}

void Form::flushChanges()
{
    flushQueued_ = false;
    for (auto* control : dirty_) {
        control->dirty_ = false;
        const QRect now = control->isVisible() ? control->paintArea() : QRect();
        update(toWindow(control->painted_));
        update(toWindow(now));
        control->painted_ = now;
    }
    dirty_.clear();
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (fullScreen_)
        painter.fillRect(rect(), Qt::black);
    if (view_ != View()) {
        painter.translate(view_.offset);
        painter.scale(view_.scale, view_.scale);
    }
    if (fullScreen_) {
        // Controls that stray out of the layout (a ball past a paddle) stay off the margins.
        const QRectF area = PixelGrid(painter).snapped(QRectF(QPointF(), layoutSize()));
        painter.fillRect(area, palette().color(QPalette::Window));
        painter.setClipRect(area);
    }
    const QRegion& region = event->region();
    for (const auto* control : controls_) {
        if (control->isVisible() && region.intersects(toWindow(control->paintArea())))
            control->paint(painter);
    }
}

bool Form::handleKey(QKeyEvent* event)
{
    if (hasEnded())
        return true;
    const ZoomKey zoomKey = event->type() == QEvent::KeyPress ? zoomKeyOf(*event) : ZoomKey::None;
    const int code = keyCodeOf(*event);
    const int shift = shiftStateOf(*event);
    keyScanCode_ = event->nativeScanCode();
    keyRepeat_ = event->isAutoRepeat();
    if (event->type() == QEvent::KeyRelease) {
        // X11 repeats a held key as release/press pairs; only a real release counts.
        if (!event->isAutoRepeat())
            Form_KeyUp(code, shift);
        return true;
    }
    Form_KeyDown(code, shift);
    // Any key that produces a character, in any script; Delete produces none.
    const QList<uint> text = event->text().toUcs4();
    if (!hasEnded() && !text.isEmpty() && text.first() != 0x7f)
        Form_KeyPress(int(text.first()));
    // The window hears a zoom key as any other key first: a window that any key leaves (About)
    // is gone by now, and does not zoom.
    if (hasEnded() || !isVisible())
        return true;
    switch (zoomKey) {
    case ZoomKey::In:
        zoomIn();
        break;
    case ZoomKey::Out:
        zoomOut();
        break;
    case ZoomKey::Reset:
        setZoomPercent(100);
        break;
    case ZoomKey::None:
        break;
    }
    return true;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    handleKey(event);
}

void Form::keyReleaseEvent(QKeyEvent* event)
{
    handleKey(event);
}

void Form::setKeyPreview(bool on)
{
    keyPreview_ = on;
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!isKey || watched == this || !watched->isWidgetType() ||
        !isAncestorOf(static_cast<QWidget*>(watched)))
        return QWidget::eventFilter(watched, event);
    // The zoom keys, before a control takes them (a text box would type the keypad's Plus).
    auto* key = static_cast<QKeyEvent*>(event);
    if (keyPreview_ || (event->type() == QEvent::KeyPress && zoomKeyOf(*key) != ZoomKey::None))
        return handleKey(key);
    return QWidget::eventFilter(watched, event);
}

LightControl* Form::clickableAt(QPointF pixel) const
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if ((*it)->isVisible() && (*it)->contains(pixel))
            return (*it)->onClick ? *it : nullptr;
    }
    return nullptr;
}

void Form::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = clickableAt(toLayout(event->position()));
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || hasEnded())
        return;
    const QPointF at = toLayout(event->position());
    LightControl* target = clickableAt(at);
    const bool sameTarget = target == pressed_;
    pressed_ = nullptr;
    // Released outside the window, or in full screen beside the layout: no click.
    const bool inLayout = !fullScreen_ || QRectF(QPointF(), layoutSize()).contains(at);
    if (!rect().contains(event->position().toPoint()) || !inLayout || !sameTarget)
        return;
    if (target)
        target->onClick();
    else
        Form_Click();
}

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showFocusFrame();
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !hasEnded())
        Form_Deactivate();
    QWidget::changeEvent(event);
}

void Form::hideEvent(QHideEvent* event)
{
    if (!hasEnded())
        Form_Deactivate();
    QWidget::hideEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!hasEnded())
        Form_Unload();
}

} // namespace platform
