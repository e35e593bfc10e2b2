#pragma once
// How the program talks to the student: text lookup, alert boxes, help, the menu bar,
// the clipboard, file choice and ending the program. The desktop front end implements it
// once; tests implement it with scripted answers.

#include <optional>
#include <string>
#include <vector>

enum class zv_AlertStyle { Informational = 1, Critical = 2 };

// Return values of an alert: the first button added, the second button added.
constexpr int zv_AlertFirstButton = 1000;
constexpr int zv_AlertSecondButton = 1001;
// An alert's Escape (and its window's close control): the index of the button it answers with,
// or none, when only a button may answer.
constexpr int zv_NoEscape = -1;

class zv_DialogServices {
public:
    virtual ~zv_DialogServices() = default;

    // The text shown for an English key; the key itself when there is no translation.
    virtual std::string lookup(const std::string& key) = 0;

    // A modal alert with the buttons in the order given; blocks until answered and returns
    // 1000 for the first button, 1001 for the second, and so on. Escape answers with the button
    // escapeButton (an index), or does nothing when it is zv_NoEscape.
    virtual int runAlert(const std::string& title, const std::string& text,
                         const std::vector<std::string>& buttons, zv_AlertStyle style, int escapeButton) = 0;

    // Opens the help book at an anchor; whatever panel is open stays open.
    virtual void openHelpAnchor(const std::string& anchor) = 0;

    virtual void setMenuBarVisible(bool visible) = 0;
    virtual void openURL(const std::string& address) = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    // File panels for session files; nothing when the student cancels. The save panel starts at
    // the suggested file (its folder, its name) when one is given.
    virtual std::optional<std::string> chooseSaveFile(const std::string& suggested) = 0;
    virtual std::optional<std::string> chooseOpenFile() = 0;
    // The file panel for an exported copy (a plot, the run list) in one of these formats, given
    // by their extensions without the dot, the first offered first; nothing when the student cancels.
    virtual std::optional<std::string> chooseExportFile(const std::string& title,
                                                        const std::vector<std::string>& extensions) = 0;

    // Ends the program once control returns to the event loop. Callers return promptly.
    virtual void terminate() = 0;
};

// Dialog services for a program with no one to ask (the command-line tool, the class report):
// texts are their English keys, an alert is answered with its first button, and every panel is
// cancelled. Subclasses replace what they do differently.
class zv_UnattendedDialogs : public zv_DialogServices {
public:
    std::string lookup(const std::string& key) override { return key; }
    int runAlert(const std::string&, const std::string&, const std::vector<std::string>&, zv_AlertStyle, int) override
    {
        return zv_AlertFirstButton;
    }
    void openHelpAnchor(const std::string&) override {}
    void setMenuBarVisible(bool) override {}
    void openURL(const std::string&) override {}
    void setClipboardText(const std::string&) override {}
    std::optional<std::string> chooseSaveFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> chooseOpenFile() override { return std::nullopt; }
    std::optional<std::string> chooseExportFile(const std::string&, const std::vector<std::string>&) override
    {
        return std::nullopt;
    }
    void terminate() override {}
};
