// zv_journey_replay: a student's journey made by the desktop program's core, for the page's
// tests to compare the page's session file with. The core runs as the desktop program runs it
// (opening panels, group choice, new day, runs through the bench controller with their traces
// drawn to the end, analyses chosen in their dialogs, Save through the File menu); only the
// windows are scripted, and the uniform source is a seeded xorshift32 that the page's tests
// reproduce in JavaScript, so both draw the same enzyme and the same accidents.
//
// Usage: zv_journey_replay --seed N --out FILE < JOURNEY
// The journey's lines (blank lines and lines beginning with # are skipped):
//   group ROW         the enzyme group chosen on the group dialog (0 protease ... 4 phosphatase);
//                     the first line: the program starts with it
//   run V P S I       one run with these four entry texts; every note it brings is answered
//                     with its first button (No to a question)
//   repeat            the last run's conditions again, by the Repeat button
//   kinetics ROW      a kinetic analysis of the runs that a click on this row of the selection
//                     table selects; every result and note closed with its first button
//   gohome            Go home, Yes to both questions, the next day's panel as it stands
//   save              Save, to FILE
// Prints the number of uniform draws taken, and each alert's title and text, on standard
// output. Exit status: 0 done, 1 a wrong line or a failed step, 2 wrong usage.

#include "support/zv_TestSession.h"

#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "commands/zv_MenuItem.h"
#include "day/zv_Clock.h"
#include "selection/zv_SelController.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Marsaglia's xorshift32: the page's tests use the same three shifts.
class XorShift32 {
public:
    explicit XorShift32(uint32_t seed) : x_(seed ? seed : 1) {}
    uint32_t next()
    {
        x_ ^= x_ << 13;
        x_ ^= x_ >> 17;
        x_ ^= x_ << 5;
        return x_;
    }

private:
    uint32_t x_;
};

class Replay {
public:
    Replay(uint32_t seed, std::string out) : out_(std::move(out))
    {
        // Far more draws than a journey takes; the count drawn is printed.
        XorShift32 source(seed);
        for (int k = 0; k < 100000; ++k) ts_.fakes.uniform.values.push_back(source.next());
    }

    bool line(const std::vector<std::string>& words)
    {
        const std::string& what = words[0];
        if (what == "group" && words.size() == 2 && !started_) return start(std::atoi(words[1].c_str()));
        if (!started_) return fail("the journey begins with \"group ROW\"");
        if (what == "run" && words.size() == 5) return run(words);
        if (what == "repeat" && words.size() == 1) return repeat();
        if (what == "kinetics" && words.size() == 2) return kinetics(std::atoll(words[1].c_str()));
        if (what == "gohome" && words.size() == 1) return goHome();
        if (what == "save" && words.size() == 1) return save();
        return fail("unknown line");
    }

    void report() const
    {
        std::cout << "draws " << ts_.fakes.uniform.draws << "\n";
        for (const zv_RecordedAlert& a : ts_.fakes.dialogs.alerts) std::cout << "alert " << a.title << ": " << a.text << "\n";
    }

private:
    zv_AppDelegate& session() { return *ts_.session; }

    static bool fail(const std::string& why)
    {
        std::cerr << "zv_journey_replay: " << why << "\n";
        return false;
    }

    bool start(int row)
    {
        ts_.panels.groupRow = row;
        session().applicationDidFinishLaunching();
        started_ = true;
        settle();
        return session().Events && session().Events->bEnzSel == 1 ? true : fail("no enzyme was chosen");
    }

    // As the screen refreshes: the graph is drawn, the calls it queued run, and a trace that
    // began animating runs to its end, until nothing is left to do.
    void settle()
    {
        for (int k = 0; k < 1000; ++k) {
            session().ec->graphLayer()->contents(700, 450);
            if (!ts_.fakes.deferred.queue.empty()) {
                ts_.fakes.deferred.drain();
                continue;
            }
            if (ts_.fakes.animation.running.empty()) return;
            ts_.fakes.animation.finishAll();
        }
    }

    bool run(const std::vector<std::string>& words)
    {
        zv_FakeBench& bench = ts_.fakes.bench;
        bench.boxes[zv_Box::Vol] = words[1];
        bench.boxes[zv_Box::pH] = words[2];
        bench.boxes[zv_Box::Substrate] = words[3];
        bench.boxes[zv_Box::Inhibitor] = words[4];
        session().ec->controlTextDidChange();
        if (!bench.goEnabled) return fail("Go is not enabled");
        session().ec->GoButtonClicked();
        settle();
        return true;
    }

    bool repeat()
    {
        if (!ts_.fakes.bench.repeatEnabled) return fail("Repeat is not enabled");
        session().ec->RepeatButtonClicked();
        settle();
        return true;
    }

    bool kinetics(int64_t row)
    {
        ts_.panels.selection.actions = [row](zv_SelController& c, zv_SelViewState&) { c.rowClicked(row); };
        const int shown = ts_.panels.selection.shown;
        session().dispatch(zv_MenuItem::itemKinetics);
        settle();
        return ts_.panels.selection.shown == shown + 1 ? true : fail("the kinetic selection did not open");
    }

    bool goHome()
    {
        ts_.fakes.dialogs.answerYes();
        ts_.fakes.dialogs.answerYes();
        const uint64_t day = session().clock->clkDay;
        session().dispatch(zv_MenuItem::itemGoHome);
        settle();
        return session().clock->clkDay == day + 1 ? true : fail("no new day began");
    }

    bool save()
    {
        ts_.fakes.dialogs.nextSaveFile = out_;
        session().dispatch(zv_MenuItem::itemSave);
        settle();
        return session().hasUnsavedWork() ? fail("the session was not saved") : true;
    }

    zv_TestSession ts_;
    std::string out_;
    bool started_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    std::string out;
    long long seed = -1;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string option = argv[k];
        if (option == "--seed") seed = std::atoll(argv[k + 1]);
        if (option == "--out") out = argv[k + 1];
    }
    if (seed < 0 || seed > 0xffffffffLL || out.empty()) {
        std::cerr << "Usage: zv_journey_replay --seed N --out FILE < JOURNEY\n";
        return 2;
    }
    Replay replay(static_cast<uint32_t>(seed), out);
    std::string text;
    int number = 0;
    while (std::getline(std::cin, text)) {
        ++number;
        std::istringstream words(text);
        std::vector<std::string> line;
        for (std::string w; words >> w;) line.push_back(w);
        if (line.empty() || line[0][0] == '#') continue;
        if (!replay.line(line)) {
            std::cerr << "zv_journey_replay: line " << number << ": " << text << "\n";
            replay.report();
            return 1;
        }
    }
    replay.report();
    return 0;
}
