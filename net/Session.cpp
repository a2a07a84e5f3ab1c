// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Session.h"

#include "WaitingNote.h"

#include "EnetTransport.h"
#include "NatPmpRouter.h"
#include "NetworkWindow.h"
#include "PortMapper.h"
#include "RouterChain.h"
#include "UpnpRouter.h"

#include "options/Apply.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/MainScreen.h"

#include "platform/Runtime.h"

#include <QEvent>
#include <QHostAddress>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace net {

namespace {

constexpr int pingIntervalMs = 250;
constexpr int holdShownAfterMs = 200;
// Once the words have shown this long, the player may leave: the other game
// may hang while its network still answers.
constexpr int leavableAfterMs = 3000;
// At program end, the longest wait for the router to remove the port mapping.
constexpr int unmapAtEndMs = 2000;

// The window the session is in, or the start screen: none of the game's others.
void showOnly(platform::Form& window)
{
    // Every other visible loaded window is hidden before this one shows.
    for (platform::Form* form : Forms::loadedWindows())
        if (form != &window && form->isVisible())
            form->Hide();
    window.Show();
}

} // namespace

Session& Session::instance()
{
    // Lives until the program ends, like the windows it drives.
    static auto* session = new Session;
    return *session;
}

Session::Session()
{
    // Fires once for each armWake(), at the moment the game next needs to run; the precise timer
    // type keeps that to the millisecond.
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, [this] { wake(); });
    // Repeats every 250 ms; ping() itself stays quiet while a game runs.
    ping_.setInterval(pingIntervalMs);
    connect(&ping_, &QTimer::timeout, this, [this] { ping(); });
    // Every 50 ms checkHold() looks at how long the game has been held for the other player.
    hold_.setInterval(50);
    connect(&hold_, &QTimer::timeout, this, [this] { checkHold(); });
    // At program end the mapper gets at most unmapAtEndMs to have the router remove the mapping.
    platform::atEnd([this] {
        if (mapper_)
            mapper_->finish(unmapAtEndMs);
    });
}

// Replacing a mapper destroys the old one, whose destructor waits for its router without limit.
// The answers come back through mapped().
void Session::useRouter(std::unique_ptr<Router> router)
{
    mapper_ = std::make_unique<PortMapper>(std::move(router));
    mapper_->onAnswer = [this](const MapAnswer& answer) { mapped(answer); };
}

// The mapper is made on first use; with VB_PORT_MAPPING set to off none is made, and hosting goes
// on without asking the router. UPnP is asked before NAT-PMP.
PortMapper* Session::portMapper()
{
    if (!mapper_ && qEnvironmentVariable("VB_PORT_MAPPING") != QLatin1String("off")) {
        std::vector<std::unique_ptr<Router>> ways;
        ways.push_back(std::make_unique<UpnpRouter>());
        ways.push_back(std::make_unique<NatPmpRouter>());
        useRouter(std::make_unique<RouterChain>(std::move(ways)));
    }
    return mapper_.get();
}

void Session::attach(NetworkWindow& window)
{
    window_ = &window;
    // The window only checks and forwards what was typed; these calls start and end the session.
    window.onHost = [this](std::uint16_t port) { host(port); };
    window.onJoin = [this](const QString& name, std::uint16_t port) { join(name, port); };
    window.onCancel = [this] { leave(); };
}

// When listening fails, the transport's error goes to the status line and no session opens.
void Session::host(std::uint16_t port)
{
    QString error;
    auto transport = EnetTransport::listen(port, &error);
    if (!transport) {
        if (window_)
            window_->setStatus(error);
        return;
    }
    // Encoded once here and handed to the transport as its prepared refusal; stray datagrams go to
    // lanAnswer_, whose reply is returned to the transport.
    transport->refusal = encode(Refuse{Refuse::Reason::Busy, protocolVersion});
    transport->answerStray = [this](std::span<const std::uint8_t> datagram,
                                    const QHostAddress& sender) {
        return lanAnswer_.to(datagram, sender);
    };
    // open() may close a previous hosted session, and that close voids the mapper's earlier
    // requests. So the mapper is asked only after open(), or the new request would be voided too.
    // hostPort_ is then set for mapped() to report.
    open(std::move(transport), true);
    hostPort_ = port;
    PortMapper* mapper = portMapper();
    if (mapper)
        mapper->open(port);
    if (window_)
        window_->setStatus(
            mapper ? tr("Waiting for a player on port %1. Asking the router to let players in "
                        "from the internet...")
                         .arg(port)
                   : tr("Waiting for the other player on port %1...").arg(port));
}

// The answer is logged in every case. The status line changes only while this machine still hosts
// and waits for a player.
void Session::mapped(const MapAnswer& answer)
{
    const PortMapping& mapping = answer.mapping;
    if (answer.outcome == MapAnswer::Outcome::Mapped)
        std::fprintf(stderr,
                     "vurod-bopple: the router forwards %s port %u to port %u here (lease %u s)\n",
                     qPrintable(mapping.externalAddress), unsigned(mapping.externalPort),
                     unsigned(hostPort_), unsigned(mapping.leaseSeconds));
    else
        std::fprintf(stderr, "vurod-bopple: %s to forward port %u here\n",
                     answer.outcome == MapAnswer::Outcome::NoRouter ? "no router answered"
                                                                    : "the router refused",
                     unsigned(hostPort_));
    if (!hosting_ || state_ != State::Waiting || !window_)
        return; // once a player is in, the window tells about them instead
    switch (answer.outcome) {
    case MapAnswer::Outcome::Mapped:
        window_->setStatus(tr("Waiting for a player on port %1. Over the internet they join at "
                              "%2 port %3.")
                               .arg(hostPort_)
                               .arg(mapping.externalAddress)
                               .arg(mapping.externalPort));
        break;
    case MapAnswer::Outcome::NoRouter:
        window_->setStatus(tr("Waiting for a player on port %1. No router answered, so players "
                              "outside this network cannot join; players on this network can.")
                               .arg(hostPort_));
        break;
    case MapAnswer::Outcome::Refused:
        window_->setStatus(tr("Waiting for a player on port %1. The router would not open the "
                              "port, so players outside this network cannot join; players on "
                              "this network can.")
                               .arg(hostPort_));
        break;
    }
}

void Session::join(const QString& host, std::uint16_t port)
{
    // The status line says Connecting until Welcome, Refuse or a failure replaces it.
    open(EnetTransport::connect(host, port), false);
    if (window_)
        window_->setStatus(tr("Connecting to %1...").arg(host));
}

void Session::leave()
{
    // With no session open there is nothing to close or tell the peer.
    if (isOpen())
        close(QString(), Bye{Bye::Reason::Closed});
}

void Session::open(std::unique_ptr<EnetTransport> transport, bool hosting)
{
    // A session still open is ended with Bye Closed before the new transport takes its place.
    if (isOpen())
        close(QString(), Bye{Bye::Reason::Closed});
    transport_ = std::move(transport);
    hosting_ = hosting;
    state_ = State::Waiting;
    // -1 means no round trip has been measured yet; showStatus() shows it as "-".
    roundTrip_ = -1;
    // Restarted per session: this clock stamps the pings and drives each game's time.
    elapsed_.start();
    transport_->onConnected = [this] { connected(); };
    transport_->onReceived = [this](std::span<const std::uint8_t> datagram) { received(datagram); };
    // A lost connection goes to the start screen with the reason, sending nothing since no peer is
    // left.
    transport_->onDisconnected = [this] {
        close(tr("Connection lost: the other player is gone."), std::nullopt);
    };
    // A failure to connect stays on the network window, whose status line shows why.
    transport_->onFailed = [this](const QString& why) { close(why, std::nullopt, false); };
    // Made before the watch starts, as at program start: loading the
    // playfield shows the start screen, which is not the player leaving.
    Forms::pingBopple();
    // The four windows are watched for Show events and the playfield's Esc; close() removes every
    // filter again.
    Forms::startingScreen().installEventFilter(this);
    Forms::mainScreen().installEventFilter(this);
    Forms::winForm().installEventFilter(this);
    Forms::pingBopple().installEventFilter(this);
    if (window_)
        window_->setOpen(true);
}

void Session::connected()
{
    // Only the guest says Hello; the host waits for it, and pings start on both sides.
    peer_ = transport_->peerName();
    if (!hosting_)
        send(Hello{}, true);
    ping_.start();
}

void Session::received(std::span<const std::uint8_t> datagram)
{
    // A peer of another version is told so, or refused, instead of being treated as sending
    // garbage; any other decode error closes with Bye BadMessage.
    const Decoded decoded = decode(datagram);
    if (const auto* error = std::get_if<DecodeError>(&decoded)) {
        if (error->reason == DecodeError::Reason::OtherVersion) {
            peerSpeaks(error->peerVersion);
            return;
        }
        close(tr("The other player's game sent something this one does not understand, so "
                 "the connection was closed."),
              Bye{Bye::Reason::BadMessage});
        return;
    }
    handle(std::get<Message>(decoded));
}

void Session::peerSpeaks(std::uint16_t version)
{
    const QString message = tr("The other player's game speaks network version %1; this one "
                               "speaks version %2. Both players need the same version.")
                                .arg(version)
                                .arg(protocolVersion);
    // Only the host answers, with its own version in a Refuse; the guest closes without a word.
    std::optional<Message> answer;
    if (hosting_)
        answer = Refuse{Refuse::Reason::Version, protocolVersion};
    // Once connected the player goes back to the start screen; while still waiting, the network
    // window stays to show the message.
    close(message, answer, state_ == State::Connected);
}

// Waiting becomes Connected through Hello on the host or Welcome on the guest. Start goes only to
// a connected guest with no game running. Any message in the wrong state or role closes the
// session with Bye BadMessage.
void Session::handle(const Message& message)
{
    const auto unexpected = [this] {
        close(tr("The other player's game sent something this one did not expect, so the "
                 "connection was closed."),
              Bye{Bye::Reason::BadMessage});
    };
    if (std::holds_alternative<Hello>(message)) {
        if (!hosting_ || state_ != State::Waiting)
            return unexpected();
        send(Welcome{}, true);
        state_ = State::Connected;
        // From now on, choosing a game on the mode select starts a networked game through
        // hostStart().
        GameStart::setDivert([this](const GameSetup& setup) { return hostStart(setup); });
        showStatus();
        showOnly(Forms::mainScreen()); // the host chooses the game
    } else if (std::holds_alternative<Welcome>(message)) {
        if (hosting_ || state_ != State::Waiting)
            return unexpected();
        state_ = State::Connected;
        showStatus();
    } else if (const auto* refuse = std::get_if<Refuse>(&message)) {
        if (hosting_ || state_ != State::Waiting)
            return unexpected();
        refused(*refuse);
    } else if (const auto* start = std::get_if<Start>(&message)) {
        if (hosting_ || state_ != State::Connected || (game_ && !game_->ended()))
            return unexpected();
        startGame(*start, 2);
    } else if (std::holds_alternative<Inputs>(message) || std::holds_alternative<Ack>(message) ||
               std::holds_alternative<Hash>(message)) {
        if (state_ != State::Connected)
            return unexpected();
        // Inputs may overtake the Start they belong to; they come again.
        if (game_ && !game_->receive(message))
            return unexpected();
        // Rearmed after every game message, because new inputs can change when the game next has
        // to run.
        armWake();
    } else if (const auto* ping = std::get_if<Ping>(&message)) {
        // Sent back unchanged and unreliably; a lost Pong only skips one sample.
        send(Pong{ping->nonce, ping->millis}, false);
    } else if (const auto* pong = std::get_if<Pong>(&message)) {
        // The subtraction is done in 32 bits, so it stays right when the clock has wrapped since
        // the Ping.
        const int sample = int(std::uint32_t(elapsed_.elapsed()) - pong->millis);
        // The average moves a quarter toward each sample: with 40 ms so far and a sample of 80,
        // (120 + 80) / 4 gives 50.
        roundTrip_ = roundTrip_ < 0 ? sample : (3 * roundTrip_ + sample) / 4;
    } else if (const auto* bye = std::get_if<Bye>(&message)) {
        // A Bye closes without a reply, since the peer has already left.
        switch (bye->reason) {
        case Bye::Reason::Closed:
            close(tr("The other player left the game."), std::nullopt);
            break;
        case Bye::Reason::OutOfStep:
            close(tr("The two games went out of step, so the game has ended."), std::nullopt);
            break;
        case Bye::Reason::BadMessage:
        case Bye::Reason::Version:
            close(tr("The other player's game could not understand this one, so the connection "
                     "was closed."),
                  std::nullopt);
            break;
        }
    }
}

void Session::refused(const Refuse& refuse)
{
    if (refuse.reason == Refuse::Reason::Version)
        peerSpeaks(refuse.hostVersion);
    else
        close(tr("The host already has another player."), std::nullopt, false);
}

bool Session::hostStart(const GameSetup& setup)
{
    // Every path returns true; a game already running, or rules that cannot be played, end here
    // without a Start.
    if (!isConnected() || (game_ && !game_->ended()))
        return true; // a game is on: nothing starts beside it
    if (setup.fault()) {
        platform::MsgBox(PingBopple::tr("These rules cannot be played, so no game was started."));
        return true;
    }
    lanAnswer_.gameStarted(setup);
    Start start;
    // Rounds count from 1 across the session, so messages of an old game can be told from the new
    // one.
    start.round = ++games_;
    start.seed = QRandomGenerator::global()->generate64();
    start.settings = asPlayedBothSides(setup, Forms::pingBopple().match().record.RegenPerTick);
    // The Start goes to the guest before the host begins, and both games start from the same
    // round, seed and settings.
    send(start, true);
    startGame(start, 1);
    return true;
}

void Session::startGame(const Start& start, int localPlayer)
{
    // A previous game that has ended is logged and finished before the next one replaces it.
    finishGame();
    game_ = std::make_unique<NetworkGame>(
        start, localPlayer, options::settings().values().networkDelay, static_cast<Link&>(*this),
        fieldView_, [this] { return elapsed_.elapsed(); });
    game_->onOutOfStep = [this] {
        // Deferred, so close() does not reset game_ while the game is still inside its own call.
        QTimer::singleShot(0, this, [this] {
            close(tr("The two games went out of step, so the game has ended."),
                  Bye{Bye::Reason::OutOfStep});
        });
    };
    // The guest, player 2, starts ahead by half the round trip: with 60 ms it starts 30 ms ahead.
    if (localPlayer == 2 && roundTrip_ > 0)
        game_->startAhead(roundTrip_ / 2);
    game_->begin();
    hold_.start();
    armWake();
}

void Session::finishGame()
{
    // This runs once per game, after it has ended and before it is finished.
    if (!game_ || !game_->ended() || game_->finished())
        return;
    wake_.stop();
    hold_.stop();
    if (transport_)
        transport_->setPolledByOwner(false);
    if (waiting_)
        waiting_->hide();
    // In the log the held share is stalledMs / 1000 / played × 100: 1500 ms held over 60 s gives
    // 2.50 %.
    const double played = double(game_->match().now()) / 1000.0;
    const WinForm& result = Forms::winForm();
    std::fprintf(stderr,
                 "vurod-bopple: network game over after %.1f s; held for the other player %lld ms "
                 "(%.2f %%); corrected %d times (%.2f a second), the longest %lld ms; final "
                 "state hash %016llx; %s %s\n",
                 played, static_cast<long long>(game_->stalledMs()),
                 played > 0 ? 100.0 * double(game_->stalledMs()) / 1000.0 / played : 0.0,
                 game_->rollbacks(), played > 0 ? game_->rollbacks() / played : 0.0,
                 static_cast<long long>(game_->longestRollbackMs()),
                 static_cast<unsigned long long>(game_->finalHash().value_or(0)),
                 qPrintable(result.Label1.caption().trimmed()),
                 qPrintable(result.LabelScore.caption()));
    game_->finish();
}

void Session::wake()
{
    if (!game_)
        return;
    // What came meanwhile first: the game's wakes are the transport's too.
    if (transport_)
        transport_->poll();
    // Polling can deliver a message that closes the session and resets game_.
    if (!game_)
        return;
    game_->run();
    if (game_->ended())
        finishGame();
    else
        armWake();
}

void Session::armWake()
{
    if (!game_ || game_->ended()) {
        if (transport_)
            transport_->setPolledByOwner(false);
        return;
    }
    const std::int64_t ms = game_->msUntilNext();
    // A game that waits for nothing but the other machine wakes on its messages.
    if (transport_)
        transport_->setPolledByOwner(ms >= 0);
    if (ms >= 0) {
        wake_.start(int(ms));
        // Not held: the waiting words go, and nothing watches the hold.
        if (hold_.isActive()) {
            hold_.stop();
            checkHold();
        }
    } else if (!hold_.isActive()) {
        hold_.start();
    }
}

void Session::checkHold()
{
    if (!game_)
        return;
    // An ended game counts as not held, so the note goes away.
    const std::int64_t held = game_->ended() ? 0 : game_->clock().heldMs();
    // The note is made on the playfield the first time a hold passes 200 ms. It shows from there,
    // and offers leaving once the hold passes 3200 ms.
    if (held > holdShownAfterMs && !waiting_) {
        waiting_ = new WaitingNote(&Forms::pingBopple());
        // Deferred, so the note is not closed from inside its own call.
        waiting_->onLeave = [this] { QTimer::singleShot(0, this, [this] { leaveStalled(); }); };
    }
    if (waiting_)
        waiting_->showOn(held > holdShownAfterMs, held > holdShownAfterMs + leavableAfterMs);
}

void Session::leaveStalled()
{
    // Checked again because the call was deferred: meanwhile the game may have resumed or ended.
    if (game_ && !game_->ended() && waiting_ && waiting_->isLeavable())
        close(tr("You left the network game: the other player's game stopped answering."),
              Bye{Bye::Reason::Closed});
}

void Session::ping()
{
    // In a game, its own messages keep the link alive and say it is.
    if (!transport_ || (game_ && !game_->ended()))
        return;
    // The clock is cut to 32 bits; the Pong's subtraction in handle() stays right across the wrap.
    send(Ping{++nonce_, std::uint32_t(elapsed_.elapsed())}, false);
    // At 250 ms a ping, the status refreshes every second.
    if (nonce_ % 4 == 0)
        showStatus();
}

void Session::showStatus()
{
    if (state_ != State::Connected)
        return;
    const QString trip = roundTrip_ < 0 ? QStringLiteral("-") : QString::number(roundTrip_);
    // The host chooses on its mode select, and sees there who it chooses for.
    if (hosting_)
        Forms::mainScreen().setNote(
            tr("Player 2 joined from %1, round trip %2 ms. Choose the game.").arg(peer_, trip));
    if (!window_)
        return;
    window_->setStatus(hosting_ ? tr("Connected to %1, round trip %2 ms.").arg(peer_, trip)
                                : tr("Connected to %1, round trip %2 ms. You play the bottom "
                                     "paddle; the host is choosing the game.")
                                      .arg(peer_, trip));
}

void Session::close(const QString& message, std::optional<Message> last, bool toStart)
{
    std::fprintf(stderr, "vurod-bopple: network play ended: %s\n",
                 message.isEmpty() ? "left by this player" : qPrintable(message));
    // The timers stop first, so no wake, ping or hold check runs on a half-closed session.
    wake_.stop();
    ping_.stop();
    hold_.stop();
    if (waiting_)
        waiting_->hide();
    // Without the divert, the mode select starts local games again.
    GameStart::setDivert(nullptr);
    // The filters go before showOnly() below; otherwise showing the start screen would call
    // leave() once more.
    Forms::startingScreen().removeEventFilter(this);
    Forms::mainScreen().removeEventFilter(this);
    Forms::winForm().removeEventFilter(this);
    Forms::pingBopple().removeEventFilter(this);
    if (game_) {
        // This is only done while the playfield shows.
        if (!game_->ended() && Forms::pingBopple().isVisible())
            game_->endHere(); // the game stops on this machine too
        finishGame();
        game_->finish();
        game_.reset();
    }
    // The windows are the local game's again.
    Forms::mainScreen().setNote({});
    Forms::winForm().setNote({});
    if (transport_) {
        // Only a closing message is sent, reliably, before the transport is closed; without one
        // the transport is just deleted.
        if (last) {
            send(*last, true);
            transport_->close();
        }
        // Not from inside its own call: it is deleted once that has returned.
        QTimer::singleShot(0, [transport = transport_.release()] { delete transport; });
    }
    // Only a hosting session asked for a mapping, and closing also voids any request still with
    // the router.
    if (hosting_ && mapper_)
        mapper_->close();
    state_ = State::Closed;
    hosting_ = false;
    // Whichever way it went, the window no longer tells of a connection: it says how the
    // last one ended, or nothing when this player ended it.
    if (window_) {
        window_->setOpen(false);
        window_->setStatus(message);
    }
    if (!toStart)
        return;
    showOnly(Forms::startingScreen());
    // The message box is deferred until close() has returned and the start screen shows.
    if (!message.isEmpty())
        QTimer::singleShot(0, [message] { platform::MsgBox(message); });
}

void Session::send(const Message& message, bool reliable)
{
    // Without a transport the message is dropped.
    if (transport_)
        transport_->send(encode(message), reliable);
}

bool Session::eventFilter(QObject* watched, QEvent* event)
{
    // Esc on a game that has waited too long leaves it; before that it is the game's own key.
    if (event->type() == QEvent::KeyPress && watched == &Forms::pingBopple() && waiting_ &&
        waiting_->isLeavable() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        QTimer::singleShot(0, this, [this] { leaveStalled(); });
        return true;
    }
    // Only Show events the program itself causes count, and only while a session is open.
    if (event->type() != QEvent::Show || event->spontaneous() || !isOpen())
        return false;
    if (watched == &Forms::winForm() && game_) {
        // The other player's Esc ends the game on this machine too: say whose it was.
        const bool byOne = game_->endedBy(1), byTwo = game_->endedBy(2);
        Forms::winForm().setNote(byOne && byTwo ? tr("Both players ended the game with Esc.")
                                 : byOne || byTwo
                                     ? tr("Player %1 ended the game with Esc.").arg(byOne ? 1 : 2)
                                     : QString());
    } else if (watched == &Forms::startingScreen()) {
        // Exit on the result window, or Cancel: network play is over.
        QTimer::singleShot(0, this, [this] { leave(); });
    } else if (watched == &Forms::mainScreen() && !hosting_ && isConnected() && window_) {
        // Play Again on the guest: the host chooses; the guest waits for it.
        QTimer::singleShot(0, this, [this] {
            // Checked again, since the session may have ended before this runs.
            if (isConnected() && window_)
                showOnly(*window_);
            showStatus();
        });
    }
    // Every watched event still reaches its window.
    return false;
}

} // namespace net
