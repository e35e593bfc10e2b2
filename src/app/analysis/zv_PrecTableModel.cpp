/*
 * Presents the runs of a precision analysis as a flat, read-only table that reads straight from
 * zv_PrecResController. Row counts and cell texts come from the controller each time they are
 * requested, and column titles come from zv_SelTableModel; nothing is cached here. After the
 * controller's runs change, reload must be called so that attached views read everything again.
 */
#include "analysis/zv_PrecTableModel.h"

#include "analysis/zv_PrecResController.h"
#include "selection/zv_RunTableText.h"
#include "selection/zv_SelTableModel.h"
#include "session/zv_QtText.h"

zv_PrecTableModel::zv_PrecTableModel(zv_PrecResController& controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller)
{
}

int zv_PrecTableModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows; any valid parent gets 0, which keeps the table flat.
    return parent.isValid() ? 0 : static_cast<int>(controller_.numberOfRows());
}

int zv_PrecTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : zv_RunTableColumns;
}

QVariant zv_PrecTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return zv_QStr(controller_.cellText(index.column(), index.row()));
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant zv_PrecTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return zv_SelTableModel::columnTitle(section);
}

Qt::ItemFlags zv_PrecTableModel::flags(const QModelIndex& index) const
{
    // Cells are enabled but neither selectable nor editable, so no row can be picked.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void zv_PrecTableModel::reload()
{
    // An empty reset is enough because the model keeps no copy of the data: views drop their state
    // and ask for counts and cells anew.
    beginResetModel();
    endResetModel();
}
