#pragma once
// The run-selection dialogs shown before each analysis. Runs are never picked one by one:
// the dialog holds a set of conditions, and the runs chosen are exactly the successful runs
// whose conditions equal them. The three dialogs (precision, kinetic, pH profile) are one
// design; a member differs only in the conditions it holds, the session count it writes and
// its help anchor. The choice is left in each run's `sel` mark, in the member's session count
// and in `result`.

#include "records/zv_ExptRun.h"
#include "records/zv_PanelView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class zv_AppDelegate;

// The conditions of a run, in the order the boxes are filled.
enum class zv_SelCondition { Vol = 0, pH = 1, S = 2, I = 3 };
constexpr int zv_SelConditionCount = 4;

// Rows first..last of the table, both included.
struct zv_RowRange {
    int64_t first = 0;
    int64_t last = 0;
    bool operator==(const zv_RowRange&) const = default;
};

class zv_SelController {
public:
    class View : public zv_PanelView {
    public:
        // The entry box of a held condition.
        virtual std::string boxText(zv_SelCondition box) = 0;
        virtual void setBoxText(zv_SelCondition box, const std::string& text) = 0;
        virtual void setMatchedText(const std::string& text) = 0;
        virtual void setOKEnabled(bool enabled) = 0;
        // Why OK cannot be pressed now; empty when it can.
        virtual void setOKUnavailableReason(const std::string& reason) { (void)reason; }
        virtual void setOKTitle(const std::string& title) = 0;
        // Replaces the table's selection by these rows, all at once.
        virtual void selectRows(const std::vector<zv_RowRange>& rows) = 0;
        // The run list is shown afresh (the number of rows may have changed).
        virtual void reloadTable() = 0;
        virtual void makeTableFirstResponder() = 0;
    };
    // One view design serves the three dialogs; it asks the controller which boxes to show.
    static zv_ViewFactory<zv_SelController, View>& viewFactory();

    virtual ~zv_SelController() = default;
    zv_SelController(const zv_SelController&) = delete;
    zv_SelController& operator=(const zv_SelController&) = delete;

    // Opens the dialog and returns when it is closed; `result` then tells OK from Cancel.
    void showDialog();

    // Conditions from a run (the boxes show them in their formats), then highlighting.
    void FillBoxes(const zv_ExptRun& run);
    // Marks and selects the successful runs whose held conditions equal the dialog's.
    void HighLighting();

    // Handlers of the dialog's controls.
    void controlTextDidChange();
    // The table's action: `selectedRow` is the row the table now has selected (or -1).
    void TableRowSelected(int64_t selectedRow);
    // A click on a row: rows that cannot be selected leave everything as it is.
    void rowClicked(int64_t row);
    void helpButtonPressed();
    void OKButtonPressed();
    void cancelButtonPressed();

    // The table's data source: read-only, one row per run of the session's list.
    bool shouldSelectRow(int64_t row) const;
    // What a screen reader says of a row besides its cells: "marked" for a chosen run.
    std::string rowStateText(int64_t row) const;
    int64_t numberOfRows() const;
    std::string cellText(int column, int64_t row) const;

    // What this member of the family is.
    bool holds(zv_SelCondition condition) const { return held_[static_cast<int>(condition)]; }
    const std::string& interfaceName() const { return interfaceName_; }
    const std::string& helpAnchor() const { return helpAnchor_; }
    // The window's title, the label of a condition's box and of the count of runs selected, as
    // English keys of the string table.
    const char* title() const;
    static const char* conditionTitle(zv_SelCondition condition);
    static const char* matchedLabel();
    // The session's count that this dialog writes.
    int64_t& sessionCount() const;

    bool result = false;
    float selVol = 0.0f;
    float selpH = 0.0f;
    float selS = 0.0f;
    float selI = 0.0f;

    // The boxes' formats when filled from a run.
    static const char* boxFormat(zv_SelCondition condition);

protected:
    zv_SelController(std::array<bool, zv_SelConditionCount> held, int64_t zv_AppDelegate::*count,
                     std::string interfaceName, std::string helpAnchor);

private:
    float& condition(zv_SelCondition c);
    float condition(zv_SelCondition c) const;
    static float runValue(const zv_ExptRun& run, zv_SelCondition c);
    bool matches(const zv_ExptRun& run) const;
    void close(bool ok);

    std::array<bool, zv_SelConditionCount> held_;
    int64_t zv_AppDelegate::*count_;
    std::string interfaceName_;
    std::string helpAnchor_;
    std::unique_ptr<View> view_;
    int64_t announcedCount_ = -1;   // the count last said to a screen reader in this showing
};

// Precision: replicate runs, every condition held.
class zv_PrecSelController : public zv_SelController {
public:
    zv_PrecSelController();
    void PrecSelFillBoxes(const zv_ExptRun& run) { FillBoxes(run); }
    void PrecSelHighLighting() { HighLighting(); }
};

// Kinetic analysis: the substrate concentration is left free.
class zv_KinSelController : public zv_SelController {
public:
    zv_KinSelController();
    void KinSelFillBoxes(const zv_ExptRun& run) { FillBoxes(run); }
    void KinSelHighLighting() { HighLighting(); }
};

// pH profile: the pH is left free.
class zv_PHPSelController : public zv_SelController {
public:
    zv_PHPSelController();
    void PHPSelFillBoxes(const zv_ExptRun& run) { FillBoxes(run); }
    void PHPSelHighLighting() { HighLighting(); }
};
