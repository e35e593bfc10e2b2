#include "selection/zv_SelController.h"

#include "records/zv_EntryText.h"
#include "records/zv_Format.h"
#include "records/zv_Laboratory.h"
#include "selection/zv_RunTableText.h"
#include "session/zv_Announcements.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <cmath>

// Marks a text for the string table where it is written; it is looked up where it is shown.
#define ZV_TEXT_NOOP(english) english

const char* zv_SelController::title() const
{
    if (interfaceName_ == "zv_PrecSelController") return ZV_TEXT_NOOP("Zymvera: Select Experiments for Precision Analysis");
    if (interfaceName_ == "zv_KinSelController") return ZV_TEXT_NOOP("Zymvera: Select Experiments for Kinetic Analysis");
    return ZV_TEXT_NOOP("Zymvera: Select Experiments for a pH Profile");
}

const char* zv_SelController::conditionTitle(zv_SelCondition condition)
{
    switch (condition) {
    case zv_SelCondition::Vol: return ZV_TEXT_NOOP("Volume of enzyme (µL):");
    case zv_SelCondition::pH: return ZV_TEXT_NOOP("pH:");
    case zv_SelCondition::S: return ZV_TEXT_NOOP("Substrate concentration (mM):");
    case zv_SelCondition::I: break;
    }
    return ZV_TEXT_NOOP("Inhibitor concentration (mM):");
}

const char* zv_SelController::matchedLabel() { return ZV_TEXT_NOOP("Experiments selected:"); }

namespace {

constexpr zv_SelCondition allConditions[] = {zv_SelCondition::Vol, zv_SelCondition::pH, zv_SelCondition::S,
                                             zv_SelCondition::I};

}  // namespace

zv_ViewFactory<zv_SelController, zv_SelController::View>& zv_SelController::viewFactory()
{
    static zv_ViewFactory<zv_SelController, View> factory;
    return factory;
}

zv_SelController::zv_SelController(std::array<bool, zv_SelConditionCount> held, int64_t zv_AppDelegate::*count,
                                   std::string interfaceName, std::string helpAnchor)
    : held_(held), count_(count), interfaceName_(std::move(interfaceName)), helpAnchor_(std::move(helpAnchor))
{
}

zv_PrecSelController::zv_PrecSelController()
    : zv_SelController({true, true, true, true}, &zv_AppDelegate::nPrecSel, "zv_PrecSelController", "prec_sel")
{
}

zv_KinSelController::zv_KinSelController()
    : zv_SelController({true, true, false, true}, &zv_AppDelegate::nKinSel, "zv_KinSelController", "kin_sel")
{
}

zv_PHPSelController::zv_PHPSelController()
    : zv_SelController({true, false, true, true}, &zv_AppDelegate::nPHPSel, "zv_PHPSelController", "php_sel")
{
}

int64_t& zv_SelController::sessionCount() const { return app->*count_; }

const char* zv_SelController::boxFormat(zv_SelCondition c) { return c == zv_SelCondition::pH ? "%.1f" : "%g"; }

float& zv_SelController::condition(zv_SelCondition c)
{
    switch (c) {
    case zv_SelCondition::Vol: return selVol;
    case zv_SelCondition::pH: return selpH;
    case zv_SelCondition::S: return selS;
    case zv_SelCondition::I: break;
    }
    return selI;
}

float zv_SelController::condition(zv_SelCondition c) const
{
    switch (c) {
    case zv_SelCondition::Vol: return selVol;
    case zv_SelCondition::pH: return selpH;
    case zv_SelCondition::S: return selS;
    case zv_SelCondition::I: break;
    }
    return selI;
}

float zv_SelController::runValue(const zv_ExptRun& run, zv_SelCondition c)
{
    switch (c) {
    case zv_SelCondition::Vol: return run.vol;
    case zv_SelCondition::pH: return run.pH;
    case zv_SelCondition::S: return run.s;
    case zv_SelCondition::I: break;
    }
    return run.i;
}

bool zv_SelController::matches(const zv_ExptRun& run) const
{
    if (!(run.v > 0)) return false;
    for (zv_SelCondition c : allConditions) {
        if (!holds(c)) continue;
        const float wanted = condition(c);
        if (!std::isfinite(wanted) || runValue(run, c) != wanted) return false;
    }
    return true;
}

void zv_SelController::showDialog()
{
    result = false;
    if (!viewFactory()) return;
    view_ = viewFactory()(*this);
    announcedCount_ = -1;
    view_->reloadTable();
    // The latest run sets the conditions, whether it succeeded or not.
    if (!app->list.empty())
        FillBoxes(*app->list.back());
    else
        HighLighting();
    view_->makeTableFirstResponder();
    view_->setOKTitle(zv_Text("OK"));
    zv_RunPanel(*view_);
    view_.reset();
}

void zv_SelController::FillBoxes(const zv_ExptRun& run)
{
    // The conditions keep the run's exact values, even where a box shows them rounded.
    for (zv_SelCondition c : allConditions) {
        if (!holds(c)) continue;
        condition(c) = runValue(run, c);
        if (view_) view_->setBoxText(c, zv_Format(boxFormat(c), {condition(c)}));
    }
    HighLighting();
}

namespace {
inline void prefetch([[maybe_unused]] const void* p)
{
#if defined(__GNUC__)
    __builtin_prefetch(p);
#endif
}
}  // namespace

void zv_SelController::HighLighting()
{
    int64_t& count = sessionCount();
    count = 0;
    std::vector<zv_RowRange> rows;
    const zv_RunList& list = app->list;
    for (size_t r = 0; r < list.size(); ++r) {
        // Each run is an object of its own: in a session too long for the processor's caches,
        // asking for a run a few rows ahead keeps the pass from waiting on memory at every row.
        if (r + 8 < list.size()) prefetch(list[r + 8].get());
        zv_ExptRun& run = *list[r];
        // A mark is written only where it changes: in a long session most marks stay as they
        // were, and a pass that only reads the runs keeps them in the processor's caches.
        const uint8_t mark = matches(run) ? 1 : 0;
        if (run.sel != mark) run.sel = mark;
        if (!mark) continue;
        const auto row = static_cast<int64_t>(r);
        if (!rows.empty() && rows.back().last == row - 1)
            rows.back().last = row;
        else
            rows.push_back({row, row});
        ++count;
    }
    if (!view_) return;
    view_->selectRows(rows);
    view_->setMatchedText(zv_Format("%ld", {static_cast<long>(count)}));
    view_->setOKEnabled(count >= zv_FewestRunsForAnalysis);
    view_->setOKUnavailableReason(count >= zv_FewestRunsForAnalysis ? std::string() : zv_OKUnavailableText());
    // The count is said when the dialog opens and whenever it changes, not at every keystroke.
    if (count != announcedCount_) {
        announcedCount_ = count;
        zv_Announce(zv_SelectedCountText(count));
    }
}

void zv_SelController::controlTextDidChange()
{
    // Every box is read back as shown, so a condition rounded by its box no longer keeps
    // the run's exact value. A text that reads as no finite number matches no run.
    for (zv_SelCondition c : allConditions)
        if (holds(c) && view_) condition(c) = zv_EntryNumber(view_->boxText(c));
    HighLighting();
}

void zv_SelController::TableRowSelected(int64_t selectedRow)
{
    if (selectedRow < 0 || selectedRow >= numberOfRows()) return;
    FillBoxes(*app->list[static_cast<size_t>(selectedRow)]);
}

void zv_SelController::rowClicked(int64_t row)
{
    if (!shouldSelectRow(row)) return;
    TableRowSelected(row);
}

void zv_SelController::helpButtonPressed() { zv_OpenHelp(helpAnchor_); }

void zv_SelController::OKButtonPressed()
{
    // The count follows the marks, which the last highlighting left.
    int64_t& count = sessionCount();
    count = 0;
    for (const auto& run : app->list)
        if (run->sel) ++count;
    close(true);
}

void zv_SelController::cancelButtonPressed()
{
    // Marks an earlier analysis left go as well: no run stays chosen.
    for (const auto& run : app->list) run->sel = 0;
    close(false);
}

void zv_SelController::close(bool ok)
{
    result = ok;
    if (view_) view_->stopModal();
}

bool zv_SelController::shouldSelectRow(int64_t row) const
{
    if (row < 0 || row >= numberOfRows()) return false;
    return app->list[static_cast<size_t>(row)]->v > 0;
}

std::string zv_SelController::rowStateText(int64_t row) const
{
    if (row < 0 || row >= numberOfRows()) return {};
    return app->list[static_cast<size_t>(row)]->sel ? zv_Text("marked") : std::string();
}

int64_t zv_SelController::numberOfRows() const { return static_cast<int64_t>(app->list.size()); }

std::string zv_SelController::cellText(int column, int64_t row) const
{
    if (row < 0 || row >= numberOfRows()) return {};
    return zv_RunCellText(*app->list[static_cast<size_t>(row)], column);
}
