#pragma once
// A window that lists what the session has collected, six columns a row, and prints the list
// as an HTML report. The runs window and the analyses window are the two kinds; each reads the
// session's own list whenever a cell or the report is asked for, so it never shows a stale copy.

#include "records/zv_PanelView.h"

#include <cstdint>
#include <memory>
#include <string>

class zv_ListController {
public:
    static constexpr int columnCount = 6;

    enum class PrintOutcome { Printed, Cancelled, Failed };

    class View : public zv_PanelView {
    public:
        virtual void setOKTitle(const std::string& title) = 0;
        virtual void reloadTable() = 0;
        // Hands the report to the platform's print dialog; Failed when the printer or the
        // file chosen could not take it.
        virtual PrintOutcome printReport(const std::string& html) = 0;
        // Shows the report as it will print; printing from the preview is reported likewise.
        virtual PrintOutcome previewReport(const std::string& html) = 0;
    };
    static zv_ViewFactory<zv_ListController, View>& viewFactory();

    virtual ~zv_ListController() = default;

    // Opens the window and returns when the student closes it.
    void showDialog();
    void OKButtonPressed();
    // Opens the window's help page; the window stays open.
    void helpButtonPressed();
    void printButtonPressed() { print(); }
    void previewButtonPressed();
    void print();
    // Asks for a file and writes the list into it as CSV; only windows that offer it.
    void exportButtonPressed();
    // The runs window offers its list as a CSV file; the analyses window does not.
    virtual bool canExport() const { return false; }
    virtual std::string CSVContents() const { return {}; }

    // The whole report as one HTML 4.01 page; needs no window.
    std::string HTMLContents() const;

    // The table. No cell can be edited.
    virtual int64_t numberOfRows() const = 0;
    // A cell's text; a column or row outside the table gives none.
    virtual std::string cellText(int column, int64_t row) const = 0;
    bool shouldEditCell(int, int64_t) const { return false; }
    // A column's title as the window shows it (looked up).
    virtual std::string columnTitle(int column) const = 0;
    virtual std::string windowTitle() const = 0;
    // The name of the window (its interface, after the controller).
    virtual const char* interfaceName() const = 0;

protected:
    virtual const char* helpAnchor() const = 0;
    // A cell as the report writes it, already HTML.
    virtual std::string reportCellText(int column, int64_t row) const;

private:
    void reportFailure(PrintOutcome outcome) const;

    std::unique_ptr<View> view_;
};

// The policy every report file written to disc carries as a meta tag in its head: it fetches
// nothing, runs nothing and takes only its own inline styles, so that a text that got past the
// escaping could still do nothing when a teacher opens the file.
constexpr const char* zv_ReportSecurityPolicyMeta =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\"/>";

// A report of the program (HTMLContents) as a file on its own: the policy above put into its
// head, after the meta tag of the character set.
std::string zv_ReportFileHtml(const std::string& html);
