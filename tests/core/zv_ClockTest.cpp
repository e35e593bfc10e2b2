/*
 * Checks zv_Clock through a test session: the clock label's text, ClockSetDay, and ClockFwd, whose
 * argument 1 advances half an hour and 0 a whole hour. Landing on 12:30, 17:30, 20:00, 22:00 and
 * 24:00 brings lunch, the tea question, the late question, a silent change and going home, and
 * todNow goes from 1 to 5 across them. ClockFwd returns false once the day has ended. The dialog
 * fakes give answers, 1000 for the first button and 1001 for the second, and onAlert lets a test
 * read the label while an alert is up.
 */
#include "support/zv_TestSession.h"

#include "day/zv_Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The hour is padded to two places, so nine o'clock is passed as " 9:00".
std::string label(const char* time, const char* day)
{
    return std::string("  Simulation time:  \r\n ") + time + "  \r\n  " + day + "  ";
}

const char* const kTeaQuestion = "Everybody else is going home.\nDo you want to work late?";
const char* const kLateQuestion = "It's getting quite late.\nDo you want to continue working?";
const char* const kGoIn =
    "You go home.\nDo you want to go in to work again? (Saying \"No\" will end the program; saying \"Yes\" will "
    "start the next day.)";

// A session on day 1 (one sample thawed), its morning alerts cleared.
class Clock : public ::testing::Test {
protected:
    // After start the session is at 10:00 on day 1, because planning took the first hour.
    void SetUp() override
    {
        t.start();
        t.fakes.dialogs.alerts.clear();
    }
    zv_Clock& clock() { return *t.session->clock; }
    int64_t tod() { return t.session->Events->todNow; }
    // Sets the fields only. The label changes when the clock next paints, which is why tests
    // follow this with PaintClock or ClockFwd.
    void setTime(uint64_t hr, uint64_t min)
    {
        clock().clkHour = hr;
        clock().clkMin = min;
    }
    std::string clockLabel() { return t.fakes.bench.labels[zv_Label::Clock]; }
    const std::vector<zv_RecordedAlert>& alerts() { return t.fakes.dialogs.alerts; }

    zv_TestSession t;
};

}  // namespace

// Without start no day has begun: clkDay stays 0 and the label shows 9:00 with [not started].
TEST(ClockLabel, NotStartedBeforeTheFirstDay)
{
    zv_TestSession t;
    t.session->createWorkers();
    EXPECT_EQ(t.session->clock->clkDay, 0u);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Clock], "  Simulation time:  \r\n  9:00  \r\n   [not started] ");
}

// Cancelling the group dialog stops start before any new-day panel appears, so todNow is still 0.
TEST(ClockLabel, NoDayBegunWhenTheGroupDialogIsCancelled)
{
    zv_TestSession t;
    t.panels.groupOK = false;
    t.start();
    EXPECT_EQ(t.panels.newDayShown, 0);
    EXPECT_EQ(t.session->Events->todNow, 0);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Clock], "  Simulation time:  \r\n  9:00  \r\n   [not started] ");
}

// Day 8 is Monday again and day 14 is Sunday, so the weekday names cycle every seven days from
// Monday on day 1.
TEST_F(Clock, WeekdaysAndTheTime)
{
    EXPECT_EQ(clockLabel(), label("10:00", "Monday (day 1)"));
    const struct {
        uint64_t day;
        const char* text;
    } days[] = {{1, "Monday (day 1)"},   {2, "Tuesday (day 2)"}, {6, "Saturday (day 6)"},
                {7, "Sunday (day 7)"},   {8, "Monday (day 8)"},  {14, "Sunday (day 14)"}};
    for (const auto& d : days) {
        clock().ClockSetDay(d.day, 9, 0);
        EXPECT_EQ(clockLabel(), label(" 9:00", d.text));
    }
    setTime(13, 5);
    clock().PaintClock();
    EXPECT_EQ(clockLabel(), label("13:05", "Sunday (day 14)"));
}

// The translations are set before createWorkers makes the clock, when the test name says the names
// are looked up. ClockSetDay writes todNow, so Events gets a flags object first.
TEST(ClockLabel, WeekdayNamesAreLookedUpWhenTheClockIsMade)
{
    zv_TestSession t;
    t.fakes.dialogs.translations = {{"Monday", "Lundi"},
                                    {"  Simulation time:  \r\n %2lu:%02lu  \r\n  %@ (day %lu)  ", "%2lu.%02lu %@ %lu"}};
    t.session->createWorkers();
    t.session->Events = std::make_shared<zv_SFlags>();
    t.session->clock->ClockSetDay(8, 9, 0);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Clock], " 9.00 Lundi 8");
}

// todNow is 5 beforehand, and ClockSetDay resets it to 1 without raising anything.
TEST_F(Clock, SettingTheDayMakesItMorning)
{
    t.session->Events->todNow = 5;
    clock().ClockSetDay(3, 9, 0);
    EXPECT_EQ(tod(), 1);
    EXPECT_TRUE(alerts().empty());
}

// Starting a day at 14:30, and at 12:00 in the next test, raises a critical alert. Even so, the
// hour and minute are kept as given, todNow is set to 1 and the label is painted.
TEST_F(Clock, StartingADayInTheAfternoonIsAnInternalError)
{
    clock().ClockSetDay(3, 14, 30);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].title, "Zymvera: INTERNAL ERROR");
    EXPECT_EQ(alerts()[0].text, "Don't know what time of day it is!\n[I can't start days except in the morning.]");
    EXPECT_EQ(alerts()[0].style, zv_AlertStyle::Critical);
    EXPECT_EQ(alerts()[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(clock().clkHour, 14u);
    EXPECT_EQ(clock().clkMin, 30u);
    EXPECT_EQ(tod(), 1);
    EXPECT_EQ(clockLabel(), label("14:30", "Wednesday (day 3)"));
}

// Every text the student sees goes through the string table, this title too.
TEST_F(Clock, TheInternalErrorTitleIsLookedUp)
{
    t.fakes.dialogs.translations = {{"Zymvera: INTERNAL ERROR", "translated"}};
    clock().ClockSetDay(3, 12, 0);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].title, "translated");
}

// From 10:00 a half-hour step gives 10:30, and a whole-hour step then gives 11:30. From 12:15 a
// half hour lands on 12:45, passing 12:30 without stopping there.
TEST_F(Clock, StepsOfAnHourAndAHalfHourWithNoEvent)
{
    setTime(10, 0);
    EXPECT_TRUE(clock().ClockFwd(1));
    EXPECT_EQ(clockLabel(), label("10:30", "Monday (day 1)"));
    EXPECT_TRUE(clock().ClockFwd(0));
    EXPECT_EQ(clockLabel(), label("11:30", "Monday (day 1)"));
    EXPECT_TRUE(alerts().empty());
    // Passing over an event time without stopping on it raises nothing.
    setTime(12, 15);
    EXPECT_TRUE(clock().ClockFwd(1));
    EXPECT_EQ(clock().clkHour, 12u);
    EXPECT_EQ(clock().clkMin, 45u);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(Clock, LunchAtHalfPastTwelve)
{
    setTime(12, 0);
    std::string labelAtLunch;
    // The callback runs while the alert is shown, so it records the label at 12:30, before the
    // lunch hour moves it to 13:30.
    t.fakes.dialogs.onAlert = [&](const zv_RecordedAlert&) { labelAtLunch = clockLabel(); };
    EXPECT_TRUE(clock().ClockFwd(1));
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].title, "Zymvera");
    EXPECT_EQ(alerts()[0].text, "Time for lunch.\nBreak for an hour.");
    EXPECT_EQ(alerts()[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(labelAtLunch, label("12:30", "Monday (day 1)"));
    EXPECT_EQ(clockLabel(), label("13:30", "Monday (day 1)"));
    EXPECT_EQ(tod(), 2);
}

TEST_F(Clock, TeaYesWorksLate)
{
    // From 17:00 the step lands on 17:30 and the tea question. Yes adds the half hour of tea,
    // giving 18:00 and todNow 3.
    setTime(17, 0);
    t.fakes.dialogs.answerYes();
    EXPECT_TRUE(clock().ClockFwd(1));
    ASSERT_EQ(alerts().size(), 2u);
    EXPECT_EQ(alerts()[0].text, kTeaQuestion);
    EXPECT_EQ(alerts()[0].buttons, (std::vector<std::string>{"No", "Yes"}));
    EXPECT_EQ(alerts()[1].text, "Spend half an hour having tea.");
    EXPECT_EQ(alerts()[1].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(clock().clkHour, 18u);
    EXPECT_EQ(clock().clkMin, 0u);
    EXPECT_EQ(tod(), 3);
}

TEST_F(Clock, TeaNoEndsTheDay)
{
    // No ends the day and ClockFwd returns false. Yes to going in shows the second new-day panel
    // and leaves day 2 at 10:00, after its planning hour.
    setTime(17, 0);
    t.fakes.dialogs.answerNo();    // work late?
    t.fakes.dialogs.answerYes();   // go in to work again?
    EXPECT_FALSE(clock().ClockFwd(1));
    ASSERT_GE(alerts().size(), 2u);
    EXPECT_EQ(alerts()[1].text, kGoIn);
    EXPECT_EQ(t.panels.newDayShown, 2);
    EXPECT_EQ(clock().clkDay, 2u);
    EXPECT_EQ(clockLabel(), label("10:00", "Tuesday (day 2)"));
    EXPECT_EQ(tod(), 1);
}

TEST_F(Clock, EightOClockYesChangesOnlyTheTimeOfDay)
{
    // 19:30 plus half an hour lands on 20:00. Yes keeps that time and only moves todNow from 3 to
    // 4.
    setTime(19, 30);
    t.session->Events->todNow = 3;
    t.fakes.dialogs.answerYes();
    EXPECT_TRUE(clock().ClockFwd(1));
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].title, "Zymvera");
    EXPECT_EQ(alerts()[0].text, kLateQuestion);
    EXPECT_EQ(alerts()[0].buttons, (std::vector<std::string>{"No", "Yes"}));
    EXPECT_EQ(clockLabel(), label("20:00", "Monday (day 1)"));
    EXPECT_EQ(tod(), 4);
}

TEST_F(Clock, EightOClockNoGoesHome)
{
    // A whole-hour step from 19:00 also lands on 20:00. No then goes home, and the next answer,
    // Yes, starts day 2.
    setTime(19, 0);
    t.fakes.dialogs.answerNo();
    t.fakes.dialogs.answerYes();
    EXPECT_FALSE(clock().ClockFwd(0));
    EXPECT_EQ(alerts()[1].text, kGoIn);
    EXPECT_EQ(clock().clkDay, 2u);
}

TEST_F(Clock, TenOClockIsSilent)
{
    // The 22:00 step asks nothing; todNow moves from 4 to 5.
    setTime(21, 30);
    t.session->Events->todNow = 4;
    EXPECT_TRUE(clock().ClockFwd(1));
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(tod(), 5);
    EXPECT_EQ(clockLabel(), label("22:00", "Monday (day 1)"));
}

TEST_F(Clock, MidnightSendsTheStudentHome)
{
    setTime(23, 30);
    t.session->Events->todNow = 5;
    std::vector<std::string> labelsSeen;
    // labelsSeen[0] shows 24:00 during the first alert, before the new day's label replaces it.
    t.fakes.dialogs.onAlert = [&](const zv_RecordedAlert&) { labelsSeen.push_back(clockLabel()); };
    t.fakes.dialogs.answers = {1000, 1001};   // OK, then Yes: go in again
    EXPECT_FALSE(clock().ClockFwd(1));
    ASSERT_GE(alerts().size(), 2u);
    EXPECT_EQ(alerts()[0].text, "You are too tired to work any later than this!");
    EXPECT_EQ(alerts()[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(labelsSeen[0], label("24:00", "Monday (day 1)"));
    EXPECT_EQ(alerts()[1].text, kGoIn);
    EXPECT_EQ(clock().clkDay, 2u);
    EXPECT_EQ(clockLabel(), label("10:00", "Tuesday (day 2)"));
}

TEST_F(Clock, AWholeDayRaisesEachEventInTurn)
{
    // Yes to working late, to going on at eight and to going in again after midnight.
    t.fakes.dialogs.onAlert = [&](const zv_RecordedAlert& a) {
        // Each two-button question gets a Yes pushed to the front of the answers as it appears,
        // ready for that question.
        if (a.buttons.size() == 2) t.fakes.dialogs.answers.push_front(1001);
    };
    std::vector<int64_t> codes;
    int advances = 0;
    // Each true return is one step within the day and the false return ends it, so advances counts
    // every call except the last. The bound of 40 stops the loop if the day never ends.
    while (clock().ClockFwd(1)) {
        codes.push_back(tod());
        ++advances;
        ASSERT_LT(advances, 40);
    }
    // 10:00 to 24:00 is 28 half hours, less the hour of lunch and the half hour of tea.
    EXPECT_EQ(advances + 1, 25);
    EXPECT_EQ(clock().clkDay, 2u);
    std::vector<std::string> texts;
    for (const auto& a : alerts()) texts.push_back(a.text);
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(texts[0], "Time for lunch.\nBreak for an hour.");
    EXPECT_EQ(texts[1], kTeaQuestion);
    EXPECT_EQ(texts[2], "Spend half an hour having tea.");
    EXPECT_EQ(texts[3], kLateQuestion);
    EXPECT_EQ(texts[4], "You are too tired to work any later than this!");
    EXPECT_EQ(texts[5], kGoIn);
    // The first step, 10:00 to 10:30, records 1. The last true step, 23:00 to 23:30, comes after
    // 22:00 and so records 5.
    EXPECT_EQ(codes.front(), 1);
    EXPECT_EQ(codes.back(), 5);
}
