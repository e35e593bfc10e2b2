// Any bytes at all, given to the session-file decoder: it either refuses them with a message
// or returns a session whose every field is one the program can live with, and which is
// written and read back unchanged; either way within work proportional to its size.
// Anything else (a crash, a sanitizer report, a leak, a hang, an input that takes more than a
// second: scripts/fuzz.sh runs with -timeout=1) is a fault of the decoder.
#include "support/zv_FakePlatform.h"

#include "commands/zv_SessionFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "session decoder fault: %s\n", what);
    std::abort();
}

void check(bool ok, const char* what)
{
    if (!ok) fault(what);
}

bool finite(float x) { return std::isfinite(x); }

// What the decoder promises of a session it accepts.
void checkAccepted(const zv_SessionContent& c)
{
    check(c.day >= 0 && c.hour >= 0 && c.hour <= 23, "a clock outside the day");
    check(c.minute == 0 || c.minute == 30, "a minute off the half hour");
    check(c.nSamples >= 0 && c.nSamples <= 6, "samples out of range");
    check(c.nulEnzyme >= 0, "negative enzyme solution");
    check(c.flags.nResults >= 0 && c.flags.todNow >= 0 && c.flags.todNow <= 5, "flags out of range");
    for (const auto& r : c.runs) {
        check(finite(r.vol) && finite(r.pH) && finite(r.i) && finite(r.s) && finite(r.v), "a run not finite");
        check(r.vol >= 0 && r.i >= 0 && r.s >= 0, "a run with a negative amount");
        check(r.sel == 0 || r.sel == 1, "a run mark other than 0 or 1");
    }
    check(c.runs.size() + c.analyses.size() <= zv_MaxSessionRecords, "more runs and analyses than a file holds");
    for (const auto& a : c.analyses) {
        // The limits may be NaN, where the fit could not determine them; nothing else may.
        check(finite(a.Km) && (finite(a.cKm) || std::isnan(a.cKm)) && finite(a.Vmax) &&
                  (finite(a.cVmax) || std::isnan(a.cVmax)) && finite(a.pH) && finite(a.i),
              "an analysis not finite");
        check(a.nResults >= 0, "an analysis of a negative number of runs");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static zv_FakeDialogs dialogs;
    const std::vector<uint8_t> bytes(data, data + size);
    std::string message;
    uint64_t work = 0;
    const auto content = zv_DecodeSession(bytes, "fuzz.zvb_mac", dialogs, message, &work);
    // The work of reading the archive is bounded by the file's size, whatever its shape.
    check(work <= 4 * static_cast<uint64_t>(size) + 1000, "work beyond the file's size");
    if (!content) {
        check(!message.empty(), "a refusal without a message");
        return 0;
    }
    check(message.empty(), "a message with a session");
    checkAccepted(*content);

    // Written again, the session reads back to the same bytes: nothing accepted is lost or
    // changed by a save.
    const std::vector<uint8_t> saved = zv_EncodeSession(*content);
    const auto again = zv_DecodeSession(saved, "fuzz.zvb_mac", dialogs, message);
    check(again.has_value(), "a session the program wrote, refused");
    check(zv_EncodeSession(*again) == saved, "a session changed by saving and loading");
    return 0;
}
