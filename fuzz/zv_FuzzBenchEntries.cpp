// Any four texts typed into the bench's entry boxes (volume, pH, substrate, inhibitor), then
// Go: either one run is recorded, every condition and its rate a finite number within the
// bench's limits, or the run is refused and nothing of the session changes. The input's
// first two bytes choose the enzyme solution left and the enzyme; the rest is the four texts,
// separated by newlines.
#include "support/zv_TestEnzyme.h"
#include "support/zv_TestSession.h"

#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "day/zv_Clock.h"
#include "session/zv_Expt.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "bench run fault: %s\n", what);
    std::abort();
}

void check(bool ok, const char* what)
{
    if (!ok) fault(what);
}

// Enzymes of every kind of pH dependence and inhibition.
const char* const kEnzymes[] = {"DH/37-141-102", "DH/00-000-000", "DH/99-444-111", "DH/55-234-012",
                                "DH/12-343-112", "DH/90-040-001", "DH/09-400-110", "DH/44-221-100"};

// What a refused run must leave as it was.
struct Snapshot {
    size_t runs;
    uint64_t nulEnzyme;
    int64_t nSamples;
    int64_t nResults;
    int64_t todNow;
    uint64_t day, hour, minute;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot()
{
    return {app->list.size(), app->nulEnzyme,         app->nSamples,         app->Events->nResults,
            app->Events->todNow, app->clock->clkDay, app->clock->clkHour, app->clock->clkMin};
}

zv_TestSession& session()
{
    static zv_TestSession* t = [] {
        auto* s = new zv_TestSession;
        s->start();
        return s;
    }();
    return *t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    zv_TestSession& t = session();
    // A fresh morning for each input, so that runs never wait for a day's end.
    app->list.clear();
    app->Events->nResults = 1;
    app->Events->todNow = 1;
    app->clock->clkHour = 9;
    app->clock->clkMin = 0;
    app->nSamples = 3;
    app->nulEnzyme = static_cast<uint64_t>(data[0]) * 4;   // 0 to 1020 µL
    app->EnzChar = std::make_shared<zv_EnzChar>(zv_TestEnzyme(kEnzymes[data[1] % std::size(kEnzymes)]));

    std::string texts[4];
    size_t box = 0;
    for (size_t k = 2; k < size; ++k) {
        if (data[k] == '\n' && box < 3)
            ++box;
        else
            texts[box].push_back(static_cast<char>(data[k]));
    }
    t.fakes.bench.boxes[zv_Box::Vol] = texts[0];
    t.fakes.bench.boxes[zv_Box::pH] = texts[1];
    t.fakes.bench.boxes[zv_Box::Substrate] = texts[2];
    t.fakes.bench.boxes[zv_Box::Inhibitor] = texts[3];

    const Snapshot before = snapshot();
    t.session->ec->controlTextDidChange();
    t.session->ec->GoButtonClicked();
    // The trace is drawn and animated to its end, which settles the run.
    for (int k = 0; k < 4; ++k) {
        t.session->ec->graphLayer()->contents(400, 300);
        t.fakes.deferred.drain();
        t.fakes.animation.finishAll();
    }
    t.fakes.dialogs.alerts.clear();

    if (app->list.size() == before.runs) {
        check(snapshot() == before, "a refused run changed the session");
        return 0;
    }
    check(app->list.size() == before.runs + 1, "more than one run recorded");
    const zv_ExptRun& r = *app->list.back();
    check(std::isfinite(r.vol) && std::isfinite(r.pH) && std::isfinite(r.s) && std::isfinite(r.i) &&
              std::isfinite(r.v),
          "a run recorded with a number that is not finite");
    check(r.vol >= 5 && static_cast<double>(r.vol) <= static_cast<double>(before.nulEnzyme) - 20,
          "a volume outside what the tube holds");
    check(r.pH >= 4 && r.pH <= 10, "a pH outside the bench's range");
    check(r.s >= 0 && r.s <= 100, "a substrate outside the bench's range");
    check(r.i >= 0, "a negative inhibitor");
    check(r.v > 0 || r.v == zv_TooFast || r.v == zv_TooSlow || r.v == zv_Accident, "a rate that is no outcome");
    check(app->nulEnzyme < before.nulEnzyme, "a run that used no enzyme");
    return 0;
}
