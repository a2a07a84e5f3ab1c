#include "Form.h"

#include "Fonts.h"
#include "KeyCodes.h"
#include "LightControl.h"
#include "Runtime.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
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

} // namespace

Form::Form(const Layout& layout)
    : QWidget(nullptr, flagsFor(layout.border))
{
    setWindowTitle(layout.caption);
    setFixedSize(int(std::lround(toPixels(layout.width))),
                 int(std::lround(toPixels(layout.height))));
    move(int(std::lround(toPixels(layout.left))), int(std::lround(toPixels(layout.top))));
    setFont(defaultFont());
    QPalette pal = palette();
    if (layout.background.isValid())
        pal.setColor(QPalette::Window, layout.background);
    setPalette(pal);
    setAutoFillBackground(true);
    // The window itself is never a Tab stop: keys reach it when no control of
    // its own has the focus.
}

Form::~Form()
{
    for (auto* control : controls_)
        control->form_ = nullptr;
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

void Form::addControl(LightControl& control)
{
    control.form_ = this;
    control.painted_ = control.isVisible() ? control.paintArea() : QRect();
    controls_.push_back(&control);
    update(control.painted_);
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
    if (pressed_ == &control)
        pressed_ = nullptr;
    update(control.painted_);
}

void Form::flushChanges()
{
    flushQueued_ = false;
    for (auto* control : dirty_) {
        control->dirty_ = false;
        const QRect now = control->isVisible() ? control->paintArea() : QRect();
        update(control->painted_);
        update(now);
        control->painted_ = now;
    }
    dirty_.clear();
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRegion& region = event->region();
    for (const auto* control : controls_) {
        if (control->isVisible() && region.intersects(control->paintArea()))
            control->paint(painter);
    }
}

bool Form::handleKey(QKeyEvent* event)
{
    if (hasEnded())
        return true;
    const int code = keyCodeOf(*event);
    const int shift = shiftStateOf(*event);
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
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (keyPreview_ && isKey && watched != this && watched->isWidgetType() &&
        isAncestorOf(static_cast<QWidget*>(watched)))
        return handleKey(static_cast<QKeyEvent*>(event));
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
        pressed_ = clickableAt(event->position());
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || hasEnded())
        return;
    LightControl* target = clickableAt(event->position());
    const bool sameTarget = target == pressed_;
    pressed_ = nullptr;
    if (!rect().contains(event->position().toPoint()) || !sameTarget)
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
