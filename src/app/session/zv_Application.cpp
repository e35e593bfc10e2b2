#include "session/zv_Application.h"

#include "bench/zv_GraphView.h"
#include "bench/zv_QtAnimationDriver.h"
#include "bench/zv_QtFontMetrics.h"
#include "commands/zv_MenuBar.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_HelpKey.h"
#include "session/zv_PanelDialog.h"
#include "session/zv_QtAnnouncer.h"
#include "session/zv_QtDeferredCalls.h"
#include "session/zv_QtDialogServices.h"
#include "session/zv_QtText.h"
#include "session/zv_ScreenFit.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QSessionManager>

zv_Application::zv_Application(std::unique_ptr<zv_UniformSource> uniform)
    : dialogs_(std::make_unique<zv_QtDialogServices>()), deferred_(std::make_unique<zv_QtDeferredCalls>()),
      window_(std::make_unique<zv_BenchWindow>()), animation_(std::make_unique<zv_QtAnimationDriver>()),
      fonts_(std::make_unique<zv_QtFontMetrics>()),
      uniform_(uniform ? std::move(uniform) : zv_MakeSystemUniformSource()),
      announcer_(std::make_unique<zv_QtAnnouncer>(window_.get()))
{
    dialogs_->setMainWindow(window_.get());
    dialogs_->setMenuBar(window_->menuBar());
    zv_PanelDialog::setMainWindow(window_.get());
    zv_QtDialogServices* services = dialogs_.get();
    // Quit, the window's close control and the desktop's log-out ask first when work would be lost.
    menus_ = new zv_MenuBar(window_->menuBar(), [this, services] {
        if (session_->applicationShouldTerminate()) services->terminate();
    });
    window_->setCloseGuard([this] { return session_->applicationShouldTerminate(); });
    QObject::connect(window_.get(), &zv_BenchWindow::closed, services, &zv_QtDialogServices::terminate);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(gui, &QGuiApplication::commitDataRequest, window_.get(), [this](QSessionManager& manager) {
            // Without leave to ask there is no one to ask: the desktop goes on as it chose.
            if (!session_->hasUnsavedWork() || !manager.allowsInteraction()) return;
            const bool mayEnd = session_->applicationShouldTerminate();
            manager.release();
            if (!mayEnd) manager.cancel();
        });
    // F1 in any window opens the help book at that window's page; owned by the services.
    new zv_HelpKey([services](const QString& anchor) { services->openHelpAnchor(zv_StdStr(anchor)); }, services);

    zv_Platform platform;
    platform.dialogs = dialogs_.get();
    platform.bench = window_.get();
    platform.deferred = deferred_.get();
    platform.graph = window_->graphView();
    platform.animation = animation_.get();
    platform.fonts = fonts_.get();
    platform.uniform = uniform_.get();
    platform.announcer = announcer_.get();
    session_ = std::make_unique<zv_AppDelegate>(platform);
}

zv_Application::~zv_Application()
{
    // The session's workers still reach the window and the services while they go.
    session_.reset();
    animation_.reset();
    announcer_.reset();
    window_.reset();
}

bool zv_Application::start(const std::string& sessionFile)
{
    zv_FitToScreen(window_.get(), window_->size());
    window_->show();
    window_->raise();
    window_->activateWindow();
    session_->applicationDidFinishLaunching(sessionFile);
    return !(session_->terminating || dialogs_->isTerminating());
}
