// The menu table both front ends show: every command in it once, in its menu, with a key no
// other item has; the browser's keys differ only where the browser keeps a key for itself.
#include "support/zv_TestSession.h"

#include "commands/zv_Commands.h"
#include "commands/zv_MenuTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

// Checks both key sets; shortcut texts must be unique across the whole table, not only within a
// menu.
TEST(MenuTable, EveryCommandIsInOneMenuOnceWithAKeyOfItsOwn)
{
    for (const zv_MenuKeys keys : {zv_MenuKeys::Desktop, zv_MenuKeys::Browser}) {
        std::map<zv_MenuItem, int> seen;
        std::set<std::string> shortcuts;
        std::set<char> access;
        for (const zv_Menu& menu : zv_MenuTable(keys)) {
            // A repeated access letter would make two menus answer the same key.
            EXPECT_TRUE(access.insert(menu.accessLetter()).second) << menu.title;
            EXPECT_FALSE(menu.entries.empty()) << menu.title;
            // A menu must not open with a separator.
            EXPECT_FALSE(menu.entries.front().separatorBefore) << menu.title;
            for (const zv_MenuEntry& e : menu.entries) {
                ++seen[e.item];
                EXPECT_TRUE(zv_Commands::isAvailable(e.item)) << e.title;
                if (!e.key.empty()) {
                    EXPECT_TRUE(shortcuts.insert(e.key.shown()).second) << e.key.shown();
                }
            }
        }
        // Each item value is counted across all menus, so an item missing or listed twice fails
        // here.
        for (int k = 0; k < zv_MenuItemCount; ++k) {
            const auto item = static_cast<zv_MenuItem>(k);
            // The Experiment menu's own title is no command.
            EXPECT_EQ(seen[item], item == zv_MenuItem::itemExperiment ? 0 : 1) << k;
        }
    }
}

TEST(MenuTable, TheBrowserGivesCopyAnotherKeyAndKeepsEveryOther)
{
    const auto& desktop = zv_MenuTable(zv_MenuKeys::Desktop);
    const auto& browser = zv_MenuTable(zv_MenuKeys::Browser);
    // The browser table must mirror the desktop one menu by menu and entry by entry.
    ASSERT_EQ(desktop.size(), browser.size());
    for (size_t m = 0; m < desktop.size(); ++m) {
        ASSERT_EQ(desktop[m].entries.size(), browser[m].entries.size());
        EXPECT_STREQ(desktop[m].title, browser[m].title);
        for (size_t k = 0; k < desktop[m].entries.size(); ++k) {
            const zv_MenuEntry& d = desktop[m].entries[k];
            const zv_MenuEntry& b = browser[m].entries[k];
            EXPECT_EQ(d.item, b.item);
            EXPECT_EQ(d.separatorBefore, b.separatorBefore);
            // Copy is the one entry whose key differs between the two tables.
            if (d.item == zv_MenuItem::itemCopy) {
                EXPECT_EQ(d.key.shown(), "Ctrl+Shift+C");
                EXPECT_EQ(b.key.shown(), "Alt+Shift+C") << "Ctrl+Shift+C is the browser's inspector";
            } else {
                EXPECT_EQ(d.key.shown(), b.key.shown()) << d.title;
            }
        }
    }
    // Quit ends the first menu with Ctrl+Q.
    EXPECT_EQ(desktop.front().entries.back().item, zv_MenuItem::itemQuit);
    EXPECT_EQ(desktop.front().entries.back().key.shown(), "Ctrl+Q");
}

// The page gets the table as JSON with the texts looked up in the student's language.
TEST(MenuTable, ThePagesCopyHasTheTitlesInTheStudentsLanguage)
{
    zv_TestSession t;
    // Translations are set before start so the session looks texts up through them.
    t.fakes.dialogs.translations["&File"] = "&Archivo";
    t.fakes.dialogs.translations["Quit Zymvera"] = "Salir de Zymvera";
    t.start();
    const std::string json = zv_MenuTableJson(zv_MenuKeys::Browser);
    // The JSON drops the '&' from the title and gives the access letter in lower case.
    EXPECT_NE(json.find(R"({"title":"Archivo","access":"a","name":"fileMenu","items":[{"item":2,"title":"Save...")"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("title":"Salir de Zymvera","separatorBefore":true,"key":{"letter":"q","ctrl":true,"shift":false,"alt":false},"shown":"Ctrl+Q"})"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("shown":"Alt+Shift+C")"), std::string::npos);
}
