#pragma once
// A list window's table: rows, cells and column titles asked of its controller each time, so
// the table shows the session's list as it stands.

#include <QAbstractTableModel>

class zv_ListController;

class zv_ListTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    zv_ListTableModel(const zv_ListController& controller, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The list may have grown or changed: every row afresh.
    void reload();

private:
    const zv_ListController& controller_;
};
