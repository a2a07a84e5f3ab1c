#include "game/Forms.h"
#include "game/Module1.h"
#include "game/PingBopple.h"

#include "platform/Fonts.h"
#include "platform/Runtime.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vurod Bopple"));
    platform::registerFontSubstitutions();
    platform::useRealRuntime();

    PingBopple& field = Forms::pingBopple(); // the start-up window; its Load shows the first screen

    // Until there is a mode select screen, open straight into a thirteen-ball game.
    auto& g = Module1::Game;
    g.LastBall = 12;
    g.TimeLimit = g.TimeLeft = 60;
    g.TickInterval = 50;
    g.BaseSpeed = 50;
    g.RegenPerTick = 7;
    g.RandomSpeed = true;
    g.PaddleStep = 240;
    for (auto* timer : {&field.Timer1, &field.Timer2, &field.Timer3})
        timer->setInterval(g.TickInterval);
    field.Timer4.setInterval(3000);
    Module1::StartRound();
    const int status = QApplication::exec();
    Forms::unloadAll(); // windows go before the application object
    return status;
}
