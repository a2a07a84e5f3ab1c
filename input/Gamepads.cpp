// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Gamepads.h"

#include "GamepadLean.h"
#include "SdlGameControllers.h"

#include "screens/PingBopple.h"

#include "platform/Runtime.h"
#include "platform/Timer.h"

#include <QSet>

#include <algorithm>

namespace input::gamepads {

namespace {

// About one frame: a press shows within a frame, and a poll costs next to
// nothing next to drawing one.
constexpr long pollInterval = 16;

// One player's pad during a game.
struct Seat {
    QString id;                        // empty: the player has no pad
    SDL_GameController* pad = nullptr; // while it is plugged in
    SDL_JoystickID instance = -1;
    Lean stick; // where the stick leaned at the last poll
    Lean held;  // the direction the pad holds on the paddle
    bool start = false;
};

// The pads of one game, polled on the game's clock from its start to its end.
class Session {
public:
    Session(PingBopple& field, const std::array<QString, 2>& pads, const sdl::Library& sdl)
        : field_(field)
        , sdl_(sdl)
    {
        for (std::size_t i = 0; i < 2; ++i)
            seats_[i].id = pads[i];
        sdl_.GameControllerUpdate();
        const auto plugged = sdl::devices();
        for (int p = 1; p <= 2; ++p) {
            const Seat& seat = seats_[std::size_t(p - 1)];
            const bool found = std::any_of(plugged.begin(), plugged.end(),
                                           [&](const sdl::Device& d) { return d.id == seat.id; });
            if (!seat.id.isEmpty() && !found) {
                // Once a run is enough: the player sees their keys still work.
                static QSet<QString> told;
                if (!told.contains(seat.id)) {
                    told.insert(seat.id);
                    qWarning("Gamepad %s is not plugged in: player %d plays with the keys until "
                             "it is",
                             qPrintable(seat.id), p);
                }
            }
        }
        timer_.setHandler([this] { poll(); });
        timer_.setInterval(pollInterval);
        poll();
    }

    // Leaves the paddles to the end of the game, which stops them: the
    // playfield may be on its way out by now.
    ~Session()
    {
        for (Seat& seat : seats_)
            close(seat);
    }

private:
    PingBopple& field_;
    const sdl::Library& sdl_;
    std::array<Seat, 2> seats_;
    platform::Timer timer_;

    void poll()
    {
        sdl_.GameControllerUpdate();
        std::vector<sdl::Device> plugged;
        bool listed = false;
        for (int p = 1; p <= 2; ++p) {
            Seat& seat = seats_[std::size_t(p - 1)];
            if (seat.id.isEmpty())
                continue;
            if (seat.pad && !sdl_.GameControllerGetAttached(seat.pad))
                unplug(p, seat);
            if (!seat.pad) {
                if (!listed)
                    plugged = sdl::devices();
                listed = true;
                plugIn(seat, seats_[std::size_t(2 - p)], plugged);
            }
            if (seat.pad)
                read(p, seat);
        }
    }

    // Takes the pad with the seat's identity, unless the other player drives
    // with that very pad under another identity: when the first of two
    // identical pads goes, the second is named as the first was.
    void plugIn(Seat& seat, const Seat& other, const std::vector<sdl::Device>& plugged)
    {
        for (const sdl::Device& device : plugged) {
            if (device.id != seat.id)
                continue;
            if (other.pad && other.id != seat.id &&
                sdl_.JoystickGetDeviceInstanceID(device.index) == other.instance)
                continue;
            seat.pad = sdl_.GameControllerOpen(device.index);
            if (!seat.pad)
                continue;
            seat.instance = sdl_.JoystickInstanceID(sdl_.GameControllerGetJoystick(seat.pad));
            seat.stick = std::nullopt;
            seat.start = false;
            return;
        }
    }

    // Lets go of the paddle at once so that nothing keeps moving.
    void unplug(int player, Seat& seat)
    {
        steer(player, seat, std::nullopt);
        close(seat);
    }

    void close(Seat& seat)
    {
        // After SDL's own exit handler the pad is closed already.
        if (seat.pad && sdl_.WasInit(SDL_INIT_GAMECONTROLLER))
            sdl_.GameControllerClose(seat.pad);
        seat.pad = nullptr;
        seat.instance = -1;
    }

    void read(int player, Seat& seat)
    {
        const auto button = [&](SDL_GameControllerButton b) {
            return sdl_.GameControllerGetButton(seat.pad, b) != 0;
        };
        seat.stick =
            stickLean(sdl_.GameControllerGetAxis(seat.pad, SDL_CONTROLLER_AXIS_LEFTX), seat.stick);
        steer(player, seat,
              padLean(button(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                      button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), seat.stick));
        // Start held down toggles once, as the pause key does.
        const bool start = button(SDL_CONTROLLER_BUTTON_START);
        if (start && !seat.start && !platform::hasEnded())
            field_.setPaused(!field_.isPaused());
        seat.start = start;
    }

    // A pad held one way is a key held down: pressed on entering the
    // direction, released on leaving it, and pressed again while held when
    // the paddle has stopped (as a held key repeats), for instance after a
    // press the pause swallowed.
    void steer(int player, Seat& seat, Lean lean)
    {
        if (lean != seat.held) {
            if (lean)
                field_.PaddlePress(player, *lean);
            else
                field_.PaddleRelease(player, *seat.held);
            seat.held = lean;
            return;
        }
        const auto& paddle =
            field_.match().timer(player == 1 ? MatchTimers::Timer1 : MatchTimers::Timer2);
        if (lean && !paddle.isEnabled() && !field_.isPaused())
            field_.PaddlePress(player, *lean);
    }
};

// Left as it is at the program's end if a game is still on then: its timer
// belongs to a clock that may be gone by then.
Session* current = nullptr;

} // namespace

std::vector<Pad> connected()
{
    std::vector<Pad> pads;
    const sdl::Library* sdl = sdl::gameControllers();
    if (!sdl)
        return pads;
    sdl->GameControllerUpdate(); // pads plugged in or out since the last look
    for (const sdl::Device& device : sdl::devices())
        pads.push_back(
            {device.id, QString::fromUtf8(sdl->GameControllerNameForIndex(device.index))});
    return pads;
}

void start(PingBopple& field, const std::array<QString, 2>& pads)
{
    stop();
    if (pads[0].isEmpty() && pads[1].isEmpty())
        return;
    if (const sdl::Library* sdl = sdl::gameControllers())
        current = new Session(field, pads, *sdl);
}

void stop()
{
    delete current;
    current = nullptr;
}

} // namespace input::gamepads
