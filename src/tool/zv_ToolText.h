#pragma once
// What the companion's commands share about reading their input and writing their output:
// texts echoed into messages with their control characters made visible, the byte-order
// mark that some editors put before a UTF-8 file, and the checks that the input was read to
// its end and the output written.

#include <iosfwd>
#include <string>
#include <string_view>

// The text in double quotes, every control character written out and a long text cut short
// (zv_VisibleText, the rule for every text of a file the program shows), so that an echoed
// line can neither garble the terminal nor hide what is wrong with it.
std::string zv_ToolQuoted(std::string_view text);

// Removes a UTF-8 byte-order mark from the start of the text (the first line of an input).
void zv_ToolDropByteOrderMark(std::string& firstLine);

// True when reading stopped on an error rather than at the end of the input: a stream that
// could not be read (a directory, an I/O error) or a standard input that is closed.
bool zv_ToolReadFailed(std::istream& in);

// Flushes the output; true when it could not all be written (a full disc, a closed pipe).
bool zv_ToolWriteFailed(std::ostream& out);
