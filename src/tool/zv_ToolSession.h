#pragma once
// A session of the program with no window: the core's own session object on the headless
// platform, with the new-day panel answered by the caller. The lab command makes its runs in
// one; the assign command prepares each student's file in one.

#include "zv_ToolPlatform.h"

#include "day/zv_NewDayController.h"
#include "session/zv_AppDelegate.h"

#include <cstdint>
#include <optional>

class zv_ToolSession {
public:
    // A session as the program starts one, before the group is chosen: new flags, empty
    // lists, six frozen samples, an enzyme with no group. Only one may exist at a time.
    explicit zv_ToolSession(zv_UniformSource& uniform);
    ~zv_ToolSession();
    zv_ToolSession(const zv_ToolSession&) = delete;
    zv_ToolSession& operator=(const zv_ToolSession&) = delete;

    // The student's choice of enzyme: a known one, or a fresh one of group g (0 to 4) drawn
    // by the program's own generation from the session's uniform source.
    void useEnzyme(const zv_EnzChar& enzyme);
    void drawEnzyme(int g);

    // Goes home and begins the next day, thawing n samples in the new-day panel.
    void beginDay(int64_t n);

    // Set when a day began that nobody asked for (the clock ran past midnight); the caller
    // clears it.
    bool unaskedDay = false;

    zv_ToolPlatform platform;
    zv_AppDelegate session;

private:
    zv_ViewFactory<zv_NewDayController, zv_NewDayController::View> savedFactory_;
    std::optional<int64_t> thawRequest_;
};
