// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace platform {

class Form;
class LightControl;

// A window as a screen reader sees it: its child widgets, then the lightweight controls that
// carry meaning (labels with a caption, and controls the window has named), in drawing order.
// The controls have no widget of their own; each gets an interface when a reader first asks,
// and loses it when it leaves its window.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The controls of the form a screen reader is shown, bottom first.
    static std::vector<LightControl*> readableControls(const Form& form);

private:
    Form* form() const;
};

// Has every platform::Form made accessible as a FormAccessible (once; the forms call it).
void installFormAccessible();

// The interface of a lightweight control on a form, made and registered the first time.
QAccessibleInterface* accessibleOf(LightControl& control);

// The control leaves its window: its interface goes.
void forgetAccessible(LightControl& control);

// Tell a screen reader that a control it has seen came or went, or has a new name.
void accessibleVisibilityChanged(LightControl& control);
void accessibleNameChanged(LightControl& control);

} // namespace platform
