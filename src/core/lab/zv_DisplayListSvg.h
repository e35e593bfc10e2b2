#pragma once
// A display list as SVG: one <svg> element, well-formed XML (every text escaped), with no
// script and nothing to fetch, to stand inline in an HTML page or on its own. Coordinates keep
// two decimals; the list's frame becomes the view box.

#include "lab/zv_DisplayList.h"
#include "records/zv_Escaping.h"

#include <string>
#include <string_view>

struct zv_SvgOptions {
    // Attributes of the <svg> element beyond the view box (e.g. width="100%" and a role),
    // written as they stand: the caller escapes what it puts there.
    std::string attributes;
    // A title for screen readers, escaped here; none when empty.
    std::string title;
};

// Appends the SVG of the list to `out`.
void zv_AppendDisplayListSvg(std::string& out, const zv_DisplayList& list, const zv_SvgOptions& options = {});

// A number with at most two decimals, trailing zeros dropped, a point for the decimals in every
// locale ("12.5", "-3", "0.07").
void zv_AppendSvgNumber(std::string& out, double v);
// Appends ` name="v"` with v written as above.
void zv_AppendSvgAttribute(std::string& out, const char* name, double v);
