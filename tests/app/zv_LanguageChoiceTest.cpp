// Which language the program speaks: from the command line, from the system's languages, and
// (in a child process started with a chosen environment) from the locale variables themselves.
#include "session/zv_QtText.h"
#include "session/zv_Translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
struct Choice {
    const char* name;
    QStringList arguments;
    QStringList system;
    const char* language;
    const char* unknown; // the refused value of --lang, or nullptr when none is refused
};
} // namespace

TEST(LanguageChoice, TheProgramSpeaksEnglishAndSpanish)
{
    EXPECT_EQ(zv_Languages(), (QStringList{"en", "es"}));
}

TEST(LanguageChoice, TheOptionWinsOverTheSystemAndTheSystemOverEnglish)
{
    const Choice choices[] = {
        {"option es", {"zymvera", "--lang", "es"}, {"en-US"}, "es", nullptr},
        {"option with =", {"zymvera", "--lang=en"}, {"es-ES"}, "en", nullptr},
        {"option as a locale name", {"zymvera", "--lang", "es_AR.UTF-8"}, {"en"}, "es", nullptr},
        {"system Spanish", {"zymvera"}, {"es-MX", "en"}, "es", nullptr},
        {"first known system language", {"zymvera"}, {"de-DE", "es-ES", "en"}, "es", nullptr},
        {"English before Spanish", {"zymvera"}, {"en-GB", "es-ES"}, "en", nullptr},
        {"no language of ours", {"zymvera"}, {"de-DE", "fr-FR"}, "en", nullptr},
        {"no system languages", {"zymvera"}, {}, "en", nullptr},
        {"a file is no option", {"zymvera", "lang.zvb_mac"}, {"es-CL"}, "es", nullptr},
        {"unknown language", {"zymvera", "--lang", "fr"}, {"es-ES"}, "es", "fr"},
        {"option without value", {"zymvera", "--lang"}, {"en-US"}, "en", ""},
    };
    for (const Choice& c : choices) {
        QString unknown;
        EXPECT_EQ(zv_ChooseLanguage(c.arguments, c.system, &unknown), QLatin1String(c.language)) << c.name;
        if (c.unknown) {
            EXPECT_FALSE(unknown.isNull()) << c.name;
            EXPECT_EQ(unknown, QString::fromUtf8(c.unknown)) << c.name;
        } else {
            EXPECT_TRUE(unknown.isNull()) << c.name;
        }
    }
}

TEST(LanguageChoice, InstallingALanguageSwitchesTheTextsAndEnglishSwitchesBack)
{
    auto& application = *QCoreApplication::instance();
    zv_InstallTranslations(application, QStringLiteral("es"));
    EXPECT_EQ(zv_CurrentLanguage(), QStringLiteral("es"));
    EXPECT_EQ(zv_Tr("Go"), QStringLiteral("Iniciar"));
    EXPECT_EQ(zv_Tr("protease"), QStringLiteral("proteasa"));
    // A text the Spanish table lacked would come from the English table, then the key.
    EXPECT_EQ(zv_Tr("no such text"), QStringLiteral("no such text"));
    zv_InstallTranslations(application, QStringLiteral("en"));
    EXPECT_EQ(zv_CurrentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(zv_Tr("Go"), QStringLiteral("Go"));
    EXPECT_EQ(zv_Tr("more_from"), QStringLiteral("further_reading"));
}

// The toolkit's own texts (its dialogs' standard buttons, a field's context menu, the file and
// print dialogs) come from Qt's translations of the system, which the package recommends.
TEST(LanguageChoice, InSpanishTheToolkitsOwnTextsAreSpanishWhereTheSystemHasThem)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_es.qm")))
        GTEST_SKIP() << "no Spanish texts of Qt in " << folder.toStdString() << " (qt6-translations-l10n)";
    auto texts = [] {
        QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QLineEdit field;
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList shown{box.button(QDialogButtonBox::Save)->text(), box.button(QDialogButtonBox::Cancel)->text()};
        for (QAction* action : menu->actions())
            if (action->text().contains(QLatin1String("Paste")) || action->text().contains(QLatin1String("Pegar")))
                shown << action->text().section(QLatin1Char('\t'), 0, 0);
        return shown;
    };
    auto& application = *QCoreApplication::instance();
    zv_InstallTranslations(application, QStringLiteral("es"));
    EXPECT_EQ(texts(), (QStringList{"Guardar", "Cancelar", "&Pegar"}));
    zv_InstallTranslations(application, QStringLiteral("en"));
    EXPECT_EQ(texts(), (QStringList{"Save", "Cancel", "&Paste"}));
}

// Run only as the child of the test below, which chooses its environment and arguments: the
// test program's entry installs the tables as the program does when this variable is set.
TEST(LanguageChoice, ChildReportsItsLanguage)
{
    if (!std::getenv("ZV_TEST_LANGUAGE_FROM_SYSTEM")) GTEST_SKIP() << "run by LanguageChoice.FromTheEnvironment";
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", 0.5);
    std::printf("language=%s text=%s number=%s\n", qPrintable(zv_CurrentLanguage()), zv_Tr("Go").toUtf8().constData(),
                number);
}

TEST(LanguageChoice, FromTheEnvironmentAndTheCommandLineOfTheProgram)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> environment;
        QStringList options;
        const char* expected;
    };
    const Case cases[] = {
        {"LANG Spanish", {{"LANG", "es_ES.UTF-8"}}, {}, "language=es text=Iniciar"},
        {"LC_ALL over LANG", {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "es_MX.UTF-8"}}, {}, "language=es text=Iniciar"},
        {"LC_MESSAGES Spanish", {{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "es_AR.UTF-8"}}, {}, "language=es"},
        {"German system", {{"LANG", "de_DE.UTF-8"}}, {}, "language=en text=Go"},
        {"option over the system", {{"LANG", "es_ES.UTF-8"}}, {"--lang", "en"}, "language=en text=Go"},
        {"option on an English system", {{"LANG", "en_US.UTF-8"}}, {"--lang=es"}, "language=es text=Iniciar"},
        // Numbers keep their decimal point whatever the locale says.
        {"German numbers", {{"LC_ALL", "de_DE.UTF-8"}}, {"--lang", "es"}, "number=0.5"},
        // A language the program lacks is named in the student's own language, and passed over.
        {"unknown option",
         {{"LANG", "es_ES.UTF-8"}},
         {"--lang", "fr"},
         "Zymvera no tiene textos en el idioma 'fr'; los tiene en: en, es."},
        {"unknown option, then the system", {{"LANG", "es_ES.UTF-8"}}, {"--lang", "fr"}, "language=es"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"})
            environment.remove(QLatin1String(name));
        for (const auto& [name, value] : c.environment)
            environment.insert(QLatin1String(name), QLatin1String(value));
        environment.insert(QStringLiteral("ZV_TEST_LANGUAGE_FROM_SYSTEM"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QStringLiteral("--gtest_filter=LanguageChoice.ChildReportsItsLanguage")} + c.options);
        ASSERT_TRUE(child.waitForFinished(60000)) << c.name;
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        EXPECT_TRUE(output.contains(QString::fromUtf8(c.expected))) << c.name << ": " << output.toStdString();
    }
}
