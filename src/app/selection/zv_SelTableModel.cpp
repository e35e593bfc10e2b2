/*
 * Shows the controller's run list as a flat, read-only table with zv_RunTableColumns columns,
 * asking the controller for every count, cell text and selectability on each call. After the
 * controller's list changes, reload must be called so attached views read everything again.
 */
#include "selection/zv_SelTableModel.h"

#include "selection/zv_RunTableText.h"
#include "selection/zv_SelController.h"
#include "session/zv_QtText.h"

zv_SelTableModel::zv_SelTableModel(zv_SelController& controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller)
{
}

int zv_SelTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(controller_.numberOfRows());
}

int zv_SelTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : zv_RunTableColumns; }

QVariant zv_SelTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    // The controller takes the column before the row.
    if (role == Qt::DisplayRole) return zv_QStr(controller_.cellText(index.column(), index.row()));
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QString zv_SelTableModel::columnTitle(int column)
{
    static const char* const titles[zv_RunTableColumns] = {
        ZV_TEXT_NOOP("Run"),      ZV_TEXT_NOOP("Volume (µL)"), ZV_TEXT_NOOP("pH"),
        ZV_TEXT_NOOP("[S] (mM)"), ZV_TEXT_NOOP("[I] (mM)"),    ZV_TEXT_NOOP("Rate (µmol/min)")};
    if (column < 0 || column >= zv_RunTableColumns) return {};
    // The titles are only marked for translation above and are translated on each call.
    return zv_Tr(titles[column]);
}

QVariant zv_SelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return columnTitle(section);
    return {};
}

Qt::ItemFlags zv_SelTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    // Rows the controller refuses stay enabled and visible; only selection is withheld.
    if (controller_.shouldSelectRow(index.row())) f |= Qt::ItemIsSelectable;
    return f;
}

void zv_SelTableModel::reload()
{
    // The reset is empty because the controller's data has already changed; attached views drop
    // their selection and query afresh.
    beginResetModel();
    endResetModel();
}
