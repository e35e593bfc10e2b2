#include "day/zv_Clock.h"

#include "session/zv_AppDelegate.h"

// Placeholder until the clock lands.
zv_Clock::zv_Clock() {}
void zv_Clock::InitClockVar() { ClockSetDay(0, 9, 0); }
void zv_Clock::ClockSetDay(uint64_t day, uint64_t hr, uint64_t min)
{
    clkDay = day;
    clkHour = hr;
    clkMin = min;
    if (app->Events) app->Events->todNow = 1;
}
bool zv_Clock::ClockFwd(int) { return true; }
void zv_Clock::ClockInc() {}
void zv_Clock::PaintClock() {}
std::string zv_Clock::ClockText() const { return {}; }
bool zv_Clock::LunchTime() { return true; }
bool zv_Clock::TeaTime() { return true; }
bool zv_Clock::EevenTime() { return true; }
bool zv_Clock::LevenTime() { return true; }
bool zv_Clock::BedTime() { return true; }
