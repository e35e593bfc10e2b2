#pragma once
// The run list of a selection dialog as a read-only table; only successful runs can be
// selected.

#include <QAbstractTableModel>

class zv_SelController;

class zv_SelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit zv_SelTableModel(zv_SelController& controller, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The run list may have changed: every row afresh.
    void reload();

    // The column titles of the tables of runs.
    static QString columnTitle(int column);

private:
    zv_SelController& controller_;
};
