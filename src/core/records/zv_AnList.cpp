#include "records/zv_AnList.h"

#include "records/zv_RecordFields.h"

// The keys and their order are those of the record's table (zv_RecordFields.h).
void zv_AnList::encodeWithCoder(zv_Coder& coder) const { zv_EncodeFields(*this, coder); }

zv_AnList zv_AnList::initWithCoder(const zv_Decoder& decoder) { return zv_DecodeFields<zv_AnList>(decoder); }
