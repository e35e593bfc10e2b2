#include "session/zv_Dialogs.h"

#include "bench/zv_EnzController.h"
#include "records/zv_PanelView.h"
#include "session/zv_AppDelegate.h"

#include <utility>

namespace {
zv_DialogServices& services() { return *app->platform.dialogs; }

void runHeldWork()
{
    if (!app || app->modalDepth > 0) return;
    // Work run here may open alerts of its own and hold further work; that waits its turn.
    auto work = std::move(app->heldWork);
    app->heldWork.clear();
    for (auto& w : work) w();
}

// Counts one alert or panel as open while it runs.
class ModalScope {
public:
    ModalScope() : session_(app)
    {
        if (session_) ++session_->modalDepth;
    }
    ~ModalScope()
    {
        if (!session_ || --session_->modalDepth > 0) return;
        // The last window closed: the focus goes back to the bench's box, once the bench is up.
        if (session_->ec && !session_->terminating && session_->platform.bench)
            session_->platform.bench->restoreFocus(session_->benchFocus);
        if (session_->heldWork.empty()) return;
        // The handler that opened the last window is still running: the held work must not
        // run inside it (it may be the one that asked about the day), but after it.
        zv_AppDelegate* session = session_;
        if (session->platform.deferred)
            session->platform.deferred->post([session] {
                if (app == session) runHeldWork();
            });
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    zv_AppDelegate* session_;
};
}  // namespace

std::string zv_Text(const std::string& key)
{
    std::string text = services().lookup(key);
    // "{what it is}Text": a short text that means different things in different places, told
    // apart for the translators by the note in braces, which the English text leaves out.
    if (text == key && key.size() > 2 && key.front() == '{')
        if (const size_t close = key.find('}'); close != std::string::npos) text.erase(0, close + 1);
    return text;
}

int zv_EscapeButtonOf(const std::vector<std::string>& buttons)
{
    if (buttons.size() == 1) return 0;
    const std::string cancel = zv_Text("Cancel");
    for (size_t k = 0; k < buttons.size(); ++k)
        if (buttons[k] == cancel) return static_cast<int>(k);
    return zv_NoEscape;
}

int zv_Alert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
             zv_AlertStyle style, int escape)
{
    if (escape == zv_EscapeByRule || escape >= static_cast<int>(buttons.size())) escape = zv_EscapeButtonOf(buttons);
    ModalScope open;
    return services().runAlert(title, text, buttons, style, escape);
}

void zv_Inform(const std::string& title, const std::string& text, zv_AlertStyle style)
{
    zv_Alert(title, text, {zv_Text("OK")}, style);
}

bool zv_AskYes(const std::string& title, const std::string& text)
{
    return zv_Alert(title, text, {zv_Text("No"), zv_Text("Yes")}) == zv_AlertSecondButton;
}

void zv_OpenHelp(const std::string& anchor) { services().openHelpAnchor(anchor); }

void zv_Announce(const std::string& text)
{
    if (app && app->platform.announcer && !text.empty()) app->platform.announcer->announce(text);
}

void zv_RunPanel(zv_PanelView& view)
{
    ModalScope open;
    view.runModal();
}

void zv_WhenNoModalOpen(std::function<void()> work)
{
    if (!app || app->modalDepth == 0) {
        work();
        return;
    }
    app->heldWork.push_back(std::move(work));
}

std::optional<std::string> zv_ChooseExportFile(const std::string& title, const std::vector<std::string>& extensions)
{
    // A file panel is an open modal window like any alert.
    ModalScope open;
    return services().chooseExportFile(title, extensions);
}
