// Save and Load: the whole session to and from a session file.

#include "bench/zv_EnzController.h"
#include "commands/zv_Commands.h"
#include "commands/zv_SessionFile.h"
#include "records/zv_Format.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <sys/stat.h>

namespace {
constexpr const char* kExtension = ".zvb_mac";

// Whether the text ends with the extension, in capitals or not ("Week2.ZVB_MAC" has it).
bool endsWithExtension(const std::string& text, const std::string& end)
{
    if (text.size() < end.size()) return false;
    for (size_t k = 0; k < end.size(); ++k) {
        const char c = text[text.size() - end.size() + k];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != end[k]) return false;
    }
    return true;
}
}  // namespace

bool zv_Commands::Save()
{
    // A run is charged to the clock when its trace settles: settle it before it is stored,
    // or the file would hold the run without its half hour.
    if (app->ec->isAnimating()) app->platform.animation->removeAll();
    if (app->terminating) return false;

    const std::optional<std::string> path = SaveSessionAs(zv_CurrentSessionContent(), app->savedFile);
    if (!path) return false;
    app->markWorkSaved();
    app->savedFile = *path;
    zv_Inform(zv_Text("Zymvera"), zv_Format(zv_Text("All current data successfully saved to file %@"),
                                            {zv_SessionFileName(*path)}));
    return true;
}

std::optional<std::string> zv_Commands::SaveSessionAs(const zv_SessionContent& content, const std::string& suggested)
{
    auto chosen = app->platform.dialogs->chooseSaveFile(suggested);
    if (!chosen || chosen->empty()) return std::nullopt;
    std::string path = *chosen;
    const bool extended = !endsWithExtension(path, kExtension);
    if (extended) path += kExtension;
    const std::string name = zv_SessionFileName(path);
    // The panel asked about replacing the file as named there; with the extension added the
    // name may be that of another file.
    struct stat st {};
    if (extended && ::stat(path.c_str(), &st) == 0 &&
        !zv_AskYes(zv_Text("Zymvera"), zv_Format(zv_Text("%@ already exists. Do you want to replace it?"), {name})))
        return std::nullopt;

    std::string reason;
    if (!zv_WriteSessionFile(path, content, reason)) {
        zv_Inform(name, reason, zv_AlertStyle::Critical);
        return std::nullopt;
    }
    return path;
}

void zv_Commands::Load()
{
    // Asked first, whether the file comes from the panel or was dropped on the window.
    if (!app->mayReplaceSession()) return;
    auto chosen = app->platform.dialogs->chooseOpenFile();
    if (!chosen || chosen->empty()) return;
    LoadFile(*chosen);
}

bool zv_Commands::LoadFile(const std::string& path, const std::string& loadedNote)
{
    std::string message;
    auto content = zv_ReadSessionFile(path, *app->platform.dialogs, message);
    if (!content) {
        zv_Inform(zv_Text("Zymvera: Error"), message, zv_AlertStyle::Critical);
        return false;
    }
    zv_InstallSessionContent(*content);
    app->markWorkSaved();
    app->savedFile = path;
    zv_Inform(zv_Text("Zymvera"), !loadedNote.empty() ? loadedNote
                                                      : zv_Format(zv_Text("Current data successfully loaded from file %@"),
                                                                  {zv_SessionFileName(path)}));
    return true;
}

bool zv_CarryOnWithKeptSession(const zv_SessionContent& kept)
{
    const std::string text =
        zv_Format(zv_Text("This browser kept the session you were working on (day %lu, %2lu:%02lu). "
                          "Carry on with it, or start afresh?"),
                  {static_cast<uint64_t>(kept.day), static_cast<uint64_t>(kept.hour),
                   static_cast<uint64_t>(kept.minute)});
    const bool work = !kept.runs.empty() || !kept.analyses.empty();
    for (;;) {
        if (zv_Alert(zv_Text("Zymvera"), text, {zv_Text("Carry on"), zv_Text("Start afresh")},
                     zv_AlertStyle::Informational, 0) == zv_AlertFirstButton)
            return true;
        if (!work) return false;
        const int answer = zv_Alert(
            zv_Text("Zymvera"),
            zv_Text("You have made runs or analyses since you last saved your work. Do you want to save them "
                    "before this session is replaced?\nIf you don't save, they will be lost."),
            {zv_Text("Save..."), zv_Text("Don't Save"), zv_Text("Cancel")}, zv_AlertStyle::Informational, 2);
        if (answer == zv_AlertSecondButton) return false;
        if (answer == zv_AlertFirstButton) {
            if (const std::optional<std::string> path = zv_Commands::SaveSessionAs(kept, {})) {
                zv_Inform(zv_Text("Zymvera"), zv_Format(zv_Text("All current data successfully saved to file %@"),
                                                        {zv_SessionFileName(*path)}));
                return false;
            }
        }
        // Cancelled, or not saved: the choice is offered again.
    }
}
