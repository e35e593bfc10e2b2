/*
 * Writes the session's flags and counters to a coder and reads them back under the same seven
 * keys. The two flags are narrowed to 8 bits on reading.
 */
#include "session/zv_SFlags.h"

void zv_SFlags::encodeWithCoder(zv_Coder& coder) const
{
    coder.encodeInt("bEnzSel", bEnzSel);
    coder.encodeInt("bHelp", bHelp);
    coder.encodeInt("nResults", nResults);
    coder.encodeInt("nPrecisions", nPrecisions);
    coder.encodeInt("nKinetics", nKinetics);
    coder.encodeInt("nPHProfiles", nPHProfiles);
    // todNow also sets the accident odds in DoEnzRun, from 1 in 90 down to 1 in 9.
    coder.encodeInt("todNow", todNow);
}

zv_SFlags zv_SFlags::initWithCoder(const zv_Decoder& d)
{
    zv_SFlags f;
    f.bEnzSel = static_cast<uint8_t>(d.decodeInt("bEnzSel"));
    f.bHelp = static_cast<uint8_t>(d.decodeInt("bHelp"));
    f.nResults = d.decodeInt("nResults");
    f.nPrecisions = d.decodeInt("nPrecisions");
    f.nKinetics = d.decodeInt("nKinetics");
    f.nPHProfiles = d.decodeInt("nPHProfiles");
    f.todNow = d.decodeInt("todNow");
    return f;
}
