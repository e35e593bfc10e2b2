// Session files do not depend on the language the program speaks: a file saved in Spanish
// loads in English and the other way round, and the same session gives the same bytes in
// both. The enzyme keeps the group name it was generated with, in the language of that day.
#include "commands/zv_SessionFile.h"
#include "records/zv_Rand.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_MessageBox.h"
#include "session/zv_QtDialogServices.h"
#include "session/zv_Translations.h"
#include "support/zv_FakePlatform.h"
#include "zv_ModalDriver.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {
// A session started through the real panels in one language, enzyme chosen and day 1 begun.
std::vector<uint8_t> sessionSavedIn(const char* language, zv_SessionContent* content)
{
    zv_InstallTranslations(*QCoreApplication::instance(), QLatin1String(language));
    zv_Application program(std::make_unique<zv_FakeUniform>());
    program.dialogs().setExitHandler([] {});
    zv_ModalDriver driver;
    for (int panel = 0; panel < 5; ++panel)
        driver.then([](QWidget* modal) { zv_ModalDriver::click(modal, QStringLiteral("OKButton")); });
    EXPECT_TRUE(program.start());
    EXPECT_FALSE(driver.guardFired());
    *content = zv_CurrentSessionContent();
    return zv_EncodeSession(*content);
}

class LanguageFiles : public ::testing::Test {
protected:
    void SetUp() override { zv_MessageBox::clearNextAnswers(); }
    void TearDown() override { zv_InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en")); }
};
} // namespace

TEST_F(LanguageFiles, AFileSavedInOneLanguageLoadsInTheOther)
{
    zv_SessionContent spanish, english;
    const std::vector<uint8_t> savedInSpanish = sessionSavedIn("es", &spanish);
    const std::vector<uint8_t> savedInEnglish = sessionSavedIn("en", &english);
    EXPECT_EQ(spanish.enzyme.name, "proteasa");
    EXPECT_EQ(english.enzyme.name, "protease");

    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        zv_InstallTranslations(*QCoreApplication::instance(), QLatin1String(language));
        zv_FakePlatform fakes;
        for (const auto& [bytes, saved] : {std::pair{&savedInSpanish, &spanish}, {&savedInEnglish, &english}}) {
            std::string message;
            const auto loaded = zv_DecodeSession(*bytes, "session.zvb_mac", fakes.dialogs, message);
            ASSERT_TRUE(loaded.has_value()) << message;
            EXPECT_EQ(*loaded, *saved);
            // Saved again in this language, the file is the same, byte for byte.
            EXPECT_EQ(zv_EncodeSession(*loaded), *bytes);
        }
    }
}

TEST_F(LanguageFiles, TheLanguageChangesOnlyTheGroupNameOfTheFile)
{
    zv_SessionContent spanish, english;
    sessionSavedIn("es", &spanish);
    sessionSavedIn("en", &english);
    spanish.enzyme.name = english.enzyme.name;
    // The reference number and every number of the session are the same in both languages.
    EXPECT_EQ(spanish.enzyme.ref, english.enzyme.ref);
    EXPECT_EQ(zv_EncodeSession(spanish), zv_EncodeSession(english));
}
