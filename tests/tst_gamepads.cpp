// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "game/Module1.h"
#include "input/Drivers.h"
#include "input/Gamepads.h"
#include "screens/PingBopple.h"

#include <QRegularExpression>
#include <QTest>

#include <SDL.h>

#include <memory>

// Gamepads drive paddles without real hardware: SDL's virtual joysticks,
// described with the game controller's buttons and axes, stand in for pads.
// The suite runs with SDL looking at no real device (see CMakeLists.txt), so
// it is the same with or without a pad on the machine.
namespace {

// A pad plugged in for as long as it lives. Pads made with the same product
// and name are the same model.
class VirtualPad {
public:
    explicit VirtualPad(Uint16 product = 1, const char* name = "Test Pad")
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = 0x1209; // pid.codes, for tests
        desc.product_id = product;
        desc.name = name;
        desc.userdata = &updates;
        desc.Update = [](void* count) { ++*static_cast<int*>(count); };
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = index < 0 ? nullptr : SDL_JoystickOpen(index);
        if (!joystick_)
            qFatal("no virtual pad: %s", SDL_GetError());
        instance_ = SDL_JoystickInstanceID(joystick_);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad() { unplug(); }

    void button(SDL_GameControllerButton b, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void stickX(int x)
    {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x));
    }

    void unplug()
    {
        if (!joystick_)
            return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance_)
                SDL_JoystickDetachVirtual(i);
    }

    int updates = 0; // how often SDL has read the pad

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID instance_ = -1;
};

// The pad of that index in connected(), for a player; a keyboard when there
// is no such pad, and the test's next check fails.
input::Driver padDriver(std::size_t index)
{
    const auto pads = input::gamepads::connected();
    if (index >= pads.size()) {
        QTest::qFail(
            qPrintable(QString("no pad %1 among %2 plugged in").arg(index + 1).arg(pads.size())),
            __FILE__, __LINE__);
        return {};
    }
    return input::Driver::gamepad(pads[index].id);
}

} // namespace

class TestGamepads : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

    // A Party game in which the drivers play, with both paddles in the middle.
    PingBopple& startGame(input::Driver player1, input::Driver player2 = {})
    {
        fx = std::make_unique<GameFixture>();
        input::Players players;
        players.drivers = {player1, player2};
        input::setPlayers(fx->field(), players);
        fx->startGame(Rules::party());
        PingBopple& f = fx->field();
        fx->field().edit([&](Match& m) { m.paddleLeft[1] = 2040; });
        fx->field().edit([&](Match& m) { m.paddleLeft[2] = 2040; });
        return f;
    }

    // How the paddles move over the next 100 ms, top then bottom: "+" right,
    // "-" left, "0" not.
    QString moves()
    {
        PingBopple& f = fx->field();
        const double before[] = {f.Object(1).left(), f.Object(2).left()};
        fx->clock().advance(100);
        QString seen;
        for (int p = 1; p <= 2; ++p) {
            const double after = f.Object(p).left();
            seen += after > before[p - 1] ? '+' : after < before[p - 1] ? '-' : '0';
        }
        return seen;
    }

    // A pad's event seen by the game: one poll is at most this far off.
    void seen() { fx->clock().advance(20); }

private slots:
    void initTestCase()
    {
        // SDL sees no real pad: no udev, no HIDAPI, and every joystick the
        // kernel offers is ignored unless it is of the test pads' make, which
        // no real pad is (virtual pads are never ignored).
        qputenv("SDL_JOYSTICK_DISABLE_UDEV", "1");
        qputenv("SDL_JOYSTICK_HIDAPI", "0");
        qputenv("SDL_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT", "0x1209/0x0001,0x1209/0x0007");
        // Opens SDL the game's way, before the tests attach pads to it.
        QVERIFY(input::gamepads::connected().empty());
    }

    void cleanup() { fx.reset(); }

    // With no pad anywhere the game starts and plays on the keys; a pad the
    // settings name but that is not plugged in is said once on stderr.
    void noPadsAtAll()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Gamepad 0300abcd#2 is not plugged in: player 1 "
                                                "plays with the keys until it is$"));
        PingBopple& f = startGame(input::Driver::gamepad("0300abcd#2"));
        fx->press(Qt::Key_Left);
        QCOMPARE(moves(), "-0");
        fx->release(Qt::Key_Left);
        QCOMPARE(moves(), "00");
        fx->press(Qt::Key_Escape);
        QVERIFY(!f.isVisible());

        // Not again in the next game.
        QTest::failOnWarning(QRegularExpression("not plugged in"));
        startGame(input::Driver::gamepad("0300abcd#2"));
        fx->press(Qt::Key_A);
        QCOMPARE(moves(), "0-");
    }

    // Each row is a script on the pad of player 2: "R+" / "L+" press the
    // d-pad, "R-" / "L-" let it go, "x=N" puts the stick there, "S+" / "S-"
    // Start, "U" unplugs the pad; "." is 100 ms of play and how the paddle
    // moved in them; "?" how the paddle is driven at once, as soon as the pad
    // is seen ("+" right, "-" left, "0" not).
    void padDrivesThePaddle_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("path");
        QTest::newRow("d-pad right, let go") << QStringList{"R+", ".", "R-", "."} << "+0";
        QTest::newRow("d-pad left, let go") << QStringList{"L+", ".", "L-", "."} << "-0";
        QTest::newRow("d-pad both ways: the stick decides")
            << QStringList{"L+", "R+", ".", "x=-20000", "."} << "0-";
        QTest::newRow("d-pad over the stick")
            << QStringList{"x=30000", ".", "L+", ".", "L-", "."} << "+-+";
        QTest::newRow("stick past the dead zone")
            << QStringList{"x=17000", ".", "x=0", "."} << "+0";
        QTest::newRow("stick full left") << QStringList{"x=-32768", ".", "x=0", "."} << "-0";
        QTest::newRow("stick inside the dead zone")
            << QStringList{"x=16000", ".", "x=-16000", "."} << "00";
        QTest::newRow("stick back a little keeps going, left")
            << QStringList{"x=-20000", ".", "x=-13000", ".", "x=-12000", "."} << "--0";
        QTest::newRow("stick back a little keeps going, right")
            << QStringList{"x=20000", ".", "x=13000", ".", "x=12000", "."} << "++0";
        QTest::newRow("stick eased back to the edge, left")
            << QStringList{"x=-16384", ".", "x=-12288", ".", "x=-12287", "."} << "--0";
        QTest::newRow("stick eased back to the edge, right")
            << QStringList{"x=16384", ".", "x=12288", ".", "x=12287", "."} << "++0";
        QTest::newRow("stick just short of leaning")
            << QStringList{"x=16383", ".", "x=-16383", "."} << "00";
        QTest::newRow("stick from left to right directly")
            << QStringList{"x=-30000", ".", "x=30000", "?", ".", "x=0", "?", "."} << "-++00";
        QTest::newRow("Start pauses and resumes")
            << QStringList{"R+", ".", "S+", "S-", ".", "S+", "S-", "."} << "+0+";
        QTest::newRow("Start held toggles once")
            << QStringList{"R+", ".", "S+", ".", ".", "S-", "."} << "+000";
        QTest::newRow("held through a paused press, moves on resume")
            << QStringList{"S+", "S-", "R+", ".", "S+", "S-", "."} << "0+";
        QTest::newRow("unplugged while held") << QStringList{"L+", ".", "U", ".", "."} << "-00";
        QTest::newRow("stick unplugged while leaning")
            << QStringList{"x=25000", ".", "U", "."} << "+0";
    }
    void padDrivesThePaddle()
    {
        QFETCH(QStringList, script);
        QFETCH(QString, path);
        VirtualPad pad;
        startGame({}, padDriver(0));
        QString seenMoves;
        for (const QString& event : script) {
            if (event == ".") {
                seenMoves += moves().at(1);
                continue;
            }
            if (event == "?") {
                const bool moving = fx->match().timer(MatchTimers::Timer2).isEnabled();
                seenMoves += !moving ? "0" : fx->game().PaddleDX(2) > 0 ? "+" : "-";
                continue;
            }
            if (event == "U")
                pad.unplug();
            else if (event.startsWith("x="))
                pad.stickX(event.mid(2).toInt());
            else
                pad.button(event[0] == 'L'   ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                           : event[0] == 'R' ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                                             : SDL_CONTROLLER_BUTTON_START,
                           event[1] == '+');
            seen();
        }
        QCOMPARE(seenMoves, path);
        QCOMPARE(fx->field().Object(1).left(), 2040.0); // the other paddle stays
    }

    // A pad plugged in during a game drives from then on.
    void padPluggedInDuringTheGame()
    {
        const QString id = [] {
            VirtualPad model(7);
            return padDriver(0).pad;
        }();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not plugged in: player 1"));
        startGame(input::Driver::gamepad(id));
        VirtualPad pad(7);
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        seen();
        QCOMPARE(moves(), "+0");
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        seen();
        QCOMPARE(moves(), "00");
    }

    // Two pads of one model are two players: the second is named "#2", and
    // each keeps its player when the other goes.
    void twoIdenticalPads()
    {
        VirtualPad first, second;
        const auto pads = input::gamepads::connected();
        QCOMPARE(pads.size(), std::size_t(2));
        QCOMPARE(pads[1].id, pads[0].id + "#2");
        QCOMPARE(pads[0].name, "Test Pad");
        startGame(padDriver(0), padDriver(1));
        first.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        second.stickX(32767);
        seen();
        QCOMPARE(moves(), "-+");
        first.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
        seen();
        QCOMPARE(moves(), "0+");

        // The second pad now answers to the first one's name, yet stays player 2's.
        first.unplug();
        second.stickX(-32768);
        seen();
        QCOMPARE(moves(), "0-");
        QCOMPARE(input::gamepads::connected().at(0).id, pads[0].id);
    }

    // SDL reads the pads during a game only: not on the menus, not after it.
    void polledOnlyDuringAGame()
    {
        VirtualPad pad;
        const input::Driver driver = padDriver(0);
        fx = std::make_unique<GameFixture>();
        fx->goToModes();
        const int onMenus = pad.updates;
        fx->clock().advance(1000);
        QCOMPARE(pad.updates, onMenus);
        startGame(driver);
        fx->clock().advance(1000);
        QVERIFY2(pad.updates >= 50, qPrintable(QString("%1 polls in 1 s").arg(pad.updates)));
        fx->press(Qt::Key_Escape);
        const int atTheEnd = pad.updates;
        fx->clock().advance(1000);
        QCOMPARE(pad.updates, atTheEnd);
    }

    // Whatever the pad does, a paddle never passes a wall.
    void padNeverPassesTheWalls_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("dpad");
        QTest::addColumn<int>("stick");
        QTest::newRow("top, d-pad left") << 1 << int(SDL_CONTROLLER_BUTTON_DPAD_LEFT) << 0;
        QTest::newRow("top, stick right") << 1 << -1 << 32767;
        QTest::newRow("bottom, d-pad right") << 2 << int(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) << 0;
        QTest::newRow("bottom, stick left") << 2 << -1 << -32768;
    }
    void padNeverPassesTheWalls()
    {
        QFETCH(int, player);
        QFETCH(int, dpad);
        QFETCH(int, stick);
        VirtualPad pad;
        const input::Driver driver = padDriver(0);
        PingBopple& f = player == 1 ? startGame(driver) : startGame({}, driver);
        if (dpad >= 0)
            pad.button(SDL_GameControllerButton(dpad), true);
        pad.stickX(stick);
        for (int n = 0; n < 100; ++n) {
            fx->clock().advance(50);
            const auto paddle = fx->match().paddleBox(player);
            QVERIFY(!Module1::Collide(paddle, Match::leftWall));
            QVERIFY(!Module1::Collide(paddle, Match::rightWall));
        }
        QVERIFY(f.Object(player).left() != 2040.0);
    }
};

QTEST_MAIN(TestGamepads)
#include "tst_gamepads.moc"
