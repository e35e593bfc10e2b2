#include "records/zv_ExptRun.h"

#include "records/zv_RecordFields.h"

// The keys and their order are those of the record's table (zv_RecordFields.h).
void zv_ExptRun::encodeWithCoder(zv_Coder& coder) const { zv_EncodeFields(*this, coder); }

zv_ExptRun zv_ExptRun::initWithCoder(const zv_Decoder& decoder) { return zv_DecodeFields<zv_ExptRun>(decoder); }

const char* zv_OutcomeLabelKey(float v)
{
    if (v == zv_TooFast) return "[TOO FAST]";
    if (v == zv_TooSlow) return "[TOO SLOW]";
    if (v == zv_Accident) return "[SPLAT!]";
    if (v == zv_NotApplicable) return "[N/A]";
    return "[ ? ]";
}
