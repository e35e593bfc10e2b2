// Pictures of the program's windows, drawn offscreen from the real windows: the help book shows
// some and docs/ keeps others. Every run of the tests draws them and checks that each shows a
// window; to renew the files after a window has changed, set ZV_HELP_PICTURES_DIR to
// resources/help (the pictures go to images/ and es/images/) and ZV_SCREENSHOT_DIR to docs.
#include "day/zv_Clock.h"
#include "day/zv_NewDayView.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_HelpWindow.h"
#include "session/zv_MessageBox.h"
#include "session/zv_QtDialogServices.h"
#include "session/zv_Rand.h"
#include "session/zv_Translations.h"
#include "support/zv_FakePlatform.h"
#include "zv_ModalDriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

namespace {

// A picture of a window, as it looks on the screen.
QImage pictureOf(QWidget* window)
{
    return window->grab().toImage();
}

// A picture shows a window when it has the window's size and more than a few colours (text,
// frames and controls), not one flat area.
bool showsAWindow(const QImage& picture, QWidget* window)
{
    if (picture.isNull() || picture.size() != window->size() * window->devicePixelRatio()) return false;
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) {
            colours.insert(picture.pixel(x, y));
            if (colours.size() > 8) return true;
        }
    return false;
}

// Keeps a picture under the folder the variable names, when it is set.
void keep(const QImage& picture, const char* variable, const QString& name)
{
    const char* folder = std::getenv(variable);
    if (!folder) return;
    const QString file = QDir(QString::fromLocal8Bit(folder)).filePath(name);
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(picture.save(file)) << name.toStdString();
}
constexpr const char* book = "ZV_HELP_PICTURES_DIR";
constexpr const char* docs = "ZV_SCREENSHOT_DIR";

bool pumpUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class WindowPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = zv_SaveRandState();
        zv_ResetRandState();
        zv_MessageBox::clearNextAnswers();
        zv_NewDayController::viewFactory() = zv_MakeNewDayView;
    }
    void TearDown() override
    {
        zv_MessageBox::clearNextAnswers();
        zv_RestoreRandState(saved_);
        zv_InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    }

    // Starts a session through the opening panels, taking a picture of each panel as it comes
    // up, then makes three runs at the bench: two at one set of conditions, one at another.
    void startAndRun(zv_Application& program, std::map<QString, QImage>* panels)
    {
        auto pictureThenOK = [&](QWidget* modal) {
            if (panels) {
                const QImage picture = pictureOf(modal);
                EXPECT_TRUE(showsAWindow(picture, modal)) << modal->objectName().toStdString();
                (*panels)[modal->objectName()] = picture;
            }
            zv_ModalDriver::click(modal, QStringLiteral("OKButton"));
        };
        zv_ModalDriver driver;
        for (int panel = 0; panel < 5; ++panel)
            driver.then(pictureThenOK);
        ASSERT_TRUE(program.start());
        ASSERT_FALSE(driver.guardFired());

        zv_BenchWindow& bench = program.window();
        auto type = [&](const char* box, const char* text) {
            auto* edit = bench.findChild<QLineEdit*>(QLatin1String(box));
            ASSERT_NE(edit, nullptr) << box;
            edit->selectAll();
            QTest::keyClicks(edit, QLatin1String(text));
        };
        auto press = [&](const char* button) {
            auto* pushed = bench.findChild<QPushButton*>(QLatin1String(button));
            ASSERT_NE(pushed, nullptr) << button;
            ASSERT_TRUE(pushed->isEnabled()) << button;
            // The run is done when its trace is drawn and its half hour charged to the clock.
            auto now = [&] { return program.session().clock->clkHour * 60 + program.session().clock->clkMin; };
            const auto before = now();
            pushed->click();
            ASSERT_TRUE(pumpUntil([&] { return now() > before; }, 10000)) << button;
        };
        type("Vol_box", "20");
        type("pH_box", "7");
        type("Substrate_box", "0.5");
        type("Inhibitor_box", "0");
        press("Go_button");
        press("Repeat_button");
        type("Substrate_box", "2");
        press("Go_button");
    }

    zv_RandState saved_;
};

} // namespace

// The pictures of the book's pages: the starting panels and the bench, in the language the
// pages are written in (the Spanish pages show the Spanish windows).
TEST_F(WindowPictures, TheStartingPanelsAndTheBenchInEachLanguageOfTheBook)
{
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        zv_InstallTranslations(*QCoreApplication::instance(), QLatin1String(language));
        const QString folder =
            QLatin1String(language) == QLatin1String("en") ? QStringLiteral("images/") : QStringLiteral("es/images/");
        zv_Application program(std::make_unique<zv_FakeUniform>());
        std::map<QString, QImage> panels;
        zv_MessageBox::setNextAnswer(0); // the two planning messages
        zv_MessageBox::setNextAnswer(0);
        startAndRun(program, &panels);
        for (const auto& [name, file] : std::map<QString, QString>{{"zv_EnzSelController", "enz_sel.png"},
                                                                   {"zv_EnzInfoController", "enz_info.png"},
                                                                   {"zv_NewDayController", "newday.png"}}) {
            ASSERT_EQ(panels.count(name), 1u) << name.toStdString();
            keep(panels.at(name), book, folder + file);
        }
        const QImage bench = pictureOf(&program.window());
        EXPECT_TRUE(showsAWindow(bench, &program.window()));
        keep(bench, book, folder + QStringLiteral("bench.png"));
        if (QLatin1String(language) == QLatin1String("es")) {
            EXPECT_EQ(program.window().findChild<QPushButton*>(QStringLiteral("Go_button"))->text(),
                      QStringLiteral("Iniciar"));
            keep(bench, docs, QStringLiteral("bench-es.png"));
        }
    }
}

TEST_F(WindowPictures, TheHelpWindowAtThreePages)
{
    zv_HelpWindow help;
    help.resize(720, 620);
    for (const auto& [anchor, file] : std::map<QString, const char*>{
             {"index", "help-contents.png"}, {"plan_inhibitor", "help-planning.png"}, {"limits", "help-limits.png"}}) {
        help.showAnchor(anchor);
        QCoreApplication::processEvents();
        const QImage picture = pictureOf(&help);
        EXPECT_TRUE(showsAWindow(picture, &help)) << anchor.toStdString();
        keep(picture, docs, QLatin1String(file));
    }
}
