/*
 * Derives plot frame metrics from the measured size of "X", and places each text in a display list
 * offset from its anchor by the text's own measured size, according to alignment and angle.
 */
#include "lab/zv_TextDrawing.h"

#include "lab/zv_MacRoman.h"

zv_PlotMetrics zv_PlotMetrics::compute(zv_FontMetrics& fonts, float width, float height)
{
    zv_PlotMetrics m;
    const zv_Size x = fonts.measure("X");
    m.xChar = static_cast<float>(x.width);
    m.yChar = static_cast<float>(x.height);
    // For example, if "X" measures 10 by 17 in a 400 by 300 area, xLabel is 70, xSpace 40 and
    // xHeight 290, while yLabel is 85, ySpace 51 and yHeight 164.
    m.xSpace = 4 * m.xChar;
    m.ySpace = 3 * m.yChar;
    m.xLabel = 7 * m.xChar;
    m.yLabel = 5 * m.yChar;
    m.xPixels = width;
    m.yPixels = height;
    m.xHeight = m.xPixels - m.xLabel - m.xSpace;
    m.yHeight = m.yPixels - m.yLabel - m.ySpace;
    return m;
}

void create_text_at_point(zv_DisplayList& ctx, zv_FontMetrics& fonts, const std::string& text, float X, float Y,
                          float angle, int64_t alignment)
{
    // Position follows the measure of the text as composed; the drawn text is limited to
    // the 8-bit character set of the plots.
    const zv_Size size = fonts.measure(text);
    const float w = static_cast<float>(size.width);
    const float h = static_cast<float>(size.height);
    float x = X;
    float y = Y;
    if (angle == 0.0f) {
        if (alignment == 2) {
            x = X - w;
            y = Y + h / 4;
        } else if (alignment == 0) {
            x = X - w / 2;
            y = Y + h;
        }
    } else {
        // Any non-zero angle gets the same shift, h to the left and w/2 down, whatever its size.
        x = X - h;
        y = Y + w / 2;
    }
    zv_TextItem item;
    item.text = zv_MacRomanReplace(text);
    item.baseline = {x, y};
    item.angle = angle;
    ctx.text(std::move(item));
}
