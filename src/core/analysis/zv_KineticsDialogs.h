#pragma once
// The three dialogs the kinetic analysis opens, as the command reaches them. An empty entry
// means the program's own dialog; a host without windows (or a test) can answer them itself.

#include <functional>

struct zv_KineticsDialogs {
    std::function<bool()> select;   // the kinetic selection dialog; true when closed with OK
    std::function<void()> result;   // the result dialog
    std::function<void()> exam;     // the examination dialog (while nOutliers is not 0)

    static zv_KineticsDialogs& current();
};
