#pragma once
// The menu commands, in the order in which the dispatcher tests them, and the menu state
// worked out from the flags record before a menu opens.

#include <array>
#include <string>

enum class zv_MenuItem {
    itemSelect,
    itemInformation,
    itemSave,
    itemLoad,
    itemRestart,
    itemListExperimental,
    itemListKinetic,
    itemCopy,
    itemPrecision,
    itemKinetics,
    itemPHProfile,
    itemGoHome,
    itemContents,
    itemHowWorks,
    itemAbout,
    itemWhatNext,
    itemMoreFrom,
    itemQuit,
    itemExperiment,
    count
};

constexpr int zv_MenuItemCount = static_cast<int>(zv_MenuItem::count);

struct zv_MenuState {
    std::array<bool, zv_MenuItemCount> enabled{};
    std::string selectTitle;   // "Select..." or "Reselect...", looked up

    bool isEnabled(zv_MenuItem item) const { return enabled[static_cast<int>(item)]; }
};
