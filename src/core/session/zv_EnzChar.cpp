/*
 * Holds the tables an unknown enzyme's constants are drawn from, each indexed by group (five
 * entries) or by a random index (ten entries for Kn and Vn, five for Ka and Kb). It also writes an
 * enzyme record to a coder and reads it back under the same keys.
 */
#include "session/zv_EnzChar.h"

namespace zv_EnzTables {
const std::array<const char*, zv_GroupCount> groupNames = {"protease", "dehydrogenase", "hydratase",
                                                           "decarboxylase", "phosphatase"};
const std::array<const char*, zv_GroupCount> enzrefs = {"PR", "DH", "HY", "DC", "PH"};
// Each group's factor on the maximal rate, from 1.04 for protease down to 0.96 for phosphatase;
// ApparentConstants multiplies Vmax by it.
const std::array<float, zv_GroupCount> modvals = {1.04f, 1.02f, 1.00f, 0.98f, 0.96f};
const std::array<float, 10> knvals = {2.0f, 1.0f, 0.6f, 0.5f, 0.3f, 0.1f, 0.05f, 0.02f, 0.01f, 0.001f};
const std::array<float, 10> vnvals = {1.627f, 0.826f, 0.438f, 0.241f, 0.228f,
                                      0.103f, 0.082f, 0.043f, 0.0244f, 0.028f};
const std::array<float, 5> kavals = {4.3f, 5.8f, 6.0f, 6.2f, 6.5f};
const std::array<float, 5> kbvals = {7.7f, 7.9f, 8.0f, 8.5f, 9.0f};
}  // namespace zv_EnzTables

void zv_EnzChar::encodeWithCoder(zv_Coder& coder) const
{
    coder.encodeInt("ID", ID);
    coder.encodeString("ref", ref);
    // The name is optional and is written only when set, so decoding a record without one leaves
    // name empty.
    if (name) coder.encodeString("name", *name);
    coder.encodeFloat("mod", mod);
    coder.encodeFloat("Vn", Vn);
    coder.encodeFloat("Kn", Kn);
    coder.encodeFloat("Ka", Ka);
    coder.encodeFloat("Kb", Kb);
    coder.encodeInt("m", m);
    coder.encodeInt("n", n);
    coder.encodeInt("p", p);
}

zv_EnzChar zv_EnzChar::initWithCoder(const zv_Decoder& d)
{
    zv_EnzChar e;
    e.ID = d.decodeInt("ID");
    // A ref the decoder gives no value for becomes the empty string.
    e.ref = d.decodeString("ref").value_or("");
    e.name = d.decodeString("name");
    e.mod = d.decodeFloat("mod");
    e.Vn = d.decodeFloat("Vn");
    e.Kn = d.decodeFloat("Kn");
    e.Ka = d.decodeFloat("Ka");
    e.Kb = d.decodeFloat("Kb");
    e.m = d.decodeInt("m");
    e.n = d.decodeInt("n");
    e.p = d.decodeInt("p");
    return e;
}
