#pragma once
// How a text is written into the formats the program writes as text: a JSON string, HTML and
// XML. One function for each, used by the core, the command-line tool and the page's glue alike,
// so that a text comes out of every writer in the same bytes.

#include <string>
#include <string_view>

// Which characters a JSON string writes as escapes besides the quote and the backslash.
enum class zv_JsonEscapes {
    // The C0 controls: newline, return and tab as \n, \r and \t, the others as \u00XX.
    Controls,
    // Those, and besides them whatever a terminal acts on or a reader cannot see: DEL, the C1
    // codes and the hidden format characters (zv_IsHiddenFormatCharacter), as \uXXXX. The text
    // can then be printed as it stands and still reads back to the same text.
    Invisible,
};

// A JSON string with its quotes. A byte that begins no UTF-8 character is kept as it stands.
std::string zv_JsonString(std::string_view utf8, zv_JsonEscapes escapes = zv_JsonEscapes::Controls);

// Text made safe to stand in HTML: & < > and " as character references, all else as it stands.
std::string zv_HtmlEscaped(std::string_view utf8);

// Text made safe for XML and HTML: & < > " and ' written as entities, and any other control
// character than tab and line ends replaced by U+FFFD.
void zv_AppendXmlEscaped(std::string& out, std::string_view text);
std::string zv_XmlEscaped(std::string_view text);
