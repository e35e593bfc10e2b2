/*
 * Checks that the record types encode into a keyed-value store and decode back unchanged. It also
 * checks how decoding treats missing keys, numbers of another width or kind, and the outcome codes
 * kept in place of a rate. Each round trip goes through the record's own encodeWithCoder and
 * initWithCoder. It can hand the encoded values to the test, so the stored keys and kinds can be
 * inspected.
 */
#include "records/zv_AnList.h"
#include "records/zv_EnzChar.h"
#include "records/zv_ExptRun.h"
#include "records/zv_SFlags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

template <class Record>
Record roundTrip(const Record& r, zv_KeyedValues* keep = nullptr)
{
    zv_KeyedValues values;
    r.encodeWithCoder(values);
    // The values are copied out before decoding, so a caller can check what was actually stored.
    if (keep) *keep = values;
    return Record::initWithCoder(values);
}

}  // namespace

TEST(Records, EveryFieldSurvivesEncodingExactly)
{
    zv_SFlags f{1, 0, 42, 3, 2, 1, 5};
    EXPECT_EQ(roundTrip(f), f);

    // Awkward floats: not representable in decimal, the smallest normal, negative codes.
    zv_ExptRun r{17, 12.5f, 7.26f, 0.1f, 1.0f / 3.0f, std::numeric_limits<float>::min(), 1};
    EXPECT_EQ(roundTrip(r), r);
    zv_ExptRun failed{3, 50.0f, 4.0f, 0.0f, 100.0f, zv_TooFast, 0};
    EXPECT_EQ(roundTrip(failed), failed);

    zv_AnList a{2, 0.6123457f, 0.0123f, 2.9876543f, 0.1f, 7.3f, 0.25f, 9};
    EXPECT_EQ(roundTrip(a), a);

    zv_EnzChar e;
    e.ID = 342;
    e.ref = "DH/37-141-102";
    e.name = "dehydrogenase";
    e.mod = 1.02f;
    e.Vn = 0.043f;
    e.Kn = 0.5f;
    e.Ka = 5.8f;
    e.Kb = 9.0f;
    e.m = 1;
    e.n = 0;
    e.p = 2;
    EXPECT_EQ(roundTrip(e), e);
}

TEST(Records, StoreIntegersAsIntegersAndFloatsAsFloatsUnderTheirKeys)
{
    zv_KeyedValues values;
    roundTrip(zv_ExptRun{1, 5, 7, 0, 1, 0.5f, 0}, &values);
    const auto& m = values.values();
    // Seven keys for the run's seven fields: two integers and five floats.
    ASSERT_EQ(m.size(), 7u);
    for (const char* key : {"n", "sel"}) EXPECT_TRUE(std::holds_alternative<int64_t>(m.at(key))) << key;
    for (const char* key : {"vol", "pH", "i", "s", "v"}) EXPECT_TRUE(std::holds_alternative<float>(m.at(key))) << key;

    zv_KeyedValues enzyme;
    roundTrip(zv_EnzChar{}, &enzyme);
    EXPECT_FALSE(enzyme.values().count("name")) << "an enzyme not yet generated has no name";
    EXPECT_TRUE(std::holds_alternative<std::string>(enzyme.values().at("ref")));
}

TEST(Records, MissingKeysReadAsZero)
{
    zv_KeyedValues values;
    values.encodeInt("n", 4);
    values.encodeFloat("vol", 20);
    // Only n and vol are set, so sel and v fall back to zero, and a zero rate is labelled as too
    // slow.
    zv_ExptRun r = zv_ExptRun::initWithCoder(values);
    EXPECT_EQ(r.n, 4);
    EXPECT_EQ(r.sel, 0);
    EXPECT_EQ(r.v, 0.0f);
    EXPECT_STREQ(zv_OutcomeLabelKey(r.v), "[TOO SLOW]");

    zv_EnzChar e = zv_EnzChar::initWithCoder(zv_KeyedValues{});
    EXPECT_EQ(e.ID, 0);
    EXPECT_EQ(e.ref, "");
    EXPECT_FALSE(e.name.has_value());
}

TEST(Records, NumbersOfAnotherWidthOrKindAreAccepted)
{
    // Other archivers may write a whole number as a real, or a float as a double.
    zv_KeyedValues values;
    // Doubles and an integer are converted into the float and integer fields, and a NaN stays NaN.
    values.setDouble("n", 7.0);
    values.setDouble("pH", 6.5);
    values.encodeInt("vol", 25);
    values.setDouble("v", std::nan(""));
    zv_ExptRun r = zv_ExptRun::initWithCoder(values);
    EXPECT_EQ(r.n, 7);
    EXPECT_EQ(r.pH, 6.5f);
    EXPECT_EQ(r.vol, 25.0f);
    EXPECT_TRUE(std::isnan(r.v));
}

TEST(Records, OutcomeLabelsAreTestedInOrder)
{
    struct Case {
        float v;
        const char* label;
    } cases[] = {{-20.0f, "[TOO FAST]"}, {0.0f, "[TOO SLOW]"}, {-1.0f, "[SPLAT!]"},
                 {-10.0f, "[N/A]"},      {-5.0f, "[ ? ]"},      {-0.0f, "[TOO SLOW]"}};
    // −0.0 compares equal to 0.0, so it takes the too-slow label as well.
    for (const Case& c : cases) EXPECT_STREQ(zv_OutcomeLabelKey(c.v), c.label) << c.v;
}
