// Pictures of the program's windows, drawn offscreen from the real windows: the help book shows
// some and docs/ keeps others. Every run of the tests draws them and checks that each shows a
// window; to renew the files after a window has changed, set ZV_HELP_PICTURES_DIR to
// resources/help (the pictures go to images/ and es/images/) and ZV_SCREENSHOT_DIR to docs.
#include "day/zv_Clock.h"
#include "day/zv_NewDayView.h"
#include "records/zv_Rand.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_HelpWindow.h"
#include "session/zv_MessageBox.h"
#include "session/zv_QtDialogServices.h"
#include "session/zv_Translations.h"
#include "support/zv_FakePlatform.h"
#include "zv_ModalDriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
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

// A picture of a window drawn as a screen of twice the resolution would show it.
QImage sharpPictureOf(QWidget* window)
{
    QImage picture(window->size() * 2, QImage::Format_RGB32);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::white);
    window->render(&picture);
    picture.setDevicePixelRatio(1);
    return picture;
}

// Keeps a picture for the help book at the size the page shows it (`shown`, the window's own
// size when empty) and at twice that size, for sharp screens, both smoothly scaled.
void keepForTheBook(QWidget* window, const QString& name, QSize shown = {})
{
    const char* folder = std::getenv("ZV_HELP_PICTURES_DIR");
    if (!folder) return;
    if (shown.isEmpty()) shown = window->size();
    const QImage sharp = sharpPictureOf(window);
    const QString file = QDir(QString::fromLocal8Bit(folder)).filePath(name);
    QDir().mkpath(QFileInfo(file).path());
    const QString twice = file.left(file.size() - 4) + QStringLiteral("@2x.png");
    EXPECT_TRUE(sharp.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(file)) << name.toStdString();
    EXPECT_TRUE(sharp.scaled(shown * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(twice))
        << name.toStdString();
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
    // The book's names of the panels' pictures.
    static QMap<QString, QString> bookNames()
    {
        return {{QStringLiteral("zv_EnzSelController"), QStringLiteral("enz_sel.png")},
                {QStringLiteral("zv_EnzInfoController"), QStringLiteral("enz_info.png")},
                {QStringLiteral("zv_NewDayController"), QStringLiteral("newday.png")}};
    }
    QString bookFolder;

    void startAndRun(zv_Application& program, std::map<QString, QImage>* panels)
    {
        auto pictureThenOK = [&](QWidget* modal) {
            if (panels) {
                const QImage picture = pictureOf(modal);
                EXPECT_TRUE(showsAWindow(picture, modal)) << modal->objectName().toStdString();
                (*panels)[modal->objectName()] = picture;
                const QString name = bookNames().value(modal->objectName());
                if (!name.isEmpty()) keepForTheBook(modal, bookFolder + name);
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
        bookFolder = folder;
        zv_Application program(std::make_unique<zv_FakeUniform>());
        std::map<QString, QImage> panels;
        zv_MessageBox::setNextAnswer(0); // the two planning messages
        zv_MessageBox::setNextAnswer(0);
        startAndRun(program, &panels);
        for (const QString& name : bookNames().keys()) ASSERT_EQ(panels.count(name), 1u) << name.toStdString();
        // The bench as the book shows it: the window at its usual size, the picture at the
        // page's 560 points wide.
        program.window().resize(900, 560);
        QCoreApplication::processEvents();
        const QImage bench = pictureOf(&program.window());
        EXPECT_TRUE(showsAWindow(bench, &program.window()));
        keepForTheBook(&program.window(), folder + QStringLiteral("bench.png"), QSize(560, 348));
        if (QLatin1String(language) == QLatin1String("es")) {
            EXPECT_EQ(program.window().findChild<QPushButton*>(QStringLiteral("Go_button"))->text(),
                      QStringLiteral("Iniciar"));
            keep(bench, docs, QStringLiteral("bench-es.png"));
        }
    }
}

// Every picture of the book is drawn at the size its page shows it, so that nothing is shrunk
// on the way to the screen, and comes at twice that size as well for sharp screens.
TEST(HelpBookPictures, EachPictureHasTheSizeItIsShownAtAndATwiceAsLargeOne)
{
    const QRegularExpression image(QStringLiteral("<img src=\"(images/[^\"]+)\"([^>]*)>"));
    const QRegularExpression width(QStringLiteral("width=\"(\\d+)\"")), height(QStringLiteral("height=\"(\\d+)\""));
    int pictures = 0;
    for (const QString& folder : {QStringLiteral(":/help/"), QStringLiteral(":/help/es/")}) {
        for (const QString& page : QDir(folder).entryList({QStringLiteral("*.html")})) {
            QFile file(folder + page);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            for (auto m = image.globalMatch(html); m.hasNext();) {
                const auto found = m.next();
                const QString name = folder + found.captured(1);
                SCOPED_TRACE(name.toStdString());
                const QImage picture(name);
                ASSERT_FALSE(picture.isNull());
                QSize shown = picture.size();
                if (const auto w = width.match(found.captured(2)); w.hasMatch()) shown.setWidth(w.captured(1).toInt());
                if (const auto h = height.match(found.captured(2)); h.hasMatch()) shown.setHeight(h.captured(1).toInt());
                EXPECT_EQ(picture.size(), shown);
                const QImage twice(name.left(name.size() - 4) + QStringLiteral("@2x.png"));
                EXPECT_EQ(twice.size(), shown * 2);
                ++pictures;
            }
        }
    }
    EXPECT_GE(pictures, 8);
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
