/*
 * Checks the class-list reader. zv_ReadClassList takes a file's whole text, tells from its header
 * which platform exported it and which column gives each student's identifier, and either fills a
 * zv_ClassList or returns false with a message naming the line and the reason. A refused list is
 * left with no students. zv_CsvRecords is checked on its own for quoting and line ends. Students
 * are cut down to name and id pairs so that a whole list compares in one EXPECT_EQ.
 */
#include "classcheck/zv_ClassList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Student {
    std::string name, id;
};

// Keeps only the name and id of each entry, in list order, so a read list compares against a plain
// expected vector.
std::vector<Student> students(const zv_ClassList& list)
{
    std::vector<Student> s;
    for (const auto& x : list.students)
        s.push_back({x.name, x.id});
    return s;
}

bool operator==(const Student& a, const Student& b)
{
    return a.name == b.name && a.id == b.id;
}

// gtest finds this through the argument's namespace and prints a failing student as {name, id}.
void PrintTo(const Student& s, std::ostream* os)
{
    *os << "{" << s.name << ", " << s.id << "}";
}

} // namespace

// Each platform's export as it comes, and as a spreadsheet saves it again (semicolons, a
// byte-order mark, CRLF), is told from its header.
TEST(ClassList, EachKindIsToldFromItsHeader)
{
    // idColumn is the header the identifiers came from; it is empty for a bare list of names. The
    // cases show that Moodle names join first then last, and that an ID number column with a blank
    // entry gives way to the email address. A quoted field keeps its comma, and a doubled quote
    // stays as one quote. The Canvas Points Possible row is not a student, and Canvas names stay
    // as written. Lines starting with # and blank lines are dropped, spaces are trimmed, and a
    // lone \r ends a line.
    const struct {
        const char* what;
        std::string text;
        zv_ClassListKind kind;
        const char* idColumn;
        std::vector<Student> students;
    } cases[] = {
        {"Moodle participants",
         "First name,Last name,ID number,Email address,Roles,Groups\r\n"
         "José,Núñez,S1001,jose@uni.example,Student,\"Lab A, Monday\"\r\n"
         "Anna,Smith,S1002,anna@uni.example,Student,No groups\r\n",
         zv_ClassListKind::Moodle,
         "ID number",
         {{"José Núñez", "S1001"}, {"Anna Smith", "S1002"}}},
        {"Moodle without ID numbers: the email address",
         "\xEF\xBB\xBF\"First name\";\"Surname\";\"ID number\";\"Email address\"\n"
         "Bo;Li;;bo@uni.example\nKim;\"O\"\"Hara\";K7;kim@uni.example\n",
         zv_ClassListKind::Moodle,
         "Email address",
         {{"Bo Li", "bo@uni.example"}, {"Kim O\"Hara", "kim@uni.example"}}},
        {"Moodle user export",
         "username\tfirstname\tlastname\temail\nali\tAli\tBaba\t\n",
         zv_ClassListKind::Moodle,
         "Username",
         {{"Ali Baba", "ali"}}},
        {"Canvas gradebook with its points row",
         "Student,ID,SIS User ID,SIS Login ID,Section,Lab 1 (1234)\r\n"
         "    Points Possible,,,,,10.00\r\n"
         "\"Núñez, José\",501,S1001,jnunez,Lab A,\r\n"
         "\"Smith, Anna\",502,,asmith,Lab A,7.5\r\n",
         zv_ClassListKind::Canvas,
         "ID",
         {{"Núñez, José", "501"}, {"Smith, Anna", "502"}}},
        {"names one a line",
         "\xEF\xBB\xBF# period 3\r\nAnna Smith\r\n\r\n  Bo \rSmith, Anna\n",
         zv_ClassListKind::Names,
         "",
         {{"Anna Smith", ""}, {"Bo", ""}, {"Smith, Anna", ""}}},
        {"names whose first looks like columns",
         "Student, Maria\nID\n",
         zv_ClassListKind::Names,
         "",
         {{"Student, Maria", ""}, {"ID", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zv_ClassList list;
        std::string error;
        const bool read = zv_ReadClassList(c.text, list, error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(list.kind, c.kind);
        EXPECT_EQ(list.idColumn, c.idColumn);
        EXPECT_EQ(students(list), c.students);
    }
}

// A hostile or broken list is refused whole, with where and why.
TEST(ClassList, HostileListsAreRefusedWithTheReason)
{
    // Each list is one over its limit: the loops run k from 0 up to and including the limit, so a
    // limit of N gives N + 1 students. In the Moodle list every ID is distinct, so only the count
    // can refuse it.
    const std::string longName(zv_ClassListMaxFieldBytes + 1, 'a');
    std::string tooMany;
    for (size_t k = 0; k <= zv_ClassListMaxStudents; ++k)
        tooMany += "s" + std::to_string(k) + "\n";
    std::string tooManyMoodle = "First name,Last name,ID number\n";
    for (size_t k = 0; k <= zv_ClassListMaxStudents; ++k)
        tooManyMoodle += "A,B," + std::to_string(k) + "\n";
    const struct {
        const char* what;
        std::string text;
        std::string error;
    } cases[] = {
        {"empty", "", "names no student"},
        {"only comments and blanks", "# none\n\n   \n", "names no student"},
        {"a header and no student", "Student,ID,Section\r\n    Points Possible,,\r\n", "names no student"},
        {"Latin-1, not UTF-8", "First name,Last name,ID number\nJos\xE9,N,1\n",
         "is not UTF-8 text (line 2): save it from the spreadsheet as CSV UTF-8"},
        {"a NUL byte", std::string("Anna\nB\0b\n", 9), "has a control character in a name or an identifier on line 2"},
        {"a hidden direction mark",
         "Anna\xE2\x80\xAE"
         "lmth.exe\n",
         "has a control character in a name or an identifier on line 1"},
        {"a name over two lines, semicolons", "Student;ID;SIS User ID\n\"Smith,\nAnna\";502;\n",
         "has a control character in a name or an identifier on line 2"},
        {"a quoted field not closed", "Student,ID\n\"Smith, Anna,502\nBo,503\n",
         "has a quoted field that is not closed (line 2)"},
        {"a name too long", "First name,Last name,ID number\nA,B,1\n" + longName + ",C,2\n",
         "has a name or an identifier longer than 100 bytes on line 3"},
        {"a name too long, typed", longName + "\n", "has a name or an identifier longer than 100 bytes on line 1"},
        {"a line too long", "Student,ID\nA,1," + std::string(zv_ClassListMaxLineBytes, 'x') + "\n",
         "has a line longer than 65536 bytes (line 2)"},
        {"a typed line too long", std::string(zv_ClassListMaxLineBytes + 1, 'x'),
         "has a line longer than 65536 bytes (line 1)"},
        {"a student without an ID", "Student,ID\nA,1\nB,\n", "has no ID on line 3"},
        {"no identifier column at all", "First name,Last name\nA,B\n",
         "is a Moodle list without the students' identifiers: export it with the ID number, the email address or "
         "the username"},
        {"identifiers incomplete in every column", "First name,Last name,ID number,Email address\nA,B,,a@x\nC,D,3,\n",
         "has no ID number on line 2"},
        {"the same ID twice", "Student,ID\nA,7\nB,8\nC,7\n", "gives the same ID on lines 2 and 4"},
        {"too many students", tooMany, "names more than 10000 students"},
        {"too many students, Moodle", tooManyMoodle, "names more than 10000 students"},
        {"larger than a list can be", std::string(zv_ClassListMaxBytes + 1, 'a'),
         "is larger than 8 MB, too large for a class list"},
    };
    // Each case starts from a list holding a leftover student, so the last check shows that a
    // refusal empties the list rather than leaving its old contents.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zv_ClassList list;
        list.students.push_back({"left over", "", 1});
        std::string error;
        EXPECT_FALSE(zv_ReadClassList(c.text, list, error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(list.students.empty());
    }
}

// Lines end however the list's editor ended them; a quoted field keeps its delimiters.
TEST(ClassList, RecordsSplitAsTheirQuotesSay)
{
    std::vector<zv_CsvRecord> records;
    size_t line = 0;
    // line and tooLong are outputs the call fills; only the records are checked here.
    bool tooLong = false;
    ASSERT_TRUE(zv_CsvRecords("a;\"b;c\"\r\n\"d\r\ne\";\"\"\"\"\rf\n", ';', records, line, tooLong));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b;c"}));
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"d\r\ne", "\""}));
    EXPECT_EQ(records[1].line, 2u);
    EXPECT_EQ(records[2].fields, (std::vector<std::string>{"f"}));
    EXPECT_EQ(records[2].line, 4u);
}
