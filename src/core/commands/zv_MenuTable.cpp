/*
 * Builds the two fixed menu tables, one with desktop keys and one with browser keys, and writes
 * either as JSON for the web page. Titles in the tables stay English keys; zv_MenuTableJson looks
 * each one up as it writes, takes the access letter from the translated menu title and removes its
 * &. zv_MenuKey::shown gives the text printed beside an item, and accessLetter the letter after a
 * title's &.
 */
#include "commands/zv_MenuTable.h"

#include "records/zv_Escaping.h"
#include "session/zv_Dialogs.h"

#include <cctype>

// Marks a text for the string table where it is written; looked up where it is shown.
#define ZV_TEXT_NOOP(english) english

namespace {

using I = zv_MenuItem;

// A Ctrl key, with Shift when asked; Alt is never set by this helper.
zv_MenuKey ctrl(char letter, bool shift = false) { return {letter, true, shift, false}; }

std::vector<zv_Menu> makeTable(zv_MenuKeys keys)
{
    // The entry boxes keep their own keys: Ctrl+C copies their text, and Unix desktops give
    // Ctrl+K and Ctrl+U to line editing; so the second list and Copy take Ctrl+Shift keys. In
    // a browser Ctrl+Shift+C is the inspector's, and Copy takes Alt+Shift+C.
    const zv_MenuKey copyKey = keys == zv_MenuKeys::Browser ? zv_MenuKey{'c', false, true, true} : ctrl('c', true);
    // Each entry is {item, title, key, separatorBefore}: {} means no key, and true draws a
    // separator above the item. Menus list their items in their own order, not the enum's.
    return {
        {ZV_TEXT_NOOP("&File"), "fileMenu",
         {{I::itemSave, ZV_TEXT_NOOP("Save..."), ctrl('s')},
          {I::itemLoad, ZV_TEXT_NOOP("Load..."), ctrl('o')},
          {I::itemRestart, ZV_TEXT_NOOP("Restart..."), {}, true},
          {I::itemQuit, ZV_TEXT_NOOP("Quit Zymvera"), ctrl('q'), true}}},
        {ZV_TEXT_NOOP("&Enzyme"), "enzymeMenu",
         {{I::itemInformation, ZV_TEXT_NOOP("Information"), ctrl('i')},
          {I::itemSelect, ZV_TEXT_NOOP("Select..."), {}}}},
        {ZV_TEXT_NOOP("&Results"), "resultsMenu",
         {{I::itemListExperimental, ZV_TEXT_NOOP("List experimental runs"), ctrl('l')},
          {I::itemListKinetic, ZV_TEXT_NOOP("List kinetic analyses"), ctrl('l', true)},
          {I::itemCopy, ZV_TEXT_NOOP("Copy runs to clipboard"), copyKey}}},
        {ZV_TEXT_NOOP("&Analysis"), "analysisMenu",
         {{I::itemPrecision, ZV_TEXT_NOOP("Precision..."), {}},
          {I::itemKinetics, ZV_TEXT_NOOP("Kinetics..."), {}},
          {I::itemPHProfile, ZV_TEXT_NOOP("pH profile..."), {}}}},
        {ZV_TEXT_NOOP("E&xperiment"), "experimentMenu", {{I::itemGoHome, ZV_TEXT_NOOP("Go home"), {}}}},
        // F1 is no item's: it opens the page of whichever window has the focus.
        {ZV_TEXT_NOOP("&Help"), "helpMenu",
         {{I::itemContents, ZV_TEXT_NOOP("Zymvera Help"), {}},
          {I::itemHowWorks, ZV_TEXT_NOOP("How it works"), {}},
          {I::itemWhatNext, ZV_TEXT_NOOP("What next?"), {}},
          {I::itemMoreFrom, ZV_TEXT_NOOP("More from the authors..."), {}, true},
          {I::itemAbout, ZV_TEXT_NOOP("About Zymvera"), {}, true}}},
    };
}

std::string json(const std::string& utf8) { return zv_JsonString(utf8); }

const char* boolean(bool b) { return b ? "true" : "false"; }

}  // namespace

std::string zv_MenuKey::shown() const
{
    if (empty()) return {};
    // Modifiers always appear in the order Ctrl, Alt, Shift: the browser's copy key shows as
    // "Alt+Shift+C", the desktop's as "Ctrl+Shift+C".
    std::string s;
    if (ctrl) s += "Ctrl+";
    if (alt) s += "Alt+";
    if (shift) s += "Shift+";
    s += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return s;
}

char zv_Menu::accessLetter() const
{
    const std::string t = title;
    const size_t amp = t.find('&');
    // Only the first & counts: "E&xperiment" gives 'x'. A title with no &, or one ending in &,
    // gives 0.
    if (amp == std::string::npos || amp + 1 >= t.size()) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(t[amp + 1])));
}

const std::vector<zv_Menu>& zv_MenuTable(zv_MenuKeys keys)
{
    // Both tables are built on the first call, whichever kind is asked for, and live for the rest
    // of the program, so callers may keep the references.
    static const std::vector<zv_Menu> desktop = makeTable(zv_MenuKeys::Desktop);
    static const std::vector<zv_Menu> browser = makeTable(zv_MenuKeys::Browser);
    return keys == zv_MenuKeys::Browser ? browser : desktop;
}

std::string zv_MenuTableJson(zv_MenuKeys keys)
{
    std::string out = "[";
    bool firstMenu = true;
    for (const zv_Menu& menu : zv_MenuTable(keys)) {
        // The access letter is the translation's: "&Archivo" opens with Alt+A.
        const std::string title = zv_Text(menu.title);
        // A temporary menu carrying the translated title, made only to reuse accessLetter on it.
        const zv_Menu shown{title.c_str(), menu.objectName, {}};
        const char access = shown.accessLetter();
        std::string bare = title;
        // Only the first & is removed from the shown title.
        if (const size_t amp = bare.find('&'); amp != std::string::npos) bare.erase(amp, 1);
        out += firstMenu ? "" : ",";
        firstMenu = false;
        // A title with no access letter writes "access":"".
        out += "{\"title\":" + json(bare) + ",\"access\":" + json(access ? std::string(1, access) : std::string()) +
               ",\"name\":" + json(menu.objectName) + ",\"items\":[";
        bool firstItem = true;
        for (const zv_MenuEntry& e : menu.entries) {
            out += firstItem ? "" : ",";
            firstItem = false;
            // The item is the enum's integer value; itemSave, for example, is 2.
            out += "{\"item\":" + std::to_string(static_cast<int>(e.item)) + ",\"title\":" + json(zv_Text(e.title)) +
                   ",\"separatorBefore\":" + boolean(e.separatorBefore);
            // Items without a key carry neither "key" nor "shown".
            if (!e.key.empty())
                out += ",\"key\":{\"letter\":" + json(std::string(1, e.key.letter)) + ",\"ctrl\":" + boolean(e.key.ctrl) +
                       ",\"shift\":" + boolean(e.key.shift) + ",\"alt\":" + boolean(e.key.alt) +
                       "},\"shown\":" + json(e.key.shown());
            out += "}";
        }
        out += "]}";
    }
    return out + "]";
}
