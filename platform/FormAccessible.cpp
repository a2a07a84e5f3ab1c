// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormAccessible.h"

#include "Form.h"
#include "Label.h"
#include "LightControl.h"
#include "Notice.h"
#include "Runtime.h"
#include "Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {

// A label with an empty name reads as its trimmed caption, and a name containing %1 gets that
// caption in its place: the name "Score %1" with the caption "  12 " reads "Score 12". Every other
// control gives its name unchanged.
QString nameOf(const LightControl& control)
{
    const QString& name = control.accessibleName();
    if (const auto* label = dynamic_cast<const Label*>(&control)) {
        // Captions may be padded with spaces to place them (the result text): not read.
        const QString caption = label->caption().trimmed();
        if (name.isEmpty())
            return caption;
        if (name.contains(QLatin1String("%1")))
            return name.arg(caption);
    }
    return name;
}

// A lightweight control: no object of its own, found through its form. Labels and notices
// also give their words as text, which readers fetch afresh each time (a name may be kept
// by the reader from before: the clock's label changes every second and tells no one).
class LightAccessible : public QAccessibleInterface,
                        public QAccessibleActionInterface,
                        public QAccessibleTextInterface {
public:
    explicit LightAccessible(LightControl& control)
        : control_(control)
    {
    }

    // The form's destructor clears each control's form, so an interface outliving its window
    // reports itself invalid.
    bool isValid() const override { return control_.form() != nullptr; }
    // There is no QObject behind it; the interface is found through the id that accessibleOf
    // stores on the control.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const Form* form = control_.form();
        return form ? form->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(control_.form());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? nameOf(control_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Twips become layout pixels, then window pixels through the form's view, then screen pixels
    // by the window's origin. At scale 2 with no offset, a control at layout (10, 10) sized 20 by
    // 20 covers window (20, 20) sized 40 by 40.
    QRect rect() const override
    {
        const Form* form = control_.form();
        if (!form)
            return {};
        const QRect inWindow = form->toWindow(
            toPixels(control_.left(), control_.top(), control_.width(), control_.height()));
        return inWindow.translated(form->mapToGlobal(QPoint(0, 0)));
    }

    // The order matters: a notice is a notification even when clickable, and a clickable label is
    // a button rather than static text.
    QAccessible::Role role() const override
    {
        if (dynamic_cast<const Notice*>(&control_))
            return QAccessible::Notification;
        if (control_.onClick)
            return QAccessible::Button;
        if (dynamic_cast<const Label*>(&control_))
            return QAccessible::StaticText;
        return QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const Form* form = control_.form();
        s.invisible = !control_.isVisible() || !form || !form->isVisible();
        return s;
    }

    // A null result tells the reader this control lacks the interface: only clickable controls
    // offer the press action, and only labels and notices offer text.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && control_.onClick)
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::TextInterface && hasText())
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return control_.onClick ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !control_.onClick)
            return;
        // Later, from the event loop: a click may start a game, whose countdown waits in a
        // nested loop, and the reader's request should have its answer first.
        const unsigned id = control_.accessibleId();
        // The lambda captures the id, not this. If the control is forgotten before the call runs,
        // the id no longer resolves and the click is dropped. onClick and the end of the program
        // are checked again at that later time.
        QMetaObject::invokeMethod(
            qApp,
            [id] {
                auto* self = static_cast<LightAccessible*>(QAccessible::accessibleInterface(id));
                if (self && self->control_.onClick && !hasEnded())
                    self->control_.onClick();
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Read only, one line, no caret, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // An end below zero or past the length means the end, and the start is clamped to 0..end. For
    // example, text(3, 1) on "Score" gives an empty string.
    QString text(int start, int end) const override
    {
        const QString all = nameOf(control_);
        if (end < 0 || end > all.size())
            end = int(all.size());
        start = std::clamp(start, 0, end);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(nameOf(control_).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is a single run with no attributes.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    bool hasText() const
    {
        return dynamic_cast<const Label*>(&control_) || dynamic_cast<const Notice*>(&control_);
    }

    LightControl& control_;
};

// Installed for every object. It gives an interface only for Form widgets; any other object gets
// null, leaving it to Qt's own interfaces.
QAccessibleInterface* formFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType())
        if (auto* form = dynamic_cast<Form*>(static_cast<QWidget*>(object)))
            return new FormAccessible(form);
    return nullptr;
}

} // namespace

FormAccessible::FormAccessible(Form* form)
    : QAccessibleWidget(form, QAccessible::Window)
{
}

Form* FormAccessible::form() const
{
    return static_cast<Form*>(widget());
}

// Rebuilt on each call, bottom first, so child indices shift as controls show, hide or change
// their name.
std::vector<LightControl*> FormAccessible::readableControls(const Form& form)
{
    std::vector<LightControl*> readable;
    for (LightControl* control : form.zOrder())
        if (control->isVisible() && !nameOf(*control).isEmpty())
            readable.push_back(control);
    return readable;
}

int FormAccessible::childCount() const
{
    // The form's real child widgets come first and the readable controls after them. With 2
    // widgets and 3 readable controls there are 5 children, and index 3 is the second readable
    // control.
    return QAccessibleWidget::childCount() + int(readableControls(*form()).size());
}

QAccessibleInterface* FormAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    const auto readable = readableControls(*form());
    const auto i = std::size_t(index - widgets);
    return i < readable.size() ? accessibleOf(*readable[i]) : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A child with an object is a widget. A lightweight child is matched against the interface
    // registered for each readable control; controls that have no id yet are skipped.
    if (!child || child->object())
        return QAccessibleWidget::indexOfChild(child);
    const auto readable = readableControls(*form());
    for (std::size_t i = 0; i < readable.size(); ++i)
        if (readable[i]->accessibleId() &&
            QAccessible::accessibleInterface(readable[i]->accessibleId()) == child)
            return QAccessibleWidget::childCount() + int(i);
    return -1;
}

QAccessibleInterface* FormAccessible::childAt(int x, int y) const
{
    // Widgets lie above the lightweight controls.
    if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y))
        return widget;
    const auto readable = readableControls(*form());
    // The search runs from the top of the z-order down, so the control drawn uppermost at the
    // point wins.
    for (auto it = readable.rbegin(); it != readable.rend(); ++it)
        if (QAccessibleInterface* control = accessibleOf(**it); control->rect().contains(x, y))
            return control;
    return nullptr;
}

void installFormAccessible()
{
    // The factory is installed once, however many forms are built.
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(formFactory);
    }
}

// An interface already registered for the control is reused. Otherwise one is made, registered and
// its id stored on the control. A control that is not on a form gets null.
QAccessibleInterface* accessibleOf(LightControl& control)
{
    if (control.accessibleId())
        if (QAccessibleInterface* made = QAccessible::accessibleInterface(control.accessibleId()))
            return made;
    if (!control.form())
        return nullptr;
    auto* made = new LightAccessible(control);
    control.setAccessibleId(QAccessible::registerAccessibleInterface(made));
    return made;
}

void forgetAccessible(LightControl& control)
{
    if (!control.accessibleId())
        return;
    // The registry deletes the interface. Resetting the id to 0 makes tell stay silent and lets
    // accessibleOf make a fresh interface later.
    QAccessible::deleteAccessibleInterface(control.accessibleId());
    control.setAccessibleId(0);
}

namespace {

// Events go only to controls a reader has already asked about. A control with no id, or an id that
// no longer resolves, sends nothing.
void tell(LightControl& control, QAccessible::Event what)
{
    QAccessibleInterface* iface =
        control.accessibleId() ? QAccessible::accessibleInterface(control.accessibleId()) : nullptr;
    if (!iface)
        return;
    QAccessibleEvent event(iface, what);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void accessibleVisibilityChanged(LightControl& control)
{
    tell(control, control.isVisible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void accessibleNameChanged(LightControl& control)
{
    tell(control, QAccessible::NameChanged);
}

} // namespace platform
