// Test entry for the Qt front end: an application on the offscreen platform unless the
// environment chooses another, with the program's string table installed.
#include "session/zv_InstallViews.h"
#include "session/zv_Translations.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The tests read the English texts; the language tests choose their own.
    if (std::getenv("ZV_TEST_LANGUAGE_FROM_SYSTEM"))
        zv_InstallTranslations(application);
    else
        zv_InstallTranslations(application, QStringLiteral("en"));
    // The program's panels, as the program installs them.
    zv_InstallViews();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
