#include "session/zv_Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

void zv_InstallTranslations(QCoreApplication& application)
{
    const QString folder = QStringLiteral(":/i18n");
    auto* english = new QTranslator(&application);
    if (english->load(QStringLiteral("zymvera_en"), folder))
        application.installTranslator(english);
    else
        delete english;

    // Installed later, so it is asked first; it falls back to the English table.
    auto* local = new QTranslator(&application);
    if (QLocale().language() != QLocale::English &&
        local->load(QLocale(), QStringLiteral("zymvera"), QStringLiteral("_"), folder))
        application.installTranslator(local);
    else
        delete local;
}
