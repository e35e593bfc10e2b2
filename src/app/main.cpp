// Zymvera: a laboratory simulation for teaching enzyme kinetics.
#include "records/zv_Platform.h"
#include "session/zv_AppIcon.h"
#include "session/zv_Application.h"
#include "session/zv_CommandLine.h"
#include "session/zv_InstallViews.h"
#include "session/zv_StartTiming.h"
#include "session/zv_Translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const zv_CommandLine command = zv_CommandLine::parse(argc, argv);
    if (command.action != zv_CommandLine::Action::Run) {
        // Help, version and refusals need the string table but no display.
        QCoreApplication texts(argc, argv);
        zv_InstallTranslations(texts);
        return command.report();
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zymvera"));
    QApplication::setDesktopFileName(QStringLiteral("zymvera"));
    QApplication::setWindowIcon(zv_AppIcon());
    // The program ends when the bench window closes or the student quits, not when the last
    // of the other windows (help, lists) goes.
    QApplication::setQuitOnLastWindowClosed(false);
    zv_InstallTranslations(application);
    zv_ExitWhenFirstPanelPainted();

    zv_InstallViews();
    // Measurement noise of this start's own.
    zv_SeedNoiseFrom(*zv_MakeSystemUniformSource());
    zv_Application program;
    if (!program.start(command.sessionFile)) return 0;
    return QApplication::exec();
}
