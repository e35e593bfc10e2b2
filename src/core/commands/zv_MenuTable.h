#pragma once
// The program's menus as both front ends show them: the menus in order, their items, titles,
// keys and separators. Which items are enabled is the session's answer (zv_MenuState); Quit
// goes through the dispatcher like every other item, and so through the unsaved-work question.

#include "commands/zv_MenuItem.h"

#include <string>
#include <vector>

// A keyboard equivalent: a letter with modifiers. Empty when the item has none.
struct zv_MenuKey {
    char letter = 0;   // 'a'..'z'
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool empty() const { return letter == 0; }
    // As a menu writes it: "Ctrl+Shift+L".
    std::string shown() const;
};

struct zv_MenuEntry {
    zv_MenuItem item = zv_MenuItem::count;
    const char* title = nullptr;   // English key of the string table
    zv_MenuKey key;
    bool separatorBefore = false;
};

struct zv_Menu {
    const char* title = nullptr;        // English key, with & before its access letter
    const char* objectName = nullptr;   // the name tests find the menu by
    std::vector<zv_MenuEntry> entries;
    // The letter after the &, lower case: Alt with it opens the menu.
    char accessLetter() const;
};

// Where the keys are pressed: a browser keeps some keys for itself (Ctrl+Shift+C opens its
// inspector), so the page gives those items another key, shown in its menu.
enum class zv_MenuKeys { Desktop, Browser };

const std::vector<zv_Menu>& zv_MenuTable(zv_MenuKeys keys);

// The table with every title looked up, as JSON for the page: a list of menus, each
// {"title","access","name","items":[{"item","title","key":{"letter","ctrl","shift","alt"},
// "shown","separatorBefore"}]}; the Experiment menu's own title item is the menu's "item".
std::string zv_MenuTableJson(zv_MenuKeys keys);
