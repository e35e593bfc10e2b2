// Files that must not load: each gives one clear critical alert and the session stays
// exactly as it was, bench window included.

#include "support/zv_SessionFixtures.h"
#include "support/zv_TestSession.h"

#include "commands/zv_Commands.h"
#include "format/zv_KeyedUnarchiver.h"

#include "support/zv_FakePlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sys/stat.h>

namespace {

std::filesystem::path sessionsFolder() { return zv_TestDataFolder() / "sessions"; }

// What each file of tests/data/sessions/broken says after "<file name> is ".
const std::map<std::string, std::string>& expectedMessages()
{
    const std::string kXml =
        "a property list in XML form; Zymvera reads session files in the binary form in which it saves them.";
    const std::string kNotAReference =
        "damaged: \"ref\" of the enzyme is not a reference number of the form DH/37-141-102.";
    // A class name cut after 120 bytes of the file: "zv_" and then "Run" 39 times.
    std::string runs40;
    for (int k = 0; k < 39; ++k) runs40 += "Run";
    static const std::map<std::string, std::string> m = {
        {"analyses-not-a-list", "damaged: the list of kinetic analyses is not a list."},
        {"analysis-km-is-nan", "damaged: \"Km\" of kinetic analysis 1 has the impossible value NaN."},
        {"binary-plist-no-archive", "not a Zymvera session file."},
        {"container-inside-itself", "damaged: it is cut short or garbled."},
        // Found by fuzzing: ten levels of arrays, each holding the next four times (a million nodes).
        {"containers-shared-ten-levels-deep", "too large to be a Zymvera session file."},
        {"day-is-a-string", "damaged: the day is not a number."},
        {"empty-file", "not a Zymvera session file."},
        // Found by fuzzing: 8-bit bytes in a string stored as ASCII, which a save would cut short.
        {"enzyme-name-8-bit-ascii", "damaged: \"name\" of the enzyme is not a text."},
        {"enzyme-name-not-utf8", "damaged: \"name\" of the enzyme is not a text."},
        {"enzyme-id-out-of-range", "damaged: \"ID\" of the enzyme has the impossible value 346."},
        {"enzyme-kn-zero", "damaged: \"Kn\" of the enzyme has the impossible value 0."},
        {"enzyme-p-is-3", "damaged: \"p\" of the enzyme has the impossible value 3."},
        {"enzyme-ref-is-a-number", "damaged: \"ref\" of the enzyme is not a text."},
        {"flags-huge-kinetics-counter",
         "damaged: \"nKinetics\" of the session's flags has the impossible value 4.61169e+18."},
        {"flags-negative-run-counter", "damaged: \"nResults\" of the session's flags has the impossible value -4."},
        {"flags-time-of-day-9", "damaged: \"todNow\" of the session's flags has the impossible value 9."},
        {"hour-24", "damaged: the hour has the impossible value 24."},
        // Found by fuzzing: the property-list library stops the program on a key with a NUL in it.
        {"key-with-nul-character", "damaged: a text in it holds a NUL character."},
        {"key-with-nul-character-2", "damaged: a text in it holds a NUL character."},
        {"keyed-archive-of-something-else", "not a Zymvera session file."},
        {"minute-15", "damaged: the minute has the impossible value 15."},
        {"negative-samples", "damaged: the number of samples left has the impossible value -1."},
        {"negative-solution", "damaged: the enzyme solution left has the impossible value -350."},
        {"nested-too-deep", "not a Zymvera session file."},
        {"not-a-plist", "not a Zymvera session file."},
        {"objects-without-null", "not a Zymvera session file."},
        {"offset-table-outside-file", "damaged: it is cut short or garbled."},
        {"reference-cycle", "damaged: its objects refer to each other in a loop."},
        {"root-of-eight-elements", "not a Zymvera session file."},
        {"root-of-ten-elements", "not a Zymvera session file."},
        {"run-negative-substrate", "damaged: \"s\" of run 2 has the impossible value -1."},
        {"run-negative-volume", "damaged: \"vol\" of run 2 has the impossible value -5."},
        {"run-ph-is-nan", "damaged: \"pH\" of run 2 has the impossible value NaN."},
        {"run-rate-is-infinite", "damaged: \"v\" of run 2 has the impossible value infinity."},
        {"run-sel-is-2", "damaged: \"sel\" of run 2 has the impossible value 2."},
        {"run-vol-is-a-string", "damaged: \"vol\" of run 2 is not a number."},
        {"seven-samples", "damaged: the number of samples left has the impossible value 7."},
        {"shared-object-bomb", "too large to be a Zymvera session file."},
        {"trailer-claims-four-billion-objects", "damaged: it is cut short or garbled."},
        {"truncated-half", "damaged: it is cut short or garbled."},
        {"uid-out-of-range", "damaged: a reference points outside the file."},
        {"unknown-class-name", "damaged: run 2 is of class zv_Assay instead of zv_ExptRun."},
        {"xml-keyed-archive", kXml},
        {"xml-plist-no-archive", kXml},
        // Shapes whose reading once took the square or the cube of the file's size.
        {"one-run-listed-5000-times-with-a-key-5000-times", "damaged: run 1 holds more keys than any record."},
        {"one-run-listed-5000-times-whose-class-lists-5000-superclasses",
         "damaged: an object has no proper class."},
        {"one-run-listed-200-times-with-200-objects-of-long-class-chains",
         "damaged: run 1 holds more keys than any record."},
        {"one-run-listed-more-times-than-a-session-holds", "too large to be a Zymvera session file."},
        {"run-with-a-key-twice", "damaged: run 2 holds the key \"vol\" twice."},
        {"flags-run-counter-2-to-the-64-plus-3",
         "damaged: \"nResults\" of the session's flags has the impossible value 18446744073709551619."},
        {"flags-run-counter-2-to-the-64-minus-1",
         "damaged: \"nResults\" of the session's flags has the impossible value 18446744073709551615."},
        // The file's own texts never reach a message as they stand.
        {"class-name-with-control-characters",
         "damaged: run 2 is of class zv_\\x1B[2J\\x1B[32mOK\\nrun 2 is fine instead of zv_ExptRun."},
        {"class-name-of-5000-bytes",
         "damaged: run 2 is of class zv_" + runs40 + "\u2026 instead of zv_ExptRun."},
        {"enzyme-ka-3e38", "damaged: \"Ka\" of the enzyme has the impossible value 3e+38."},
        {"enzyme-kb-minus-3e38", "damaged: \"Kb\" of the enzyme has the impossible value -3e+38."},
        {"enzyme-kn-denormal", "damaged: \"Kn\" of the enzyme has the impossible value 1e-40."},
        {"enzyme-vn-denormal", "damaged: \"Vn\" of the enzyme has the impossible value 1e-42."},
        {"enzyme-kn-outside-its-table", "damaged: \"Kn\" of the enzyme has the impossible value 7.5."},
        {"run-vol-is-a-date", "damaged: \"vol\" of run 2 holds a value of an unexpected kind."},
        {"run-vol-is-data", "damaged: \"vol\" of run 2 holds a value of an unexpected kind."},
        {"run-vol-is-null", "damaged: \"vol\" of run 2 holds a value of an unexpected kind."},
        {"run-vol-is-a-reference-to-a-reference", "damaged: \"vol\" of run 2 holds a value of an unexpected kind."},
        // A text the program never writes, which a save would cut short.
        {"enzyme-name-with-a-nul-character", "damaged: a text in it holds a NUL character."},
        // References the program never writes, named without being shown.
        {"enzyme-ref-of-120-bytes", kNotAReference},
        {"enzyme-ref-with-a-direction-override", kNotAReference},
        {"enzyme-ref-in-small-letters", kNotAReference},
        {"enzyme-ref-empty-once-chosen", kNotAReference},
        {"enzyme-ref-before-an-enzyme-is-chosen",
         "damaged: \"ref\" of the enzyme names an enzyme before one has been chosen."},
        // One value more than four a byte and 1024 once shared containers are counted at every
        // place (its twin of one value fewer loads).
        {"objects-standing-for-one-value-more-than-the-size-allows", "too large to be a Zymvera session file."},
    };
    return m;
}

// A started session holding the rich session, to be left untouched by every failed load.
class SessionFileBroken : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.start();
        zv_InstallSessionContent(zv_RichSessionContent());
        t.session->markWorkSaved();   // as loaded from its file: nothing to ask about
        before = zv_CurrentSessionContent();
        labelsBefore = t.fakes.bench.labels;
        boxesBefore = t.fakes.bench.boxes;
    }

    // Loads the file through Load and returns the one alert's text (empty if not exactly one
    // critical "Zymvera: Error" alert was shown, or if the session changed).
    std::string refusal(const std::string& path)
    {
        t.fakes.dialogs.alerts.clear();
        t.fakes.dialogs.nextOpenFile = path;
        t.session->dispatch(zv_MenuItem::itemLoad);
        const auto& alerts = t.fakes.dialogs.alerts;
        if (alerts.size() != 1 || alerts[0].title != "Zymvera: Error" || alerts[0].style != zv_AlertStyle::Critical ||
            alerts[0].buttons != std::vector<std::string>{"OK"})
            return {};
        if (!(zv_CurrentSessionContent() == before) || t.fakes.bench.labels != labelsBefore ||
            t.fakes.bench.boxes != boxesBefore)
            return {};
        return alerts[0].text;
    }

    zv_TestSession t;
    zv_SessionContent before;
    std::map<zv_Label, std::string> labelsBefore;
    std::map<zv_Box, std::string> boxesBefore;
};

// A binary property list of `objects` encoded objects (4-byte references and offsets).
std::vector<uint8_t> rawPlist(const std::vector<std::vector<uint8_t>>& objects)
{
    std::vector<uint8_t> data = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    std::vector<uint64_t> offsets;
    for (const auto& o : objects) {
        offsets.push_back(data.size());
        data.insert(data.end(), o.begin(), o.end());
    }
    auto put = [&](uint64_t v, int width) {
        for (int k = width - 1; k >= 0; --k) data.push_back(static_cast<uint8_t>(v >> (8 * k)));
    };
    const uint64_t table = data.size();
    for (uint64_t off : offsets) put(off, 4);
    data.insert(data.end(), 6, 0);
    data.push_back(4);
    data.push_back(4);
    put(objects.size(), 8);
    put(0, 8);
    put(table, 8);
    return data;
}

std::vector<uint8_t> reference(uint32_t to)
{
    return {static_cast<uint8_t>(to >> 24), static_cast<uint8_t>(to >> 16), static_cast<uint8_t>(to >> 8),
            static_cast<uint8_t>(to)};
}

}  // namespace

TEST_F(SessionFileBroken, EachBrokenFixtureGivesItsMessage)
{
    std::vector<std::string> seen;
    for (const auto& entry : std::filesystem::directory_iterator(sessionsFolder() / "broken")) {
        const std::string file = entry.path().filename().string();
        const std::string stem = entry.path().stem().string();
        seen.push_back(stem);
        auto it = expectedMessages().find(stem);
        ASSERT_NE(it, expectedMessages().end()) << file << " has no expected message";
        EXPECT_EQ(refusal(entry.path().string()), file + " is " + it->second) << file;
    }
    EXPECT_EQ(seen.size(), expectedMessages().size()) << "a fixture named in the table is missing";
}

TEST_F(SessionFileBroken, AValidFileCutShortAtEveryLengthIsRefused)
{
    zv_TempFolder folder;
    const std::string path = folder.file("cut.zvb_mac");
    for (const auto& whole : {zv_ReadBytes((sessionsFolder() / "well-formed.zvb_mac").string()),
                              zv_EncodeSession(zv_RichSessionContent())}) {
        ASSERT_GT(whole.size(), 100u);
        for (size_t length = 0; length < whole.size(); ++length) {
            zv_WriteBytes(path, std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(length)));
            const std::string text = refusal(path);
            const bool clear = text == "cut.zvb_mac is not a Zymvera session file." ||
                               text == "cut.zvb_mac is damaged: it is cut short or garbled.";
            ASSERT_TRUE(clear) << "cut at " << length << " of " << whole.size() << ": " << text;
        }
    }
}

TEST_F(SessionFileBroken, HostileStructuresAreRefusedBeforeParsing)
{
    zv_TempFolder folder;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // Arrays nested 200000 deep: the parser would recurse once per level.
    std::vector<std::vector<uint8_t>> nested;
    for (uint32_t k = 0; k + 1 < 200000; ++k) {
        auto o = reference(k + 1);
        o.insert(o.begin(), 0xA1);
        nested.push_back(o);
    }
    nested.push_back({0xA0});
    // A few MB holding one object more than the limit: one array of one-byte integers.
    const auto objects = static_cast<uint32_t>(zv_KeyedUnarchiver::Limits{}.maxObjects + 1);
    std::vector<std::vector<uint8_t>> many(objects, std::vector<uint8_t>{0x10, 0x07});
    many[0] = {0xAF, 0x12};
    const auto elements = reference(objects - 1);
    many[0].insert(many[0].end(), elements.begin(), elements.end());
    many[0].reserve(6 + 4 * size_t{objects});
    for (uint32_t k = 1; k < objects; ++k) {
        const auto r = reference(k);
        many[0].insert(many[0].end(), r.begin(), r.end());
    }

    const Case cases[] = {
        {"deep.zvb_mac", rawPlist(nested), "deep.zvb_mac is not a Zymvera session file."},
        {"many.zvb_mac", rawPlist(many), "many.zvb_mac is too large to be a Zymvera session file."},
    };
    for (const Case& c : cases) {
        zv_WriteBytes(folder.file(c.name), c.bytes);
        EXPECT_EQ(refusal(folder.file(c.name)), c.message);
    }
}

TEST_F(SessionFileBroken, AFileThatCannotBeReadGivesTheSystemsReason)
{
    zv_TempFolder folder;
    EXPECT_EQ(refusal(folder.file("gone.zvb_mac")),
              "The file gone.zvb_mac could not be read: No such file or directory.");
    std::filesystem::create_directory(folder.file("folder.zvb_mac"));
    EXPECT_EQ(refusal(folder.file("folder.zvb_mac")), "The file folder.zvb_mac could not be read: Is a directory.");
}

TEST_F(SessionFileBroken, APipeOrADeviceIsRefusedWithoutWaiting)
{
    // Opening a pipe for reading waits for a writer: the reader must not.
    zv_TempFolder folder;
    const std::string pipe = folder.file("pipe.zvb_mac");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(refusal(pipe), "The file pipe.zvb_mac could not be read: Not a regular file.");
    EXPECT_EQ(refusal("/dev/null"), "The file null could not be read: Not a regular file.");
}

TEST_F(SessionFileBroken, AFileNameIsShownWithItsControlCharactersWrittenOut)
{
    zv_TempFolder folder;
    const std::string path = folder.file("week2\n\x1b[31mOK.zvb_mac");
    zv_WriteBytes(path, {'n', 'o'});
    EXPECT_EQ(refusal(path), "week2\\n\\x1B[31mOK.zvb_mac is not a Zymvera session file.");
}

namespace {

// Every file of a folder of fixtures, with its name.
std::vector<std::filesystem::path> fixturesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The work the keyed archive's reading may take for a file of `size` bytes: a few steps a
// byte. Shapes that share one run or one class among many places once took the square or
// the cube of the size.
uint64_t workAllowed(size_t size) { return 4 * static_cast<uint64_t>(size) + 1000; }

}  // namespace

TEST(SessionFileBudget, EveryFixtureIsReadWithinWorkProportionalToItsSize)
{
    zv_FakeDialogs dialogs;
    for (const char* folder : {"broken", "shared"}) {
        for (const auto& path : fixturesIn(zv_TestDataFolder() / "sessions" / folder)) {
            const auto bytes = zv_ReadBytes(path.string());
            std::string message;
            uint64_t work = 0;
            zv_DecodeSession(bytes, path.filename().string(), dialogs, message, &work);
            EXPECT_LE(work, workAllowed(bytes.size())) << path.filename() << ": " << message;
        }
    }
}

// Decoding only looks texts up: it never asks the student anything, whatever the file. The web
// page relies on it: the decoding is built without the means to wait for the page
// (src/web/asyncify-remove.txt), so a question asked from inside it could never be answered.
TEST(SessionFileDecoding, NeverAsksTheStudentAnything)
{
    for (const char* folder : {"", "broken", "shared"}) {
        for (const auto& path : fixturesIn(zv_TestDataFolder() / "sessions" / folder)) {
            if (!std::filesystem::is_regular_file(path)) continue;
            zv_FakeDialogs dialogs;
            std::string message;
            zv_DecodeSession(zv_ReadBytes(path.string()), path.filename().string(), dialogs, message);
            EXPECT_TRUE(dialogs.alerts.empty()) << path.filename();
            EXPECT_TRUE(dialogs.helpAnchors.empty() && dialogs.openedURLs.empty() && dialogs.saveSuggestions.empty() &&
                        dialogs.exportPanels.empty() && dialogs.menuBarHistory.empty() && !dialogs.terminated)
                << path.filename();
        }
    }
}

TEST(SessionFileBudget, ARunSharedByTheWholeListIsDecodedOnceAndLoadedAtEveryPlace)
{
    zv_FakeDialogs dialogs;
    const auto files = fixturesIn(zv_TestDataFolder() / "sessions" / "shared");
    ASSERT_EQ(files.size(), 3u);
    for (const auto& path : files) {
        const auto bytes = zv_ReadBytes(path.string());
        std::string message;
        uint64_t work = 0;
        const auto content = zv_DecodeSession(bytes, "shared.zvb_mac", dialogs, message, &work);
        ASSERT_TRUE(content) << path.filename() << ": " << message;
        ASSERT_EQ(content->runs.size(), 20000u) << path.filename();
        const zv_ExptRun first{1, 10.0f, 7.0f, 0.0f, 1.0f, 0.25f, 0};
        EXPECT_EQ(std::count(content->runs.begin(), content->runs.end(), first), 20000) << path.filename();
        EXPECT_LE(work, workAllowed(bytes.size())) << path.filename();
    }
}

namespace {

// A session of `runs` runs and `analyses` kinetic analyses, every value of them different, so
// that its file is as large as such a session's can be.
zv_SessionContent widestSession(size_t runs, size_t analyses)
{
    zv_SessionContent c = zv_RichSessionContent();
    c.runs.clear();
    c.analyses.clear();
    float x = 1.0f;
    auto next = [&] { return x = std::nextafter(x, 2.0f); };
    for (size_t k = 0; k < runs; ++k)
        c.runs.push_back({static_cast<int64_t>(k + 1), next(), next(), next(), next(), next(), 1});
    for (size_t k = 0; k < analyses; ++k)
        c.analyses.push_back({static_cast<int64_t>(k + 1), next(), next(), next(), next(), next(), next(),
                              static_cast<int64_t>(k + 1000000)});
    return c;
}

}  // namespace

TEST(SessionFileBudget, TheLargestSessionThatLoadsIsSavedAndLoadsAgain)
{
    zv_FakeDialogs dialogs;
    std::string message;
    // Runs and analyses together at the limit: the file is written and read back as it was.
    const zv_SessionContent largest = widestSession(zv_MaxSessionRecords - 1000, 1000);
    const auto bytes = zv_EncodeSession(largest);
    const auto loaded = zv_DecodeSession(bytes, "largest.zvb_mac", dialogs, message);
    ASSERT_TRUE(loaded) << message << " (" << bytes.size() << " bytes)";
    EXPECT_TRUE(*loaded == largest);

    // One record more is refused, however it is split between the lists.
    for (const auto& [runs, analyses] : {std::pair<size_t, size_t>{zv_MaxSessionRecords + 1, 0},
                                         {zv_MaxSessionRecords - 999, 1000}}) {
        const auto over = zv_EncodeSession(widestSession(runs, analyses));
        EXPECT_FALSE(zv_DecodeSession(over, "over.zvb_mac", dialogs, message)) << runs;
        EXPECT_EQ(message, "over.zvb_mac is too large to be a Zymvera session file.") << runs;
    }
}

// The twin of the broken fixture that stands for one value more: the bound is where it is said
// to be, neither looser nor tighter.
TEST(SessionFileBudget, AFileStandingForAsManyValuesAsItsSizeAllowsLoads)
{
    zv_FakeDialogs dialogs;
    std::string message;
    const auto path = zv_TestDataFolder() / "sessions" / "objects-standing-for-as-many-values-as-the-size-allows.zvb_mac";
    const auto content = zv_DecodeSession(zv_ReadBytes(path.string()), "bound.zvb_mac", dialogs, message);
    ASSERT_TRUE(content) << message;
    const auto wellFormed = zv_DecodeSession(
        zv_ReadBytes((zv_TestDataFolder() / "sessions" / "well-formed.zvb_mac").string()), "w.zvb_mac", dialogs, message);
    ASSERT_TRUE(wellFormed) << message;
    EXPECT_TRUE(*content == *wellFormed);
}

// A writer that does not share its references names one run through a reference object of its
// own at each place: the run is still decoded once, and the list costs one step a place.
TEST(SessionFileBudget, ARunNamedThroughManyReferencesIsDecodedOnce)
{
    zv_FakeDialogs dialogs;
    std::string message;
    const auto path = zv_TestDataFolder() / "sessions" / "one-run-listed-5000-times-through-references-of-its-own.zvb_mac";
    uint64_t work = 0;
    const auto content = zv_DecodeSession(zv_ReadBytes(path.string()), "own.zvb_mac", dialogs, message, &work);
    ASSERT_TRUE(content) << message;
    ASSERT_EQ(content->runs.size(), 5000u);
    const zv_ExptRun first{1, 10.0f, 7.0f, 0.0f, 1.0f, 0.25f, 0};
    EXPECT_EQ(std::count(content->runs.begin(), content->runs.end(), first), 5000);
    // Decoding a run takes some twenty steps: decoded at every place, the list would take
    // twenty times as many.
    EXPECT_LT(work, 2 * content->runs.size());
}

TEST(SessionFileBudget, AnalysesWhoseLimitsAreNotNumbersLoad)
{
    zv_FakeDialogs dialogs;
    std::string message;
    const auto bytes = zv_ReadBytes((zv_TestDataFolder() / "sessions" / "analysis-limits-not-determined.zvb_mac").string());
    const auto content = zv_DecodeSession(bytes, "limits.zvb_mac", dialogs, message);
    ASSERT_TRUE(content) << message;
    ASSERT_EQ(content->analyses.size(), 1u);
    EXPECT_TRUE(std::isnan(content->analyses[0].cKm));
    EXPECT_TRUE(std::isnan(content->analyses[0].cVmax));
    EXPECT_EQ(content->analyses[0].Km, 0.5f);
    // Saved again, the file reads back the same.
    const auto again = zv_DecodeSession(zv_EncodeSession(*content), "limits.zvb_mac", dialogs, message);
    ASSERT_TRUE(again) << message;
    EXPECT_EQ(zv_EncodeSession(*again), zv_EncodeSession(*content));
}

// The first fault found ends the decoding: the message names it, whatever comes after it in
// the file (a later field of the same run, later runs, the minute checked at the end), and the
// rest of the file is not read.
TEST(SessionFileDecoding, TheFirstFaultIsTheOneReportedAndEndsTheReading)
{
    zv_FakeDialogs dialogs;
    std::string message;
    zv_SessionContent content = widestSession(20000, 0);
    uint64_t soundWork = 0;
    ASSERT_TRUE(zv_DecodeSession(zv_EncodeSession(content), "sound.zvb_mac", dialogs, message, &soundWork)) << message;

    content.runs[1].vol = -1.0f;
    content.runs[1].s = -2.0f;
    content.runs[2].i = -3.0f;
    content.runs.back().vol = -4.0f;
    content.minute = 15;
    uint64_t work = 0;
    EXPECT_FALSE(zv_DecodeSession(zv_EncodeSession(content), "faults.zvb_mac", dialogs, message, &work));
    EXPECT_EQ(message, "faults.zvb_mac is damaged: \"vol\" of run 2 has the impossible value -1.");
    // The list of runs is gone through once before its first run is read (one step a run);
    // reading each run takes twenty more.
    EXPECT_LT(work, soundWork / 10);
}
