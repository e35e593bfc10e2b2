#include "records/zv_SFlags.h"

#include "records/zv_RecordFields.h"

// The keys and their order are those of the record's table (zv_RecordFields.h).
void zv_SFlags::encodeWithCoder(zv_Coder& coder) const { zv_EncodeFields(*this, coder); }

zv_SFlags zv_SFlags::initWithCoder(const zv_Decoder& decoder) { return zv_DecodeFields<zv_SFlags>(decoder); }
