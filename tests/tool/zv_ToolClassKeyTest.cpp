/*
 * Checks the CSV helpers and the class key that the class report reads. zv_CsvField quotes a field
 * only when it holds a comma, a quote, a leading or trailing space or a line break, and
 * zv_CsvSplit must give the text back. A key written by zv_WriteClassKey must read back through
 * zv_ReadClassKey field for field. The reader is expected to find columns by their header names
 * and to fail with an error that names the line.
 */
#include "zv_ToolClassKey.h"
#include "zv_ToolArgs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

TEST(ToolCsv, FieldsQuotedOnlyWhereNeededAndReadBack)
{
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"Anna", "Anna"},
        {"Smith, Anna", "\"Smith, Anna\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {" padded ", "\" padded \""},
        {"two\nlines", "\"two\nlines\""},
        {"", ""},
        {"µL", "µL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zv_CsvField(c.text), c.field);
        std::vector<std::string> fields;
        // Appending ",x" checks where the field ends: "\"Smith, Anna\",x" must split into exactly
        // two fields, so a comma read inside the quotes as a separator shows up.
        ASSERT_TRUE(zv_CsvSplit(std::string(c.field) + ",x", fields));
        EXPECT_EQ(fields, (std::vector<std::string>{c.text, "x"}));
    }
    std::vector<std::string> fields;
    // A trailing comma yields an empty last field, so "a,,b," gives four fields, not three.
    EXPECT_TRUE(zv_CsvSplit("a,,b,", fields));
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_FALSE(zv_CsvSplit("a,\"open", fields));
}

TEST(ToolClassKey, WrittenAndReadBack)
{
    const std::vector<zv_ClassKeyRow> rows = {
        {"Anna Smith", "Anna_Smith.zvb_mac", "DH/37-141-102", "0.505", "11.99", {}},
        {"O'Brien, Kate", "O_Brien_Kate.zvb_mac", "PR/00-000-000", "2", "13", {}},
    };
    std::ostringstream out;
    zv_WriteClassKey(rows, out);
    // The header runs up to the first carriage return, so the writer ends lines with CRLF.
    EXPECT_EQ(out.str().substr(0, out.str().find('\r')), zv_ClassKeyHeader);
    // Only the name with a comma is quoted; the apostrophe alone needs no quotes, and Km and Vmax
    // come out as the strings given.
    EXPECT_NE(out.str().find("\"O'Brien, Kate\",O_Brien_Kate.zvb_mac,PR/00-000-000,2,13\r\n"), std::string::npos);
    std::istringstream in(out.str());
    std::vector<zv_ClassKeyRow> read;
    std::string error;
    ASSERT_TRUE(zv_ReadClassKey(in, read, error)) << error;
    ASSERT_EQ(read.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(read[k].student, rows[k].student);
        EXPECT_EQ(read[k].file, rows[k].file);
        EXPECT_EQ(read[k].reference, rows[k].reference);
        EXPECT_EQ(read[k].Km, rows[k].Km);
        EXPECT_EQ(read[k].Vmax, rows[k].Vmax);
    }
}

TEST(ToolClassKey, ColumnsFoundByTheirNames)
{
    // As a spreadsheet might save it: a byte-order mark, columns moved and added, no line ends
    // but line feeds, a blank line.
    std::istringstream in("\xEF\xBB\xBFgrade,reference,file,student\nA,HY/52-232-011,b.zvb_mac,Bea\n\n"
                          "B,PH/99-444-112,c.zvb_mac,Carl\n");
    std::vector<zv_ClassKeyRow> rows;
    std::string error;
    ASSERT_TRUE(zv_ReadClassKey(in, rows, error)) << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].student, "Bea");
    EXPECT_EQ(rows[0].file, "b.zvb_mac");
    EXPECT_EQ(rows[1].reference, "PH/99-444-112");
    // A missing Km column reads as an empty string, not as a failure.
    EXPECT_EQ(rows[1].Km, "");

    // The mark before the very column that is needed first ("CSV UTF-8" with the key's own order).
    std::istringstream marked("\xEF\xBB\xBFstudent,file,reference\r\nDee,d.zvb_mac,DH/37-141-102\r\n");
    // The same vector is reused, so one row afterwards shows the reader replaces what it held.
    ASSERT_TRUE(zv_ReadClassKey(marked, rows, error)) << error;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].student, "Dee");
    EXPECT_EQ(rows[0].reference, "DH/37-141-102");
}

TEST(ToolClassKey, UnreadableKeysSayWhere)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "it is empty"},
        {"\n\n", "it is empty"},
        {"name,file,ref\n", "line 1: the header must name the columns student, file and reference"},
        {"student,file,reference\nAnna,a.zvb_mac\n", "line 2: too few fields"},
        {"student,file,reference\nAnna,\"a.zvb_mac,X\n", "line 2: a quoted field is not closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        std::vector<zv_ClassKeyRow> rows;
        std::string error;
        EXPECT_FALSE(zv_ReadClassKey(in, rows, error));
        EXPECT_EQ(error, c.error);
    }
}
