#include "commands/zv_ListView.h"

#include "analysis/zv_PlotPrinter.h"
#include "commands/zv_ListTableModel.h"
#include "commands/zv_ReportPrinter.h"
#include "selection/zv_RunTableModel.h"
#include "session/zv_QtText.h"

#include <QHeaderView>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

}  // namespace

void zv_ListView::install()
{
    zv_ListController::viewFactory() = [](zv_ListController& c) {
        return std::make_unique<zv_ListView>(c, zv_PanelDialog::defaultParent());
    };
}

zv_ListView::zv_ListView(zv_ListController& controller, QWidget* parent)
    : zv_PanelDialog(parent), controller_(controller), model_(new zv_ListTableModel(controller, this)),
      tableView_(new QTableView(this)), helpButton_(new QPushButton(this)), previewButton_(new QPushButton(this)),
      printButton_(new QPushButton(this)), OKButton_(new QPushButton(this))
{
    setObjectName(QLatin1String(controller.interfaceName()));
    setWindowTitle(zv_QStr(controller.windowTitle()));
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setModel(model_);
    tableView_->setSelectionMode(QAbstractItemView::NoSelection);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table takes the focus from the Tab key, so that the arrow and page keys scroll a long
    // list; Return and Escape pass through it to the window.
    tableView_->setFocusPolicy(Qt::TabFocus);
    tableView_->setAccessibleName(zv_QStr(controller.windowTitle()));
    // Tab leaves the table for the next control instead of moving from cell to cell, so the
    // keyboard is never caught in it; the arrow keys move within it.
    tableView_->setTabKeyNavigation(false);
    tableView_->verticalHeader()->setVisible(false);
    QHeaderView* header = tableView_->horizontalHeader();
    // Columns of one width, each wide enough at opening for the longest title in full,
    // whatever the language.
    int widest = 0;
    for (int c = 0; c < zv_ListController::columnCount; ++c) widest = std::max(widest, header->sectionSizeHint(c));
    // And for the longest outcome a run can show, in one line.
    widest = std::max(widest, zv_RunTableModel::widestOutcome(tableView_));
    tableView_->setWordWrap(false);
    header->setMinimumSectionSize(widest);
    header->setSectionResizeMode(QHeaderView::Stretch);
    const int width = zv_ListController::columnCount * widest + 2 * tableView_->frameWidth() +
                      tableView_->verticalScrollBar()->sizeHint().width();
    tableView_->setMinimumSize(std::max(width, 560), 260);

    setUpButton(helpButton_, zv_Tr("Help"), "helpButton", [this] {
        helpButton_->setFocus();
        controller_.helpButtonPressed();
    });
    setUpButton(previewButton_, zv_Tr("Print Preview..."), "previewButton",
                [this] { controller_.previewButtonPressed(); });
    setUpButton(printButton_, zv_Tr("Print..."), "printButton", [this] { controller_.printButtonPressed(); });
    setUpButton(OKButton_, zv_Tr("OK"), "OKButton", [this] { controller_.OKButtonPressed(); });
    if (controller.canExport()) {
        exportButton_ = new QPushButton(this);
        setUpButton(exportButton_, zv_Tr("Export CSV..."), "exportButton",
                    [this] { controller_.exportButtonPressed(); });
        exportButton_->setAccessibleDescription(zv_Tr("Saves the list as a CSV file for a spreadsheet."));
    }
    // Return always means OK, whichever button has the focus.
    for (QPushButton* b : {helpButton_, exportButton_, previewButton_, printButton_})
        if (b) b->setAutoDefault(false);
    OKButton_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tableView_, 1);
    layout->addLayout(buttonRow(helpButton_, {exportButton_, previewButton_, printButton_, OKButton_}));
    QWidget* previous = helpButton_;
    for (QWidget* b : {static_cast<QWidget*>(exportButton_), static_cast<QWidget*>(previewButton_),
                       static_cast<QWidget*>(printButton_), static_cast<QWidget*>(OKButton_)}) {
        if (!b) continue;
        setTabOrder(previous, b);
        previous = b;
    }
}

void zv_ListView::setOKTitle(const std::string& title) { OKButton_->setText(zv_QStr(title)); }

void zv_ListView::reloadTable() { model_->reload(); }

zv_ListController::PrintOutcome zv_ListView::printReport(const std::string& html)
{
    QPrinter& printer = zv_SharedPrinter();
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return zv_ListController::PrintOutcome::Cancelled;
    return zv_PrintReport(html, printer) ? zv_ListController::PrintOutcome::Printed
                                         : zv_ListController::PrintOutcome::Failed;
}

zv_ListController::PrintOutcome zv_ListView::previewReport(const std::string& html)
{
    QPrintPreviewDialog preview(&zv_SharedPrinter(), this);
    // The preview draws its pages, and prints from its own Print button, through the same
    // routine; a failure on the way to the printer is kept for the student to hear of.
    bool failed = false;
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* printer) {
        if (!zv_PrintReport(html, *printer)) failed = true;
    });
    const bool accepted = preview.exec() == QDialog::Accepted;
    if (failed) return zv_ListController::PrintOutcome::Failed;
    return accepted ? zv_ListController::PrintOutcome::Printed : zv_ListController::PrintOutcome::Cancelled;
}

void zv_ListView::runModal()
{
    OKButton_->setFocus();
    // Every row in view, as far as the screen allows (runPanel keeps the window within it).
    const int rows = model_->rowCount();
    const int table = tableView_->horizontalHeader()->sizeHint().height() +
                      rows * tableView_->verticalHeader()->defaultSectionSize() + 2 * tableView_->frameWidth();
    const QSize hint = sizeHint();
    const int shown = std::max(tableView_->minimumHeight(), tableView_->sizeHint().height());
    resize(hint.width(), hint.height() + std::max(0, table - shown));
    runPanel();
}

void zv_ListView::stopModal() { stopPanel(); }

void zv_ListView::closeControlUsed() { controller_.OKButtonPressed(); }

void zv_ListView::escapePressed() { controller_.OKButtonPressed(); }
