// What the desktop front end gives a screen reader: the core's announcements as notifications
// that take no focus and paint nothing, one name change per label per handler however often the
// core sets it, and no control named after its neighbours.
#include "bench/zv_GraphView.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_QtAnnouncer.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>



TEST(ScreenReader, AnAnnouncementIsANotificationInTheActiveWindowThatTakesNoFocus)
{
    zv_BenchWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    window.box(zv_Box::Inhibitor)->setFocus();
    zv_QtAnnouncer announcer(&window);

    // Said in one handler: delivered once the handler has returned, as one notice.
    announcer.announce("Run 3: rate 0.412 µmol/min.");
    announcer.announce("Experiments selected: 5.");
    EXPECT_EQ(announcer.notice(), nullptr) << "delivered inside the handler";
    QTRY_VERIFY(announcer.notice() != nullptr);
    QWidget* notice = announcer.notice();
    EXPECT_EQ(announcer.delivered(), QStringList{QStringLiteral("Run 3: rate 0.412 µmol/min. Experiments selected: 5.")});
    EXPECT_EQ(notice->window(), &window);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), window.box(zv_Box::Inhibitor)) << "type-and-Return needs the focus kept";

    // A notification with no name of its own, holding one label with the text: what Orca speaks,
    // shows in braille and keeps in its list of notifications.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(notice);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Notification);
    EXPECT_TRUE(a->text(QAccessible::Name).isEmpty()) << "Orca would read the text twice";
    ASSERT_EQ(a->childCount(), 1);
    QAccessibleInterface* label = a->child(0);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("Run 3: rate 0.412 µmol/min. Experiments selected: 5."));
    EXPECT_TRUE(label->relations().isEmpty()) << "Orca reads only labels with no relation";

    // The same words again are delivered again (the notice is hidden and shown anew: a screen
    // reader hears each announcement; the journey on the bus checks the events themselves).
    announcer.announce("Experiments selected: 5.");
    QTRY_COMPARE(announcer.delivered().size(), 2);
    EXPECT_EQ(announcer.notice(), notice);
    EXPECT_TRUE(notice->isVisible());
}

TEST(ScreenReader, TheClocksNameFollowsItsTextOnceAHandlerHasReturned)
{
    // A label with a name of its own sends no event when its text changes (the offscreen
    // platform sends none at all, so the journey on the bus counts them): the clock, set at each
    // of the thirty minutes of a run, keeps its name until the handler has returned, then takes
    // the last text in one change.
    zv_BenchWindow window;
    window.show();
    QLabel* clock = window.label(zv_Label::Clock);
    window.setLabelText(zv_Label::Clock, "Simulation time:\r\n 9:00\r\n Monday (day 1)");
    QCoreApplication::processEvents();
    const QString before = clock->accessibleName();
    EXPECT_EQ(before, clock->text());

    for (int minute = 1; minute <= 30; ++minute) {
        window.setLabelText(zv_Label::Clock,
                            "Simulation time:\r\n 9:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) +
                                "\r\n Monday (day 1)");
        EXPECT_EQ(clock->accessibleName(), before) << minute;
    }
    EXPECT_EQ(clock->text(), QStringLiteral("Simulation time:\n9:30\nMonday (day 1)")) << "the screen shows at once";
    QCoreApplication::processEvents();
    EXPECT_EQ(clock->accessibleName(), clock->text());
}

TEST(ScreenReader, NoControlOfTheBenchIsNamedAfterItsGroup)
{
    zv_BenchWindow window;
    window.show();
    // An empty label would take the name of the group box around it: it is hidden, keeping its room.
    QLabel* rate = window.label(zv_Label::Rate);
    window.setLabelText(zv_Label::Rate, "");
    EXPECT_FALSE(rate->isVisible());
    EXPECT_TRUE(rate->sizePolicy().retainSizeWhenHidden());
    window.setLabelText(zv_Label::Rate, "Vₒ = 0.412 µmol/min");
    EXPECT_TRUE(rate->isVisible());
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        EXPECT_NE(name, QStringLiteral("Conditions of the next run")) << label->objectName().toStdString();
        EXPECT_NE(name, QStringLiteral("Laboratory")) << label->objectName().toStdString();
    }
    // The graph is a named Tab stop.
    EXPECT_TRUE(window.graphView()->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(window.graphView())->text(QAccessible::Name).isEmpty());
}
