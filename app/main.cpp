#include "game/Forms.h"

#include "platform/Fonts.h"
#include "platform/Runtime.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vurod Bopple"));
    platform::registerFontSubstitutions();
    platform::useRealRuntime();

    Forms::pingBopple(); // the start-up window; its Load shows the first screen
    const int status = QApplication::exec();
    Forms::unloadAll(); // windows go before the application object
    return status;
}
