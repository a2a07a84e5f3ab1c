// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionFit.h"

#include "Form.h"
#include "Label.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace platform {

namespace {

// Names a widget for a report: its object name, or its class name when it has none.
QString nameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// Measures a caption as it is drawn: the '&' mnemonic markers are removed first, so "&Close" is
// measured as "Close".
int textWidth(const QWidget& widget, const QString& text)
{
    return widget.fontMetrics().horizontalAdvance(QString(text).remove(u'&'));
}

// Room the style takes beside a caption: a button's bevel, a check mark, a
// list's arrow.
int buttonPadding(const QWidget& widget)
{
    // The button margin and the frame width are each counted twice, once for each side of the
    // caption.
    return 2 * widget.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget) +
           2 * widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
}

// Each widget kind has its own test; a widget of any other kind never counts as overflowing.
bool overflows(const QWidget& widget)
{
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)) {
        // The layer wraps these captions and shrinks the font when the lines
        // are still too many: smaller than the window's is too long.
        const auto& button = static_cast<const QAbstractButton&>(widget);
        const QFont ownFont = widget.window()->font();
        // A caption drawn at a smaller pixel size than the window's font counts as too long, and
        // so does a size hint more than one pixel wider than the button.
        return button.font().pixelSize() < ownFont.pixelSize() ||
               button.sizeHint().width() > button.width() + 1;
    }
    if (auto* button = qobject_cast<const QPushButton*>(&widget))
        return textWidth(*button, button->text()) + buttonPadding(*button) > button->width();
    if (auto* frame = qobject_cast<const QGroupBox*>(&widget))
        return textWidth(*frame, frame->title()) + 16 > frame->width();
    if (auto* label = qobject_cast<const QLabel*>(&widget)) {
        // A label with no text can't overflow.
        if (label->text().isEmpty())
            return false;
        // A wrapped label overflows downwards: the height it needs at its present width is more
        // than it has.
        if (label->wordWrap())
            return label->heightForWidth(label->width()) > label->height();
        return label->sizeHint().width() > label->width();
    }
    if (auto* list = qobject_cast<const QListWidget*>(&widget)) {
        // Rows wider than the list are cut short with an ellipsis.
        const int room = list->viewport()->width() - 2 * list->spacing() - 8;
        for (int i = 0; i < list->count(); ++i)
            if (textWidth(*list, list->item(i)->text()) > room)
                return true;
    }
    if (auto* list = qobject_cast<const QComboBox*>(&widget)) {
        const int arrow = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        // Every item is measured, not only the current one, since any item may be chosen and then
        // shown.
        for (int i = 0; i < list->count(); ++i)
            if (textWidth(*list, list->itemText(i)) + arrow + 8 > list->width())
                return true;
    }
    return false;
}

// Gives the text reported with an overflow: a combo box's current item and a list's first row,
// which may not be the entry that failed the test.
QString captionOf(const QWidget& widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(&widget))
        return frame->title();
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (auto* list = qobject_cast<const QComboBox*>(&widget))
        return list->currentText();
    if (auto* list = qobject_cast<const QListWidget*>(&widget); list && list->count() > 0)
        return list->item(0)->text();
    return {};
}

} // namespace

std::vector<Overflow> overflowingCaptions(const Form& window)
{
    std::vector<Overflow> found;
    // The window's own controls lie above its labels: a caption running under one is hidden.
    std::vector<QRectF> above;
    // Only direct children are collected, and their pixel geometry is turned into layout
    // coordinates so that it can be compared with the labels' ink rectangles.
    for (const QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRectF place = QRectF(widget->geometry());
        if (widget->isVisibleTo(&window))
            above.emplace_back(window.toLayout(place.topLeft()),
                               window.toLayout(place.bottomRight()));
    }
    // Labels are fitted for each screen scale: a full screen one, too.
    const qreal scale = window.view().scale * window.devicePixelRatioF();
    for (const LightControl* control : window.zOrder()) {
        const auto* label = dynamic_cast<const Label*>(control);
        if (!label || !label->isVisible() || label->caption().isEmpty())
            continue;
        const QRectF ink = label->inkRect();
        const bool hidden = std::any_of(above.begin(), above.end(),
                                        [&](const QRectF& r) { return r.intersects(ink); });
        // Each label gives at most one entry: being covered wins over being cut off, and being cut
        // off wins over being drawn smaller.
        if (hidden)
            found.push_back({QStringLiteral("Label under a control"), label->caption()});
        else if (!label->fits(1) || !label->fits(scale))
            found.push_back({QStringLiteral("Label cut off"), label->caption()});
        else if (label->fittedFont().pixelSize() < label->font().pixelSize())
            found.push_back({QStringLiteral("Label"), label->caption()});
    }
    // Every descendant is checked here, including those inside frames.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&window) && overflows(*widget))
            found.push_back({nameOf(*widget), captionOf(*widget)});
    }
    return found;
}

} // namespace platform
