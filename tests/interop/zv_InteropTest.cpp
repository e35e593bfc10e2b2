// Session files exchanged with GNUstep's keyed archiver, in both directions, field for field
// and bit for bit (see zv_gnustep_sessions.m for the program and its description format).

#include "support/zv_FakePlatform.h"
#include "support/zv_SessionFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The path of the GNUstep program found for the build; when it is empty, every test below skips.
const std::string program = ZV_GNUSTEP_PROGRAM;

// Used as the first statement of a test body, because GTEST_SKIP returns from the test there and
// nothing after it runs.
#define ZV_NEED_GNUSTEP()                                                                                  \
    if (program.empty())                                                                                   \
    GTEST_SKIP() << "GNUstep is not installed (Debian: gobjc gnustep-make libgnustep-base-dev; "          \
                    "scripts/setup.sh installs them): the keyed-archiver interop was not tested"

// "%a" prints the exact binary value in hexadecimal, and a float widens to double without loss, so
// two texts are equal only when the floats match bit for bit; 1.0f gives "0x1p+0" and -0.0f gives
// "-0x0p+0". Sixty-four characters hold any double printed this way.
std::string hexFloat(float f)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(f));
    return text;
}

// The description the GNUstep program reads and prints: one line per field.
std::string describe(const zv_SessionContent& c)
{
    // Both tests compare these texts whole, so the order of the lines is part of the format the
    // GNUstep program reads and prints.
    std::string out;
    auto line = [&](const std::string& prefix, const char* key, const std::string& value) {
        out += prefix + " " + key + " " + value + "\n";
    };
    auto whole = [](int64_t v) { return std::to_string(v); };
    const auto& e = c.enzyme;
    line("enzyme", "ID", whole(e.ID));
    line("enzyme", "ref", e.ref);
    // An enzyme with no name writes no name line at all, which is how the unchosen session is told
    // apart from one with an empty name.
    if (e.name) line("enzyme", "name", *e.name);
    for (auto [k, v] : {std::pair{"mod", e.mod}, {"Vn", e.Vn}, {"Kn", e.Kn}, {"Ka", e.Ka}, {"Kb", e.Kb}})
        line("enzyme", k, hexFloat(v));
    for (auto [k, v] : {std::pair{"m", e.m}, {"n", e.n}, {"p", e.p}}) line("enzyme", k, whole(v));
    const auto& f = c.flags;
    // The flags are widened to int64_t so that every entry fits the pair type deduced from the
    // first one.
    for (auto [k, v] : {std::pair{"bEnzSel", int64_t{f.bEnzSel}}, {"bHelp", int64_t{f.bHelp}},
                        {"nResults", f.nResults}, {"nPrecisions", f.nPrecisions}, {"nKinetics", f.nKinetics},
                        {"nPHProfiles", f.nPHProfiles}, {"todNow", f.todNow}})
        line("flags", k, whole(v));
    // The clock keys do not follow the member names: "samples" carries nSamples and "solution"
    // carries nulEnzyme.
    for (auto [k, v] : {std::pair{"day", c.day}, {"hour", c.hour}, {"minute", c.minute}, {"samples", c.nSamples},
                        {"solution", c.nulEnzyme}})
        line("clock", k, whole(v));
    for (size_t k = 0; k < c.runs.size(); ++k) {
        const auto& r = c.runs[k];
        // Runs are numbered from 1, so the first run's lines begin with "run 1".
        const std::string p = "run " + std::to_string(k + 1);
        line(p, "n", whole(r.n));
        for (auto [key, v] : {std::pair{"vol", r.vol}, {"pH", r.pH}, {"i", r.i}, {"s", r.s}, {"v", r.v}})
            line(p, key, hexFloat(v));
        line(p, "sel", whole(r.sel));
    }
    for (size_t k = 0; k < c.analyses.size(); ++k) {
        const auto& a = c.analyses[k];
        const std::string p = "analysis " + std::to_string(k + 1);
        line(p, "n", whole(a.n));
        for (auto [key, v] : {std::pair{"Km", a.Km}, {"cKm", a.cKm}, {"Vmax", a.Vmax}, {"cVmax", a.cVmax},
                              {"pH", a.pH}, {"i", a.i}})
            line(p, key, hexFloat(v));
        line(p, "nResults", whole(a.nResults));
    }
    return out;
}

// Sessions both directions are tried with: the rich one, one before any run, and one whose
// enzyme was never chosen (no name at all).
std::vector<std::pair<std::string, zv_SessionContent>> sessions()
{
    // A copy of the rich session that keeps its enzyme and clock but has no runs or analyses, as a
    // session looks before any run.
    zv_SessionContent fresh = zv_RichSessionContent();
    fresh.runs.clear();
    fresh.analyses.clear();
    fresh.flags = zv_SFlags{1, 0, 1, 0, 0, 0, 1};
    // Everything else keeps its default values, and the enzyme's name stays unset.
    zv_SessionContent unchosen;
    unchosen.enzyme.ID = 340;
    unchosen.flags.nResults = 1;
    unchosen.hour = 9;
    unchosen.nSamples = 6;
    return {{"rich", zv_RichSessionContent()}, {"fresh", fresh}, {"unchosen", unchosen}};
}

// Feeds input to the command's standard input and returns its pclose status, which is 0 only when
// the command exited with 0, or -1 when the command could not be started.
int runWithInput(const std::string& command, const std::string& input)
{
    FILE* pipe = ::popen(command.c_str(), "w");
    if (!pipe) return -1;
    std::fwrite(input.data(), 1, input.size(), pipe);
    return ::pclose(pipe);
}

// Collects the command's standard output up to the end of the stream before calling pclose, so
// `status` holds the exit status of a command that has finished.
std::string runForOutput(const std::string& command, int& status)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return out;
    }
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    status = ::pclose(pipe);
    return out;
}

}  // namespace

TEST(GNUstepInterop, ZymveraLoadsWhatGNUstepArchivesFieldForField)
{
    ZV_NEED_GNUSTEP();
    zv_TempFolder folder;
    zv_FakeDialogs dialogs;
    // Each session is taken by value, so zeroing -0 below changes only this copy.
    for (auto [name, content] : sessions()) {
        // The archiver shares number objects that compare equal, and -0 equals 0: a -0 that
        // follows a 0 comes back as 0, whoever reads the file.
        for (auto& run : content.runs)
            if (run.v == 0.0f) run.v = 0.0f;
        const std::string path = folder.file(name + ".zvb_mac");
        // In "write" mode the program reads the description from its standard input and archives
        // it at `path`; the quotes keep the paths whole in the shell.
        ASSERT_EQ(runWithInput("'" + program + "' write '" + path + "'", describe(content)), 0) << name;
        std::string message;
        // The fake dialogs take any alert the reader raises, and `message` explains a failed read.
        const auto loaded = zv_ReadSessionFile(path, dialogs, message);
        ASSERT_TRUE(loaded) << name << ": " << message;
        EXPECT_EQ(*loaded, content) << name;
        EXPECT_EQ(describe(*loaded), describe(content)) << name;   // bit for bit, -0 included
    }
}

// The opposite direction: the program writes the file, GNUstep reads it, and the description
// GNUstep prints must equal the one built from the original content.
TEST(GNUstepInterop, GNUstepUnarchivesWhatZymveraSavesFieldForField)
{
    ZV_NEED_GNUSTEP();
    zv_TempFolder folder;
    for (const auto& [name, content] : sessions()) {
        const std::string path = folder.file(name + ".zvb_mac");
        std::string reason;
        // No -0 is zeroed here, so the -0 in the rich session's runs must come back out of GNUstep
        // as -0.
        ASSERT_TRUE(zv_WriteSessionFile(path, content, reason)) << reason;
        int status = 0;
        const std::string printed = runForOutput("'" + program + "' read '" + path + "'", status);
        EXPECT_EQ(status, 0) << name;
        EXPECT_EQ(printed, describe(content)) << name;
    }
}

#ifdef ZV_TOOL_PATH
// A class handed out by the companion tool: every student's file reads the same in GNUstep's
// unarchiver as in the program.
TEST(GNUstepInterop, GNUstepUnarchivesTheFilesOfAClassFieldForField)
{
    ZV_NEED_GNUSTEP();
    zv_TempFolder folder;
    // The tool writes the class's files into this folder.
    const std::string out = folder.file("class");
    int status = 0;
    // Only the tool's exit status is checked; its output is thrown away.
    runForOutput(std::string("'") + ZV_TOOL_PATH + "' assign --group DH --count 3 --seed 11 --out '" + out + "'",
                 status);
    ASSERT_EQ(status, 0);
    zv_FakeDialogs dialogs;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        // Any other file the tool leaves in the folder is skipped.
        if (entry.path().extension() != ".zvb_mac") continue;
        const std::string path = entry.path().string();
        std::string message;
        const auto loaded = zv_ReadSessionFile(path, dialogs, message);
        ASSERT_TRUE(loaded) << path << ": " << message;
        // A file just handed out holds no runs yet.
        EXPECT_TRUE(loaded->runs.empty());
        const std::string printed = runForOutput("'" + program + "' read '" + path + "'", status);
        EXPECT_EQ(status, 0) << path;
        // The expected text comes from the program's own reading of the file, so the test shows
        // that both readers agree without knowing the tool's content in advance.
        EXPECT_EQ(printed, describe(*loaded)) << path;
        ++files;
    }
    // The three files asked for with --count 3.
    EXPECT_EQ(files, 3);
}
#endif
