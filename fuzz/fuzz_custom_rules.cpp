// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the Custom Rules dialog: whatever is typed into its four text boxes
// and however its check boxes and speed options are set, OK either starts a
// game with the settings typed, or shows one of the two fixed messages, or
// shows a run-time error's description, writing nothing and starting nothing.
#include "platform/Convert.h"
#include "platform/Fonts.h"
#include "platform/ManualClock.h"
#include "platform/Runtime.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QStringList& texts)
{
    std::fprintf(stderr, "Custom Rules: %s (entries: %s)\n", what,
                 qPrintable(texts.join(QStringLiteral(" | "))));
    std::abort();
}

platform::ManualClock* manualClock = nullptr;

// Splits the input: a byte of switches, then the four entries separated by
// newlines, each read as Latin-1 so that every byte sequence is some text.
struct Input {
    bool regenerate = false, bounce = false;
    int speed = 0; // 0 leave as is, 1 Slow, 2 Medium, 3 Fast
    QStringList texts{QString(), QString(), QString(), QString()};

    Input(const uint8_t* data, size_t size)
    {
        if (size == 0)
            return;
        regenerate = data[0] & 1;
        bounce = data[0] & 2;
        speed = (data[0] >> 2) & 3;
        const QStringList parts =
            QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))
                .split(QLatin1Char('\n'));
        for (int i = 0; i < 4 && i < parts.size(); ++i)
            texts[i] = parts[i];
    }
};

// What a successful OK must have written, worked out from the entries.
void checkStarted(const Input& in, const GameState& g, long tick)
{
    const double balls = platform::toReal(in.texts[0]);
    if (g.LastBall != platform::roundToInteger(balls - 1) || g.LastBall < 0 || g.LastBall > 12)
        fail("wrong number of balls", in.texts);
    const int limit = in.texts[1].isEmpty() ? 60 : platform::toInteger(in.texts[1]);
    if (g.TimeLimit != limit)
        fail("wrong time limit", in.texts);
    if (g.RegenPerTick != platform::toInteger(in.texts[3]))
        fail("wrong balls regenerated", in.texts);
    const Match& m = Forms::pingBopple().match();
    const long regen =
        in.regenerate ? platform::roundToLong(1000 * platform::toReal(in.texts[2])) : 0;
    if (m.timer(MatchTimers::Timer4).interval != regen && !Forms::winForm().isVisible())
        fail("wrong regeneration interval", in.texts);
    if (!g.RandomSpeed || g.PaddleStep != 170 || g.BaseSpeed != 0 || g.ClassicMode ||
        g.BallsBounce != in.bounce)
        fail("wrong fixed settings", in.texts);
    if (m.timer(MatchTimers::Timer3).interval != tick && !Forms::winForm().isVisible())
        fail("wrong tick interval", in.texts);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv); // lives as long as the process, like the windows
    platform::registerFontSubstitutions();
    manualClock = &platform::useTestRuntime();
    Forms::pingBopple();
    Forms::startingScreen().Command1->click(); // Play
    Forms::mainScreen().Label5->click();       // Custom Rules
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Input in(data, size);
    Form1& d = Forms::form1();
    d.Text1->setText(in.texts[0]);
    d.Text2->setText(in.texts[1]);
    d.Text3->setText(in.texts[2]);
    d.Text4->setText(in.texts[3]);
    d.Check1->setChecked(in.regenerate);
    d.Check3->setChecked(in.bounce);
    QRadioButton* speeds[] = {nullptr, d.Option1, d.Option2, d.Option3};
    if (in.speed)
        speeds[in.speed]->click();

    PingBopple& field = Forms::pingBopple();
    const GameState before = field.match().record;
    const long tick = d.tickInterval(); // what OK gives the game
    d.Command1->click();
    const QStringList messages = platform::takeMessages();
    // A game that started counts down for three seconds, with the dialog up.
    manualClock->advanceUntil([&field] { return !field.match().countdownShown; }, 10000);

    if (messages.isEmpty()) {
        // A game started (and may already have ended on a short clock).
        if (d.isVisible() || !(Forms::pingBopple().isVisible() || Forms::winForm().isVisible()))
            fail("a started game shows the wrong windows", in.texts);
        checkStarted(in, field.match().record, tick);
        if (field.isVisible())
            field.play({Match::Input::End});
        Forms::winForm().Hide();
        d.Show();
    } else {
        if (messages.size() != 1 || messages[0].isEmpty())
            fail("not exactly one message", in.texts);
        if (!(field.match().record == before))
            fail("settings written before a message", in.texts);
        const bool fixed = messages[0] == QLatin1String("You must fill out everything") ||
                           messages[0] == QLatin1String("Number of balls is too high or too low");
        if (fixed != d.isVisible() || fixed == Forms::mainScreen().isVisible())
            fail("a message left the wrong window up", in.texts);
        if (!fixed) {
            Forms::mainScreen().Hide();
            d.Show();
        }
    }
    if (field.match().nextDue() || field.isVisible())
        fail("something still runs after the game", in.texts);
    // What the event loop does between a player's actions.
    QCoreApplication::processEvents();
    return 0;
}
