/*
 * Writes a display list as one SVG document into the caller's string. The list's width and height
 * become the view box, and each item becomes one element in list order: fills become rect, strokes
 * become a single path, and texts become text. Every number goes through zv_AppendSvgNumber, which
 * formats hundredths by hand, so the output is the same in any locale. Colours are written as
 * #rrggbb, with alpha given as a separate opacity attribute only when it is not 255. Titles, font
 * names and texts go through zv_AppendXmlEscaped, while options.attributes is copied unescaped.
 */
#include "lab/zv_DisplayListSvg.h"

#include <cmath>
#include <cstdint>
#include <string_view>

void zv_AppendSvgNumber(std::string& out, double v)
{
    // NaN and infinities are written as 0, so no non-numeric token ever reaches an attribute.
    if (!std::isfinite(v)) v = 0;
    // Hundredths, rounded half away from zero, written by hand: no locale, no allocation.
    const double scaled = std::round(std::fabs(v) * 100.0);
    // Below 9e15 hundredths the value stays under 2^53, where a double holds every whole number
    // exactly, so the cast to uint64_t is exact; anything larger is written as a fixed ±9e13.
    if (scaled >= 9.0e15) {
        out += v < 0 ? "-9e13" : "9e13";
        return;
    }
    auto hundredths = static_cast<uint64_t>(scaled);
    // This check comes before the sign is written, so a value that rounds away, such as -0.004,
    // prints "0" rather than "-0".
    if (hundredths == 0) {
        out += '0';
        return;
    }
    if (v < 0) out += '-';
    // For example, -3.456 scales to 345.6 and rounds to 346, giving whole 3 and fraction 46, so
    // the output is "-3.46"; 12.5 gives 1250, so "12.5", because a second decimal of 0 is dropped.
    const uint64_t whole = hundredths / 100;
    const auto fraction = static_cast<unsigned>(hundredths % 100);
    char digits[24];
    int n = 0;
    uint64_t w = whole;
    // Digits are collected lowest first and then copied in reverse; the do-while still yields a
    // "0" for values such as 0.25.
    do {
        digits[n++] = static_cast<char>('0' + w % 10);
        w /= 10;
    } while (w != 0);
    while (n > 0) out += digits[--n];
    if (fraction != 0) {
        out += '.';
        out += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
    }
}

namespace {

void color(std::string& out, const zv_Color& c)
{
    static const char hex[] = "0123456789abcdef";
    out += '#';
    for (const uint8_t x : {c.r, c.g, c.b}) {
        out += hex[x >> 4];
        out += hex[x & 15];
    }
}

// Opaque colours add no attribute; a = 128 gives 128/255 = 0.50196…, which is written as "0.5".
void opacity(std::string& out, const char* name, const zv_Color& c)
{
    if (c.a == 255) return;
    out += ' ';
    out += name;
    out += "=\"";
    zv_AppendSvgNumber(out, c.a / 255.0);
    out += '"';
}

} // namespace

void zv_AppendSvgAttribute(std::string& out, const char* name, double v)
{
    out += ' ';
    out += name;
    out += "=\"";
    zv_AppendSvgNumber(out, v);
    out += '"';
}

void zv_AppendDisplayListSvg(std::string& out, const zv_DisplayList& list, const zv_SvgOptions& options)
{
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
    zv_AppendSvgNumber(out, list.width);
    out += ' ';
    zv_AppendSvgNumber(out, list.height);
    out += '"';
    if (!options.attributes.empty()) {
        out += ' ';
        out += options.attributes;
    }
    out += ">\n";
    if (!options.title.empty()) {
        out += "<title>";
        zv_AppendXmlEscaped(out, options.title);
        out += "</title>\n";
    }
    // Later items paint over earlier ones; an item of any other kind writes nothing.
    for (const zv_DisplayItem& item : list.items) {
        if (const auto* f = std::get_if<zv_FillItem>(&item)) {
            out += "<rect";
            zv_AppendSvgAttribute(out, "x", f->x);
            zv_AppendSvgAttribute(out, "y", f->y);
            zv_AppendSvgAttribute(out, "width", f->width);
            zv_AppendSvgAttribute(out, "height", f->height);
            out += " fill=\"";
            color(out, f->color);
            out += '"';
            opacity(out, "fill-opacity", f->color);
            out += "/>\n";
        } else if (const auto* s = std::get_if<zv_StrokeItem>(&item)) {
            if (s->subpaths.empty()) continue;
            // All subpaths share one d attribute, and each one opens with M, so separate pieces
            // are not joined by a line.
            out += "<path d=\"";
            bool first = true;
            for (const auto& path : s->subpaths) {
                for (size_t k = 0; k < path.size(); ++k) {
                    if (!first) out += ' ';
                    first = false;
                    out += k == 0 ? 'M' : 'L';
                    zv_AppendSvgNumber(out, path[k].x);
                    out += ' ';
                    zv_AppendSvgNumber(out, path[k].y);
                }
            }
            out += "\" fill=\"none\" stroke=\"";
            color(out, s->color);
            out += '"';
            opacity(out, "stroke-opacity", s->color);
            zv_AppendSvgAttribute(out, "stroke-width", s->lineWidth);
            if (!s->dash.empty()) {
                out += " stroke-dasharray=\"";
                for (size_t k = 0; k < s->dash.size(); ++k) {
                    if (k) out += ' ';
                    zv_AppendSvgNumber(out, s->dash[k]);
                }
                out += '"';
            }
            out += "/>\n";
        } else if (const auto* t = std::get_if<zv_TextItem>(&item)) {
            out += "<text";
            zv_AppendSvgAttribute(out, "x", t->baseline.x);
            zv_AppendSvgAttribute(out, "y", t->baseline.y);
            out += " font-family=\"";
            zv_AppendXmlEscaped(out, t->font);
            out += ", 'Nimbus Sans', 'Liberation Sans', Arial, sans-serif\"";
            zv_AppendSvgAttribute(out, "font-size", t->fontSize);
            out += " fill=\"";
            color(out, t->color);
            out += '"';
            opacity(out, "fill-opacity", t->color);
            if (t->angle != 0) {
                // The list turns counter-clockwise as seen; SVG's rotate turns clockwise.
                out += " transform=\"rotate(";
                // The angle is in radians; π/2 becomes rotate(-90 x y) about the baseline point,
                // so the text pivots where it starts.
                zv_AppendSvgNumber(out, -t->angle * 180.0 / 3.14159265358979323846);
                out += ' ';
                zv_AppendSvgNumber(out, t->baseline.x);
                out += ' ';
                zv_AppendSvgNumber(out, t->baseline.y);
                out += ")\"";
            }
            out += '>';
            zv_AppendXmlEscaped(out, t->text);
            out += "</text>\n";
        }
    }
    out += "</svg>\n";
}
