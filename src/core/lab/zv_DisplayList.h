#pragma once
// A drawing as a list of items in flipped coordinates (x rightward from the left edge,
// y downward from the top edge, in points). The plots are computed in the core as display
// lists; the front end paints them on screen, on paper and into files.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct zv_Point {
    double x = 0;
    double y = 0;
    bool operator==(const zv_Point&) const = default;
};

struct zv_Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const zv_Color&) const = default;
    static constexpr zv_Color black() { return {0, 0, 0, 255}; }
    static constexpr zv_Color white() { return {255, 255, 255, 255}; }
    static constexpr zv_Color red() { return {255, 0, 0, 255}; }
};

// Lines stroked together: each subpath is a polyline.
struct zv_StrokeItem {
    std::vector<std::vector<zv_Point>> subpaths;
    zv_Color color = zv_Color::black();
    double lineWidth = 1.0;
    std::vector<double> dash;   // lengths drawn, blank, drawn, ...; empty for a solid line
    bool operator==(const zv_StrokeItem&) const = default;
};

// A text with the start of its baseline, turned by angle (radians, counter-clockwise as
// seen on screen: pi/2 reads upward).
struct zv_TextItem {
    std::string text;   // UTF-8, after the 8-bit replacement of unsupported characters
    zv_Point baseline;
    double angle = 0;
    std::string font = "Helvetica";
    double fontSize = 14;
    zv_Color color = zv_Color::black();
    bool operator==(const zv_TextItem&) const = default;
};

struct zv_FillItem {
    double x = 0, y = 0, width = 0, height = 0;
    zv_Color color = zv_Color::white();
    bool operator==(const zv_FillItem&) const = default;
};

using zv_DisplayItem = std::variant<zv_StrokeItem, zv_TextItem, zv_FillItem>;

struct zv_DisplayList {
    double width = 0;
    double height = 0;
    std::vector<zv_DisplayItem> items;

    void stroke(zv_StrokeItem item) { items.emplace_back(std::move(item)); }
    void line(zv_Point a, zv_Point b, zv_Color c = zv_Color::black(), double w = 1.0)
    {
        zv_StrokeItem s;
        s.subpaths = {{a, b}};
        s.color = c;
        s.lineWidth = w;
        items.emplace_back(std::move(s));
    }
    void text(zv_TextItem item) { items.emplace_back(std::move(item)); }
    void fill(zv_FillItem item) { items.emplace_back(std::move(item)); }
    bool operator==(const zv_DisplayList&) const = default;
};
