// Ending the program with work that is in no file: the question before Quit, and what each
// answer does. Runs and analyses made since the session was last saved or loaded are work that
// would be lost; a new session, a saved one and a loaded one have none.

#include "support/zv_SessionFixtures.h"
#include "support/zv_TestSession.h"

#include "commands/zv_Commands.h"

#include <gtest/gtest.h>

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
