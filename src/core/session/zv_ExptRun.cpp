/*
 * Writes a run record to a coder and reads it back under the same keys. It also maps a rate that
 * holds an outcome code to the string-table key of its label.
 */
#include "session/zv_ExptRun.h"

void zv_ExptRun::encodeWithCoder(zv_Coder& coder) const
{
    coder.encodeInt("n", n);
    coder.encodeFloat("vol", vol);
    coder.encodeFloat("pH", pH);
    coder.encodeFloat("i", i);
    coder.encodeFloat("s", s);
    coder.encodeFloat("v", v);
    coder.encodeInt("sel", sel);
}

zv_ExptRun zv_ExptRun::initWithCoder(const zv_Decoder& d)
{
    zv_ExptRun r;
    r.n = d.decodeInt("n");
    r.vol = d.decodeFloat("vol");
    r.pH = d.decodeFloat("pH");
    r.i = d.decodeFloat("i");
    r.s = d.decodeFloat("s");
    r.v = d.decodeFloat("v");
    // The selection mark is narrowed to 8 bits on reading.
    r.sel = static_cast<uint8_t>(d.decodeInt("sel"));
    return r;
}

const char* zv_OutcomeLabelKey(float v)
{
    if (v == zv_TooFast) return "[TOO FAST]";
    if (v == zv_TooSlow) return "[TOO SLOW]";
    if (v == zv_Accident) return "[SPLAT!]";
    if (v == zv_NotApplicable) return "[N/A]";
    // Any other value, including a measured rate, gets this key.
    return "[ ? ]";
}
