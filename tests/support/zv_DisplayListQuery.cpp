/*
 * Answers the tests' questions about a drawing by picking items out of its display list by their
 * variant type. zv_Texts and zv_Strokes copy the matching items in drawing order, and zv_FindText
 * and zv_Crosses build on them.
 */
#include "support/zv_DisplayListQuery.h"

#include <cmath>

std::vector<zv_TextItem> zv_Texts(const zv_DisplayList& list)
{
    std::vector<zv_TextItem> out;
    for (const auto& item : list.items)
        if (const auto* t = std::get_if<zv_TextItem>(&item)) out.push_back(*t);
    return out;
}

std::vector<zv_StrokeItem> zv_Strokes(const zv_DisplayList& list)
{
    std::vector<zv_StrokeItem> out;
    for (const auto& item : list.items)
        if (const auto* s = std::get_if<zv_StrokeItem>(&item)) out.push_back(*s);
    return out;
}

std::optional<zv_TextItem> zv_FindText(const zv_DisplayList& list, const std::string& text)
{
    // Returns the first match in drawing order, or nullopt when no text matches.
    for (const auto& t : zv_Texts(list))
        if (t.text == text) return t;
    return std::nullopt;
}

std::vector<zv_Cross> zv_Crosses(const zv_DisplayList& list)
{
    // Crosses are drawn as segments in pairs: the first rises from lower left to upper right,
    // the second falls from upper left to lower right.
    std::vector<zv_Cross> out;
    for (const auto& s : zv_Strokes(list)) {
        const auto& sub = s.subpaths;
        // Writing `k + 1 < size` keeps a stroke with zero or one subpath out of the loop without
        // size_t underflow.
        for (size_t k = 0; k + 1 < sub.size(); ++k) {
            if (sub[k].size() != 2 || sub[k + 1].size() != 2) continue;
            const zv_Point a0 = sub[k][0], a1 = sub[k][1], b0 = sub[k + 1][0], b1 = sub[k + 1][1];
            // For a0=(0,2), a1=(2,0), b0=(0,0), b1=(2,2): h=1, a0.y-a1.y=2, both sides of the
            // second segment are 2, a0.x equals b0.x and a0.y equals b1.y, which gives a cross
            // centred at (1,1) with half size 1.
            const double h = (a1.x - a0.x) / 2;
            if (h <= 0 || std::abs((a0.y - a1.y) - 2 * h) > 1e-9 || std::abs((b1.x - b0.x) - 2 * h) > 1e-9 ||
                std::abs((b1.y - b0.y) - 2 * h) > 1e-9 || a0.x != b0.x || a0.y != b1.y)
                continue;
            out.push_back({{a0.x + h, a0.y - h}, h});
            // The second segment of a matched pair is skipped so that it cannot start another
            // pair.
            ++k;
        }
    }
    return out;
}
