#pragma once
// The laboratory clock: day, hour and minute, the five daily events and the clock label.

#include <array>
#include <cstdint>
#include <string>

class zv_Clock {
public:
    zv_Clock();   // looks up the seven weekday names

    void InitClockVar();
    void ClockSetDay(uint64_t day, uint64_t hr, uint64_t min);
    // step 0: one hour, step 1: half an hour. False if the student went home during the call.
    bool ClockFwd(int step);
    void ClockInc();
    void PaintClock();
    std::string ClockText() const;

    bool LunchTime();
    bool TeaTime();
    bool EevenTime();
    bool LevenTime();
    bool BedTime();

    uint64_t clkDay = 0;
    uint64_t clkHour = 0;
    uint64_t clkMin = 0;

private:
    std::array<std::string, 7> szDay;
};
