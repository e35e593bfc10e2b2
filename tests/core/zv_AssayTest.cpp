/*
 * Drives the enzyme assay through DoEnzRun by filling the four bench boxes, and checks what each
 * attempt does. A refused run raises one informational alert with a fixed text and changes
 * nothing. An accepted run is appended to the session list, takes whole microlitres from the
 * thawed stock, draws the next noise deviate and may turn into an accident. The fixture resets the
 * shared random state before each test and restores it afterwards, so each test's first accepted
 * run gets the first deviate. Table-driven cases fix the order of the input checks, the limits of
 * measurable rates and the accident odds by time of day.
 */
#include "support/zv_TestEnzyme.h"
#include "support/zv_TestSession.h"

#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "records/zv_Rand.h"
#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <cmath>
#include <string>

namespace {

// Short name for zv_TestEnzyme, used both to install an enzyme in the session and to compute
// expected rates with zv_Expt::RateLaw.
zv_EnzChar enzyme(const std::string& ref) { return zv_TestEnzyme(ref); }

// The deviates in the order the generator gives them after a reset: the second and third accepted
// runs are expected to use kDeviates[1] and kDeviates[2].
const auto& kDeviates = zv_FirstDeviates;

// Alert texts are compared byte for byte with what DoEnzRun shows, so any change of wording,
// spacing or line break in the program must be made here too.
const char* const kNoThawed =
    "You have no thawed enzyme left: you can do no more experimental work today.\n(You could thaw some more tomorrow "
    "morning.)";
const char* const kNoEnzyme = "You have no enzyme left, thawed or otherwise.\nYou can do no more experimental work.";
const char* const kMoreEnzyme = "You'll need to use more enzyme than that!";
const char* const kPHRange = "pH must be between 4 and 10!";
const char* const kMoreSubstrate = "You'll need more substrate than that!";
const char* const kWasting = "Think!  You are wasting substrate.";
const char* const kSilly = "You are trying to use a silly amount of inhibitor!";
const char* const kAccident =
    "You've just had one of those irritating accidents (spilled the enzyme solution, broke a pipette, forgot the "
    "buffer, or whatever) that inevitably happen occasionally, especially when you're tired.";

// Refusal when the volume fits the stock but reaches into its last 20 µL: with a 500 µL stock, 480
// is accepted while 480.5 and 500 give this text.
std::string deadVolume(const char* v)
{
    return std::string("You don't have enough enzyme to use\n") + v + " µL as the last 20 µL cannot be used.";
}
// Refusal when the volume exceeds the whole stock, such as 500.1 from 500 µL.
std::string notEnough(const char* v) { return std::string("You don't have enough enzyme to use ") + v + " µL!"; }
// A box whose text is no number, quoted as typed.
std::string notVolume(const std::string& v)
{
    return std::string("The Enzyme solution box holds “") + v +
           "”, which is not a number. Type the volume in µL as a number, such as 20 or 12.5.";
}
// Like notVolume, each box that holds no number is named in its own text, with an example suited
// to its quantity.
std::string notPH(const std::string& v)
{
    return std::string("The pH box holds “") + v + "”, which is not a number. Type the pH as a number, such as 7 or 7.5.";
}
std::string notSubstrate(const std::string& v)
{
    return std::string("The Substrate box holds “") + v +
           "”, which is not a number. Type the concentration in mM as a number, such as 2 or 0.5.";
}
std::string notInhibitor(const std::string& v)
{
    return std::string("The Inhibitor box holds “") + v +
           "”, which is not a number. Type the concentration in mM as a number, such as 0 or 1.5.";
}

// Each test gets a fresh session with the DH/37-141-102 enzyme and a reset generator; run() types
// the four boxes and makes one attempt.
class Assay : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = zv_SaveRandState();
        zv_ResetRandState();
        t.start();   // group 0, one sample thawed on day 1
        // Tests that need another enzyme replace EnzChar before their first run.
        app().EnzChar = std::make_shared<zv_EnzChar>(enzyme("DH/37-141-102"));
        // Alerts raised while the session started are cleared, so each test counts only its own.
        t.fakes.dialogs.alerts.clear();
    }
    // Puts back the random state saved in SetUp, so the reset made here does not change the
    // deviates seen by later tests.
    void TearDown() override { zv_RestoreRandState(saved_); }

    zv_AppDelegate& app() { return *t.session; }

    // Returns whether a run was recorded. The boxes keep the typed texts afterwards, as
    // ARefusedRunChangesNothing checks.
    bool run(const std::string& vol, const std::string& ph, const std::string& s, const std::string& i)
    {
        t.fakes.bench.boxes[zv_Box::Vol] = vol;
        t.fakes.bench.boxes[zv_Box::pH] = ph;
        t.fakes.bench.boxes[zv_Box::Substrate] = s;
        t.fakes.bench.boxes[zv_Box::Inhibitor] = i;
        return app().expt->DoEnzRun();
    }

    // The run recorded last. Callers ASSERT that there is one first; if a change of the
    // program leaves none, the test fails here instead of ending the whole test program.
    const zv_ExptRun& last()
    {
        if (app().list.empty()) {
            ADD_FAILURE() << "no run was recorded";
            // Throwing avoids returning a reference to nothing; gtest catches the exception and
            // reports the test as failed.
            throw std::logic_error("no run was recorded");
        }
        return *app().list.back();
    }

    zv_TestSession t;

private:
    zv_RandState saved_;
};

// One row of the input-check table: the stock and sample count to set, the four box texts and the
// expected alert text.
struct Check {
    // Thawed solution left, in µL; at 0 the no-enzyme refusals come before any box is read, even
    // when every box is empty.
    uint64_t nulEnzyme;
    // Samples still available to thaw: with no thawed solution, 4 gives kNoThawed and 0 gives
    // kNoEnzyme.
    int64_t nSamples;
    const char* vol;
    const char* ph;
    const char* s;
    const char* i;
    std::string refusal;   // empty: the run is recorded
};

// A long text is quoted by its start.
const std::string kLongText(60, 'x');

// Each limit is tried on both sides. With 500 µL, 4.99 is too little and 5 is accepted. With 24
// µL, only 4 µL lies above the dead volume, and that is below the 5 µL minimum, so no volume is
// accepted. An empty box is not refused as text: volume and pH fail their ranges while substrate
// and inhibitor pass. A volume too large for a float is quoted as typed with blanks trimmed, while
// 1e30 fits and is quoted formatted back as 1e+30. A 60-character text is quoted by its first 40
// characters and an ellipsis.
const Check kChecks[] = {
    {0, 4, "10", "7", "1", "0", kNoThawed},
    {0, 0, "10", "7", "1", "0", kNoEnzyme},
    {0, 0, "", "", "", "", kNoEnzyme},
    {500, 4, "480", "7", "1", "0", ""},
    {500, 4, "480.5", "7", "1", "0", deadVolume("480.5")},
    {500, 4, "500", "7", "1", "0", deadVolume("500")},
    {500, 4, "500.1", "7", "1", "0", notEnough("500.1")},
    {500, 4, "4.99", "7", "1", "0", kMoreEnzyme},
    {500, 4, "5", "7", "1", "0", ""},
    {24, 4, "5", "7", "1", "0", deadVolume("5")},
    {24, 4, "4.5", "7", "1", "0", deadVolume("4.5")},
    {24, 4, "4", "7", "1", "0", kMoreEnzyme},
    {24, 4, "24", "7", "1", "0", deadVolume("24")},
    {24, 4, "25", "7", "1", "0", notEnough("25")},
    {500, 4, "10", "4", "1", "0", ""},
    {500, 4, "10", "10", "1", "0", ""},
    {500, 4, "10", "3.99", "1", "0", kPHRange},
    {500, 4, "10", "10.01", "1", "0", kPHRange},
    {500, 4, "10", "7", "0", "0", ""},
    {500, 4, "10", "7", "100", "0", ""},
    {500, 4, "10", "7", "-0.1", "0", kMoreSubstrate},
    {500, 4, "10", "7", "100.1", "0", kWasting},
    {500, 4, "10", "7", "1", "-0.1", kSilly},
    // Several bad inputs: only the first failing check, in the order volume, pH, S, I.
    {500, 4, "2", "11", "-1", "-1", kMoreEnzyme},
    {500, 4, "600", "11", "-1", "-1", notEnough("600")},
    {500, 4, "10", "3", "200", "-1", kPHRange},
    {500, 4, "10", "7", "200", "-1", kWasting},
    // Texts that are not plain numbers.
    {500, 4, "", "7", "1", "0", kMoreEnzyme},
    {500, 4, "  7.5", "7", "1", "0", ""},
    {500, 4, "7.5abc", "7", "1", "0", notVolume("7.5abc")},
    {500, 4, "abc", "7", "1", "0", notVolume("abc")},
    {500, 4, "0x10", "7", "1", "0", notVolume("0x10")},
    {500, 4, "1,5", "7", "1", "0", kMoreEnzyme},
    {500, 4, "10,5", "7", "1", "0", ""},
    {500, 4, "nan", "7", "1", "0", kMoreEnzyme},
    // Volumes beyond a float are quoted as typed, never as "inf".
    {500, 4, "inf", "7", "1", "0", notEnough("inf")},
    {500, 4, "-inf", "7", "1", "0", kMoreEnzyme},
    {500, 4, "1e999", "7", "1", "0", notEnough("1e999")},
    {500, 4, " 1e39 ", "7", "1", "0", notEnough("1e39")},
    {500, 4, " 1e39 µL", "7", "1", "0", notVolume("1e39 µL")},
    {500, 4, "1e30", "7", "1", "0", notEnough("1e+30")},
    {500, 4, "10", "", "1", "0", kPHRange},
    {500, 4, "10", "nan", "1", "0", kPHRange},
    {500, 4, "10", "inf", "1", "0", kPHRange},
    {500, 4, "10", "-inf", "1", "0", kPHRange},
    {500, 4, "10", "7,5", "1", "0", ""},
    {500, 4, "10", "7", "", "0", ""},
    {500, 4, "10", "7", "nan", "0", kMoreSubstrate},
    {500, 4, "10", "7", "inf", "0", kWasting},
    {500, 4, "10", "7", "-inf", "0", kMoreSubstrate},
    {500, 4, "10", "7", "1e999", "0", kWasting},
    {500, 4, "10", "7", "1", "", ""},
    {500, 4, "10", "7", "1", "abc", notInhibitor("abc")},
    {500, 4, "10", "7", "1", "0x10", notInhibitor("0x10")},
    {500, 4, "10", "7", "1", "nan", kSilly},
    {500, 4, "10", "7", "1", "inf", kSilly},
    {500, 4, "10", "7", "1", "-inf", kSilly},
    {500, 4, "10", "7", "1", "1e999", kSilly},
    // A decimal comma is a decimal point; any other text that is not one number is refused by
    // the box it is in, in the order of the checks, and costs nothing.
    {500, 4, "12,5", "7,5", "0,5", "1,5", ""},
    {500, 4, "4,99", "7", "1", "0", kMoreEnzyme},
    {500, 4, "480,5", "7", "1", "0", deadVolume("480.5")},
    {500, 4, "10", "3,99", "1", "0", kPHRange},
    {500, 4, "10", "7", "100,1", "0", kWasting},
    {500, 4, "10", "7", "-0,1", "0", kMoreSubstrate},
    {500, 4, "10", "7", "1", "-0,1", kSilly},
    {500, 4, "1,5e1", "7", "1", "0", ""},
    {500, 4, "1.000,5", "7", "1", "0", notVolume("1.000,5")},
    {500, 4, "1,000,5", "7", "1", "0", notVolume("1,000,5")},
    {500, 4, "20 µL", "7", "1", "0", notVolume("20 µL")},
    {500, 4, "-", "7", "1", "0", notVolume("-")},
    {500, 4, "10", "7.5.1", "1", "0", notPH("7.5.1")},
    {500, 4, "10", "7..5", "1", "0", notPH("7..5")},
    {500, 4, "10", "pH 7", "1", "0", notPH("pH 7")},
    {500, 4, "10", "7", "0,5 mM", "0", notSubstrate("0,5 mM")},
    {500, 4, "10", "7", ",", "0", notSubstrate(",")},
    {500, 4, "10", "7", "1", "none", notInhibitor("none")},
    {500, 4, "abc", "pH", "S", "I", notVolume("abc")},
    {500, 4, "10", "11", "x", "x", kPHRange},
    {500, 4, kLongText.c_str(), "7", "1", "0", notVolume(std::string(40, 'x') + "…")},
};

}  // namespace

// Rows share one session, so accepted rows keep adding runs and drawing deviates. Each row sets
// its own stock and sample count, so no earlier row changes its outcome.
TEST_F(Assay, ChecksInOrderWithTheirMessages)
{
    for (const Check& c : kChecks) {
        // Names the row's four texts in any failure, since one test covers every row.
        SCOPED_TRACE(std::string("V=\"") + c.vol + "\" pH=\"" + c.ph + "\" S=\"" + c.s + "\" I=\"" + c.i + "\"");
        app().nulEnzyme = c.nulEnzyme;
        app().nSamples = c.nSamples;
        t.fakes.dialogs.alerts.clear();
        // A refusal must leave this count unchanged; an acceptance must add exactly one.
        const size_t runs = app().list.size();
        const bool recorded = run(c.vol, c.ph, c.s, c.i);
        if (c.refusal.empty()) {
            EXPECT_TRUE(recorded);
            ASSERT_EQ(app().list.size(), runs + 1);
            EXPECT_TRUE(t.fakes.dialogs.alerts.empty());
            const zv_ExptRun& r = last();
            // Even for texts such as "  7.5", "10,5" or an empty substrate box, every stored
            // value, the rate included, must be finite.
            EXPECT_TRUE(std::isfinite(r.vol) && std::isfinite(r.pH) && std::isfinite(r.s) && std::isfinite(r.i) &&
                        std::isfinite(r.v));
        } else {
            EXPECT_FALSE(recorded);
            // Exactly one alert: only the first failing check is reported, titled Zymvera with a
            // single OK button.
            ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
            const zv_RecordedAlert& a = t.fakes.dialogs.alerts[0];
            EXPECT_EQ(a.title, "Zymvera");
            EXPECT_EQ(a.text, c.refusal);
            EXPECT_EQ(a.buttons, std::vector<std::string>{"OK"});
            EXPECT_EQ(a.style, zv_AlertStyle::Informational);
            EXPECT_EQ(app().list.size(), runs);
        }
    }
}

TEST_F(Assay, RecordsTheConditionsAsRead)
{
    app().nulEnzyme = 500;
    // Leading blanks, a tab, trailing blanks, decimal commas and an exponent are all read: "2,5e1
    // " gives 25 and "\t0,25" gives 0.25.
    ASSERT_TRUE(run("  7.5", "7,5", "2,5e1 ", "\t0,25"));
    EXPECT_EQ(last().vol, 7.5f);
    EXPECT_EQ(last().pH, 7.5f);
    EXPECT_EQ(last().s, 25.0f);
    EXPECT_EQ(last().i, 0.25f);
    // The session's first run is numbered 1, and its sel starts at 0.
    EXPECT_EQ(last().n, 1);
    EXPECT_EQ(last().sel, 0);
}

TEST_F(Assay, ARefusedRunChangesNothing)
{
    app().nulEnzyme = 500;
    ASSERT_TRUE(run("10", "7", "1", "0"));
    // Marker values are set by hand, so that any write made by a refused run would show.
    t.fakes.bench.labels[zv_Label::Rate] = "kept";
    app().ec->setVelocityString("before");
    app().ec->graphLayer()->delay = 0.0f;
    const zv_RandState rand = zv_SaveRandState();
    const int draws = t.fakes.uniform.draws;
    const std::string remaining = t.fakes.bench.labels[zv_Label::VolRemaining];
    // Four kinds of refusal, three times over: a bad volume, pH 12, a negative substrate and an
    // infinite inhibitor.
    for (const char* vol : {"480.5", "2", "nan"}) {
        EXPECT_FALSE(run(vol, "7", "1", "0"));
        EXPECT_FALSE(run("10", "12", "1", "0"));
        EXPECT_FALSE(run("10", "7", "-1", "0"));
        EXPECT_FALSE(run("10", "7", "1", "inf"));
    }
    // The counter started at 1 and only the one accepted run raised it; 500 − 10 leaves 490.
    EXPECT_EQ(app().Events->nResults, 2);
    EXPECT_EQ(app().nulEnzyme, 490u);
    EXPECT_EQ(app().list.size(), 1u);
    EXPECT_EQ(zv_SaveRandState(), rand);
    EXPECT_EQ(t.fakes.uniform.draws, draws);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::VolRemaining], remaining);
    EXPECT_EQ(app().ec->velocityString(), "before");
    EXPECT_EQ(app().ec->graphLayer()->delay, 0.0f);
    // The student's texts stay for correcting.
    EXPECT_EQ(t.fakes.bench.boxes[zv_Box::Inhibitor], "inf");
}

TEST_F(Assay, UsesTheSolutionInWholeMicrolitres)
{
    app().nulEnzyme = 500;
    ASSERT_TRUE(run("12.5", "7", "1", "0"));
    // A part microlitre counts as whole: 12.5 µL takes 13, so 500 becomes 487.
    EXPECT_EQ(app().nulEnzyme, 487u);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::VolRemaining], "Enzyme \r\nSolution Remaining: \r\n 487 µL");
    // 467 from 487 leaves exactly the 20 µL dead volume.
    ASSERT_TRUE(run("467", "7", "1", "0"));
    EXPECT_EQ(app().nulEnzyme, 20u);
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::VolRemaining], "Enzyme \r\nSolution Remaining: \r\n 20 µL");
    // The dead volume can never be used.
    t.fakes.dialogs.alerts.clear();
    // With 20 µL left, even the 5 µL minimum reaches into the dead volume.
    EXPECT_FALSE(run("5", "7", "1", "0"));
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, deadVolume("5"));
}

TEST_F(Assay, AHugeStockDoesNotWrap)
{
    // Only a hand-edited session file could hold such a stock; it must not wrap round.
    app().nulEnzyme = UINT64_MAX;
    // Taking 10 µL from the largest stock must leave it large rather than passing through zero.
    ASSERT_TRUE(run("10", "7", "1", "0"));
    EXPECT_GT(app().nulEnzyme, 1000000u);
    EXPECT_LE(app().nulEnzyme, UINT64_MAX);
}

TEST_F(Assay, EmptyLabelWhenNothingIsThawed)
{
    app().nulEnzyme = 0;
    app().expt->UpdateEnzSoln();
    // With no solution the label shows [none] instead of a volume.
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::VolRemaining], "Enzyme \r\nSolution Remaining: \r\n [none]");
}

TEST_F(Assay, RunsTakeTheDeviatesInOrder)
{
    app().EnzChar = std::make_shared<zv_EnzChar>(enzyme("DH/37-141-000"));
    app().nulEnzyme = 1000;
    // The first accepted run gives 6.6685, as in TheNoiseRunsOnAcrossANewSession; the next two are
    // computed under the same conditions from the second and third deviates.
    const float expected[] = {6.6685f, zv_Expt::RateLaw(enzyme("DH/37-141-000"), 40, 7, 1.5, 0.25, kDeviates[1]),
                              zv_Expt::RateLaw(enzyme("DH/37-141-000"), 40, 7, 1.5, 0.25, kDeviates[2])};
    EXPECT_FALSE(run("40", "3", "1.5", "0.25"));   // refused: takes no deviate
    for (float v : expected) {
        ASSERT_TRUE(run("40", "7", "1.5", "0.25"));
        EXPECT_EQ(last().v, v);
    }
    // If the two expectations were equal, a run that reused a deviate would still pass.
    EXPECT_NE(expected[1], expected[2]);
}

namespace {

// Conditions found by hand whose measured rate, with the first deviate of the program's
// life, lands exactly on the limits of what can be measured. Enzyme HY/10-042-000
// (Kn 1 mM, factor 1.00), pH 7, no inhibitor.
struct Limit {
    const char* vol;
    const char* s;
    float v;              // recorded rate or code
    const char* label;
};
const Limit kLimits[] = {
    {"42.2644", "50", 10.0f, "Vₒ = 10 µmol/min"},
    {"42.2649", "50", -20.0f, "[TOO FAST]"},
    {"17.5934", "0.05", 0.2f, "Vₒ = 0.2 µmol/min"},
    {"17.5846", "0.05", 0.0f, "[TOO SLOW]"},
    {"40", "0", 0.0f, "[TOO SLOW]"},
};

}  // namespace

TEST_F(Assay, MeasurableRatesAndTheirCodes)
{
    for (const Limit& l : kLimits) {
        SCOPED_TRACE(std::string(l.vol) + " µL, S " + l.s);
        // Each limit is meant for the first deviate, so the generator is reset for every row.
        zv_ResetRandState();
        app().EnzChar = std::make_shared<zv_EnzChar>(enzyme("HY/10-042-000"));
        app().nulEnzyme = 500;
        ASSERT_TRUE(run(l.vol, "7", l.s, "0"));
        // A rate past the top is stored as the code -20 and one below the bottom as 0; both are
        // shown as bracketed words instead of a value.
        EXPECT_EQ(last().v, l.v);
        EXPECT_EQ(app().ec->velocityString(), l.label);
        // Mirrors whole-microlitre use: 500 − 42.2644 = 457.7356, which truncates to 457, so 43 µL
        // were taken.
        EXPECT_EQ(app().nulEnzyme, static_cast<uint64_t>(500.0f - std::stof(l.vol)));
    }
}

TEST_F(Assay, LabelOfAMeasuredRate)
{
    // DH/37-141-102 with the first deviate: 4.7956 µmol/min, shown to three significant digits.
    app().nulEnzyme = 500;
    ASSERT_TRUE(run("40", "7", "1.5", "0.25"));
    EXPECT_EQ(last().v, 4.7956f);
    // %0.3g makes 4.7956 into 4.80 and drops the trailing zero, so the label reads 4.8.
    EXPECT_EQ(app().ec->velocityString(), "Vₒ = 4.8 µmol/min");
}

TEST_F(Assay, GoPlotsAfreshRepeatPlotsOver)
{
    app().nulEnzyme = 500;
    t.fakes.bench.repeatEnabled = false;
    ASSERT_TRUE(run("10", "7", "1", "0"));
    // With Repeat off the delay is 2, with Repeat on it is -2, and ClearGraph sets it to 0.
    EXPECT_EQ(app().ec->graphLayer()->delay, 2.0f);
    t.fakes.bench.repeatEnabled = true;
    ASSERT_TRUE(run("10", "7", "1", "0"));
    EXPECT_EQ(app().ec->graphLayer()->delay, -2.0f);
    app().expt->ClearGraph();
    EXPECT_EQ(app().ec->graphLayer()->delay, 0.0f);
}

TEST_F(Assay, RecordsBeforeRaisingTheCounterAndLeavesTheRunLabel)
{
    app().nulEnzyme = 500;
    t.fakes.bench.labels[zv_Label::Run] = "Run no. 1";
    ASSERT_TRUE(run("10", "7", "1", "0"));
    ASSERT_TRUE(run("10", "7", "1", "0"));
    // Each run takes the counter's value before it is raised: from 1, the runs are numbered 1 and
    // 2, and the counter ends at 3.
    EXPECT_EQ(app().list[0]->n, 1);
    EXPECT_EQ(app().list[1]->n, 2);
    EXPECT_EQ(app().Events->nResults, 3);
    // DoEnzRun leaves the Run label as it was set by hand.
    EXPECT_EQ(t.fakes.bench.labels[zv_Label::Run], "Run no. 1");
}

TEST_F(Assay, TheFirstRunIsNeverAnAccidentButStillDraws)
{
    app().nulEnzyme = 500;
    t.fakes.uniform.values = {0};   // divisible by anything
    const int draws = t.fakes.uniform.draws;
    ASSERT_TRUE(run("10", "7", "1", "0"));
    // The first run draws too, so the uniform sequence advances the same whether or not an
    // accident is possible.
    EXPECT_EQ(t.fakes.uniform.draws, draws + 1);
    EXPECT_GT(last().v, 0.0f);
    EXPECT_TRUE(t.fakes.dialogs.alerts.empty());
    // The first run consumed the queued 0, so another is queued; the second run does become an
    // accident, stored as -1.
    t.fakes.uniform.values = {0};
    ASSERT_TRUE(run("10", "7", "1", "0"));
    EXPECT_EQ(last().v, -1.0f);
}

namespace {
// The time of day, the next uniform draw, and whether that pair must give an accident.
struct Odds {
    int64_t todNow;
    uint32_t draw;
    bool accident;
};
// Within a time of day, rows on both sides show where accidents start: at todNow 1, the draws 90
// and 180 give an accident while 89, 68 and 9 do not. The last row tries the largest 32-bit draw
// at todNow 3.
const Odds kOdds[] = {
    {1, 90, true},  {1, 180, true}, {1, 89, false}, {1, 68, false}, {1, 9, false},
    {2, 90, true},  {2, 18, false}, {3, 68, true},  {3, 136, true}, {3, 90, false},
    {4, 18, true},  {4, 36, true},  {4, 9, false},  {4, 90, true},  {5, 9, true},
    {5, 27, true},  {5, 10, false}, {0, 90, true},  {0, 9, false},  {3, 0xFFFFFFFFu, false},
};
}  // namespace

TEST_F(Assay, AccidentOddsByTimeOfDay)
{
    for (const Odds& o : kOdds) {
        SCOPED_TRACE("todNow " + std::to_string(o.todNow) + " draw " + std::to_string(o.draw));
        app().nulEnzyme = 500;
        app().Events->todNow = o.todNow;
        // 2, so that the run is not the first, which is never an accident.
        app().Events->nResults = 2;
        t.fakes.uniform.values = {o.draw};
        t.fakes.dialogs.alerts.clear();
        ASSERT_TRUE(run("10", "7", "1", "0"));
        // An accident is stored as rate -1 and raises exactly one alert; any other run raises
        // none.
        EXPECT_EQ(last().v == -1.0f, o.accident);
        EXPECT_EQ(t.fakes.dialogs.alerts.size(), o.accident ? 1u : 0u);
    }
}

TEST_F(Assay, AnAccidentIsToldBeforeTheRunIsRecorded)
{
    app().nulEnzyme = 500;
    app().Events->nResults = 5;
    t.fakes.uniform.values = {90};
    size_t runsWhenTold = 99;
    uint64_t stockWhenTold = 0;
    // Captures the run list and the stock at the moment the student is told.
    t.fakes.dialogs.onAlert = [&](const zv_RecordedAlert&) {
        runsWhenTold = app().list.size();
        stockWhenTold = app().nulEnzyme;
    };
    ASSERT_TRUE(run("10", "7", "1", "0"));
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    const zv_RecordedAlert& a = t.fakes.dialogs.alerts[0];
    EXPECT_EQ(a.title, "Ooops!");
    EXPECT_EQ(a.text, kAccident);
    EXPECT_EQ(a.buttons, std::vector<std::string>{"OK"});
    // When told, the 10 µL is already taken but the run is not yet in the list.
    EXPECT_EQ(runsWhenTold, 0u);
    EXPECT_EQ(stockWhenTold, 490u);
    EXPECT_EQ(last().v, -1.0f);
    // The accident still takes counter value 5 and raises the counter to 6, like any recorded run.
    EXPECT_EQ(last().n, 5);
    EXPECT_EQ(app().Events->nResults, 6);
    EXPECT_EQ(app().ec->velocityString(), "[SPLAT!]");
    // The noise was drawn all the same: the next run gets the second deviate.
    EXPECT_TRUE(zv_SaveRandState().iset);
}

TEST_F(Assay, TextsAreLookedUp)
{
    // Format strings are looked up before formatting, so 600 is put into the translated text.
    t.fakes.dialogs.translations = {{"Zymvera", "Zymvera-fr"},
                                    {"You'll need to use more enzyme than that!", "Plus d'enzyme !"},
                                    {"You don't have enough enzyme to use %g µL!", "Pas assez pour %g µL !"},
                                    {"Vₒ = %0.3g µmol/min", "V0 : %0.3g"},
                                    {"[TOO SLOW]", "[LENT]"}};
    app().nulEnzyme = 500;
    // 1 µL is below the minimum and 600 µL exceeds the stock: both are refused, with translated
    // title and text.
    EXPECT_FALSE(run("1", "7", "1", "0"));
    EXPECT_FALSE(run("600", "7", "1", "0"));
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 2u);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "Zymvera-fr");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, "Plus d'enzyme !");
    EXPECT_EQ(t.fakes.dialogs.alerts[1].text, "Pas assez pour 600 µL !");
    // A substrate of 0 gives a rate that is too slow, so the label is the translated bracketed
    // word.
    ASSERT_TRUE(run("10", "7", "0", "0"));
    EXPECT_EQ(app().ec->velocityString(), "[LENT]");
}

TEST_F(Assay, TheNoiseRunsOnAcrossANewSession)
{
    // The k-th accepted run since the program started gets the k-th deviate, whatever
    // sessions came between: neither a restart nor a reselection resets the generator.
    app().EnzChar = std::make_shared<zv_EnzChar>(enzyme("DH/37-141-000"));
    app().nulEnzyme = 500;
    ASSERT_TRUE(run("40", "7", "1.5", "0.25"));
    EXPECT_EQ(last().v, 6.6685f);

    // Restart and Select each ask for confirmation; each answerYes queues the yes for the next
    // question.
    t.fakes.dialogs.answerYes();
    app().dispatch(zv_MenuItem::itemRestart);
    t.fakes.dialogs.answerYes();
    app().dispatch(zv_MenuItem::itemSelect);
    // The new session's counter starts again at 1, while the generator does not.
    EXPECT_EQ(app().Events->nResults, 1);

    app().EnzChar = std::make_shared<zv_EnzChar>(enzyme("DH/37-141-000"));
    app().nulEnzyme = 500;
    ASSERT_TRUE(run("40", "7", "1.5", "0.25"));
    // The second accepted run since the reset gets the second deviate, though it is the first run
    // of its session.
    EXPECT_EQ(last().v, zv_Expt::RateLaw(enzyme("DH/37-141-000"), 40, 7, 1.5, 0.25, kDeviates[1]));
    EXPECT_NE(last().v, 6.6685f);
}

TEST_F(Assay, MinusZeroIsStoredAsZero)
{
    app().EnzChar = std::make_shared<zv_EnzChar>(enzyme("DH/37-141-000"));
    app().nulEnzyme = 500;
    // -0 and -0.0 are accepted, though negative values are refused.
    ASSERT_TRUE(run("40", "7", "-0", "-0.0"));
    EXPECT_EQ(last().s, 0.0f);
    // -0.0f compares equal to 0.0f, so only signbit shows that the sign was removed.
    EXPECT_FALSE(std::signbit(last().s));
    EXPECT_FALSE(std::signbit(last().i));
}
