/*
 * Keeps the simulated laboratory time as day, hour and minute, and advances it in hour or
 * half-hour steps. It runs the day's events when an advance ends exactly on one of their times.
 * ClockFwd moves one minute at a time through ClockInc and repaints the clock label after each
 * minute, then matches the end time against ClkEvents. The event handlers show dialogs, set the
 * time-of-day code on app->Events, and may send the student home through the commands, which
 * either ends the program or starts the next day. ClockFwd's result tells its caller whether the
 * working day went on.
 */
#include "day/zv_Clock.h"

#include "commands/zv_Commands.h"
#include "records/zv_Format.h"
#include "records/zv_Laboratory.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <array>

namespace {

// The day's events, searched in this order at the time each advance reaches.
enum EventCode : int64_t { Lunch = 0, Tea = 1, Evening = 2, LateEvening = 3, Bed = 4 };
// Each row is hour, minute and event code. An event fires only when an advance ends on exactly
// that minute, so 12:00 plus half an hour reaches lunch, but 12:15 plus an hour passes over it.
// Bed is 24:00 because the hour is never wrapped.
constexpr std::array<std::array<int64_t, 3>, 5> ClkEvents = {{
    {12, 30, Lunch},
    {17, 30, Tea},
    {20, 0, Evening},
    {22, 0, LateEvening},
    {24, 0, Bed},
}};

// Indexed by clkDay % 7, so day 1 is Monday and day 7 is Sunday.
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// Days begin at nine; anything from noon on is no time to start one.
constexpr uint64_t kNoon = 12;

// The code is written only when app->Events exists; otherwise nothing happens.
void setTimeOfDay(int64_t code)
{
    if (app->Events) app->Events->todNow = code;
}

}  // namespace

zv_Clock::zv_Clock()
{
    for (size_t d = 0; d < szDay.size(); ++d) szDay[d] = zv_Text(kWeekdays[d]);
}

// Day 0 at 9:00, which ClockText shows as not started.
void zv_Clock::InitClockVar() { ClockSetDay(0, 9, 0); }

void zv_Clock::ClockSetDay(uint64_t day, uint64_t hr, uint64_t min)
{
    clkDay = day;
    clkHour = hr;
    clkMin = min;
    // The alert does not stop the call: the given time is kept, and the code and the label are
    // still set.
    if (hr >= kNoon)
        zv_Inform(zv_Text("Zymvera: INTERNAL ERROR"),
                  zv_Text("Don't know what time of day it is!\n[I can't start days except in the morning.]"),
                  zv_AlertStyle::Critical);
    // Before the first session's flags record exists there is no code to set.
    setTimeOfDay(1);
    PaintClock();
}

bool zv_Clock::ClockFwd(int step)
{
    // zv_ClockHour gives 60 minutes; every other step value gives 30.
    const int minutes = step == zv_ClockHour ? 60 : 30;
    for (int k = 0; k < minutes; ++k) {
        ClockInc();
        PaintClock();
    }
    // The rows' times all differ, so at most one matches. Its handler's result becomes ClockFwd's
    // result, and an end time that matches no row returns true.
    for (const auto& row : ClkEvents) {
        if (static_cast<uint64_t>(row[0]) != clkHour || static_cast<uint64_t>(row[1]) != clkMin) continue;
        switch (row[2]) {
        case Lunch: return LunchTime();
        case Tea: return TeaTime();
        case Evening: return EevenTime();
        case LateEvening: return LevenTime();
        case Bed: return BedTime();
        default: return true;
        }
    }
    return true;
}

void zv_Clock::ClockInc()
{
    // Minutes carry into the hour at 60. The hour is not wrapped and the day is not changed here,
    // so 23:59 becomes 24:00.
    clkMin += 1;
    if (clkMin >= 60) {
        clkMin = 0;
        clkHour += 1;
    }
}

void zv_Clock::PaintClock()
{
    if (app->platform.bench) app->platform.bench->setLabelText(zv_Label::Clock, ClockText());
}

std::string zv_Clock::ClockText() const
{
    // Day 0 shows the time with "[not started]". The %2lu and %02lu widths print 9:05 as " 9:05".
    if (clkDay == 0)
        return zv_Format(zv_Text("  Simulation time:  \r\n %2lu:%02lu  \r\n   [not started] "), {clkHour, clkMin});
    return zv_Format(zv_Text("  Simulation time:  \r\n %2lu:%02lu  \r\n  %@ (day %lu)  "),
                     {clkHour, clkMin, szDay[clkDay % 7], clkDay});
}

bool zv_Clock::LunchTime()
{
    zv_Inform(zv_Text("Zymvera"), zv_Text("Time for lunch.\nBreak for an hour."));
    // Reached from ClockFwd at 12:30, this advance lands at 13:30, which matches no event, so its
    // result is true and is dropped.
    ClockFwd(zv_ClockHour);
    setTimeOfDay(2);
    return true;
}

bool zv_Clock::TeaTime()
{
    // Yes takes the clock from 17:30 to 18:00, where no event fires, and work goes on. No sends
    // the student home and returns false.
    if (zv_AskYes(zv_Text("Zymvera"), zv_Text("Everybody else is going home.\nDo you want to work late?"))) {
        zv_Inform(zv_Text("Zymvera"), zv_Text("Spend half an hour having tea."));
        ClockFwd(zv_ClockHalfHour);
        setTimeOfDay(3);
        return true;
    }
    // GoHomeNow either ends the program or has already reset the clock to the next morning by the
    // time false is returned.
    app->commands->GoHomeNow();
    return false;
}

bool zv_Clock::EevenTime()
{
    if (zv_AskYes(zv_Text("Zymvera"), zv_Text("It's getting quite late.\nDo you want to continue working?"))) {
        setTimeOfDay(4);
        return true;
    }
    app->commands->GoHomeNow();
    return false;
}

bool zv_Clock::LevenTime()
{
    // At 22:00 only the code changes; no question is asked.
    setTimeOfDay(5);
    return true;
}

bool zv_Clock::BedTime()
{
    // At 24:00 there is no choice, and the student is sent home.
    zv_Inform(zv_Text("Zymvera"), zv_Text("You are too tired to work any later than this!"));
    app->commands->GoHomeNow();
    return false;
}
