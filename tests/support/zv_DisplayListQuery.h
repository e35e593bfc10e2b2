#pragma once
// Questions tests ask of a drawing: its texts, its strokes, the crosses that mark points.

#include "lab/zv_DisplayList.h"

#include <optional>
#include <string>
#include <vector>

std::vector<zv_TextItem> zv_Texts(const zv_DisplayList& list);
std::vector<zv_StrokeItem> zv_Strokes(const zv_DisplayList& list);
// The first text item with exactly this text.
std::optional<zv_TextItem> zv_FindText(const zv_DisplayList& list, const std::string& text);

struct zv_Cross {
    zv_Point centre;
    double halfSize = 0;
};
// Pairs of consecutive single-line strokes that cross at their middles as an X does.
std::vector<zv_Cross> zv_Crosses(const zv_DisplayList& list);

inline std::vector<std::string> zv_TextStrings(const zv_DisplayList& list)
{
    std::vector<std::string> out;
    for (const auto& t : zv_Texts(list)) out.push_back(t.text);
    return out;
}

// Single lines from the point `from` (each stroke with one two-point subpath).
inline std::vector<zv_StrokeItem> zv_LinesFrom(const zv_DisplayList& list, zv_Point from)
{
    std::vector<zv_StrokeItem> out;
    for (const auto& s : zv_Strokes(list))
        if (s.subpaths.size() == 1 && s.subpaths[0].size() == 2 && s.subpaths[0][0] == from) out.push_back(s);
    return out;
}
