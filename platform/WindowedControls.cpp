// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowedControls.h"

#include "CommandButton.h"
#include "Form.h"
#include "Frame.h"
#include "Twips.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <map>

namespace platform {

namespace {

// Each control keeps its place in twips and, if it wraps, its caption, to be laid out again
// when the zoom changes.
constexpr char twipsProperty[] = "vb_twips";
constexpr char captionProperty[] = "vb_wrappedCaption";

// The application's style with the parts it sizes in pixels (check marks, option circles, the
// room beside them, text box frames) at the zoom: text alone growing would leave them tiny.
class ZoomStyle : public QProxyStyle {
public:
    explicit ZoomStyle(double scale)
        : scale_(scale)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_DefaultFrameWidth:
            return int(std::lround(pixels * scale_));
        default:
            return pixels;
        }
    }

private:
    double scale_;
};

// One style for each scale in use, for the program's life; none at 100 %, where the controls
// keep the application's own.
QStyle* styleAt(double scale)
{
    static std::map<double, QStyle*> styles;
    QStyle*& style = styles[scale];
    if (!style) {
        style = new ZoomStyle(scale);
        style->setParent(qApp);
    }
    return style;
}

// The window's view of its layout: a control is placed and sized at its scale.
Form::View viewOf(const QWidget& widget)
{
    const auto* form = dynamic_cast<const Form*>(widget.window());
    return form ? form->view() : Form::View();
}

void setPlace(QWidget& widget, const QRectF& twips)
{
    const Form::View view = viewOf(widget);
    const QRectF pixels = toPixels(twips.left(), twips.top(), twips.width(), twips.height());
    // The offset is the layout's in the window; a frame's controls are placed inside the frame.
    const bool onWindow = widget.parentWidget() == widget.window();
    const QPointF at = pixels.topLeft() * view.scale + (onWindow ? view.offset : QPointF());
    widget.setGeometry(QRectF(at, pixels.size() * view.scale).toAlignedRect());
    if (view.scale != 1)
        widget.setStyle(styleAt(view.scale));
    else if (widget.style() != QApplication::style())
        widget.setStyle(nullptr);
    if (auto* frame = dynamic_cast<Frame*>(&widget))
        frame->setScale(view.scale);
}

template <class W> W* place(W* widget, const QString& name, TwipRect at)
{
    const QRectF twips(at.left, at.top, at.width, at.height);
    widget->setProperty(twipsProperty, twips);
    setPlace(*widget, twips);
    widget->setAccessibleName(QString(name).remove(QLatin1Char('&')));
    return widget;
}

// Qt's check boxes and option buttons never wrap their text; these boxes are
// laid out for two short lines. Break the caption at spaces to fit the width
// beside the indicator, and take a smaller size if the lines are too many.
// Starts from the window's font, at the zoom.
template <class Button> Button* wrapCaption(Button* button, const QString& caption)
{
    button->setProperty(captionProperty, caption);
    button->setFont(QFont()); // the window's again
    QStyleOptionButton option;
    option.initFrom(button);
    const int indicator =
        button->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, button) +
        button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, button);
    const int width = button->width() - indicator - 2;
    QFont font = button->font();
    QString text = caption;
    for (int px = font.pixelSize(); px >= 8; --px) {
        font.setPixelSize(px);
        const QFontMetrics metrics(font);
        QStringList lines;
        for (const QString& word : caption.split(QLatin1Char(' '))) {
            if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + ' ' + word) <= width)
                lines.last() += ' ' + word;
            else
                lines << word;
        }
        text = lines.join(QLatin1Char('\n'));
        const bool fits = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= width;
        });
        if (fits && lines.size() * metrics.lineSpacing() <= button->height())
            break;
    }
    button->setFont(font);
    button->setText(text);
    return button;
}

// The option buttons of one container form a group. Its selected option is its
// Tab stop, or its first option while none is selected.
void updateOptionTabStops(QWidget* group)
{
    const auto options = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const bool anySelected = std::any_of(options.begin(), options.end(),
                                         [](const QRadioButton* o) { return o->isChecked(); });
    for (QRadioButton* option : options) {
        const bool stop = anySelected ? option->isChecked() : option == options.first();
        option->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace

QPushButton* makeCommandButton(QWidget* parent, const QString& caption, TwipRect at)
{
    return place(new CommandButton(caption, parent), caption, at);
}

QRadioButton* makeOptionButton(QWidget* parent, const QString& caption, TwipRect at)
{
    auto* button = wrapCaption(place(new QRadioButton(parent), caption, at), caption);
    // Tab stops at the group's selected option only; the arrow keys move
    // within the group.
    QObject::connect(button, &QRadioButton::toggled, button,
                     [parent] { updateOptionTabStops(parent); });
    updateOptionTabStops(parent);
    return button;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& caption, TwipRect at)
{
    return wrapCaption(place(new QCheckBox(parent), caption, at), caption);
}

QLineEdit* makeTextBox(QWidget* parent, const QString& text, TwipRect at,
                       const QString& accessibleName)
{
    return place(new QLineEdit(text, parent), accessibleName, at);
}

QGroupBox* makeFrame(QWidget* parent, const QString& caption, TwipRect at)
{
    return place(new Frame(caption, parent), caption, at);
}

void placeWindowedControls(QWidget& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QVariant twips = widget->property(twipsProperty);
        if (!twips.isValid())
            continue;
        setPlace(*widget, twips.toRectF());
        const QString caption = widget->property(captionProperty).toString();
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !caption.isNull())
            wrapCaption(button, caption);
    }
}

void setTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace platform
