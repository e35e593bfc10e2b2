/*
 * Records every alert for the lab command and answers it without asking, and builds a zv_Platform
 * whose services point into this zv_ToolPlatform.
 */
#include "zv_ToolPlatform.h"

int zv_ToolDialogs::runAlert(const std::string& title, const std::string& text,
                             const std::vector<std::string>& buttons, zv_AlertStyle, int)
{
    shown.push_back({title, text});
    // Questions offer "No" then "Yes": the headless student always says Yes.
    return buttons.size() >= 2 ? zv_AlertSecondButton : zv_AlertFirstButton;
}

// The returned pointers lead into this object, so it must outlive the zv_Platform.
zv_Platform zv_ToolPlatform::platform(zv_UniformSource& uniform)
{
    zv_Platform p;
    p.dialogs = &dialogs;
    p.bench = &bench;
    p.deferred = &deferred;
    p.graph = &graph;
    p.animation = &animation;
    p.fonts = &fonts;
    p.uniform = &uniform;
    return p;
}
