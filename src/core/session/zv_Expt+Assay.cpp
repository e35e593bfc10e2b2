// Experimental runs: the checks, the rate law, the noise and the outcome of one run.
#include "bench/zv_EnzController.h"
#include "records/zv_EntryText.h"
#include "records/zv_Format.h"
#include "records/zv_Laboratory.h"
#include "records/zv_Rand.h"
#include "session/zv_Announcements.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Expt.h"
#include "session/zv_Reslist.h"

#include <cmath>
#include <string>

namespace {

constexpr double kDeadVolume = static_cast<double>(zv_DeadVolume);
constexpr float kSmallestVolume = zv_SmallestVolume;
constexpr float kLowestPH = zv_LowestPH;
constexpr float kHighestPH = zv_HighestPH;
constexpr float kMostSubstrate = zv_MostSubstrate;
constexpr double kRatePerMicrolitre = 0.25;   // µmol/min per µL of stock, times the group's factor
constexpr double kNoise = 0.03;               // relative standard deviation of a measurement
constexpr float kFastest = zv_FastestRate;
constexpr float kSlowest = zv_SlowestRate;

void refuse(const std::string& text) { zv_Inform(zv_Text("Zymvera"), text); }

// The box's text without the blanks around it, as the student typed it.
std::string typed(zv_Box box)
{
    const std::string text = app->platform.bench->boxText(box);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    size_t first = 0, last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// What a box holds that is no number, named as the bench names the box. A long text is
// quoted by its start.
std::string notANumber(zv_Box box)
{
    std::string format;
    switch (box) {
    case zv_Box::Vol:
        format = zv_Text("The Enzyme solution box holds “%@”, which is not a number. Type the volume in µL as "
                 "a number, such as 20 or 12.5.");
        break;
    case zv_Box::pH:
        format = zv_Text("The pH box holds “%@”, which is not a number. Type the pH as a number, such as 7 or 7.5.");
        break;
    case zv_Box::Substrate:
        format = zv_Text("The Substrate box holds “%@”, which is not a number. Type the concentration in mM as a "
                 "number, such as 2 or 0.5.");
        break;
    case zv_Box::Inhibitor:
        format = zv_Text("The Inhibitor box holds “%@”, which is not a number. Type the concentration in mM as a "
                 "number, such as 0 or 1.5.");
        break;
    }
    std::string text = typed(box);
    constexpr size_t kLongest = 40;
    if (text.size() > kLongest) {
        size_t cut = kLongest;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;   // whole characters
        text = text.substr(0, cut) + "…";
    }
    return zv_Format(format, {text});
}

// The number typed into a box, or false once the student has been told that its text is none.
bool entry(zv_Box box, float& value)
{
    const zv_EntryReading reading = zv_ReadEntry(app->platform.bench->boxText(box));
    if (!reading.isNumber) {
        refuse(notANumber(box));
        return false;
    }
    value = reading.value;
    return true;
}

// A volume too large for a float reads as infinite, and "%g" would tell the student they asked
// for "inf" µL: the message then quotes the volume as it was typed.
std::string tooMuchEnzyme(float V)
{
    std::string text = zv_Text("You don't have enough enzyme to use %g µL!");
    if (std::isfinite(V)) return zv_Format(text, {V});
    if (const size_t at = text.find("%g"); at != std::string::npos) text.replace(at, 2, "%@");
    return zv_Format(text, {typed(zv_Box::Vol)});
}

// The conditions as read, or nothing after the student was told why they are refused.
// Every comparison is written so that a NaN fails it: a non-finite value must never be
// recorded, and the field's own check is the one that refuses it.
struct Conditions {
    float V, P, S, I;
};

bool readConditions(Conditions& c)
{
    if (app->nulEnzyme == 0) {
        refuse(app->nSamples != 0 ? zv_Text("You have no thawed enzyme left: you can do no more experimental work "
                                            "today.\n(You could thaw some more tomorrow morning.)")
                                  : zv_Text("You have no enzyme left, thawed or otherwise.\nYou can do no more "
                                            "experimental work."));
        return false;
    }
    if (!entry(zv_Box::Vol, c.V)) return false;
    const double usable = static_cast<double>(app->nulEnzyme) - kDeadVolume;
    if (static_cast<double>(c.V) > usable) {
        if (static_cast<double>(c.V) <= static_cast<double>(app->nulEnzyme))
            refuse(zv_Format(zv_Text("You don't have enough enzyme to use\n%g µL as the last %g µL cannot be used."),
                             {c.V, kDeadVolume}));
        else
            refuse(tooMuchEnzyme(c.V));
        return false;
    }
    if (!(c.V >= kSmallestVolume)) {
        refuse(zv_Text("You'll need to use more enzyme than that!"));
        return false;
    }
    if (!entry(zv_Box::pH, c.P)) return false;
    if (!(c.P >= kLowestPH && c.P <= kHighestPH)) {
        refuse(zv_Format(zv_Text("pH must be between %.2g and %.2g!"), {kLowestPH, kHighestPH}));
        return false;
    }
    if (!entry(zv_Box::Substrate, c.S)) return false;
    if (!(c.S >= 0.0f)) {
        refuse(zv_Text("You'll need more substrate than that!"));
        return false;
    }
    if (c.S > kMostSubstrate) {
        refuse(zv_Text("Think!  You are wasting substrate."));
        return false;
    }
    if (!entry(zv_Box::Inhibitor, c.I)) return false;
    if (!(c.I >= 0.0f) || std::isinf(c.I)) {
        refuse(zv_Text("You are trying to use a silly amount of inhibitor!"));
        return false;
    }
    return true;
}

// Takes the volume from the thawed solution, in whole µL (a fraction of a µL is lost with
// it). The checks leave at least the dead volume, so the result never wraps; the clamp
// only guards a stock too large for a float to hold exactly.
void useSolution(float V)
{
    const float left = static_cast<float>(app->nulEnzyme) - V;
    uint64_t whole = 0;
    if (left >= 18446744073709551616.0f)
        whole = app->nulEnzyme;
    else if (left > 0.0f)
        whole = static_cast<uint64_t>(left);
    if (whole > app->nulEnzyme) whole = app->nulEnzyme;
    app->nulEnzyme = whole;
}

// 10^-x / 1000, the way the program has always formed its hydrogen-ion terms.
float tenth(float x) { return static_cast<float>(std::pow(10.0, -static_cast<double>(x)) / 1000.0); }

}  // namespace

zv_Expt::Apparent zv_Expt::ApparentConstants(const zv_EnzChar& e, float V, float P, float I)
{
    const float h = tenth(P) / tenth(e.Ka);
    const float k = tenth(e.Kb) / tenth(P);
    const float Ki = 1.5f * e.Kn;
    const float fK = (e.p == 0 || e.p == 2) ? 1.0f : 0.0f;
    const float fV = (e.p == 1 || e.p == 2) ? 1.0f : 0.0f;
    const auto m = static_cast<float>(e.m);
    const auto n = static_cast<float>(e.n);

    Apparent a;
    a.Km = e.Kn * (1.0f + fK * I / Ki) * (1.0f + (1.0f - m) * h + (1.0f - n) * k);
    const float denominator = (1.0f + fV * I / Ki) * (1.0f + m * h + n * k);
    a.Vmax = static_cast<float>(static_cast<double>(e.mod) * kRatePerMicrolitre * static_cast<double>(V) /
                                static_cast<double>(denominator));
    return a;
}

float zv_Expt::RateLaw(const zv_EnzChar& e, float V, float P, float S, float I, float g)
{
    const Apparent a = ApparentConstants(e, V, P, I);
    const float w = a.Vmax * S / (a.Km + S);
    const auto factor = static_cast<float>(1.0 + kNoise * static_cast<double>(g));
    const float v = w * factor;
    // Rates are measured to four decimals.
    return zv_EntryNumber(zv_Format("%0.4f", {v}));
}

bool zv_Expt::DoEnzRun()
{
    Conditions c{};
    if (!readConditions(c)) return false;

    useSolution(c.V);
    UpdateEnzSoln();

    const float g = gasdev(&idnum);
    float v = RateLaw(*app->EnzChar, c.V, c.P, c.S, c.I, g);

    // Accidents get likelier as the day wears on; the first run of a session is spared,
    // though its draw is still made.
    const int64_t tod = app->Events->todNow;
    const uint32_t odds = tod == 5 ? 9 : tod == 4 ? 18 : tod == 3 ? 68 : 90;
    const uint32_t r = app->platform.uniform->next();
    const bool accident = r % odds == 0 && app->Events->nResults >= 2;

    std::string label;
    if (accident) {
        zv_Inform(zv_Text("Ooops!"),
                  zv_Text("You've just had one of those irritating accidents (spilled the enzyme solution, broke a "
                          "pipette, forgot the buffer, or whatever) that inevitably happen occasionally, especially "
                          "when you're tired."));
        label = zv_Text("[SPLAT!]");
        v = zv_Accident;
    } else if (v > kFastest) {
        label = zv_Text("[TOO FAST]");
        v = zv_TooFast;
    } else if (v < kSlowest) {
        label = zv_Text("[TOO SLOW]");
        v = zv_TooSlow;
    } else {
        label = zv_Format(zv_Text("Vₒ = %0.3g µmol/min"), {v});
    }

    app->lists->AddToList(c.V, c.P, c.S, c.I, v);
    app->Events->nResults += 1;
    app->ec->setVelocityString(label);
    app->ec->PaintEnzGraph(app->platform.bench->isRepeatEnabled() ? -2.0f : 2.0f);
    // A measured rate's trace is drawn over two seconds; Go and Repeat wait for it.
    if (v > 0.0f) app->ec->traceStarted();
    // A failed run shows its word in the graph at once and nothing else changes: it is said now.
    // A measured rate is said when it appears, at the end of the trace's animation.
    if (!(v > 0.0f)) zv_Announce(zv_RunOutcomeText(*app->list.back()));
    return true;
}
