/*
 * Runs the assign command from its argument words to an exit status. Options are parsed and
 * checked, the group is found by name or code, and a seeded source replaces the given one when
 * --seed is present. The class list is either numbered from --count or read from a file. The
 * assignment then makes the folder, draws the whole class at once, refuses if any target file
 * already exists, and only then writes the session files and then the key, removing what it wrote
 * if a later write fails. Usage errors return 2 through one helper that adds the hint line; read
 * and write errors return 1.
 */
#include "zv_ToolAssign.h"

#include "zv_ToolArgs.h"
#include "zv_ToolClassAssign.h"
#include "zv_ToolSeededSource.h"

#include "commands/zv_FileWriter.h"
#include "records/zv_EnzChar.h"
#include "records/zv_Format.h"

#include <algorithm>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Prefixes every message this command writes to the error stream.
const char* const kName = "zymvera-tool assign";
// Upper bound for --count, taken from the class list's own limit, so a numbered class can be no
// larger than one read from a file.
constexpr unsigned long long kLargestClass = zv_ClassListMaxStudents;

// Raw option texts, unset when the option is absent; the group and the numbers are checked only
// after parsing, so each bad value gets its own message.
struct Options {
    std::optional<std::string> group;
    std::optional<std::string> count;
    std::optional<std::string> students;
    std::optional<std::string> out;
    std::optional<std::string> seed;
    bool help = false;
};

// Walks the words once, trying each valued option on each word through zv_ToolTakeOption, which
// moves k past a separate value word; then it checks which options must be present together.
// Returns false after writing one message, and the caller turns that into exit status 2.
bool parseOptions(const std::vector<std::string>& args, Options& o, std::ostream& err)
{
    // Each entry pairs an option with the Options member it fills, through a pointer to member,
    // and with the words its missing-value message ends on.
    const struct {
        const char* name;
        std::optional<std::string> Options::*field;
        const char* needs;
    } valued[] = {
        {"--group", &Options::group, "a group: protease, dehydrogenase, hydratase, decarboxylase or phosphatase"},
        {"--count", &Options::count, "a number of students"},
        {"--students", &Options::students,
         "a class list: a file with one student's name a line, or a Moodle or Canvas export"},
        {"--out", &Options::out, "a folder"},
        {"--seed", &Options::seed, "a whole number"},
    };
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        // Help is only recorded here, so the later words are still parsed and an unknown word
        // after --help is still refused.
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        bool known = false;
        for (const auto& v : valued) {
            std::optional<std::string> value;
            if (!zv_ToolTakeOption(args, k, v.name, value)) continue;
            known = true;
            // An empty value counts as missing, so "--out=" is refused just as a bare "--out" at
            // the end is.
            if (!value || value->empty()) {
                err << kName << ": " << v.name << " needs " << v.needs << "\n";
                return false;
            }
            // A repeated option overwrites the earlier one: with "--seed 1 --seed 2" the seed is
            // 2.
            o.*(v.field) = value;
        }
        if (!known) {
            err << kName << ": unknown argument \"" << a << "\"\n";
            return false;
        }
    }
    // With --help the required options are not asked for, so "assign --help" alone succeeds.
    if (o.help) return true;
    if (!o.group) {
        err << kName << ": --group is required\n";
        return false;
    }
    // Exactly one of the two must be present: both, or neither, give the same message.
    if (o.count.has_value() == o.students.has_value()) {
        err << kName << ": give either --count N or --students FILE\n";
        return false;
    }
    if (!o.out) {
        err << kName << ": --out DIR is required\n";
        return false;
    }
    return true;
}

// Lowers byte by byte; the cast to unsigned char keeps bytes above 127 from reaching tolower as
// negative values, where its behaviour is undefined.
std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The group named by its English name or its two-letter code, in any case.
std::optional<int> groupNamed(const std::string& text)
{
    // The text is lowered for each comparison. The English name is compared with the table's text
    // as stored, while the code is lowered on both sides, so "dh", "Dh" and "DH" find the same
    // group. The first group that matches wins; no match gives nullopt.
    for (int g = 0; g < zv_GroupCount; ++g)
        if (lower(text) == zv_EnzTables::groupNames[static_cast<size_t>(g)] ||
            lower(text) == lower(zv_EnzTables::enzrefs[static_cast<size_t>(g)]))
            return g;
    return std::nullopt;
}

// Writes a file next to its target and renames it over the target once complete.
bool writeAtomically(const fs::path& target, const std::string& bytes, std::string& reason)
{
    // The temporary sits in the same folder as the target, so the final rename stays within one
    // file system and the target is either absent or whole.
    const fs::path temporary = target.string() + ".part";
    {
        // Truncation discards a .part left from an earlier attempt instead of appending to it.
        std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
        f << bytes;
        f.flush();
        // The stream state after the flush reports both a file that could not be opened and a
        // write that failed; the partial temporary is then removed.
        if (!f) {
            reason = "cannot write \"" + temporary.string() + "\"";
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    // The target appears only with this rename. If the rename fails, the temporary is removed,
    // reusing ec, and the removal's own error is not reported because the rename's message is
    // already kept.
    fs::rename(temporary, target, ec);
    if (ec) {
        reason = "cannot write \"" + target.string() + "\": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

// The class list: names one a line, or a learning platform's export (zv_ReadClassList).
bool readStudents(const std::string& path, zv_ClassList& list, std::string& error)
{
    // Binary mode keeps the bytes as they are, so the list reader sees the file's own line ends
    // and encoding.
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) {
        // Read no further than a list can be long: a larger file is refused by its size.
        text.resize(zv_ClassListMaxBytes + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // gcount is the number of bytes actually read, so a short file leaves text exactly its
        // length, and a file over the limit keeps one byte too many for zv_ReadClassList to
        // refuse.
        text.resize(static_cast<size_t>(in.gcount()));
    }
    // Reading to the end of a short file sets both failbit and eofbit, which is the normal case. A
    // stream that failed without reaching the end, including one that never opened, is an error.
    if (!in && !in.eof()) {
        error = "cannot read the list of students \"" + path + "\"";
        return false;
    }
    std::string why;
    // The reader's reason is appended after the quoted path, so it reads as the end of the
    // sentence about the list.
    if (!zv_ReadClassList(text, list, why)) {
        error = "the list of students \"" + path + "\" " + why;
        return false;
    }
    return true;
}

// Writes one class into the folder from --out. Every enzyme is drawn before any file is touched,
// and every target is checked before the first write, so a refusal leaves the folder as it was.
int assign(const Options& o, int g, const zv_ClassList& list, zv_UniformSource& uniform, std::ostream& out,
           std::ostream& err)
{
    const fs::path dir = *o.out;
    std::error_code ec;
    // create_directories gives no error for a folder that already exists; is_directory then
    // catches a path that exists as something else.
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        err << kName << ": cannot make the folder \"" << dir.string() << "\"" << (ec ? ": " + ec.message() : "")
            << "\n";
        return 1;
    }
    // Drawing comes before the checks below, because the names to check are those of the assigned
    // files themselves.
    const zv_AssignedClass assigned = zv_AssignClass(g, list, uniform);
    // A class is never written over another one's files.
    std::vector<fs::path> targets = {dir / "key.csv"};
    for (const zv_AssignedFile& f : assigned.files)
        targets.push_back(dir / f.name);
    // symlink_status looks at a link itself, so even a dangling symbolic link with a target's name
    // counts as present and is never written through.
    for (const fs::path& t : targets)
        if (fs::exists(fs::symlink_status(t))) {
            err << kName << ": \"" << t.string() << "\" already exists; choose a new folder for the class\n";
            return 1;
        }
    std::vector<fs::path> written;
    // Removes only the files this run has written. Removal errors are ignored, since the write
    // error is the one reported.
    auto undo = [&] {
        for (const fs::path& p : written)
            fs::remove(p, ec);
    };
    for (const zv_AssignedFile& f : assigned.files) {
        std::string reason;
        // Session files go through the shared atomic writer and the key through writeAtomically
        // above; each target appears only once its content is complete.
        if (!zv_WriteFileAtomically((dir / f.name).string(), f.bytes, reason)) {
            err << kName << ": " << f.name << ": " << reason << "\n";
            undo();
            return 1;
        }
        // A file joins the undo list only after it is fully in place, so undo never removes
        // something this run failed to create.
        written.push_back(dir / f.name);
    }
    std::string reason;
    // The key is written last, so a folder holding a key.csv from this run also holds every
    // session file of it.
    if (!writeAtomically(dir / "key.csv", assigned.key, reason)) {
        err << kName << ": " << reason << "\n";
        undo();
        return 1;
    }
    // The count is cast to unsigned long to match %lu.
    out << zv_Format("%lu session files of %@ enzymes and the key written to %@\n",
                     {static_cast<unsigned long>(assigned.files.size()),
                      zv_EnzTables::groupNames[static_cast<size_t>(g)], dir.string()});
    return 0;
}

} // namespace

// The text printed for --help; its options are the ones parseOptions accepts.
std::string zv_ToolAssignHelp()
{
    return R"(Usage: zymvera-tool assign --group G (--count N | --students FILE) --out DIR [--seed S]

Gives every student of a class an unknown enzyme of their own. For each student it writes
a session file that Zymvera loads ready for work, and it writes the class's answer key.

  --group G        the group of every enzyme: its name (protease, dehydrogenase, hydratase,
                   decarboxylase, phosphatase) or its code (PR, DH, HY, DC, PH)
  --count N        N students (1 to 10000), named student-01, student-02... (with
                   as many digits as the largest number needs: student-001 from 100 on)
  --students FILE  the class list: the participants exported from Moodle (a CSV with First
                   name, Last name or Surname, and ID number, Email address or Username),
                   Canvas's gradebook export (Student, ID, SIS User ID, SIS Login ID,
                   Section...), or the students' names typed one a line (blank lines and
                   lines starting with # are skipped). The kind is told from the first line;
                   fields separated by commas, semicolons or tabs. A list that is not UTF-8
                   text, names a student twice by the same identifier, or gives a student no
                   identifier is refused, and nothing is written.
  --out DIR        the folder for the files; made if missing. Files already there are never
                   overwritten: the command refuses and writes nothing.
  --seed S         draw the enzymes from a source seeded with the whole number S (0 to
                   18446744073709551615): the same students, group and seed give the same
                   class again. Without it every class is new.
  --help           this text

Each enzyme is drawn by the program's own generation, as when a student chooses the group.
Within a class no two students get enzymes that behave alike (the same Km, pKa values, ways
the groups act and kind of inhibition) until the group's 3000 such enzymes are used up.

Each file holds a session on day 1 at 10:00: the student has chosen the group, one frozen
sample of 500 µL is thawed (five remain), and the hour of planning is over, so the first
run can be made as soon as the file is loaded.

Files are named after the students: accented letters are written without their accents
("José Núñez" gets Jose_Nunez.zvb_mac, "Weiß" Weiss, "Łucja" Lucja); letters, digits, '-',
'_' and '.' are kept, anything else becomes '_'; two students never share a file (a second
"Anna" gets Anna-2.zvb_mac).

DIR/key.csv has one line per student: student, file, reference (the enzyme's reference
number; "zymvera-tool key" decodes it), and the true Km (mM) and Vmax (µmol/min with
50 µL of solution) at pH 7 without inhibitor; from a Moodle or Canvas list, a last column
too: the student's identifier there, headed by where it came from: id (Moodle ID number),
id (Moodle Email address), id (Moodle Username) or id (Canvas ID). "zymvera-tool check
--grades" writes the grades back to the platform by it. Keep the key from the students.

Exit status: 0 done, 1 a file that cannot be read or written, 2 wrong usage.
)";
}

// Checks the values in a fixed order (group, seed, then count or list), so the first bad one is
// the one reported. Usage problems return 2 and an unreadable list returns 1; otherwise the result
// is the status of assign.
int zv_ToolAssign(const std::vector<std::string>& args, std::istream&, std::ostream& out, std::ostream& err,
                  zv_UniformSource& uniform)
{
    Options o;
    auto usage = [&] {
        err << "Try \"" << kName << " --help\".\n";
        return 2;
    };
    if (!parseOptions(args, o, err)) return usage();
    if (o.help) {
        out << zv_ToolAssignHelp();
        return 0;
    }
    const std::optional<int> g = groupNamed(*o.group);
    if (!g) {
        err << kName << ": unknown group \"" << *o.group
            << "\" (protease, dehydrogenase, hydratase, decarboxylase, phosphatase, or PR, DH, HY, DC, PH)\n";
        return usage();
    }
    // Holds the seeded source, when there is one, for the rest of this call, since assign receives
    // it only by reference.
    std::optional<zv_SeededSource> seeded;
    if (o.seed) {
        const auto seed = zv_ToolWholeNumber(*o.seed);
        if (!seed) {
            err << kName << ": --seed needs a whole number from 0 to 18446744073709551615, not \"" << *o.seed << "\"\n";
            return usage();
        }
        seeded.emplace(*seed);
    }
    zv_ClassList list;
    if (o.count) {
        const auto n = zv_ToolWholeNumber(*o.count);
        // Zero and values above kLargestClass are refused, along with text that is not a whole
        // number.
        if (!n || *n < 1 || *n > kLargestClass) {
            err << kName << ": --count needs a number of students from 1 to 10000, not \"" << *o.count << "\"\n";
            return usage();
        }
        // Numbered to the same width, two digits at least (student-01), so that the files sort in
        // the students' order.
        const size_t width = std::max<size_t>(2, std::to_string(*n).size());
        for (unsigned long long k = 1; k <= *n; ++k) {
            const std::string digits = std::to_string(k);
            // The padding is the width minus the digits of k: with width 3, k = 7 gets two zeros,
            // giving student-007.
            list.students.push_back({"student-" + std::string(width - digits.size(), '0') + digits, {}, k});
        }
    } else {
        std::string error;
        if (!readStudents(*o.students, list, error)) {
            err << kName << ": " << error << "\n";
            return 1;
        }
    }
    // The seeded source, when present, is passed through its zv_UniformSource base in place of the
    // caller's.
    return assign(o, *g, list, seeded ? static_cast<zv_UniformSource&>(*seeded) : uniform, out, err);
}

// Makes the system source and keeps it alive for the whole call, since the other overload only
// borrows it.
int zv_ToolAssign(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    auto uniform = zv_MakeSystemUniformSource();
    return zv_ToolAssign(args, in, out, err, *uniform);
}
