// What a student using a screen reader hears: each run's outcome once, at the moment it is
// shown; the values of the enzyme information and of the precision result as they open; the
// count of a selection dialog when it opens and whenever it changes, with why OK is off.
#include "support/zv_TestEnzyme.h"
#include "support/zv_TestSession.h"

#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "commands/zv_MenuItem.h"
#include "records/zv_Rand.h"
#include "session/zv_Announcements.h"
#include "session/zv_EnzInfoController.h"
#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Announcements : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = zv_SaveRandState();
        zv_ResetRandState();
        t.start();
        // DH/37-141-102: 40 µL at pH 7 with 1.5 mM substrate and 0.25 mM inhibitor measures 4.7956.
        app().EnzChar = std::make_shared<zv_EnzChar>(zv_TestEnzyme("DH/37-141-102"));
        app().nulEnzyme = 500;
        heard().clear();
        t.fakes.dialogs.alerts.clear();
    }
    void TearDown() override { zv_RestoreRandState(saved_); }

    zv_AppDelegate& app() { return *t.session; }
    std::vector<std::string>& heard() { return t.fakes.announcer.heard; }

    void type(const char* vol, const char* s)
    {
        t.fakes.bench.boxes[zv_Box::Vol] = vol;
        t.fakes.bench.boxes[zv_Box::pH] = "7";
        t.fakes.bench.boxes[zv_Box::Substrate] = s;
        t.fakes.bench.boxes[zv_Box::Inhibitor] = "0.25";
        app().ec->controlTextDidChange();
    }
    // The next screen refreshes, until nothing more is asked for.
    void refresh()
    {
        for (int k = 0; k < 10; ++k) {
            app().ec->graphLayer()->contents(700, 400);
            if (t.fakes.deferred.queue.empty()) return;
            t.fakes.deferred.drain();
        }
    }

    zv_TestSession t;
    zv_RandState saved_;
};

} // namespace

TEST_F(Announcements, EachRunIsSaidOnceWhenItsOutcomeIsShown)
{
    // A measured rate is said when it appears, at the end of the animation, and not before;
    // a failed run is said at once, with the word the graph shows, and nothing changes after.
    type("40", "1.5");
    app().ec->GoButtonClicked();
    refresh();
    EXPECT_TRUE(heard().empty()) << "said before the rate is shown";
    ASSERT_TRUE(app().ec->isAnimating());
    t.fakes.animation.finishAll();
    refresh();
    ASSERT_EQ(heard().size(), 1u);
    EXPECT_EQ(heard()[0], "Run 1: rate 4.8 µmol/min.");
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Rate], "Vₒ = 4.8 µmol/min");

    struct Case {
        const char* vol;
        const char* s;
        const char* said;
    };
    const Case failures[] = {
        {"40", "0", "Run 2: TOO SLOW!"},
        {"400", "100", "Run 3: TOO FAST!"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.said);
        app().nulEnzyme = 500;
        heard().clear();
        type(c.vol, c.s);
        app().ec->GoButtonClicked();
        ASSERT_EQ(heard().size(), 1u);
        EXPECT_EQ(heard()[0], c.said);
        refresh();
        t.fakes.animation.finishAll();
        refresh();
        EXPECT_EQ(heard().size(), 1u) << "said twice";
        // The graph says it too, while the rate label keeps what it showed.
        EXPECT_EQ(zv_Layer::describe(), c.said);
        EXPECT_EQ(t.fakes.bench.labels[zv_Label::Rate], "");
    }
}

TEST_F(Announcements, ARefusedRunSaysNothingBeyondItsAlert)
{
    type("2", "1");
    app().ec->GoButtonClicked();
    EXPECT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    EXPECT_TRUE(heard().empty());
}

TEST_F(Announcements, TheOutcomeInBothLanguagesComesFromTheStringTable)
{
    t.fakes.dialogs.translations = {{"Run %ld: rate %0.3g µmol/min.", "Ensayo %ld: velocidad %0.3g µmol/min."},
                                    {"Run %ld: %@", "Ensayo %ld: %@"},
                                    {"TOO SLOW!", "¡DEMASIADO LENTO!"}};
    zv_ExptRun run;
    run.n = 7;
    run.v = 0.4123f;
    EXPECT_EQ(zv_RunOutcomeText(run), "Ensayo 7: velocidad 0.412 µmol/min.");
    run.v = zv_TooSlow;
    EXPECT_EQ(zv_RunOutcomeText(run), "Ensayo 7: ¡DEMASIADO LENTO!");
    run.v = zv_Accident;
    EXPECT_EQ(zv_RunOutcomeText(run), "Ensayo 7: SPLAT!");
    run.v = zv_NotApplicable;
    EXPECT_EQ(zv_RunOutcomeText(run), "Ensayo 7: [GRAPH UNAVAILABLE]");
}

TEST_F(Announcements, TheEnzymeInformationSaysItsStock)
{
    zv_EnzInfoController info;
    info.showDialog();
    ASSERT_EQ(heard().size(), 1u);
    EXPECT_EQ(heard()[0], info.enzName() + " " + info.enzRef() + ". Stock solution: " + info.enzConc() +
                              ", specific activity " + info.enzAct() + ".");
}

TEST_F(Announcements, TheSelectionCountIsSaidWhenItOpensAndWhenItChanges)
{
    for (int k = 0; k < 6; ++k) t.addRun(20, 7, 1, 0, 1.0f + 0.01f * static_cast<float>(k));
    t.addRun(30, 7, 1, 0, 1.0f);   // the latest run: other conditions, alone
    std::vector<std::string> during;
    t.panels.selection.actions = [&](zv_SelController& c, zv_SelViewState& state) {
        during = heard();
        // Space on a row of the six: the count changes and is said.
        c.rowClicked(0);
        // A screen reader hears which rows are marked: the six, not the seventh.
        for (int64_t row = 0; row < 7; ++row)
            EXPECT_EQ(c.rowStateText(row), row < 6 ? "marked" : "") << row;
        // An edit that keeps the same runs says nothing new.
        state.boxes[zv_SelCondition::Vol] = "20.0";
        c.controlTextDidChange();
        c.OKButtonPressed();
    };
    app().dispatch(zv_MenuItem::itemPrecision);
    ASSERT_GE(during.size(), 1u);
    EXPECT_EQ(during[0], "Experiments selected: 1. OK needs at least 5 successful runs under the conditions given.");
    ASSERT_GE(heard().size(), 3u);
    EXPECT_EQ(heard()[1], "Experiments selected: 6.");
    // Then the result, once, with its values.
    EXPECT_EQ(heard()[2], "Precision of 6 runs: mean initial rate 1.025 µmol/min, standard deviation 0.019 µmol/min.");
    EXPECT_EQ(heard().size(), 3u);
}

// The count said of a selection tells why OK is off below five runs and not from five on: the
// edge itself, on both sides.
TEST_F(Announcements, TheCountSaysOKIsOffBelowFiveRunsAndNotAtFive)
{
    const std::string off = " OK needs at least 5 successful runs under the conditions given.";
    struct Case {
        int64_t count;
        std::string said;
    };
    const Case cases[] = {
        {0, "Experiments selected: 0." + off}, {4, "Experiments selected: 4." + off},
        {5, "Experiments selected: 5."},        {6, "Experiments selected: 6."},
    };
    for (const Case& c : cases) EXPECT_EQ(zv_SelectedCountText(c.count), c.said) << c.count;
}
