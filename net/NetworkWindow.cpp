// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NetworkWindow.h"

#include "Session.h"

#include "options/Apply.h"
#include "screens/Forms.h"
#include "screens/StartingScreen.h"

#include "platform/KeyCodes.h"
#include "platform/Twips.h"
#include "platform/WindowedControls.h"

#include <QLabel>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace net {

namespace {

// Layout, in twips: the Host frame, the Join frame, the status line, Cancel.
constexpr double formWidth = 5400;
constexpr double margin = 120, gap = 120;
constexpr double frameWidth = formWidth - 2 * margin;
constexpr double frameTop = 300, frameBottom = 180; // room for the caption, and below
constexpr double rowHeight = 375;
constexpr double captionLeft = 2 * margin, captionWidth = 1680;
constexpr double boxLeft = captionLeft + captionWidth;
constexpr double portWidth = 900;
constexpr double buttonWidth = 1575;
constexpr double buttonLeft = margin + frameWidth - margin - buttonWidth;
constexpr double addressWidth = buttonLeft + buttonWidth - boxLeft;
constexpr double hostTop = margin;
constexpr double hostHeight = frameTop + rowHeight + frameBottom;
constexpr double joinTop = hostTop + hostHeight + gap;
constexpr double joinHeight = frameTop + 2 * rowHeight + gap + frameBottom;
constexpr double statusTop = joinTop + joinHeight + gap;
constexpr double statusHeight = 810; // three lines: the host's router answer, in words
constexpr double cancelTop = statusTop + statusHeight + gap, cancelHeight = 495;
constexpr double formHeight = cancelTop + cancelHeight + margin;

// Over the middle of the start screen, which it replaces.
constexpr double startLeft = 1800, startTop = 1335, startWidth = 5850, startHeight = 4680;

// The longest host name there is.
constexpr int longestHost = 253;

QLineEdit* portBox(QWidget* window, double top, const QString& name)
{
    QLineEdit* box =
        platform::makeTextBox(window, QString(), {boxLeft, top, portWidth, rowHeight}, name);
    box->setMaxLength(5);
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    box->setValidator(new QRegularExpressionValidator(digits, box));
    return box;
}

} // namespace

NetworkWindow::NetworkWindow()
    : Form({tr("Network Play"), startLeft + (startWidth - formWidth) / 2,
            startTop + (startHeight - formHeight) / 2, formWidth, formHeight, QColor()})
{
    using platform::makeCommandButton;
    HostFrame =
        platform::makeFrame(this, tr("Host a game"), {margin, hostTop, frameWidth, hostHeight});
    const double hostRow = hostTop + frameTop;
    HostPort = portBox(this, hostRow, tr("Port to host on"));
    addCaption(tr("&Port:"), HostPort, captionLeft, hostRow);
    HostButton =
        makeCommandButton(this, tr("&Host"), {buttonLeft, hostRow, buttonWidth, rowHeight});

    JoinFrame =
        platform::makeFrame(this, tr("Join a game"), {margin, joinTop, frameWidth, joinHeight});
    const double addressRow = joinTop + frameTop, portRow = addressRow + rowHeight + gap;
    JoinAddress =
        platform::makeTextBox(this, QString(), {boxLeft, addressRow, addressWidth, rowHeight},
                              tr("Host's name or address"));
    JoinAddress->setMaxLength(longestHost);
    addCaption(tr("&Address:"), JoinAddress, captionLeft, addressRow);
    JoinPort = portBox(this, portRow, tr("Port to join"));
    addCaption(tr("P&ort:"), JoinPort, captionLeft, portRow);
    JoinButton =
        makeCommandButton(this, tr("&Join"), {buttonLeft, portRow, buttonWidth, rowHeight});

    Status = new QLabel(this);
    Status->setWordWrap(true);
    Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Status->setAccessibleName(tr("Status"));
    ownPlaces_.push_back({Status, {margin, statusTop, frameWidth, statusHeight}});

    CancelButton =
        makeCommandButton(this, tr("&Cancel"),
                          {formWidth - margin - buttonWidth, cancelTop, buttonWidth, cancelHeight});

    connect(HostButton, &QPushButton::clicked, this, [this] { hostClicked(); });
    connect(HostPort, &QLineEdit::returnPressed, this, [this] { hostClicked(); });
    connect(JoinButton, &QPushButton::clicked, this, [this] { joinClicked(); });
    connect(JoinAddress, &QLineEdit::returnPressed, this, [this] { joinClicked(); });
    connect(JoinPort, &QLineEdit::returnPressed, this, [this] { joinClicked(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { cancelClicked(); });
    platform::setTabOrder({HostPort, HostButton, JoinAddress, JoinPort, JoinButton, CancelButton});

    showValues();
    placeOwnWidgets();
    HostPort->setFocus();
}

QLabel* NetworkWindow::addCaption(const QString& text, QWidget* buddy, double left, double top)
{
    auto* caption = new QLabel(text, this);
    caption->setBuddy(buddy);
    captions_.push_back(caption);
    ownPlaces_.push_back({caption, {left, top, captionWidth, rowHeight}});
    return caption;
}

std::optional<std::uint16_t> NetworkWindow::parsePort(const QString& text)
{
    const QString digits = text.trimmed();
    const bool digitsOnly =
        !digits.isEmpty() && digits.size() <= 5 &&
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int port = digitsOnly ? digits.toInt() : 0;
    if (port < 1 || port > 65535)
        return std::nullopt;
    return std::uint16_t(port);
}

void NetworkWindow::setStatus(const QString& text)
{
    Status->setText(text);
}

QString NetworkWindow::status() const
{
    return Status->text();
}

void NetworkWindow::setOpen(bool open)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{HostPort, HostButton, JoinAddress, JoinPort, JoinButton})
        control->setEnabled(!open);
    for (QLabel* caption : captions_)
        caption->setEnabled(!open);
    HostFrame->setEnabled(!open);
    JoinFrame->setEnabled(!open);
    // Open, only Cancel is left; closed again, the player starts over where they were: a join
    // that failed at the address they typed.
    if (open)
        CancelButton->setFocus();
    else if (joining_)
        JoinAddress->setFocus();
    else
        HostPort->setFocus();
}

// The boxes as the settings have them: the port last used, the host last joined.
void NetworkWindow::showValues()
{
    const options::Values& values = options::settings().values();
    HostPort->setText(QString::number(values.networkPort));
    JoinPort->setText(QString::number(values.networkPort));
    JoinAddress->setText(values.networkHost);
}

void NetworkWindow::hostClicked()
{
    const auto port = parsePort(HostPort->text());
    if (!port) {
        setStatus(tr("Enter a port from 1 to 65535."));
        HostPort->setFocus();
        return;
    }
    options::Values values = options::settings().values();
    values.networkPort = *port;
    options::change(values);
    joining_ = false;
    if (onHost)
        onHost(*port);
}

void NetworkWindow::joinClicked()
{
    const QString host = JoinAddress->text().trimmed();
    const bool printable = std::all_of(
        host.begin(), host.end(), [](QChar c) { return c.category() != QChar::Other_Control; });
    if (host.isEmpty() || !printable || host.size() > longestHost) {
        setStatus(tr("Enter the host's name or address."));
        JoinAddress->setFocus();
        return;
    }
    const auto port = parsePort(JoinPort->text());
    if (!port) {
        setStatus(tr("Enter a port from 1 to 65535."));
        JoinPort->setFocus();
        return;
    }
    options::Values values = options::settings().values();
    values.networkHost = host;
    values.networkPort = *port;
    options::change(values);
    joining_ = true;
    if (onJoin)
        onJoin(host, *port);
}

void NetworkWindow::cancelClicked()
{
    joining_ = false;
    setOpen(false);
    setStatus({});
    Hide();
    Forms::startingScreen().Show();
    if (onCancel)
        onCancel();
}

void NetworkWindow::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode == platform::vbKeyEscape)
        cancelClicked();
}

void NetworkWindow::Form_Unload()
{
    cancelClicked();
}

void NetworkWindow::showEvent(QShowEvent* event)
{
    if (HostPort->isEnabled())
        showValues();
    Form::showEvent(event);
}

void NetworkWindow::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    placeOwnWidgets();
}

// The labels that the platform does not place, at the window's view.
void NetworkWindow::placeOwnWidgets()
{
    for (const auto& [widget, twips] : ownPlaces_)
        widget->setGeometry(
            toWindow(platform::toPixels(twips.left(), twips.top(), twips.width(), twips.height())));
}

NetworkWindow& networkWindow()
{
    return static_cast<NetworkWindow&>(Forms::addedWindow("NetworkWindow", [] {
        auto window = std::make_unique<NetworkWindow>();
        Session::instance().attach(*window);
        return window;
    }));
}

} // namespace net
