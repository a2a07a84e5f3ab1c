#include "WindowedControls.h"

#include "CommandButton.h"
#include "Frame.h"
#include "Twips.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace platform {

namespace {

template <class W> W* place(W* widget, const QString& name, TwipRect at)
{
    widget->setGeometry(toWholePixels(at.left, at.top, at.width, at.height));
    widget->setAccessibleName(QString(name).remove(QLatin1Char('&')));
    return widget;
}

// Qt's check boxes and option buttons never wrap their text; these boxes are
// laid out for two short lines. Break the caption at spaces to fit the width
// beside the indicator, and take a smaller size if the lines are too many.
template <class Button> Button* wrapCaption(Button* button, const QString& caption)
{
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
