#include "commands/zv_ClipboardText.h"

#include "records/zv_Format.h"
#include "session/zv_AppDelegate.h"

std::string zv_ClipboardText()
{
    // The column names are part of the data a spreadsheet reads, so they stay the same in
    // every language. The last is V with a subscript o (U+2092).
    std::string text = "No.\tVol\tpH\tS\tI\tV\xE2\x82\x92\r\n";
    if (!app) return text;
    for (const auto& run : app->list) {
        text += zv_Format("%ld\t%g\t%.3f\t%g\t%g", {static_cast<long>(run->n), run->vol, run->pH, run->s, run->i});
        // A spreadsheet wants a number in every cell: a run without a rate reads -1.
        text += run->v > 0 ? zv_Format("\t%.4f\r\n", {run->v}) : zv_Format("\t%d\r\n", {-1});
    }
    return text;
}
