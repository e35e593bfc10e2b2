// Ending the program with work that is in no file: the question before Quit, and what each
// answer does. Runs and analyses made since the session was last saved or loaded are work that
// would be lost; a new session, a saved one and a loaded one have none.

#include "support/zv_SessionFixtures.h"
#include "support/zv_TestSession.h"

#include "commands/zv_Commands.h"
#include "commands/zv_SessionFile.h"
#include "session/zv_Dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include <sys/stat.h>

namespace {

const char* const kQuestion =
    "You have made runs or analyses since you last saved your work. Do you want to save them before you quit?\n"
    "If you don't save, they will be lost.";
const std::vector<std::string> kAnswers{"Save...", "Don't Save", "Cancel"};

class UnsavedWork : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.start();
        t.fakes.dialogs.alerts.clear();
    }
    zv_AppDelegate& app() { return *t.session; }
    bool fileExists(const std::string& path)
    {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0;
    }

    zv_TempFolder folder;
    zv_TestSession t;
};

}  // namespace

TEST_F(UnsavedWork, NothingIsAskedWhenNothingWouldBeLost)
{
    EXPECT_FALSE(app().hasUnsavedWork());
    EXPECT_TRUE(app().applicationShouldTerminate());
    EXPECT_TRUE(t.fakes.dialogs.alerts.empty());

    // Saved: nothing since.
    t.addRun(20, 7, 1, 0, 1.5f);
    t.fakes.dialogs.nextSaveFile = folder.file("day one.zvb_mac");
    ASSERT_TRUE(app().commands->Save());
    t.fakes.dialogs.alerts.clear();
    EXPECT_FALSE(app().hasUnsavedWork());
    EXPECT_TRUE(app().applicationShouldTerminate());
    EXPECT_TRUE(t.fakes.dialogs.alerts.empty());

    // Loaded: nothing since, though the file has runs.
    t.addRun(20, 7, 2, 0, 2.5f);
    EXPECT_TRUE(app().hasUnsavedWork());
    t.fakes.dialogs.nextOpenFile = folder.file("day one.zvb_mac");
    t.fakes.dialogs.answers = {zv_AlertSecondButton};   // Don't Save: the run goes with the session
    app().commands->Load();
    ASSERT_EQ(app().list.size(), 1u);
    EXPECT_FALSE(app().hasUnsavedWork());
    t.fakes.dialogs.alerts.clear();
    EXPECT_TRUE(app().applicationShouldTerminate());
    EXPECT_TRUE(t.fakes.dialogs.alerts.empty());

    // Restarted: a new session has nothing to lose.
    t.addRun(20, 7, 2, 0, 2.5f);
    t.fakes.dialogs.answers = {zv_AlertSecondButton};   // Yes, restart
    app().commands->Restart();
    EXPECT_FALSE(app().hasUnsavedWork());
}

TEST_F(UnsavedWork, EveryKindOfWorkSinceTheLastSaveCounts)
{
    struct Case {
        const char* what;
        void (*work)(zv_TestSession&);
    };
    const Case cases[] = {
        {"a run", [](zv_TestSession& s) { s.addRun(20, 7, 1, 0, 1.5f); }},
        {"a failed run", [](zv_TestSession& s) { s.addRun(20, 7, 0, 0, 0.0f); }},
        {"a kinetic analysis", [](zv_TestSession& s) { s.session->Events->nKinetics += 1; }},
        {"a precision analysis", [](zv_TestSession& s) { s.session->Events->nPrecisions += 1; }},
        {"a pH profile", [](zv_TestSession& s) { s.session->Events->nPHProfiles += 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().markWorkSaved();
        EXPECT_FALSE(app().hasUnsavedWork());
        c.work(t);
        EXPECT_TRUE(app().hasUnsavedWork());
    }
}

TEST_F(UnsavedWork, TheQuestionAndWhatEachAnswerDoes)
{
    t.addRun(20, 7, 1, 0, 1.5f);
    const std::string saved = folder.file("quit.zvb_mac");
    struct Case {
        const char* what;
        int answer;
        std::optional<std::string> file;   // the save panel's answer
        bool ends;
        bool written;
    };
    const Case cases[] = {
        {"Cancel", zv_AlertFirstButton + 2, std::nullopt, false, false},
        {"Save, then cancel the panel", zv_AlertFirstButton, std::nullopt, false, false},
        {"Save into a folder that is not there", zv_AlertFirstButton, folder.file("missing/quit.zvb_mac"), false, false},
        {"Don't Save", zv_AlertSecondButton, std::nullopt, true, false},
        {"Save", zv_AlertFirstButton, saved, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.fakes.dialogs.alerts.clear();
        t.fakes.dialogs.answers = {c.answer};
        t.fakes.dialogs.nextSaveFile = c.file;
        EXPECT_EQ(app().applicationShouldTerminate(), c.ends);
        ASSERT_FALSE(t.fakes.dialogs.alerts.empty());
        const zv_RecordedAlert& question = t.fakes.dialogs.alerts.front();
        EXPECT_EQ(question.title, "Zymvera");
        EXPECT_EQ(question.text, kQuestion);
        EXPECT_EQ(question.buttons, kAnswers);
        EXPECT_EQ(fileExists(saved), c.written);
        // Whatever was answered short of a save, the work is still there, still unsaved.
        EXPECT_EQ(app().hasUnsavedWork(), !c.written);
        EXPECT_EQ(app().list.size(), 1u);
    }
}

// Save starts at the file the session was last saved to or loaded from, and a new session at
// no file.
TEST_F(UnsavedWork, SaveStartsAtTheSessionsOwnFile)
{
    const std::string first = folder.file("week 1.zvb_mac");
    t.fakes.dialogs.nextSaveFile = first;
    ASSERT_TRUE(app().commands->Save());
    t.fakes.dialogs.nextSaveFile = std::nullopt;
    app().commands->Save();
    t.fakes.dialogs.nextOpenFile = first;
    ASSERT_TRUE(app().commands->LoadFile(first));
    app().commands->Save();
    // A name without the extension gets it, and the file as written is the one remembered.
    t.fakes.dialogs.nextSaveFile = folder.file("week 2");
    ASSERT_TRUE(app().commands->Save());
    app().commands->Save();
    t.fakes.dialogs.answers = {zv_AlertSecondButton};
    app().commands->Restart();
    app().commands->Save();
    EXPECT_EQ(t.fakes.dialogs.saveSuggestions,
              (std::vector<std::string>{"", first, first, first, folder.file("week 2.zvb_mac"), ""}));
}

namespace {
const char* const kReplaceQuestion =
    "You have made runs or analyses since you last saved your work. Do you want to save them before this session "
    "is replaced?\nIf you don't save, they will be lost.";
}  // namespace

// Every action that would put another session in place of this one asks exactly when Quit
// would: Load (from its panel, or a file dropped, which comes in through the same panel),
// Restart, and Quit itself through the menus' dispatcher. Escape is Cancel.
TEST_F(UnsavedWork, LoadRestartAndQuitAskExactlyWhenQuitWouldAndCancelChangesNothing)
{
    const std::string file = folder.file("other.zvb_mac");
    t.fakes.dialogs.nextSaveFile = file;
    ASSERT_TRUE(app().commands->Save());

    struct Case {
        const char* what;
        zv_MenuItem item;
        const char* question;
    };
    const Case cases[] = {
        {"Load", zv_MenuItem::itemLoad, kReplaceQuestion},
        {"Restart", zv_MenuItem::itemRestart, kReplaceQuestion},
        {"Quit", zv_MenuItem::itemQuit, kQuestion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing unsaved: no question about saving (Restart asks its own).
        t.fakes.dialogs.alerts.clear();
        t.fakes.dialogs.nextOpenFile.reset();
        t.fakes.dialogs.answerNo();
        if (c.item != zv_MenuItem::itemQuit) app().dispatch(c.item);
        for (const zv_RecordedAlert& a : t.fakes.dialogs.alerts) EXPECT_NE(a.buttons, kAnswers);
        t.fakes.dialogs.answers.clear();

        // A run not saved: the question, Escape as Cancel, and nothing changes.
        t.addRun(20, 7, 1, 0, 1.5f);
        const size_t runs = app().list.size();
        t.fakes.dialogs.alerts.clear();
        t.fakes.dialogs.nextOpenFile = file;
        t.fakes.dialogs.answers = {zv_AlertFirstButton + 2};
        app().dispatch(c.item);
        ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
        EXPECT_EQ(t.fakes.dialogs.alerts[0].text, c.question);
        EXPECT_EQ(t.fakes.dialogs.alerts[0].buttons, kAnswers);
        EXPECT_EQ(t.fakes.dialogs.alerts[0].escapeButton, 2) << "Escape is Cancel";
        EXPECT_EQ(app().list.size(), runs);
        EXPECT_FALSE(t.fakes.dialogs.terminated);
        EXPECT_FALSE(app().terminating);
        app().markWorkSaved();
    }

    // Don't Save: the action goes on (Quit ends the program).
    t.addRun(20, 7, 1, 0, 1.5f);
    t.fakes.dialogs.answers = {zv_AlertSecondButton};
    app().dispatch(zv_MenuItem::itemQuit);
    EXPECT_TRUE(t.fakes.dialogs.terminated);
    EXPECT_TRUE(app().terminating);
}

// The one-button message is dismissed by Escape, a question that offers Cancel is cancelled by
// it, and a question of No and Yes is answered only by a button.
TEST(AlertEscape, EscapeAnswersAMessageAndCancelButNeverAQuestion)
{
    zv_TestSession t;
    t.start();
    struct Case {
        std::vector<std::string> buttons;
        int escape;
    };
    const Case cases[] = {
        {{"OK"}, 0},
        {{"No", "Yes"}, zv_NoEscape},
        {{"Save...", "Don't Save", "Cancel"}, 2},
        {{"OK", "Cancel"}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zv_EscapeButtonOf(c.buttons), c.escape) << c.buttons.front();
        t.fakes.dialogs.alerts.clear();
        zv_Alert("Zymvera", "text", c.buttons);
        ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
        EXPECT_EQ(t.fakes.dialogs.alerts[0].escapeButton, c.escape);
    }
}

// The session the page kept from the last visit: Escape carries on, as does Carry on; starting
// afresh over kept runs asks about them, and Cancel offers the choice again; a kept session with
// nothing in it is let go without a question. Carried on, the kept runs are still unsaved work.
TEST_F(UnsavedWork, TheKeptSessionIsOfferedAndStartingAfreshOverItAsksFirst)
{
    t.addRun(20, 7, 1, 0, 1.5f);
    const zv_SessionContent kept = zv_CurrentSessionContent();
    struct Case {
        const char* what;
        std::deque<int> answers;
        bool carriesOn;
        size_t alerts;
    };
    const Case cases[] = {
        {"Carry on", {zv_AlertFirstButton}, true, 1},
        {"Start afresh, Cancel, Carry on", {zv_AlertSecondButton, zv_AlertFirstButton + 2, zv_AlertFirstButton}, true, 3},
        {"Start afresh, Don't Save", {zv_AlertSecondButton, zv_AlertSecondButton}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.fakes.dialogs.alerts.clear();
        t.fakes.dialogs.answers = c.answers;
        EXPECT_EQ(zv_CarryOnWithKeptSession(kept), c.carriesOn);
        ASSERT_EQ(t.fakes.dialogs.alerts.size(), c.alerts);
        EXPECT_EQ(t.fakes.dialogs.alerts[0].buttons, (std::vector<std::string>{"Carry on", "Start afresh"}));
        EXPECT_EQ(t.fakes.dialogs.alerts[0].escapeButton, 0) << "Escape carries on: it loses nothing";
        if (c.alerts > 1) {
            EXPECT_EQ(t.fakes.dialogs.alerts[1].text, kReplaceQuestion);
            EXPECT_EQ(t.fakes.dialogs.alerts[1].escapeButton, 2);
        }
    }

    // Save... writes the kept session, then starts afresh.
    const std::string file = folder.file("kept");
    t.fakes.dialogs.alerts.clear();
    t.fakes.dialogs.answers = {zv_AlertSecondButton, zv_AlertFirstButton};
    t.fakes.dialogs.nextSaveFile = file;
    EXPECT_FALSE(zv_CarryOnWithKeptSession(kept));
    EXPECT_TRUE(fileExists(file + ".zvb_mac"));

    // Nothing kept worth asking about.
    zv_SessionContent empty = kept;
    empty.runs.clear();
    empty.analyses.clear();
    t.fakes.dialogs.alerts.clear();
    t.fakes.dialogs.answers = {zv_AlertSecondButton};
    EXPECT_FALSE(zv_CarryOnWithKeptSession(empty));
    EXPECT_EQ(t.fakes.dialogs.alerts.size(), 1u);
}

TEST(UnsavedWorkKept, ASessionCarriedOnFromThePlatformStillHasItsWorkUnsaved)
{
    zv_TempFolder folder;
    const std::string path = folder.file("kept.zvb_mac");
    {
        zv_TestSession first;
        first.start();
        first.addRun(20, 7, 1, 0, 1.5f);
        std::string reason;
        ASSERT_TRUE(zv_WriteSessionFile(path, zv_CurrentSessionContent(), reason)) << reason;
    }
    for (const bool kept : {false, true}) {
        zv_TestSession t;
        t.session->applicationDidFinishLaunching(path, kept);
        ASSERT_EQ(t.session->list.size(), 1u);
        EXPECT_EQ(t.session->hasUnsavedWork(), kept);
        EXPECT_EQ(t.session->savedFile.empty(), kept) << "Save starts at a name of its own, not the kept copy's";
    }
}
