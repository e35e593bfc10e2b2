#pragma once
// The program as the student starts it: the platform services, the bench window with its
// menus, and the one session object wired to them.

#include "records/zv_Platform.h"

#include <memory>
#include <string>

class zv_AppDelegate;
class zv_BenchWindow;
class zv_MenuBar;
class zv_QtAnimationDriver;
class zv_QtDeferredCalls;
class zv_QtDialogServices;
class zv_QtFontMetrics;
class zv_QtAnnouncer;

class zv_Application {
public:
    // uniform: the random source of the enzyme and accident draws; by default the system's.
    explicit zv_Application(std::unique_ptr<zv_UniformSource> uniform = nullptr);
    ~zv_Application();
    zv_Application(const zv_Application&) = delete;
    zv_Application& operator=(const zv_Application&) = delete;

    // Shows the bench window and runs the start-up sequence (opening panels, first session),
    // opening sessionFile in place of a new enzyme when one is named and loads. False when the
    // student ended the program on the way.
    bool start(const std::string& sessionFile = {});

    zv_QtDialogServices& dialogs() { return *dialogs_; }
    zv_BenchWindow& window() { return *window_; }
    zv_MenuBar& menus() { return *menus_; }
    zv_QtAnnouncer& announcer() { return *announcer_; }
    zv_AppDelegate& session() { return *session_; }

private:
    std::unique_ptr<zv_QtDialogServices> dialogs_;
    std::unique_ptr<zv_QtDeferredCalls> deferred_;
    std::unique_ptr<zv_BenchWindow> window_;
    zv_MenuBar* menus_ = nullptr; // owned by the window's menu bar
    std::unique_ptr<zv_QtAnimationDriver> animation_;
    std::unique_ptr<zv_QtFontMetrics> fonts_;
    std::unique_ptr<zv_UniformSource> uniform_;
    std::unique_ptr<zv_QtAnnouncer> announcer_;
    std::unique_ptr<zv_AppDelegate> session_;
};
