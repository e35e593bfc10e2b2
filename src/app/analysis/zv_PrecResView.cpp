#include "analysis/zv_PrecResView.h"

#include "selection/zv_RunTableModel.h"
#include "session/zv_QtText.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

}  // namespace

void zv_PrecResView::install()
{
    zv_PrecResController::viewFactory() = [](zv_PrecResController& c) {
        return std::make_unique<zv_PrecResView>(c, zv_PanelDialog::defaultParent());
    };
}

zv_PrecResView::zv_PrecResView(zv_PrecResController& controller, QWidget* parent)
    : zv_PanelDialog(parent), controller_(controller), model_(new zv_RunTableModel(controller, this)),
      selection_(new QLabel(this)), mean_(new QLabel(this)), stddev_(new QLabel(this)),
      tableView_(new QTableView(this)), helpButton_(new QPushButton(this)), OKButton_(new QPushButton(this))
{
    setObjectName(QStringLiteral("zv_PrecResController"));
    setWindowTitle(zv_Tr(zv_PrecResController::title()));
    selection_->setObjectName(QStringLiteral("selection"));
    mean_->setObjectName(QStringLiteral("mean"));
    stddev_->setObjectName(QStringLiteral("stddev"));
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setAccessibleName(windowTitle());
    // Tab leaves the table for the next control instead of moving from cell to cell, so the
    // keyboard is never caught in it; the arrow keys move within it.
    tableView_->setTabKeyNavigation(false);

    tableView_->setModel(model_);
    tableView_->setSelectionMode(QAbstractItemView::NoSelection);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table takes the focus from the Tab key, so that the arrow and page keys scroll a long
    // selection; Return and Escape pass through it to the window.
    tableView_->setFocusPolicy(Qt::TabFocus);
    tableView_->verticalHeader()->setVisible(false);
    zv_RunTableModel::layOutColumns(tableView_, 640, 200);

    // The results are Tab stops, so that a screen reader's user can go back to them.
    for (QLabel* value : {mean_, stddev_}) {
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        value->setFocusPolicy(Qt::StrongFocus);
    }

    auto* form = new QFormLayout;
    form->addRow(selection_);
    form->addRow(zv_Tr(zv_PrecResController::meanLabel()), mean_);
    form->addRow(zv_Tr(zv_PrecResController::stdDevLabel()), stddev_);

    setUpButton(helpButton_, zv_Tr("Help"), "helpButton", [this] {
        helpButton_->setFocus();
        controller_.helpButtonPressed();
    });
    setUpButton(OKButton_, zv_Tr("OK"), "OKButton", [this] { controller_.OKButtonPressed(); });
    // Return always means OK, whichever control has the focus.
    helpButton_->setAutoDefault(false);
    OKButton_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(tableView_, 1);
    layout->addLayout(buttonRow(helpButton_, {OKButton_}));
}

void zv_PrecResView::setSelectionText(const std::string& t) { selection_->setText(zv_QStr(t)); }

void zv_PrecResView::setMeanText(const std::string& t) { mean_->setText(zv_QStr(t)); }

void zv_PrecResView::setStdDevText(const std::string& t) { stddev_->setText(zv_QStr(t)); }

void zv_PrecResView::setOKTitle(const std::string& title) { OKButton_->setText(zv_QStr(title)); }

void zv_PrecResView::reloadTable() { model_->reload(); }

void zv_PrecResView::runModal()
{
    OKButton_->setFocus();
    runPanel();
}

void zv_PrecResView::stopModal() { stopPanel(); }

void zv_PrecResView::closeControlUsed() { controller_.OKButtonPressed(); }

void zv_PrecResView::escapePressed() { controller_.OKButtonPressed(); }
