#include "session/zv_Translations.h"

#include "session/zv_QtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <clocale>
#include <cstdio>

namespace {
struct Installed {
    QPointer<QTranslator> english;
    QPointer<QTranslator> local;
    QPointer<QTranslator> toolkit;
    QString language = QStringLiteral("en");
};

Installed& installed()
{
    static Installed tables;
    return tables;
}

// "es-MX", "es_ES.UTF-8" and "es" are all Spanish.
QString languageCode(const QString& name)
{
    QString code = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code = code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return code;
}
} // namespace

QStringList zv_Languages()
{
    // Every compiled table that travels with the program is a language it speaks.
    QStringList codes{QStringLiteral("en")};
    const QStringList tables =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("zymvera_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& table : tables) {
        const QString code = table.mid(8, table.size() - 8 - 3);
        if (!codes.contains(code)) codes << code;
    }
    return codes;
}

QString zv_ChooseLanguage(const QStringList& arguments, const QStringList& systemLanguages, QString* unknown)
{
    const QString option = QStringLiteral("--lang");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString value;
        bool named = false;
        if (arguments[i] == option) {
            named = true;
            if (i + 1 < arguments.size()) value = arguments[i + 1];
        } else if (arguments[i].startsWith(option + QLatin1Char('='))) {
            named = true;
            value = arguments[i].mid(option.size() + 1);
        }
        if (!named) continue;
        const QString code = languageCode(value);
        if (zv_Languages().contains(code)) return code;
        if (unknown) *unknown = value.isNull() ? QStringLiteral("") : value;
        break;
    }
    for (const QString& name : systemLanguages) {
        const QString code = languageCode(name);
        if (zv_Languages().contains(code)) return code;
    }
    return QStringLiteral("en");
}

void zv_InstallTranslations(QCoreApplication& application, const QString& language)
{
    Installed& tables = installed();
    const QString folder = QStringLiteral(":/i18n");
    if (!tables.english) {
        auto* english = new QTranslator(&application);
        if (english->load(QStringLiteral("zymvera_en"), folder)) {
            QCoreApplication::installTranslator(english);
            tables.english = english;
        } else {
            delete english;
        }
    }
    for (QPointer<QTranslator>* table : {&tables.local, &tables.toolkit}) {
        if (!*table) continue;
        QCoreApplication::removeTranslator(*table);
        delete table->data();
    }
    tables.language = QStringLiteral("en");
    // Installed later, so it is asked first; it falls back to the English table.
    if (language != QLatin1String("en")) {
        auto* local = new QTranslator(&application);
        if (local->load(QStringLiteral("zymvera_") + language, folder)) {
            QCoreApplication::installTranslator(local);
            tables.local = local;
            tables.language = language;
        } else {
            delete local;
        }
        // The toolkit's own texts (the file dialog's, for one) where the system has them.
        auto* toolkit = new QTranslator(&application);
        if (tables.local &&
            toolkit->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(toolkit);
            tables.toolkit = toolkit;
        } else {
            delete toolkit;
        }
    }
}

void zv_InstallTranslations(QCoreApplication& application)
{
    // The system's locale chooses the language of the texts and nothing else: numbers are
    // written and read with a decimal point whatever the language, so that the rates shown,
    // the files saved and the plots printed are the same for every student.
    std::setlocale(LC_NUMERIC, "C");
    QString unknown;
    const QString language =
        zv_ChooseLanguage(QCoreApplication::arguments(), QLocale::system().uiLanguages(), &unknown);
    zv_InstallTranslations(application, language);
    if (!unknown.isNull()) {
        const QString message = zv_Tr("Zymvera has no texts in the language '%1'; it has texts in: %2.")
                                    .arg(unknown, zv_Languages().join(QStringLiteral(", ")));
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

QString zv_CurrentLanguage()
{
    return installed().language;
}
