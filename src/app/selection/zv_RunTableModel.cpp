#include "selection/zv_RunTableModel.h"

#include "selection/zv_RunTableText.h"
#include "session/zv_QtText.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

zv_RunTableModel::zv_RunTableModel(Rows rows, QObject* parent) : QAbstractTableModel(parent), rows_(std::move(rows))
{
}

int zv_RunTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.count());
}

int zv_RunTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : zv_RunTableColumns; }

QVariant zv_RunTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return zv_QStr(rows_.cellText(index.column(), index.row()));
    if (role == Qt::AccessibleTextRole) {
        // Each cell of a chosen run says so, since the selection alone is not read as "marked".
        QString text = zv_QStr(rows_.cellText(index.column(), index.row()));
        const std::string state = rows_.state ? rows_.state(index.row()) : std::string();
        if (!state.empty()) text += QStringLiteral(", ") + zv_QStr(state);
        return text;
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QString zv_RunTableModel::columnTitle(int column)
{
    if (column < 0 || column >= zv_RunTableColumns) return {};
    return zv_Tr(zv_RunColumnTitle(column));
}

QVariant zv_RunTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return columnTitle(section);
    return {};
}

Qt::ItemFlags zv_RunTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (rows_.selectable && rows_.selectable(index.row())) f |= Qt::ItemIsSelectable;
    return f;
}

void zv_RunTableModel::reload()
{
    beginResetModel();
    endResetModel();
}

int zv_RunTableModel::widestOutcome(const QTableView* table)
{
    const QFontMetrics metrics(table->font());
    // A cell's margins on either side, as the item delegate draws it.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 8;
    int widest = 0;
    for (const char* label : {ZV_TEXT_NOOP("[TOO FAST]"), ZV_TEXT_NOOP("[TOO SLOW]"), ZV_TEXT_NOOP("[SPLAT!]"),
                              ZV_TEXT_NOOP("[N/A]"), ZV_TEXT_NOOP("[ ? ]")})
        widest = std::max(widest, metrics.horizontalAdvance(zv_Tr(label)) + margins);
    return widest;
}

void zv_RunTableModel::layOutColumns(QTableView* table, int minimumWidth, int minimumHeight)
{
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    int widest = 0;
    for (int column = 0; column < header->count(); ++column) widest = std::max(widest, header->sectionSizeHint(column));
    widest = std::max(widest, widestOutcome(table));
    // A cell too narrow for its text cuts it short rather than breaking it over two lines.
    table->setWordWrap(false);
    // Stretched columns share the width equally, so the widest title sets the width of all;
    // room is kept for the frame and for a scroll bar once the runs fill the table.
    const int needed = widest * header->count() + 2 * table->frameWidth() +
                       table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    table->setMinimumSize(std::max(minimumWidth, needed), minimumHeight);
}
