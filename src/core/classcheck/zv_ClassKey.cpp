/*
 * Writes and reads the class's key.csv: the fixed header plus, when the class came from a
 * platform's class list, an identifier column. zv_ClassKeyIdHeader builds that column's header and
 * zv_ClassKeyIdColumn takes it apart. zv_ReadClassKey finds each column by its header name, so it
 * reads what zv_WriteClassKey writes and also keys whose columns a spreadsheet has moved or added
 * to.
 */
#include "classcheck/zv_ClassKey.h"

#include "classcheck/zv_ClassCsv.h"

#include <algorithm>

const char* const zv_ClassKeyHeader = "student,file,reference,Km (mM),Vmax (umol/min)";

std::string zv_ClassKeyIdHeader(const std::string& platform, const std::string& column)
{
    return "id (" + platform + " " + column + ")";
}

bool zv_ClassKeyIdColumn(const std::string& header, std::string& platform, std::string& column)
{
    // "id (Moodle ID number)" gives an inside text of "Moodle ID number", a platform of "Moodle"
    // and a column of "ID number". The split is at the first blank, so a platform name cannot hold
    // a blank but a column name can.
    if (header.size() < 6 || header.rfind("id (", 0) != 0 || header.back() != ')') return false;
    const std::string inside = header.substr(4, header.size() - 5);
    const size_t space = inside.find(' ');
    if (space == std::string::npos || space == 0 || space + 1 == inside.size()) return false;
    platform = inside.substr(0, space);
    column = inside.substr(space + 1);
    return true;
}

void zv_WriteClassKey(const std::vector<zv_ClassKeyRow>& rows, std::ostream& out, const std::string& idHeader)
{
    out << zv_ClassKeyHeader;
    if (!idHeader.empty()) out << ',' << zv_CsvField(idHeader);
    out << "\r\n";
    for (const zv_ClassKeyRow& r : rows) {
        // Names and identifiers go through zv_CsvCell so they are never taken for formulas; file,
        // reference, Km and Vmax are only quoted where needed.
        out << zv_CsvCell(r.student) << ',' << zv_CsvField(r.file) << ',' << zv_CsvField(r.reference) << ','
            << zv_CsvField(r.Km) << ',' << zv_CsvField(r.Vmax);
        if (!idHeader.empty()) out << ',' << zv_CsvCell(r.id);
        out << "\r\n";
    }
}

bool zv_ReadClassKey(std::istream& in, std::vector<zv_ClassKeyRow>& rows, std::string& error, std::string* idHeader)
{
    rows.clear();
    if (idHeader) idHeader->clear();
    std::string line;
    std::vector<std::string> fields;
    size_t number = 0;
    long student = -1, file = -1, reference = -1, Km = -1, Vmax = -1, id = -1;
    while (std::getline(in, line)) {
        ++number;
        // The carriage return is stripped so that CRLF lines, as the writer ends them, read the
        // same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A spreadsheet may put a byte-order mark before the header.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (line.empty()) continue;
        if (!zv_CsvSplit(line, fields)) {
            error = "line " + std::to_string(number) + ": a quoted field is not closed";
            return false;
        }
        // The first line that is not blank is the header; student below 0 means no header has been
        // read yet.
        if (student < 0) {
            for (size_t k = 0; k < fields.size(); ++k) {
                const std::string& name = fields[k];
                const auto at = static_cast<long>(k);
                if (name == "student") student = at;
                if (name == "file") file = at;
                if (name == "reference") reference = at;
                // Km and Vmax match any header that starts with those letters, such as "Km (mM)",
                // and a later match wins; the identifier column takes only its first match.
                if (name.rfind("Km", 0) == 0) Km = at;
                if (name.rfind("Vmax", 0) == 0) Vmax = at;
                std::string platform, column;
                if (id < 0 && zv_ClassKeyIdColumn(name, platform, column)) {
                    id = at;
                    if (idHeader) *idHeader = name;
                }
            }
            if (student < 0 || file < 0 || reference < 0) {
                error =
                    "line " + std::to_string(number) + ": the header must name the columns student, file and reference";
                return false;
            }
            continue;
        }
        // Only the three needed columns must be present; the lambda gives empty text for Km, Vmax
        // or id when a short row lacks them.
        const long needed = std::max({student, file, reference});
        if (static_cast<long>(fields.size()) <= needed) {
            error = "line " + std::to_string(number) + ": too few fields";
            return false;
        }
        auto at = [&](long k) {
            return k >= 0 && k < static_cast<long>(fields.size()) ? fields[static_cast<size_t>(k)] : std::string();
        };
        rows.push_back({at(student), at(file), at(reference), at(Km), at(Vmax), at(id)});
    }
    // Running out of lines also ends the loop; only a stream error counts as unreadable.
    if (in.bad()) {
        error = "it cannot be read";
        return false;
    }
    // No header was found, because the input was empty or held only blank lines.
    if (student < 0) {
        error = "it is empty";
        return false;
    }
    return true;
}
