#include "selection/zv_SelView.h"

#include "selection/zv_RunTableModel.h"
#include "session/zv_QtText.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

void zv_SelView::install()
{
    zv_SelController::viewFactory() = [](zv_SelController& c) {
        return std::make_unique<zv_SelView>(c, zv_PanelDialog::defaultParent());
    };
}

zv_SelView::zv_SelView(zv_SelController& controller, QWidget* parent)
    : zv_PanelDialog(parent), controller_(controller), model_(new zv_RunTableModel(controller, this)),
      tableView_(new QTableView(this)), nMatched_(new QLabel(this)), helpButton_(new QPushButton(this)),
      cancelButton_(new QPushButton(this)), OKButton_(new QPushButton(this))
{
    setObjectName(QString::fromStdString(controller.interfaceName()));
    setWindowTitle(zv_Tr(controller.title()));

    tableView_->setModel(model_);
    tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The student chooses conditions, not rows: a click moves the conditions to that run's,
    // and the dialog selects every matching run itself.
    tableView_->setSelectionMode(QAbstractItemView::NoSelection);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->verticalHeader()->setVisible(false);
    tableView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    zv_RunTableModel::layOutColumns(tableView_, 640, 260);
    // A row takes over its conditions only when the student chooses it: a click, or Space on
    // the current row. The table's "activated" is not a choice: Return emits it on the way to
    // the dialog's OK, which must take the runs as they are marked.
    connect(tableView_, &QTableView::clicked, this,
            [this](const QModelIndex& index) { controller_.rowClicked(index.row()); });
    tableView_->installEventFilter(this);

    auto* form = new QFormLayout;
    for (int c = 0; c < zv_SelConditionCount; ++c) {
        const auto cond = static_cast<zv_SelCondition>(c);
        if (!controller.holds(cond)) continue;
        auto* edit = new QLineEdit(this);
        static const char* const names[] = {"Vol_box", "pH_box", "S_box", "I_box"};
        edit->setObjectName(QLatin1String(names[c]));
        boxes_[static_cast<size_t>(c)] = edit;
        // Only the student's own edits re-read the boxes; filling them from a run does not.
        connect(edit, &QLineEdit::textEdited, this, [this] { controller_.controlTextDidChange(); });
        form->addRow(zv_Tr(zv_SelController::conditionTitle(cond)), edit);
    }
    form->addRow(zv_Tr(zv_SelController::matchedLabel()), nMatched_);

    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setAccessibleName(windowTitle());
    // Tab leaves the table for the next control instead of moving from cell to cell, so the
    // keyboard is never caught in it; the arrow keys move within it.
    tableView_->setTabKeyNavigation(false);
    nMatched_->setObjectName(QStringLiteral("nMatched"));
    setUpButton(helpButton_, zv_Tr("Help"), "helpButton", [this] { controller_.helpButtonPressed(); });
    setUpButton(cancelButton_, zv_Tr("Cancel"), "cancelButton", [this] { controller_.cancelButtonPressed(); });
    setUpButton(OKButton_, zv_Tr("OK"), "OKButton", [this] { controller_.OKButtonPressed(); });
    OKButton_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tableView_, 1);
    layout->addLayout(form);
    layout->addLayout(buttonRow(helpButton_, {cancelButton_, OKButton_}));
    // Tab follows the screen: the table, the boxes from the top, then the buttons from the left.
    QWidget* previous = tableView_;
    for (QWidget* next : {static_cast<QWidget*>(boxes_[0]), static_cast<QWidget*>(boxes_[1]),
                          static_cast<QWidget*>(boxes_[2]), static_cast<QWidget*>(boxes_[3]),
                          static_cast<QWidget*>(helpButton_), static_cast<QWidget*>(cancelButton_),
                          static_cast<QWidget*>(OKButton_)}) {
        if (!next) continue;
        setTabOrder(previous, next);
        previous = next;
    }
}

std::string zv_SelView::boxText(zv_SelCondition c)
{
    QLineEdit* e = box(c);
    return e ? zv_StdStr(e->text()) : std::string();
}

void zv_SelView::setBoxText(zv_SelCondition c, const std::string& t)
{
    if (QLineEdit* e = box(c)) e->setText(zv_QStr(t));
}

void zv_SelView::setMatchedText(const std::string& t) { nMatched_->setText(zv_QStr(t)); }

void zv_SelView::setOKEnabled(bool enabled) { OKButton_->setEnabled(enabled); }

void zv_SelView::setOKUnavailableReason(const std::string& reason)
{
    OKButton_->setAccessibleDescription(zv_QStr(reason));
}

void zv_SelView::setOKTitle(const std::string& title) { OKButton_->setText(zv_QStr(title)); }

void zv_SelView::selectRows(const std::vector<zv_RowRange>& rows)
{
    // One selection change for all the matching runs, however long the list.
    QItemSelection selection;
    const int lastColumn = model_->columnCount() - 1;
    for (const zv_RowRange& r : rows)
        selection.select(model_->index(static_cast<int>(r.first), 0), model_->index(static_cast<int>(r.last), lastColumn));
    tableView_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!rows.empty()) tableView_->scrollTo(model_->index(static_cast<int>(rows.back().last), 0));
    markedRows_ = rows;
}

bool zv_SelView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tableView_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Space || key->key() == Qt::Key_Select) && key->modifiers() == Qt::NoModifier) {
            const QModelIndex current = tableView_->currentIndex();
            if (current.isValid()) controller_.rowClicked(current.row());
            return true;
        }
    }
    return zv_PanelDialog::eventFilter(watched, event);
}

void zv_SelView::reloadTable() { model_->reload(); }

void zv_SelView::makeTableFirstResponder()
{
    // The table starts at the latest marked run, the one scrolled into view (else the latest run),
    // so that the first cell a screen reader reads is one of the runs the dialog chose.
    const int rowCount = model_->rowCount();
    if (rowCount > 0) {
        const int row = markedRows_.empty() ? rowCount - 1 : static_cast<int>(markedRows_.back().last);
        tableView_->selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::NoUpdate);
    }
    tableView_->setFocus();
}

void zv_SelView::runModal() { runPanel(); }

void zv_SelView::stopModal() { stopPanel(); }

void zv_SelView::closeControlUsed() { controller_.cancelButtonPressed(); }

void zv_SelView::escapePressed() { controller_.cancelButtonPressed(); }
