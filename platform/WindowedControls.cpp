#include "WindowedControls.h"

#include "Twips.h"

namespace platform {

namespace {

template <class W> W* place(W* widget, const QString& name, TwipRect at)
{
    widget->setGeometry(toWholePixels(at.left, at.top, at.width, at.height));
    widget->setAccessibleName(QString(name).remove(QLatin1Char('&')));
    return widget;
}

} // namespace

QPushButton* makeCommandButton(QWidget* parent, const QString& caption, TwipRect at)
{
    auto* button = place(new QPushButton(caption, parent), caption, at);
    button->setAutoDefault(false);
    return button;
}

QRadioButton* makeOptionButton(QWidget* parent, const QString& caption, TwipRect at)
{
    return place(new QRadioButton(caption, parent), caption, at);
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& caption, TwipRect at)
{
    return place(new QCheckBox(caption, parent), caption, at);
}

QLineEdit* makeTextBox(QWidget* parent, const QString& text, TwipRect at,
                       const QString& accessibleName)
{
    return place(new QLineEdit(text, parent), accessibleName, at);
}

QGroupBox* makeFrame(QWidget* parent, const QString& caption, TwipRect at)
{
    return place(new QGroupBox(caption, parent), caption, at);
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
