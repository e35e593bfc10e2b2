#pragma once
// Looking into a display list from a test: its texts, its strokes, the text that reads so.

#include "bench/zv_DisplayList.h"

#include <optional>
#include <string>
#include <vector>

inline std::vector<zv_TextItem> zv_Texts(const zv_DisplayList& list)
{
    std::vector<zv_TextItem> out;
    for (const auto& item : list.items)
        if (const auto* t = std::get_if<zv_TextItem>(&item)) out.push_back(*t);
    return out;
}

inline std::vector<std::string> zv_TextStrings(const zv_DisplayList& list)
{
    std::vector<std::string> out;
    for (const auto& t : zv_Texts(list)) out.push_back(t.text);
    return out;
}

inline std::optional<zv_TextItem> zv_FindText(const zv_DisplayList& list, const std::string& text)
{
    for (const auto& t : zv_Texts(list))
        if (t.text == text) return t;
    return std::nullopt;
}

inline std::vector<zv_StrokeItem> zv_Strokes(const zv_DisplayList& list)
{
    std::vector<zv_StrokeItem> out;
    for (const auto& item : list.items)
        if (const auto* s = std::get_if<zv_StrokeItem>(&item)) out.push_back(*s);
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
