// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Drivers.h"

#include "Computer.h"
#include "Gamepads.h"

#include "screens/PingBopple.h"

#include "platform/Timer.h"

#include <QEvent>
#include <QObject>
#include <memory>
#include <optional>
#include <random>

namespace input {

namespace {

std::optional<std::uint64_t> fixedSeed;

// Runs the drivers that act by themselves, the computer and the pads, while
// the playfield is up: a game starts when it shows and ends when it hides.
// It lives as long as the playfield it serves.
class DriverRunner : public QObject {
public:
    static constexpr auto name = "input::DriverRunner";

    explicit DriverRunner(PingBopple& field)
        : QObject(&field)
        , field_(&field)
    {
        setObjectName(name);
        field.installEventFilter(this);
    }
    ~DriverRunner() override { stop(); }

    Players players;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == field_ && !event->spontaneous()) {
            if (event->type() == QEvent::Show)
                start();
            else if (event->type() == QEvent::Hide)
                stop();
        }
        return false;
    }

private:
    PingBopple* field_;
    std::array<std::unique_ptr<Computer>, 2> computers_;
    platform::Timer tick_;

    void start()
    {
        const std::uint64_t gameSeed = fixedSeed ? *fixedSeed : std::random_device{}();
        std::array<QString, 2> pads;
        bool anyComputer = false;
        for (int p = 1; p <= 2; ++p) {
            const Driver& driver = players.drivers[std::size_t(p - 1)];
            // In network play the computer sits out: it watches one paddle
            // and would drive another, this machine's player's.
            if (driver.kind == Driver::Kind::Computer && !field_->hasRequests()) {
                computers_[std::size_t(p - 1)] =
                    std::make_unique<Computer>(p, driver.level, gameSeed);
                anyComputer = true;
            }
            if (driver.kind == Driver::Kind::Gamepad)
                pads[std::size_t(p - 1)] = driver.pad;
        }
        if (anyComputer) {
            // Once per paddle tick, on the game's own clock.
            tick_.setHandler([this] { tick(); });
            const long tick = field_->match().timer(MatchTimers::Timer1).interval;
            tick_.setInterval(tick > 0 ? tick : 50);
            tick_.setEnabled(true);
        }
        if (!pads[0].isEmpty() || !pads[1].isEmpty())
            gamepads::start(*field_, pads);
    }

    void stop()
    {
        tick_.setEnabled(false);
        computers_ = {};
        gamepads::stop();
    }

    void tick()
    {
        // The game's own timers due now come first: the computer sees what they did.
        field_->catchUp();
        if (field_->isPaused())
            return;
        for (auto& computer : computers_)
            if (computer)
                computer->tick(*field_);
    }
};

} // namespace

void setPlayers(PingBopple& field, const Players& players)
{
    std::array<bool, 2> keysDrive{};
    for (std::size_t i = 0; i < 2; ++i)
        keysDrive[i] = players.drivers[i].kind != Driver::Kind::Computer;
    field.paddleKeys = keyMapFor(players.keys, keysDrive);
    for (std::size_t i = 0; i < 2; ++i) {
        const Driver& driver = players.drivers[i];
        using Kind = Replay::DriverKind;
        field.drivers[i] = {driver.kind == Driver::Kind::Computer  ? Kind::Computer
                            : driver.kind == Driver::Kind::Gamepad ? Kind::Gamepad
                                                                   : Kind::Keyboard,
                            std::uint8_t(driver.level)};
    }
    auto* runner = dynamic_cast<DriverRunner*>(
        field.findChild<QObject*>(QLatin1String(DriverRunner::name), Qt::FindDirectChildrenOnly));
    if (!runner)
        runner = new DriverRunner(field);
    runner->players = players;
}

void seedComputers(std::uint64_t seed)
{
    fixedSeed = seed;
}

} // namespace input
