#pragma once
// The string table: the English table (which also holds settings such as the "more_from"
// entry) and, where there is one, the table of the student's language. The language comes
// from "--lang es" or "--lang en" on the command line, else from the system's languages.

#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages the program has texts in, one for each table compiled into it; English, the
// first, is also the fallback.
QStringList zv_Languages();

// The language to show: the value of "--lang <code>" or "--lang=<code>" among the arguments
// when the program has texts in it, otherwise the first of the system's languages (as
// QLocale::uiLanguages gives them, "es-MX", "en_GB" and so on) that it has, otherwise English.
// An option naming a language the program lacks leaves its value in unknown (empty, not
// null, when the option has none) and is otherwise passed over.
QString zv_ChooseLanguage(const QStringList& arguments, const QStringList& systemLanguages, QString* unknown = nullptr);

// Installs the tables for the language chosen from the program's arguments and the system.
void zv_InstallTranslations(QCoreApplication& application);
// Installs the tables for one language, replacing those installed before.
void zv_InstallTranslations(QCoreApplication& application, const QString& language);
// The language whose table is installed ("en" until one is).
QString zv_CurrentLanguage();
