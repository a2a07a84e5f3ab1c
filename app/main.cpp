#include "game/Forms.h"
#include "game/Module1.h"
#include "game/PingBopple.h"

#include "platform/Fonts.h"
#include "platform/Runtime.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vurod Bopple"));
    platform::registerFontSubstitutions();
    platform::useRealRuntime();

    PingBopple& field = Forms::pingBopple(); // the start-up window; its Load shows the first screen

    // Until there is a mode select screen, open straight into thirteen balls.
    auto& g = Module1::Game;
    g.LastBall = 12;
    g.RandomSpeed = true;
    g.BaseSpeed = 50;
    for (int i = 0; i <= g.LastBall; ++i)
        field.SetBall(i);
    field.Timer3.setInterval(50);
    const int status = QApplication::exec();
    Forms::unloadAll(); // windows go before the application object
    return status;
}
