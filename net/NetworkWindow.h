// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"

#include <QCoreApplication>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace net {

class LanSearch;

// The way into network play: host a game on a port, or join one at an
// address and port, or one of the games the window finds on the local network
// (searched for at the join port while the window shows and no session is
// open); a status line that the session fills; Cancel (and Esc) back to the
// start screen. It checks what the player typed and passes it on; the session
// does the rest.
class NetworkWindow : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(NetworkWindow)

public:
    NetworkWindow();
    ~NetworkWindow() override;

    std::function<void(std::uint16_t port)> onHost;
    std::function<void(const QString& host, std::uint16_t port)> onJoin;
    std::function<void()> onCancel; // after the window has gone back to the start screen

    void setStatus(const QString& text);
    QString status() const;
    // While a session is open, Host and Join wait and the focus sits on Cancel.
    void setOpen(bool open);

    QGroupBox* HostFrame;
    QLineEdit* HostPort;
    QPushButton* HostButton;
    QGroupBox* JoinFrame;
    QListWidget* GameList; // the games found; Return or a double click joins one
    QLineEdit* JoinAddress;
    QLineEdit* JoinPort;
    QPushButton* JoinButton;
    QLabel* Status;
    QPushButton* CancelButton;

    // A port as typed: a whole number from 1 to 65535, spaces round it allowed.
    static std::optional<std::uint16_t> parsePort(const QString& text);

protected:
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_Unload() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<std::pair<QWidget*, QRectF>> ownPlaces_; // labels placed here, window twips
    std::vector<QLabel*> captions_;                      // of the boxes, greyed with them
    bool joining_ = false;                               // the session open is a join
    bool fromList_ = false;                              // ... of a game in the list
    bool open_ = false;                                  // a session is open
    bool shown_ = false;
    std::unique_ptr<LanSearch> search_; // Qt Network's, kept out of this header

    QLabel* addCaption(const QString& text, QWidget* buddy, double left, double top);
    void placeOwnWidgets();
    void showValues();
    void hostClicked();
    void joinClicked(bool fromList = false);
    void cancelClicked();
    // Searches while the window shows and no session is open, at the join port.
    void updateSearch();
    void showGames();
    void joinListed(const QListWidgetItem& item);
};

// The network play window, created on first use.
NetworkWindow& networkWindow();

} // namespace net
