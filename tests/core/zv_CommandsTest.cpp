/*
 * Checks the command layer. What Next picks a help anchor from the session's progress counts, the
 * help items open fixed anchors, and More From opens whatever the string table gives it. Menu
 * state enables items from the enzyme choice and the counts of runs and analyses, and items that
 * zv_Commands::isAvailable rejects stay off and do nothing when dispatched.
 */
#include "support/zv_TestSession.h"

#include "commands/zv_Commands.h"

#include <gtest/gtest.h>

namespace {

using I = zv_MenuItem;

// nResults is one more than the runs made, as the case names show: four runs is 5.
struct ProgressCase {
    const char* name;
    uint8_t bEnzSel;
    int64_t nResults, nKinetics, nPrecisions, nPHProfiles;
    const char* anchor;
};

}  // namespace

TEST(Commands, WhatNextLeadsThroughTheSession)
{
    const ProgressCase cases[] = {
        {"no enzyme", 0, 9, 1, 1, 1, "what_next1"},  {"four runs", 1, 5, 0, 0, 0, "what_next2"},
        {"five runs", 1, 6, 0, 0, 0, "what_next3"},  {"kinetics done", 1, 6, 1, 0, 0, "what_next4"},
        {"precision done", 1, 6, 1, 1, 0, "what_next5"}, {"everything done", 1, 6, 1, 1, 1, "what_next6"},
    };
    // Each case gets a fresh session. The flags are set in zv_SFlags' own order, which puts
    // nPrecisions before nKinetics, unlike this struct.
    for (const auto& c : cases) {
        zv_TestSession t;
        t.start();
        *t.session->Events = zv_SFlags{c.bEnzSel, 0, c.nResults, c.nPrecisions, c.nKinetics, c.nPHProfiles, 1};
        t.session->dispatch(I::itemWhatNext);
        ASSERT_EQ(t.fakes.dialogs.helpAnchors.size(), 1u) << c.name;
        EXPECT_EQ(t.fakes.dialogs.helpAnchors[0], c.anchor) << c.name;
    }
}

TEST(Commands, HelpItemsOpenTheirAnchorsAndMoreFromOpensWhatTheTableNames)
{
    zv_TestSession t;
    t.start();
    // The string table's more_from entry decides the target; a web address is opened as a URL.
    t.fakes.dialogs.translations["more_from"] = "https://example.org/zymvera";
    t.session->dispatch(I::itemContents);
    t.session->dispatch(I::itemHowWorks);
    t.session->dispatch(I::itemAbout);
    t.session->dispatch(I::itemMoreFrom);
    EXPECT_EQ(t.fakes.dialogs.helpAnchors, (std::vector<std::string>{"index", "how_it_works", "about"}));
    EXPECT_EQ(t.fakes.dialogs.openedURLs, (std::vector<std::string>{"https://example.org/zymvera"}));

    // An entry that is no web address is a page of the help book.
    t.fakes.dialogs.translations["more_from"] = "further_reading";
    t.session->dispatch(I::itemMoreFrom);
    ASSERT_FALSE(t.fakes.dialogs.helpAnchors.empty());
    EXPECT_EQ(t.fakes.dialogs.helpAnchors.back(), "further_reading");
    // The second More From adds no URL.
    EXPECT_EQ(t.fakes.dialogs.openedURLs.size(), 1u);
}

TEST(Commands, MenuStateFollowsTheSessionsProgress)
{
    zv_TestSession t;
    t.start();
    auto state = [&] { return t.session->menuNeedsUpdate(); };
    // An item is expected on only when the rule holds and the program has the command, so
    // unavailable items are expected off.
    auto enabledIf = [&](I item, bool rule) {
        EXPECT_EQ(state().isEnabled(item), rule && zv_Commands::isAvailable(item)) << static_cast<int>(item);
    };

    // Fresh session, enzyme chosen.
    EXPECT_EQ(state().selectTitle, "Reselect...");
    for (I item : {I::itemSave, I::itemRestart, I::itemInformation, I::itemGoHome}) enabledIf(item, true);
    for (I item : {I::itemListExperimental, I::itemCopy, I::itemListKinetic, I::itemPrecision, I::itemKinetics,
                   I::itemPHProfile})
        EXPECT_FALSE(state().isEnabled(item)) << static_cast<int>(item);
    EXPECT_TRUE(state().isEnabled(I::itemSelect));
    EXPECT_TRUE(state().isEnabled(I::itemInformation));
    EXPECT_TRUE(state().isEnabled(I::itemRestart));

    t.addRun(10, 7, 1, 0, 1);
    enabledIf(I::itemListExperimental, true);
    enabledIf(I::itemCopy, true);
    // Four runs make nResults 5, which is still too few for the analyses. The fifth run makes it 6
    // and enables them, while the kinetic list waits for nKinetics.
    for (int k = 0; k < 3; ++k) t.addRun(10, 7, 1, 0, 1);
    enabledIf(I::itemPrecision, false);
    t.addRun(10, 7, 1, 0, 1);   // the fifth run: nResults 6
    for (I item : {I::itemPrecision, I::itemKinetics, I::itemPHProfile}) enabledIf(item, true);
    enabledIf(I::itemListKinetic, false);
    t.session->Events->nKinetics = 1;
    enabledIf(I::itemListKinetic, true);

    // No enzyme: only the commands that need none.
    t.session->Events->bEnzSel = 0;
    EXPECT_EQ(state().selectTitle, "Select...");
    for (I item : {I::itemSave, I::itemRestart, I::itemInformation, I::itemGoHome})
        EXPECT_FALSE(state().isEnabled(item)) << static_cast<int>(item);
    for (I item : {I::itemSelect, I::itemContents, I::itemHowWorks, I::itemAbout, I::itemWhatNext, I::itemMoreFrom})
        EXPECT_TRUE(state().isEnabled(item)) << static_cast<int>(item);
}

TEST(Commands, ACommandTheProgramDoesNotHaveDoesNothing)
{
    zv_TestSession t;
    t.start();
    for (int k = 0; k < 5; ++k) t.addRun(10, 7, 1, 0, 1);
    t.fakes.dialogs.alerts.clear();   // the first morning's planning messages
    // With five runs the progress rules allow most items, so each item disabled here is off
    // because the program lacks it. Dispatching it must raise no alert.
    for (int k = 0; k < zv_MenuItemCount; ++k) {
        I item = static_cast<I>(k);
        if (zv_Commands::isAvailable(item)) continue;
        EXPECT_FALSE(t.session->menuNeedsUpdate().isEnabled(item)) << k;
        t.session->dispatch(item);
    }
    EXPECT_TRUE(t.fakes.dialogs.alerts.empty());
}
