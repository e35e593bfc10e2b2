/*
 * Runs a list window modally and turns its table into an HTML report for printing, previewing or
 * saving, and into CSV when the subclass offers it. showDialog builds the view through the shared
 * factory and keeps it in view_ only while the panel runs, so the button handlers act on it then
 * and do nothing afterwards. HTMLContents asks the subclass for titles, row count and cell texts
 * each time it is called, so a report shows the list as it stands at that moment.
 */
#include "commands/zv_ListController.h"

#include "commands/zv_FileWriter.h"
#include "records/zv_Format.h"
#include "records/zv_Escaping.h"
#include "session/zv_Dialogs.h"

#include <filesystem>

zv_ViewFactory<zv_ListController, zv_ListController::View>& zv_ListController::viewFactory()
{
    // One factory per controller type, made on first use; it stays empty until a view maker is
    // assigned to it.
    static zv_ViewFactory<zv_ListController, View> factory;
    return factory;
}

void zv_ListController::showDialog()
{
    // Without a view maker nothing opens, and the controller can still produce HTMLContents on its
    // own.
    if (!viewFactory()) return;
    view_ = viewFactory()(*this);
    view_->setOKTitle(zv_Text("OK"));
    view_->reloadTable();
    zv_RunPanel(*view_);
    // Dropping the view after the modal run turns later OK, print and preview calls into no-ops.
    view_.reset();
}

void zv_ListController::OKButtonPressed()
{
    if (view_) view_->stopModal();
}

void zv_ListController::helpButtonPressed() { zv_OpenHelp(helpAnchor()); }

void zv_ListController::print()
{
    if (view_) reportFailure(view_->printReport(HTMLContents()));
}

void zv_ListController::previewButtonPressed()
{
    if (view_) reportFailure(view_->previewReport(HTMLContents()));
}

void zv_ListController::exportButtonPressed()
{
    if (!canExport()) return;
    const auto file = zv_ChooseExportFile(zv_Text("Export the Runs"), {"csv"});
    if (!file) return;
    // A cancelled chooser has already returned silently; only a failed write reaches the message,
    // which names just the file's last path component.
    if (zv_WriteFileAtomically(*file, CSVContents())) return;
    zv_Inform(zv_Text("Zymvera: Error"),
              zv_Format(zv_Text("The list could not be saved as “%@”. Check that the folder chosen can be "
                                "written to and that the disk is not full, and try again."),
                        {std::filesystem::path(*file).filename().string()}));
}

void zv_ListController::reportFailure(PrintOutcome outcome) const
{
    // Printed and Cancelled pass silently; only Failed tells the user.
    if (outcome != PrintOutcome::Failed) return;
    zv_Inform(zv_Text("Zymvera: Error"),
              zv_Text("The report could not be printed. Check that the printer is ready, or that the folder "
                      "chosen for the file can be written to, and try again."));
}

namespace {

// A column title as a report heading: kept on one line (no-break spaces), and characters beyond
// Latin-1 written as character references, as the subscript o of the rate heading is.
std::string headingHtml(const std::string& title)
{
    // Escaping comes first; the entities it adds hold no spaces, so only the title's own spaces
    // become &nbsp;.
    const std::string text = zv_HtmlEscaped(title);
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == ' ') {
            out += "&nbsp;";
            ++i;
            continue;
        }
        // Sequence length from the lead byte: 110xxxxx gives two, 1110xxxx three, 11110xxx four; a
        // stray continuation byte or invalid lead byte counts as one and is copied as it is.
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        bool whole = length > 1 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            out += text[i++];
            continue;
        }
        // The lead byte keeps its low 7-length bits, then each continuation byte adds six: µ,
        // bytes C2 B5, gives 0x02<<6 | 0x35 = 0xB5, at most 0xFF, so its two bytes are copied
        // unchanged.
        char32_t code = c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (code <= 0xFF)
            out.append(text, i, length);
        else
            out += zv_Format("&#x%x;", {static_cast<unsigned long>(code)});
        i += length;
    }
    return out;
}

}  // namespace

std::string zv_ListController::reportCellText(int column, int64_t row) const
{
    return zv_HtmlEscaped(cellText(column, row));
}

std::string zv_ReportFileHtml(const std::string& html)
{
    std::string file = html;
    const std::string charset = "charset=UTF-8\">";
    const size_t at = file.find(charset);
    if (at != std::string::npos) {
        // HTML 4.01: a meta tag has no closing slash.
        std::string meta = zv_ReportSecurityPolicyMeta;
        // Removes the slash of the constant's closing "/>". A page with no UTF-8 charset meta tag
        // comes back unchanged.
        meta.erase(meta.size() - 2, 1);
        file.insert(at + charset.size(), meta);
    }
    return file;
}

std::string zv_ListController::HTMLContents() const
{
    std::string html = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                       "\"http://www.w3.org/TR/html4/loose.dtd\">";
    html += "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
            "<title>Untitled Document</title></head><body>";
    html += "<font face=\"Arial, Helvetica, sans-serif\" size=\"2\"><table width=\"450\" border=\"0\">";
    html += "<tr>";
    for (int c = 0; c < columnCount; ++c)
        html += "<th width=\"15%\" scope=\"col\">" + headingHtml(columnTitle(c)) + "</th>";
    html += "</tr>";
    // The row count is read once; every row then writes all six cells, each through
    // reportCellText.
    const int64_t rows = numberOfRows();
    for (int64_t r = 0; r < rows; ++r) {
        html += "<tr>";
        for (int c = 0; c < columnCount; ++c)
            html += "<td><div align=\"center\">" + reportCellText(c, r) + "</div></td>";
        html += "</tr>";
    }
    html += "</table></font></body></html>";
    return html;
}
