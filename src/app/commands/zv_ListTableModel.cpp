/*
 * Adapts the list controller to Qt's flat table model. Counts, cell texts, titles and editability
 * are asked of the controller at each call; reload is the only notice that rows changed.
 */
#include "commands/zv_ListTableModel.h"

#include "commands/zv_ListController.h"
#include "session/zv_QtText.h"

zv_ListTableModel::zv_ListTableModel(const zv_ListController& controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller)
{
}

int zv_ListTableModel::rowCount(const QModelIndex& parent) const
{
    // Items have no children: any valid parent gives zero rows.
    return parent.isValid() ? 0 : static_cast<int>(controller_.numberOfRows());
}

int zv_ListTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : zv_ListController::columnCount;
}

QVariant zv_ListTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    // The controller takes the column first, then the row.
    if (role == Qt::DisplayRole) return zv_QStr(controller_.cellText(index.column(), index.row()));
    // Centred, as the printed report has them.
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

QVariant zv_ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return zv_QStr(controller_.columnTitle(section));
}

Qt::ItemFlags zv_ListTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (controller_.shouldEditCell(index.column(), index.row())) f |= Qt::ItemIsEditable;
    return f;
}

void zv_ListTableModel::reload()
{
    // A reset with nothing in between makes the views drop their cached rows and ask the
    // controller again.
    beginResetModel();
    endResetModel();
}
