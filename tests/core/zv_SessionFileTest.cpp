// Save and Load through the command handler, on the scripted platform.

#include "support/zv_SessionFixtures.h"
#include "support/zv_TestSession.h"

#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "commands/zv_Commands.h"
#include "day/zv_Clock.h"
#include "session/zv_EnzInfoController.h"

#include <gtest/gtest.h>

#include <bit>
#include <sys/stat.h>

namespace {

using I = zv_MenuItem;

// Fields compared bit for bit, so that -0 and 0 or two NaNs are told apart.
void expectSameBits(const zv_SessionContent& a, const zv_SessionContent& b)
{
    // Sizes are asserted before indexing, so a length mismatch returns from the helper before
    // either list is read past its end.
    ASSERT_EQ(a.runs.size(), b.runs.size());
    for (size_t k = 0; k < a.runs.size(); ++k) {
        const auto& x = a.runs[k];
        const auto& y = b.runs[k];
        // Plain float equality would treat -0 and 0 as equal and two NaNs as unequal, so each pair
        // is compared through its 32-bit pattern, and the message numbers runs from 1.
        for (auto [f, g] : {std::pair{x.vol, y.vol}, {x.pH, y.pH}, {x.i, y.i}, {x.s, y.s}, {x.v, y.v}})
            EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(g)) << "run " << k + 1;
    }
    ASSERT_EQ(a.analyses.size(), b.analyses.size());
    for (size_t k = 0; k < a.analyses.size(); ++k) {
        const auto& x = a.analyses[k];
        const auto& y = b.analyses[k];
        for (auto [f, g] : {std::pair{x.Km, y.Km}, {x.cKm, y.cKm}, {x.Vmax, y.Vmax}, {x.cVmax, y.cVmax},
                            {x.pH, y.pH}, {x.i, y.i}})
            EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(g)) << "analysis " << k + 1;
    }
    // The enzyme has one record, so its constants are compared directly, with no size check.
    for (auto [f, g] : {std::pair{a.enzyme.mod, b.enzyme.mod}, {a.enzyme.Vn, b.enzyme.Vn}, {a.enzyme.Kn, b.enzyme.Kn},
                        {a.enzyme.Ka, b.enzyme.Ka}, {a.enzyme.Kb, b.enzyme.Kb}})
        EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(g));
}

// A started session whose state is the given content.
void install(zv_TestSession& t, const zv_SessionContent& c) { zv_InstallSessionContent(c); (void)t; }

// Records a run with a measurable rate and lets the graph area draw it, which starts the
// animation of its trace. The enzyme's constants are those of the tables, as a saved
// session's must be.
void startRun(zv_TestSession& t)
{
    // Setting the constants by hand keeps the run's rate measurable whatever enzyme the start
    // produced.
    zv_EnzChar& e = *t.session->EnzChar;
    e.mod = 1;
    e.Kn = 1;
    e.Ka = 4.3f;
    e.Kb = 9.0f;
    e.m = 1;
    e.n = 1;
    e.p = 0;
    // The boxes hold text, so controlTextDidChange is called for the controller to read them
    // before Go is pressed.
    t.fakes.bench.boxes[zv_Box::Vol] = "20";
    t.fakes.bench.boxes[zv_Box::pH] = "7";
    t.fakes.bench.boxes[zv_Box::Substrate] = "1";
    t.fakes.bench.boxes[zv_Box::Inhibitor] = "0";
    t.session->ec->controlTextDidChange();
    t.session->ec->GoButtonClicked();
    // Drawing the trace can queue deferred work. The loop redraws and drains at most ten times and
    // stops as soon as a draw leaves the queue empty.
    for (int k = 0; k < 10; ++k) {
        t.session->ec->graphLayer()->contents(400, 300);
        if (t.fakes.deferred.queue.empty()) return;
        t.fakes.deferred.drain();
    }
}

}  // namespace

// Round trip of the encoder and decoder in memory, with no file. The name is used only in
// messages, and on failure `message` holds the reason that the assertion prints.
TEST(SessionFile, EncodingThenDecodingGivesBackEveryFieldBitForBit)
{
    zv_TestSession t;
    t.start();
    const zv_SessionContent rich = zv_RichSessionContent();
    std::string message;
    const auto back = zv_DecodeSession(zv_EncodeSession(rich), "rich.zvb_mac", t.fakes.dialogs, message);
    ASSERT_TRUE(back) << message;
    // Content equality alone could hide a -0 or NaN difference, so the bitwise check follows it.
    EXPECT_EQ(*back, rich);
    expectSameBits(*back, rich);

    // A session with both lists emptied must also survive the round trip.
    zv_SessionContent empty = rich;
    empty.runs.clear();
    empty.analyses.clear();
    const auto emptyBack = zv_DecodeSession(zv_EncodeSession(empty), "empty.zvb_mac", t.fakes.dialogs, message);
    ASSERT_TRUE(emptyBack) << message;
    EXPECT_EQ(*emptyBack, empty);
}

// Saves a rich session in one session and loads it into a second one started fresh, so the loaded
// state can only have come from the file.
TEST(SessionFile, SaveThenLoadIntoAFreshSessionRestoresItAndRefreshesTheBench)
{
    zv_TempFolder folder;
    const std::string path = folder.file("day2.zvb_mac");
    const zv_SessionContent rich = zv_RichSessionContent();
    {
        zv_TestSession t;
        t.start();
        install(t, rich);
        t.fakes.dialogs.nextSaveFile = path;
        // Alerts are cleared so that the count below sees only what Save showed.
        t.fakes.dialogs.alerts.clear();
        t.session->dispatch(I::itemSave);
        ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
        EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera");
        EXPECT_EQ(t.fakes.dialogs.alerts[0].text, "All current data successfully saved to file day2.zvb_mac");
        EXPECT_EQ(t.fakes.dialogs.alerts[0].buttons, std::vector<std::string>{"OK"});
        EXPECT_EQ(t.fakes.dialogs.alerts[0].style, zv_AlertStyle::Informational);
    }

    zv_TestSession t;
    t.start();
    // Stale box and label texts are put in place so the test can see that Load clears them.
    t.fakes.bench.boxes[zv_Box::Vol] = "12";
    t.fakes.bench.boxes[zv_Box::pH] = "7";
    t.fakes.bench.labels[zv_Label::Rate] = "Vₒ = 1 µmol/min";
    t.fakes.dialogs.nextOpenFile = path;
    t.fakes.dialogs.alerts.clear();
    t.session->dispatch(I::itemLoad);
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, "Current data successfully loaded from file day2.zvb_mac");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].style, zv_AlertStyle::Informational);

    const zv_SessionContent loaded = zv_CurrentSessionContent();
    EXPECT_EQ(loaded, rich);
    expectSameBits(loaded, rich);
    // Each live run record's selection flag must match the flag in the file, in order.
    for (size_t k = 0; k < rich.runs.size(); ++k) EXPECT_EQ(t.session->list[k]->sel, rich.runs[k].sel);

    // After a load, every entry box and the rate label are empty, ready for the next run.
    for (zv_Box box : {zv_Box::Vol, zv_Box::pH, zv_Box::Substrate, zv_Box::Inhibitor})
        EXPECT_EQ(t.fakes.bench.boxes[box], "");
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Rate], "");
    // The clock label shows the saved time and day, the volume label shows the saved remaining
    // solution, and the run label shows the loaded session's next run number.
    EXPECT_NE(t.fakes.bench.labels[zv_Label::Clock].find("14:30"), std::string::npos);
    EXPECT_NE(t.fakes.bench.labels[zv_Label::Clock].find("(day 2)"), std::string::npos);
    EXPECT_NE(t.fakes.bench.labels[zv_Label::VolRemaining].find("350 µL"), std::string::npos);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Run], "Run no. 9");
    // The trace area is redrawn settled: the latest run at once, without animation.
    EXPECT_EQ(t.session->ec->graphLayer()->delay, 0.0f);
    EXPECT_FALSE(t.session->ec->isAnimating());
}

// A file written before any run must load as a session with no runs and no analyses.
TEST(SessionFile, ASessionSavedBeforeAnyRunLoadsWithTwoEmptyLists)
{
    zv_TempFolder folder;
    const std::string path = folder.file("fresh.zvb_mac");
    zv_SessionContent saved;
    {
        zv_TestSession t;
        t.start();
        // The content is taken before Save so that it can be compared with what the fresh session
        // loads.
        saved = zv_CurrentSessionContent();
        t.fakes.dialogs.nextSaveFile = path;
        t.session->dispatch(I::itemSave);
    }
    EXPECT_TRUE(saved.runs.empty());
    EXPECT_TRUE(saved.analyses.empty());

    zv_TestSession t;
    t.start();
    // The extra run makes Load ask about unsaved work. The queued second-button answer discards
    // it.
    t.addRun(10, 7, 1, 0, 0.5f);
    t.fakes.dialogs.nextOpenFile = path;
    t.fakes.dialogs.answers = {zv_AlertSecondButton};   // Don't Save the run made here
    t.session->dispatch(I::itemLoad);
    EXPECT_TRUE(t.session->list.empty());
    EXPECT_TRUE(t.session->anlist.empty());
    EXPECT_EQ(zv_CurrentSessionContent(), saved);
    // With both lists empty after the load, the bench offers run 1 again.
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Run], "Run no. 1");
}

TEST(SessionFile, LoadingReplacesTheEnzymeThatTheInformationPanelDescribes)
{
    zv_TempFolder folder;
    const std::string path = folder.file("enzyme.zvb_mac");
    zv_SessionContent rich = zv_RichSessionContent();
    // The file is written directly, without Save, so only loading is exercised.
    zv_WriteBytes(path, zv_EncodeSession(rich));

    zv_TestSession t;
    // The row must be set before start(), because starting runs the group dialog.
    t.panels.groupRow = 4;   // a phosphatase in the running session
    t.start();
    ASSERT_EQ(t.session->EnzChar->ID, zv_FirstGroup + 4);
    // Calling LoadFile directly skips the open panel and the unsaved-work question.
    ASSERT_TRUE(t.session->commands->LoadFile(path));
    EXPECT_EQ(*t.session->EnzChar, rich.enzyme);
    // The information panel reads the enzyme that the load just replaced.
    t.session->dispatch(I::itemInformation);
    EXPECT_EQ(t.panels.lastInfoTexts[0], "Your enzyme is a dehydrogenase.");
    EXPECT_EQ(t.panels.lastInfoTexts[1], "Ref. no.  " + rich.enzyme.ref);
}

TEST(SessionFile, CancellingEitherPanelChangesAndShowsNothing)
{
    zv_TestSession t;
    t.start();
    t.addRun(10, 7, 1, 0, 0.5f);
    const zv_SessionContent before = zv_CurrentSessionContent();
    t.fakes.dialogs.alerts.clear();
    // Empty panel results mean the save and open panels are cancelled.
    t.fakes.dialogs.nextSaveFile.reset();
    t.fakes.dialogs.nextOpenFile.reset();
    t.session->dispatch(I::itemSave);
    // A cancelled save panel shows no alert at all.
    EXPECT_TRUE(t.fakes.dialogs.alerts.empty());
    // Load asks about the run not saved first; let go, the file panel is cancelled.
    t.fakes.dialogs.answers = {zv_AlertSecondButton};
    t.session->dispatch(I::itemLoad);
    // The only alert is the unsaved-run question. The cancelled open panel adds none.
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].buttons, (std::vector<std::string>{"Save...", "Don't Save", "Cancel"}));
    EXPECT_EQ(zv_CurrentSessionContent(), before);
}

TEST(SessionFile, SaveAppendsTheExtensionTheStudentLeftOut)
{
    zv_TempFolder folder;
    zv_TestSession t;
    t.start();
    // "notes.txt" gets the extension appended rather than having its own extension replaced.
    for (const char* typed : {"plain", "notes.txt"}) {
        t.fakes.dialogs.nextSaveFile = folder.file(typed);
        t.fakes.dialogs.alerts.clear();
        t.session->dispatch(I::itemSave);
        ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
        EXPECT_EQ(t.fakes.dialogs.alerts[0].text,
                  std::string("All current data successfully saved to file ") + typed + ".zvb_mac");
    }
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"notes.txt.zvb_mac", "plain.zvb_mac"}));

    // Another file of the name with the extension is replaced only if the student agrees.
    const auto earlier = zv_ReadBytes(folder.file("plain.zvb_mac"));
    // The new run makes the next save's bytes differ from the earlier file.
    t.addRun(10, 7, 1, 0, 0.5f);
    t.fakes.dialogs.nextSaveFile = folder.file("plain");
    t.fakes.dialogs.alerts.clear();
    // The queued No answers the replace question, and the file must keep its earlier bytes.
    t.fakes.dialogs.answerNo();
    t.session->dispatch(I::itemSave);
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, "plain.zvb_mac already exists. Do you want to replace it?");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].buttons, (std::vector<std::string>{"No", "Yes"}));
    EXPECT_EQ(zv_ReadBytes(folder.file("plain.zvb_mac")), earlier);
    t.fakes.dialogs.alerts.clear();
    t.fakes.dialogs.answerYes();
    // The same path is saved again. This time there are two alerts, the question answered Yes and
    // then the success message.
    t.session->dispatch(I::itemSave);
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 2u);
    EXPECT_EQ(t.fakes.dialogs.alerts[1].text, "All current data successfully saved to file plain.zvb_mac");
    EXPECT_NE(zv_ReadBytes(folder.file("plain.zvb_mac")), earlier);
}

// The extension is matched without regard to case, so nothing is appended and the typed capitals
// are kept in both the message and the file name.
TEST(SessionFile, SaveKeepsTheExtensionInCapitalsOrMixed)
{
    zv_TempFolder folder;
    zv_TestSession t;
    t.start();
    for (const char* typed : {"Week2.ZVB_MAC", "Week3.Zvb_Mac"}) {
        t.fakes.dialogs.nextSaveFile = folder.file(typed);
        t.fakes.dialogs.alerts.clear();
        t.session->dispatch(I::itemSave);
        ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u) << typed;
        EXPECT_EQ(t.fakes.dialogs.alerts[0].text, std::string("All current data successfully saved to file ") + typed);
    }
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"Week2.ZVB_MAC", "Week3.Zvb_Mac"}));
}

TEST(SessionFile, SaveWhileATraceGrowsSettlesTheRunFirst)
{
    zv_TempFolder folder;
    const std::string path = folder.file("growing.zvb_mac");
    zv_TestSession t;
    t.start();
    startRun(t);
    ASSERT_TRUE(t.session->ec->isAnimating());
    // The clock is taken as minutes since midnight to compare with the saved time.
    const auto clockBefore = t.session->clock->clkHour * 60 + t.session->clock->clkMin;

    t.fakes.dialogs.nextSaveFile = path;
    t.session->dispatch(I::itemSave);
    EXPECT_FALSE(t.session->ec->isAnimating());
    std::string message;
    const auto saved = zv_DecodeSession(zv_ReadBytes(path), "growing.zvb_mac", t.fakes.dialogs, message);
    ASSERT_TRUE(saved) << message;
    ASSERT_EQ(saved->runs.size(), 1u);
    // Saving settles the growing run first, and settling charges half an hour. For example, 14:00
    // is 840 minutes, so the file must say 870, that is 14:30.
    EXPECT_EQ(saved->hour * 60 + saved->minute, static_cast<int64_t>(clockBefore) + 30);
}

TEST(SessionFile, LoadWhileATraceGrowsLeavesNothingOfTheOldRunToSettle)
{
    zv_TempFolder folder;
    const std::string path = folder.file("loaded.zvb_mac");
    const zv_SessionContent rich = zv_RichSessionContent();
    zv_WriteBytes(path, zv_EncodeSession(rich));

    zv_TestSession t;
    t.start();
    startRun(t);
    ASSERT_TRUE(t.session->ec->isAnimating());

    ASSERT_TRUE(t.session->commands->LoadFile(path));
    // Ending every animation and draining deferred work after the load checks that nothing from
    // the old run changes the loaded content.
    t.fakes.animation.finishAll();
    t.fakes.deferred.drain();
    EXPECT_FALSE(t.session->ec->isAnimating());
    EXPECT_EQ(zv_CurrentSessionContent(), rich);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Rate], "");
    // After a load, Repeat and Go stay disabled until the bench is edited.
    EXPECT_FALSE(t.fakes.bench.repeatEnabled);
    EXPECT_FALSE(t.fakes.bench.goEnabled);
    // The next edit arms Go for the loaded session's next run.
    t.fakes.bench.boxes[zv_Box::Vol] = "5";
    t.session->ec->controlTextDidChange();
    EXPECT_TRUE(t.fakes.bench.goEnabled);
    // The edit does not record a run, so the label still offers the loaded session's next run
    // number.
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Run], "Run no. 9");
}
