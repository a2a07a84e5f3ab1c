// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NetworkWindow.h"

#include "LanSearch.h"

#include "Session.h"

#include "options/Apply.h"
#include "screens/Forms.h"
#include "screens/StartingScreen.h"

#include "platform/KeyCodes.h"
#include "platform/Twips.h"
#include "platform/WindowedControls.h"

#include <QLabel>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace net {

namespace {

// Layout, in twips: the Host frame, the Join frame (the games found, then the
// address and port), the status line, Cancel.
constexpr double formWidth = 7440;
// The layout below derives every position from these few sizes; for example the frames span 7440 -
// 2 × 120 = 7200 twips, and the buttons end 120 twips inside a frame's right edge, at 5625 + 1575
// = 7200.
constexpr double margin = 120, gap = 120;
constexpr double frameWidth = formWidth - 2 * margin;
constexpr double frameTop = 300, frameBottom = 180; // room for the caption, and below
constexpr double rowHeight = 375;
constexpr double captionLeft = 2 * margin, captionWidth = 1680;
constexpr double boxLeft = captionLeft + captionWidth;
constexpr double portWidth = 900;
constexpr double buttonWidth = 1575;
// 120 + 7200 - 120 - 1575 = 5625, so the Host, Join and Cancel buttons line up on their right.
constexpr double buttonLeft = margin + frameWidth - margin - buttonWidth;
// The address box runs from the end of the captions (240 + 1680 = 1920) to the buttons' right
// edge: 7200 - 1920 = 5280 twips.
constexpr double addressWidth = buttonLeft + buttonWidth - boxLeft;
constexpr double hostTop = margin;
constexpr double hostHeight = frameTop + rowHeight + frameBottom;
constexpr double joinTop = hostTop + hostHeight + gap;
constexpr double listCaptionHeight = 300;
constexpr double listWidth = buttonLeft + buttonWidth - captionLeft;
constexpr double listHeight = 855; // three games; more scroll
constexpr double listTop = joinTop + frameTop + listCaptionHeight;
constexpr double addressTop = listTop + listHeight + gap;
// Worked through: joinTop is 120 + 855 + 120 = 1095, the list starts at 1095 + 300 + 300 = 1695,
// and the address row at 1695 + 855 + 120 = 2670. The frame then holds the address and port rows
// and closes at 2670 + 750 + 120 + 180 = 3720, a height of 2625.
constexpr double joinHeight = addressTop - joinTop + 2 * rowHeight + gap + frameBottom;
constexpr double statusTop = joinTop + joinHeight + gap;
constexpr double statusHeight = 810; // three lines: the host's router answer, in words
constexpr double cancelTop = statusTop + statusHeight + gap, cancelHeight = 495;
// Status starts at 3840, Cancel at 4770, so the form is 4770 + 495 + 120 = 5385 twips tall.
constexpr double formHeight = cancelTop + cancelHeight + margin;

// Over the middle of the start screen, which it replaces.
constexpr double startLeft = 1800, startTop = 1335, startWidth = 5850, startHeight = 4680;

// The longest host name there is.
constexpr int longestHost = 253;

// Builds a port box that takes at most five digits as typed. The validator still allows an empty
// box and values above 65535, which parsePort rejects.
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

// Centres the form on the start screen's area. Left is 1800 + (5850 - 7440) / 2 = 1005 and top is
// 1335 + (4680 - 5385) / 2 = 982.5 twips, so the form sticks out past that area on every side.
NetworkWindow::NetworkWindow()
    : Form({tr("Network Play"), startLeft + (startWidth - formWidth) / 2,
            startTop + (startHeight - formHeight) / 2, formWidth, formHeight, QColor()})
    , search_(std::make_unique<LanSearch>())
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
    // The list and its caption are made here rather than by a platform helper, so their twips go
    // into ownPlaces_ for placeOwnWidgets to set.
    GameList = new QListWidget(this);
    GameList->setAccessibleName(tr("Games on this network"));
    GameList->setSelectionMode(QAbstractItemView::SingleSelection);
    ownPlaces_.push_back({GameList, {captionLeft, listTop, listWidth, listHeight}});
    auto* listCaption = new QLabel(tr("&Games on this network:"), this);
    listCaption->setBuddy(GameList);
    captions_.push_back(listCaption);
    ownPlaces_.push_back(
        {listCaption, {captionLeft, listTop - listCaptionHeight, listWidth, listCaptionHeight}});
    const double addressRow = addressTop, portRow = addressRow + rowHeight + gap;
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

    // Return in a box does what its frame's button does, and each path goes through the same
    // checks in hostClicked and joinClicked.
    connect(HostButton, &QPushButton::clicked, this, [this] { hostClicked(); });
    connect(HostPort, &QLineEdit::returnPressed, this, [this] { hostClicked(); });
    connect(JoinButton, &QPushButton::clicked, this, [this] { joinClicked(); });
    connect(JoinAddress, &QLineEdit::returnPressed, this, [this] { joinClicked(); });
    connect(JoinPort, &QLineEdit::returnPressed, this, [this] { joinClicked(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { cancelClicked(); });
    // Return, or a double click (a single one where the desktop joins on one).
    connect(GameList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { joinListed(*item); });
    // Tab into the list makes its first game the current one without choosing it: shown chosen,
    // as Return takes it.
    connect(GameList, &QListWidget::currentItemChanged, this, [](QListWidgetItem* item) {
        // Checking isSelected first avoids setting the selection again when the item is already
        // chosen.
        if (item && !item->isSelected())
            item->setSelected(true);
    });
    // Each edit of the join port restarts the search on the new port. A port parsePort rejects
    // stops the search instead.
    connect(JoinPort, &QLineEdit::textChanged, this, [this] { updateSearch(); });
    // The list is redrawn whenever the search reports a change, and the choice is kept across each
    // redraw.
    search_->onChanged = [this] { showGames(); };
    platform::setTabOrder(
        {HostPort, HostButton, GameList, JoinAddress, JoinPort, JoinButton, CancelButton});

    // The settings' values fill the boxes first, then the list is filled. Placing runs last, once
    // every own widget has been recorded.
    showValues();
    showGames();
    placeOwnWidgets();
    HostPort->setFocus();
}

NetworkWindow::~NetworkWindow() = default;

QLabel* NetworkWindow::addCaption(const QString& text, QWidget* buddy, double left, double top)
{
    auto* caption = new QLabel(text, this);
    caption->setBuddy(buddy);
    captions_.push_back(caption);
    ownPlaces_.push_back({caption, {left, top, captionWidth, rowHeight}});
    return caption;
}

// Trims, then takes only one to five ASCII digits and accepts 1 to 65535. For example " 080 "
// gives 80, while "0", "70000", "123456" and an empty box give nothing.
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

// While a session is open, every control but Cancel is greyed and the search stops, since
// updateSearch reads open_.
void NetworkWindow::setOpen(bool open)
{
    open_ = open;
    updateSearch();
    for (QWidget* control : std::initializer_list<QWidget*>{HostPort, HostButton, GameList,
                                                            JoinAddress, JoinPort, JoinButton})
        control->setEnabled(!open);
    for (QLabel* caption : captions_)
        caption->setEnabled(!open);
    HostFrame->setEnabled(!open);
    JoinFrame->setEnabled(!open);
    // Open, only Cancel is left; closed again, the player starts over where they were: a join
    // that failed at the address they typed.
    if (open)
        CancelButton->setFocus();
    else if (joining_ && fromList_)
        GameList->setFocus();
    else if (joining_)
        JoinAddress->setFocus();
    else
        HostPort->setFocus();
}

// The boxes as the settings have them: the port last used, the host last joined.
void NetworkWindow::showValues()
{
    // The same saved port fills both the host box and the join box.
    const options::Values& values = options::settings().values();
    HostPort->setText(QString::number(values.networkPort));
    JoinPort->setText(QString::number(values.networkPort));
    JoinAddress->setText(values.networkHost);
}

// The port is saved in the settings before onHost runs, so the next showValues offers it again.
// Clearing joining_ sends focus back to the host port when the session closes.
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

// The address is checked before the port, and focus goes to the first box that fails. A name is
// refused when it is empty, holds a control character, or is longer than 253 characters.
void NetworkWindow::joinClicked(bool fromList)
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
    // joining_ and fromList_ decide where setOpen(false) puts the focus when this join ends.
    joining_ = true;
    fromList_ = fromList;
    if (onJoin)
        onJoin(host, *port);
}

namespace {

// Every mode but HostChooses is translated in the "MainScreen" context, so the list uses the same
// words as the mode select. An unlisted value gives an empty name.
QString modeName(lan::Mode mode)
{
    // The mode select's own names for its pictures and button.
    switch (mode) {
    case lan::Mode::HostChooses:
        return NetworkWindow::tr("host chooses");
    case lan::Mode::Classic:
        return QCoreApplication::translate("MainScreen", "Classic Bopple");
    case lan::Mode::Vurod:
        return QCoreApplication::translate("MainScreen", "Vurod Bopple");
    case lan::Mode::Party:
        return QCoreApplication::translate("MainScreen", "Party Bopple");
    case lan::Mode::Bounce:
        return QCoreApplication::translate("MainScreen", "Bounce Bopple");
    case lan::Mode::Custom:
        return QCoreApplication::translate("MainScreen", "Custom Rules");
    }
    return {};
}

// An address and a port joined by a colon identify a found game. The key is stored in each row so
// that a choice outlives a redraw and can be looked up again in joinListed.
QString keyOf(const LanSearch::Game& game)
{
    return QStringLiteral("%1:%2").arg(game.address.toString()).arg(game.port);
}

} // namespace

// The games found, the one chosen kept chosen; a greyed line when the search finds none, and
// nothing while there is no search (a session is open).
void NetworkWindow::showGames()
{
    const std::vector<LanSearch::Game>& games = search_->games();
    const QListWidgetItem* current = GameList->currentItem();
    const QString chosen = current ? current->data(Qt::UserRole).toString() : QString();
    // One row per game found. When the search finds none, a single placeholder row is shown; when
    // no search is running, there are no rows. Existing items are reused, and only the surplus
    // rows are deleted or the missing ones added.
    const int rows = !games.empty() ? int(games.size()) : search_->searching() ? 1 : 0;
    while (GameList->count() > rows)
        delete GameList->takeItem(GameList->count() - 1);
    while (GameList->count() < rows)
        GameList->addItem(new QListWidgetItem);
    if (rows == 0)
        return;
    if (games.empty()) {
        QListWidgetItem* none = GameList->item(0);
        none->setText(tr("No games found on this network"));
        none->setData(Qt::UserRole, QString());
        none->setToolTip({});
        // The placeholder can't be selected or activated, and its empty key matches no game.
        none->setFlags(Qt::NoItemFlags);
        GameList->setCurrentRow(-1);
        return;
    }
    int chosenRow = -1;
    for (int row = 0; row < rows; ++row) {
        const LanSearch::Game& game = games[std::size_t(row)];
        const QString mode = modeName(game.answer.mode);
        const QString text = game.joinable()
                                 ? tr("%1 (%2): %3, version %4")
                                       .arg(game.answer.hostName, game.address.toString(), mode,
                                            game.answer.programVersion)
                                 : tr("%1 (%2): %3, version %4 (cannot join: another version)")
                                       .arg(game.answer.hostName, game.address.toString(), mode,
                                            game.answer.programVersion);
        QListWidgetItem* item = GameList->item(row);
        item->setText(text);
        item->setToolTip(text);
        item->setData(Qt::UserRole, keyOf(game));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (keyOf(game) == chosen)
            chosenRow = row;
    }
    // A game that went is not replaced by another under the player's Return; with none chosen
    // yet, the list the player is in offers its first.
    if (chosenRow < 0 && chosen.isEmpty() && GameList->hasFocus())
        chosenRow = 0;
    GameList->setCurrentRow(chosenRow);
}

// The game is looked up again by key, because the row may be stale. Nothing happens while a
// session is open or once the game has left the list.
void NetworkWindow::joinListed(const QListWidgetItem& item)
{
    const QString key = item.data(Qt::UserRole).toString();
    const auto& games = search_->games();
    const auto game =
        std::ranges::find_if(games, [&](const LanSearch::Game& g) { return keyOf(g) == key; });
    if (open_ || game == games.end())
        return;
    if (!game->joinable()) {
        setStatus(tr("%1 runs another version of the game (%2), so you cannot join it: both "
                     "players need the same version.")
                      .arg(game->answer.hostName, game->answer.programVersion));
        return;
    }
    // Fills the boxes with the listed game and then goes through the same checks and saving as a
    // typed join, marked as from the list.
    JoinAddress->setText(game->address.toString());
    JoinPort->setText(QString::number(game->port));
    joinClicked(true);
}

void NetworkWindow::updateSearch()
{
    const auto port = parsePort(JoinPort->text());
    // The search runs only while the window is shown, no session is open and the join port is
    // valid.
    if (shown_ && !open_ && port)
        search_->start(*port);
    else
        search_->stop();
}

// joining_ is cleared before setOpen so the focus lands on the host port. Escape and closing the
// window both come here too.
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
    // A disabled host box means a session is open. In that case the boxes keep what they show
    // instead of reloading the settings.
    if (HostPort->isEnabled())
        showValues();
    Form::showEvent(event);
    // shown_ is set after the base has shown the form and before the search is updated, so showing
    // the window starts the search.
    shown_ = true;
    updateSearch();
}

void NetworkWindow::hideEvent(QHideEvent* event)
{
    // shown_ is cleared first, so updateSearch stops the search before the base hides the form.
    shown_ = false;
    updateSearch();
    Form::hideEvent(event);
}

void NetworkWindow::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    placeOwnWidgets();
}

// The labels that the platform does not place, at the window's view.
void NetworkWindow::placeOwnWidgets()
{
    // Each recorded widget is converted from twips to pixels and then to the window's view. This
    // runs again after every resize.
    for (const auto& [widget, twips] : ownPlaces_)
        widget->setGeometry(
            toWindow(platform::toPixels(twips.left(), twips.top(), twips.width(), twips.height())));
}

NetworkWindow& networkWindow()
{
    // The factory attaches the new window to the Session before handing it to Forms::addedWindow
    // under the name "NetworkWindow".
    return static_cast<NetworkWindow&>(Forms::addedWindow("NetworkWindow", [] {
        auto window = std::make_unique<NetworkWindow>();
        Session::instance().attach(*window);
        return window;
    }));
}

} // namespace net
