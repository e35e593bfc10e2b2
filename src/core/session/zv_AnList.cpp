/*
 * Writes an analysis record's fields to a coder, each under its own string key, and reads them
 * back from a decoder into a fresh record.
 */
#include "session/zv_AnList.h"

void zv_AnList::encodeWithCoder(zv_Coder& coder) const
{
    coder.encodeInt("n", n);
    coder.encodeFloat("Km", Km);
    coder.encodeFloat("cKm", cKm);
    coder.encodeFloat("Vmax", Vmax);
    coder.encodeFloat("cVmax", cVmax);
    coder.encodeFloat("pH", pH);
    coder.encodeFloat("i", i);
    coder.encodeInt("nResults", nResults);
}

// Starts from a default record and fills each field by key, so these keys must stay the same as
// the ones encodeWithCoder writes.
zv_AnList zv_AnList::initWithCoder(const zv_Decoder& d)
{
    zv_AnList a;
    a.n = d.decodeInt("n");
    a.Km = d.decodeFloat("Km");
    a.cKm = d.decodeFloat("cKm");
    a.Vmax = d.decodeFloat("Vmax");
    a.cVmax = d.decodeFloat("cVmax");
    a.pH = d.decodeFloat("pH");
    a.i = d.decodeFloat("i");
    a.nResults = d.decodeInt("nResults");
    return a;
}
