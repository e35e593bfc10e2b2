/*
 * Tests for turning student names into file stems. A single name is made into a stem by itself,
 * and a class-wide name table then gives each student a distinct file name. The first test shows
 * the rules: runs of unsafe characters become one underscore, separators are trimmed from both
 * ends, and accented Latin letters become ASCII while other scripts are dropped. Reserved device
 * names get a trailing underscore, and stems are cut to 60 characters. The second test shows how
 * clashes that differ only in case are resolved with numbered suffixes, and how names with no
 * usable stem fall back to the student's number.
 */
#include "zv_ToolFileNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(ToolFileNames, StudentsNamesMadeSafe)
{
    // Table cases go from a raw name to its expected stem; "com0" and "console" stay as they are
    // because only the exact reserved names, with or without an extension, get the underscore.
    const struct {
        std::string name;
        std::string stem;
    } cases[] = {
        {"Anna", "Anna"},
        {"Anna Smith", "Anna_Smith"},
        {"  O'Brien,  Kate ", "O_Brien_Kate"},
        {"../../etc/passwd", "etc_passwd"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        // Accented Latin letters are written in ASCII, upper and lower case; other scripts are not.
        {"Zoë Müller", "Zoe_Muller"},
        {"José Núñez", "Jose_Nunez"},
        {"ÁÉÍÓÚÜÑÇ áéíóúüñç", "AEIOUUNC_aeiouunc"},
        {"àèòïâêôûëÿ ÀÈÒÏÂÊÔÛËŸ", "aeoiaeouey_AEOIAEOUEY"},
        {"Weiß", "Weiss"},
        {"Æsir æble Øre øl Åse ål", "AEsir_aeble_Ore_ol_Ase_al"},
        {"Łucja Wałęsa", "Lucja_Walesa"},
        {"Œuvre cœur", "OEuvre_coeur"},
        {"Þóra Ðóttir ð", "Thora_Dottir_d"},
        {"Dvořák Šťastný Žižek", "Dvorak_Stastny_Zizek"},
        {"Çelik Öztürk Ğ ğ İ ı Ş ş", "Celik_Ozturk_G_g_I_i_S_s"},
        {"Ionuț Ștefan", "Ionut_Stefan"},
        {"2×3÷4", "2_3_4"},
        {"Zoë 李", "Zoe"},
        {"李小龍", ""},
        {"...", ""},
        {"-rf", "rf"},
        {".hidden", "hidden"},
        {"trailing.", "trailing"},
        {"name_", "name"},
        {"tab\there\nnewline", "tab_here_newline"},
        {"CON", "CON_"},
        {"nul.txt", "nul.txt_"},
        {"com1", "com1_"},
        {"Lpt9", "Lpt9_"},
        {"com0", "com0"},
        {"console", "console"},
        {"A.B-C_D", "A.B-C_D"},
        {std::string(100, 'x'), std::string(60, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zv_SafeFileStem(c.name), c.stem);
    }
    // The length is given explicitly so that the embedded NUL is kept; it is treated as an unsafe
    // character.
    EXPECT_EQ(zv_SafeFileStem(std::string("a\0b", 3)), "a_b");
}

TEST(ToolFileNames, NoTwoStudentsShareAFile)
{
    const std::vector<std::string> names = {"Anna", "anna",  "ANNA",      "Anna-2", "李小龍",
                                            "王菲", "Anna ", "student-5", "",       "Anna/"};
    zv_ClassFileNames files;
    std::vector<std::string> stems;
    // The second argument to take is the student's one-based number, which is used when the name
    // yields an empty stem.
    for (size_t k = 0; k < names.size(); ++k)
        stems.push_back(files.take(names[k], k + 1));
    // Worked trace: "anna" clashes with "Anna" regardless of case and gets -2, and "ANNA" gets -3.
    // "Anna-2" is then taken, so it becomes "Anna-2-2". "Anna " trims to "Anna" and continues the
    // count at -4, and "Anna/" gets -5. Chinese names and the empty name fall back to student-5,
    // student-6 and student-9, and the literal "student-5" gets -2.
    const std::vector<std::string> expected = {"Anna",      "anna-2", "ANNA-3",      "Anna-2-2",  "student-5",
                                               "student-6", "Anna-4", "student-5-2", "student-9", "Anna-5"};
    EXPECT_EQ(stems, expected);
    // Each stem is lowercased and added to a set; a failed insert would mean two files differ only
    // in case.
    std::set<std::string> lower;
    for (std::string s : stems) {
        for (char& ch : s)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(lower.insert(s).second) << s;
    }
}
