// Zymvera in the browser: the core with the page's seams, run as one program that waits for
// the page's events wherever the desktop program would wait for the student.
#include "zv_WebHost.h"
#include "zv_WebPanels.h"
#include "zv_WebPlatform.h"

#include "bench/zv_EnzController.h"
#include "commands/zv_Commands.h"
#include "commands/zv_MenuItem.h"
#include "commands/zv_MenuTable.h"
#include "commands/zv_SessionFile.h"
#include "day/zv_Clock.h"
#include "format/zv_BitCast.h"
#include "lab/zv_KineticFit.h"
#include "records/zv_EntryText.h"
#include "records/zv_Format.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Reslist.h"

#include <emscripten.h>

#include <cstdio>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Where the page puts the session it kept, and where saved and exported files are written
// before the browser downloads them.
const char* const kKept = "/kept";
const char* const kKeptSession = "/kept/session.zvb_mac";
const char* const kUploads = "/uploads";
const char* const kDownloads = "/downloads";

std::vector<uint8_t> readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files the program has written for the student go to the browser as downloads.
void handOverDownloads()
{
    std::error_code error;
    if (!fs::is_directory(kDownloads, error)) return;
    for (const auto& entry : fs::directory_iterator(kDownloads, error)) {
        const std::string name = entry.path().filename().string();
        // The writer's temporary file is renamed over the target; only finished files go.
        if (!entry.is_regular_file() || name.rfind(".", 0) == 0) continue;
        zv_WebCallWithBytes("download", name, readFile(entry.path()));
        fs::remove(entry.path(), error);
    }
}

// The menus' state, for the page to show and to refuse what is disabled.
void sendMenuState()
{
    if (!app || !app->commands || !app->Events) return;
    const zv_MenuState state = app->menuNeedsUpdate();
    std::string enabled;
    for (int k = 0; k < zv_MenuItemCount; ++k) enabled += state.enabled[k] ? '1' : '0';
    zv_WebCall("setMenuState", {enabled, state.selectTitle});
}

// The graph is busy from a run's start until its trace is drawn, for assistive technology (and
// the page's tests).
void sendAnimating()
{
    static bool was = false;
    const bool now = app && app->ec && (app->ec->isAnimating() || zv_Web().graph.needsDisplay());
    if (now == was) return;
    was = now;
    zv_WebCall("setAnimating", {now ? "1" : ""});
}

// Whether leaving the page would lose work: the program's own rule (runs or analyses made
// since the session was last saved, loaded or begun), as the desktop program asks before it quits.
void sendUnsavedWork()
{
    static bool was = false;
    const bool now = app && !app->terminating && app->hasUnsavedWork();
    if (now == was) return;
    was = now;
    zv_WebCall("setUnsavedWork", {now ? "1" : ""});
}

// The session is kept in the browser whenever it has changed (a run settled, an analysis, a new
// day, a load), through the same encoder as Save, so that a closed tab or a reload loses
// nothing. What changed is told by a few counts and the records' identities, which cost nothing
// to compare; the encoding of a long session does not, so it is done when the page is idle
// (the page's "keep" event), never on the path of the student's event, and never while a run's
// trace is drawn (its half hour is not charged yet) or a dialog waits.
struct KeptMark {
    std::weak_ptr<zv_SFlags> events;
    std::weak_ptr<zv_EnzChar> enzyme;
    std::weak_ptr<zv_Reslist> lists;
    std::array<int64_t, 9> counts{};

    static KeptMark now()
    {
        const zv_SFlags& f = *app->Events;
        return {app->Events, app->EnzChar, app->lists,
                {f.nResults, f.nKinetics, f.nPrecisions, f.nPHProfiles, f.bEnzSel,
                 static_cast<int64_t>(app->clock->clkDay), static_cast<int64_t>(app->clock->clkHour * 60 + app->clock->clkMin),
                 app->nSamples, static_cast<int64_t>(app->nulEnzyme)}};
    }
    template <class T> static bool same(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b)
    {
        return !a.owner_before(b) && !b.owner_before(a);
    }
    bool operator==(const KeptMark& o) const
    {
        return same(events, o.events) && same(enzyme, o.enzyme) && same(lists, o.lists) && counts == o.counts;
    }
};
std::optional<KeptMark> lastKept;

// Whether the session differs from the one last kept.
bool sessionChanged()
{
    if (!app || !app->commands || !app->clock || !app->Events || !app->EnzChar || app->terminating) return false;
    if (app->clock->clkDay == 0) return false;
    return !lastKept || !(*lastKept == KeptMark::now());
}

// Whether the session may be kept now: not while a run's trace is still to be drawn.
bool sessionToKeep()
{
    if (app && app->ec && (app->ec->isAnimating() || zv_Web().graph.needsDisplay())) return false;
    return sessionChanged();
}

// Asked before the program waits at its top (asking again is free): the page sends "keep"
// once it is idle. The page is told whether a keep is due (for its tests and benchmark).
bool atTop = false;
void askToKeep()
{
    if (!atTop) return;
    static bool wasDue = false;
    const bool due = sessionChanged();
    if (due != wasDue) zv_WebCall("setKeepDue", {due ? "1" : ""});
    wasDue = due;
    if (due && sessionToKeep()) zv_WebCall("keepSoon", {});
}

// The page's "keep", at the top of the program (one that comes while a dialog waits is dropped,
// and asked for again once the dialog is closed).
void keepSession()
{
    if (!sessionToKeep()) return;
    const KeptMark mark = KeptMark::now();
    const zv_SessionContent content = zv_CurrentSessionContent();
    zv_WebCallWithBytes("keepSession", std::to_string(content.day), zv_EncodeSession(content));
    lastKept = mark;
}

// Files the page handed over (loaded or dropped) are read once, by the event that brought them;
// then they leave the page's memory.
void forgetUploads()
{
    std::error_code error;
    for (const char* folder : {kUploads, kKept})
        if (fs::exists(folder, error)) fs::remove_all(folder, error);
}

// The page kept a session from an earlier visit: carry on with it, or start afresh. One that
// cannot be read is set aside by the page (never deleted) and named, and the student starts
// afresh. Returns the file to carry on with.
std::string offerKeptSession()
{
    std::error_code error;
    std::optional<zv_SessionContent> kept;
    if (fs::exists(kKeptSession, error)) {
        std::string message;
        kept = zv_DecodeSession(readFile(kKeptSession), "session.zvb_mac", zv_Web().dialogs, message);
    }
    if (!kept) {
        const std::string aside = zv_WebCall("setAsideKeptSession", {});
        if (!aside.empty())
            zv_Inform(zv_Text("Zymvera"),
                      zv_Format(zv_Text("The session this browser kept could not be read, so you start afresh. It "
                                        "was set aside, not deleted: it is kept as “%@” in this browser's storage "
                                        "for this page."),
                                {aside}));
        forgetUploads();
        return {};
    }
    if (zv_CarryOnWithKeptSession(*kept)) return kKeptSession;
    zv_WebCall("forgetSession", {});
    forgetUploads();
    return {};
}

void handle(const zv_WebEvent& event)
{
    if (event.kind == "keep") {
        keepSession();
        return;
    }
    if (zv_WebHandleBackground(event)) return;
    if (!app || !app->ec) return;
    if (event.kind == "edit") {
        app->ec->controlTextDidChange();
    } else if (event.kind == "go") {
        app->ec->goPressed();
    } else if (event.kind == "repeat") {
        app->ec->repeatPressed();
    } else if (event.kind == "return") {
        app->ec->returnPressed();
    } else if (event.kind == "focus") {
        static const std::pair<const char*, zv_Box> boxes[] = {
            {"Vol", zv_Box::Vol}, {"pH", zv_Box::pH}, {"Substrate", zv_Box::Substrate}, {"Inhibitor", zv_Box::Inhibitor}};
        for (const auto& [name, box] : boxes)
            if (event.arg(0) == name) app->ec->boxFocused(box);
        return;
    } else if (event.kind == "menu") {
        const int k = std::atoi(event.arg(0).c_str());
        if (k < 0 || k >= zv_MenuItemCount) return;
        const auto item = static_cast<zv_MenuItem>(k);
        if (app->menuNeedsUpdate().isEnabled(item)) app->dispatch(item);
    } else if (event.kind == "drop" && app->menuNeedsUpdate().isEnabled(zv_MenuItem::itemLoad)) {
        // A file dropped on the page is loaded as Load would load it, questions and all.
        zv_Web().dialogs.setDroppedFile(event.arg(0));
        app->dispatch(zv_MenuItem::itemLoad);
        zv_Web().dialogs.setDroppedFile(std::nullopt);
    }
}

}  // namespace

// What an entry box reads from a text, as the bits of the float: the page's tests check it
// against the table the desktop program's tests read (tests/data/entry-numbers.tsv).
extern "C" EMSCRIPTEN_KEEPALIVE uint32_t zv_web_entry_bits(const char* text)
{
    return zv_BitCast<uint32_t>(zv_EntryNumber(text));
}

// The 20-point fit of the benchmarks (benchmarks/zv_KineticFitBench.cpp), done `repeats` times,
// for benchmarks/web_bench.mjs to time in the page against the native build. Returns the Km.
// The benchmark calls it many times with few repeats: the browser compiles a function again,
// optimised, only once it has been called often, and a call already running keeps its first
// (baseline) code.
extern "C" EMSCRIPTEN_KEEPALIVE float zv_web_bench_fit(int n, int repeats)
{
    std::vector<float> S, v;
    for (int k = 1; k <= n; ++k) {
        const float s = 10.0f * static_cast<float>(k) / static_cast<float>(n);
        S.push_back(s);
        v.push_back(2.0f * s / (0.5f + s) * (1.0f + 0.02f * static_cast<float>(k % 5 - 2)));
    }
    float Km = 0;
    for (int r = 0; r < repeats; ++r) {
        zv_KineticFit fit(n);
        for (int k = 0; k < n; ++k) fit.addPoint(S[static_cast<size_t>(k)], v[static_cast<size_t>(k)]);
        float Vmax = 0, cKm = 0, cVmax = 0;
        if (fit.fit(&Km, &Vmax, &cKm, &cVmax) != zv_KinFitFailure::None) return -1;
    }
    return Km;
}

// The load of a session file (benchmarks/web_bench.mjs hands over the file the native load
// benchmark reads, benchmarks/tools/zv_WriteLongSession), decoded `repeats` times as Load
// decodes it. Returns the number of runs, or -1 when the file is refused.
extern "C" EMSCRIPTEN_KEEPALIVE int zv_web_bench_load(const uint8_t* bytes, int size, int repeats)
{
    const std::vector<uint8_t> file(bytes, bytes + size);
    int runs = -1;
    for (int r = 0; r < repeats; ++r) {
        std::string message;
        const std::optional<zv_SessionContent> content =
            zv_DecodeSession(file, "long.zvb_mac", zv_Web().dialogs, message);
        if (!content) return -1;
        runs = static_cast<int>(content->runs.size());
    }
    return runs;
}

// The bench as the journey tests compare it between the two front ends: runs made, enzyme
// solution left (µL), and the clock ("day hh:mm").
extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_web_bench_state()
{
    static std::string state;
    if (!app || !app->Events || !app->clock) return "";
    char clock[48];
    std::snprintf(clock, sizeof clock, "%llu %02llu:%02llu", static_cast<unsigned long long>(app->clock->clkDay),
                  static_cast<unsigned long long>(app->clock->clkHour),
                  static_cast<unsigned long long>(app->clock->clkMin));
    state = "{\"runs\":" + std::to_string(app->list.size()) + ",\"enzyme\":" + std::to_string(app->nulEnzyme) +
            ",\"clock\":\"" + clock + "\"}";
    return state.c_str();
}

int main()
{
    // emscripten starts with every permission masked, which would make the files the program
    // writes unreadable; this is the usual mask of a desktop.
    ::umask(022);
    fs::create_directories(kDownloads);
    zv_WebInstallViews();
    zv_WebSetBeforeWait([] {
        handOverDownloads();
        sendMenuState();
        sendAnimating();
        sendUnsavedWork();
        askToKeep();
    });
    // Measurement noise of this start's own: a reload is a new start.
    zv_SeedNoiseFrom(zv_Web().noise);
    static zv_AppDelegate session(zv_Web().seams());
    zv_WebCall("setMenuTable", {zv_MenuTableJson(zv_MenuKeys::Browser)});
    zv_WebCall("started", {});
    const std::string kept = offerKeptSession();
    session.applicationDidFinishLaunching(
        kept, !kept.empty(),
        kept.empty() ? std::string() : zv_Text("The session this browser kept was restored: carry on where you left off."));
    forgetUploads();
    // The program's life: one event after another, until the student quits.
    while (!session.terminating && !zv_Web().dialogs.isTerminating()) {
        atTop = true;
        const zv_WebEvent event = zv_WebNextEvent();
        atTop = false;
        handle(event);
        forgetUploads();
    }
    handOverDownloads();
    return 0;
}
