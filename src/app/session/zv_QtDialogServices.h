#pragma once
// The dialog services of the desktop front end: string table, alerts, the help book, the
// menu bar, the web browser, the clipboard, the session-file panels and the program's end.

#include "records/zv_DialogServices.h"

#include "session/zv_HelpWindow.h"

#include <QMenuBar>
#include <QObject>
#include <QPointer>

#include <functional>

class zv_QtDialogServices : public QObject, public zv_DialogServices {
    Q_OBJECT
public:
    explicit zv_QtDialogServices(QObject* parent = nullptr);
    ~zv_QtDialogServices() override;

    std::string lookup(const std::string& key) override;
    int runAlert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                 zv_AlertStyle style, int escapeButton) override;
    void openHelpAnchor(const std::string& anchor) override;
    void setMenuBarVisible(bool visible) override;
    void openURL(const std::string& address) override;
    void setClipboardText(const std::string& text) override;
    std::optional<std::string> chooseSaveFile(const std::string& suggested) override;
    std::optional<std::string> chooseOpenFile() override;
    std::optional<std::string> chooseExportFile(const std::string& title,
                                                const std::vector<std::string>& extensions) override;
    void terminate() override;

    // The program's main window: parent of alerts and panels, home of the help window.
    void setMainWindow(QWidget* window) { mainWindow_ = window; }
    void setMenuBar(QMenuBar* bar) { menuBar_ = bar; }
    // What ends the event loop once the windows are closed (tests record it instead).
    void setExitHandler(std::function<void()> handler) { exitHandler_ = std::move(handler); }

    zv_HelpWindow* helpWindow() const { return help_; }
    bool isTerminating() const { return terminating_; }
    // True from the moment the program began to end until its services are gone: no new
    // modal window may then hold it up.
    static bool quitting();

    // The window that a new alert or panel belongs to: the open modal one, else the main window.
    QWidget* dialogParent() const;

private:
    void rehomeHelpWindow();

    QPointer<QWidget> mainWindow_;
    QPointer<QMenuBar> menuBar_;
    QPointer<zv_HelpWindow> help_;
    std::function<void()> exitHandler_;
    bool terminating_ = false;
};
