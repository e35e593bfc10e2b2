/*
 * Reads one session file and writes one of four texts the program itself makes from it. The
 * arguments give a file name and an output option, both required, checked before any reading. The
 * file is read into session content, which is installed as the session the program holds. The
 * clipboard and report code then read that session, so the output matches what the program shows
 * after Load.
 */
#include "zv_ToolExport.h"

#include "zv_ToolSession.h"

#include "commands/zv_AnListController.h"
#include "commands/zv_ClipboardText.h"
#include "commands/zv_ResListController.h"
#include "commands/zv_SessionFile.h"

#include <optional>

namespace {

const char* const kName = "zymvera-tool export";

// One value for each output option.
enum class Text { RunsCsv, RunsHtml, AnalysesHtml, Clipboard };

// The runs as the clipboard has them, with commas for tabs: no field of that text holds a
// comma or a quote, whatever the user's locale, so it is CSV as it stands.
std::string asCsv(std::string text)
{
    for (char& c : text)
        if (c == '\t') c = ',';
    return text;
}

} // namespace

std::string zv_ToolExportHelp()
{
    return R"(Usage: zymvera-tool export FILE (--runs-csv | --runs-html | --analyses-html | --clipboard)

Writes on standard output what Zymvera would show or give of a session file (.zvb_mac):

  --clipboard      the text the Copy command puts on the clipboard: a header line, then one
                   line per run (number, volume in µL, pH, substrate and inhibitor in mM,
                   rate in µmol/min, or -1 for a run without a rate), separated by tabs,
                   every line ended by CR LF
  --runs-csv       the same lines with commas for tabs, for a spreadsheet
  --runs-html      the printed report of the runs window (HTML)
  --analyses-html  the printed report of the kinetic analyses window (HTML)
  --help           this text

Exactly one of the four is given. A file that cannot be read is reported with the program's
own message.

Exit status: 0 done, 1 the file cannot be read, 2 wrong usage.
)";
}

int zv_ToolExport(const std::vector<std::string>& args, std::istream&, std::ostream& out, std::ostream& err)
{
    std::optional<std::string> file;
    std::optional<Text> what;
    bool help = false;
    // Writes the reason and a pointer to --help on err; every usage error returns status 2 through
    // it.
    auto usage = [&](const std::string& why) {
        err << kName << ": " << why << "\nTry \"" << kName << " --help\".\n";
        return 2;
    };
    for (const std::string& a : args) {
        std::optional<Text> asked;
        if (a == "--help" || a == "-h")
            help = true;
        else if (a == "--runs-csv")
            asked = Text::RunsCsv;
        else if (a == "--runs-html")
            asked = Text::RunsHtml;
        else if (a == "--analyses-html")
            asked = Text::AnalysesHtml;
        else if (a == "--clipboard")
            asked = Text::Clipboard;
        else if (!a.empty() && a[0] == '-')
            return usage("unknown option \"" + a + "\"");
        else if (file)
            return usage("one session file only; \"" + a + "\" is one too many");
        else
            file = a;
        // Naming the same option twice is accepted, but two different ones are refused:
        // "--clipboard --clipboard" works, while "--clipboard --runs-csv" exits with 2.
        if (asked && what && *what != *asked)
            return usage("give one of --runs-csv, --runs-html, --analyses-html and --clipboard");
        if (asked) what = asked;
    }
    // Help is looked at only after every argument has been checked, so "--help" next to an unknown
    // option or a second file still gives status 2. "--help" alone needs no file.
    if (help) {
        out << zv_ToolExportHelp();
        return 0;
    }
    if (!file) return usage("name the session file");
    if (!what) return usage("give one of --runs-csv, --runs-html, --analyses-html and --clipboard");

    // The tool session is built before the read because the read takes its platform's dialogs and
    // leaves any failure text in `message`.
    auto uniform = zv_MakeSystemUniformSource();
    zv_ToolSession lab(*uniform);
    std::string message;
    const std::optional<zv_SessionContent> content = zv_ReadSessionFile(*file, lab.platform.dialogs, message);
    if (!content) {
        err << message << "\n";
        return 1;
    }
    // The texts read the session the program holds, as after Load.
    zv_InstallSessionContent(*content);
    switch (*what) {
    case Text::RunsCsv:
        // The same text as --clipboard, with each tab turned into a comma; CR LF line ends are
        // kept.
        out << asCsv(zv_ClipboardText());
        break;
    case Text::RunsHtml:
        // The controller's HTML is wrapped by zv_ReportFileHtml, as for a printed report.
        out << zv_ReportFileHtml(zv_ResListController().HTMLContents());
        break;
    case Text::AnalysesHtml:
        out << zv_ReportFileHtml(zv_AnListController().HTMLContents());
        break;
    case Text::Clipboard:
        out << zv_ClipboardText();
        break;
    }
    return 0;
}
