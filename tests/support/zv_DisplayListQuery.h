#pragma once
// Questions tests ask of a drawing: its texts, its strokes, the crosses that mark points.

#include "bench/zv_DisplayList.h"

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
