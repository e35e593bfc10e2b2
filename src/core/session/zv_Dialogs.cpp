#include "session/zv_Dialogs.h"

#include "session/zv_AppDelegate.h"

namespace {
zv_DialogServices& services() { return *app->platform.dialogs; }
}  // namespace

std::string zv_Text(const std::string& key) { return services().lookup(key); }

int zv_Alert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
             zv_AlertStyle style)
{
    return services().runAlert(title, text, buttons, style);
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

std::optional<std::string> zv_ChooseExportFile(const std::string& title, const std::vector<std::string>& extensions)
{
    return services().chooseExportFile(title, extensions);
}
