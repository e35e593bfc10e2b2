#pragma once
// The runs of a precision analysis as a read-only table; no row can be selected.

#include <QAbstractTableModel>

class zv_PrecResController;

class zv_PrecTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit zv_PrecTableModel(zv_PrecResController& controller, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void reload();

private:
    zv_PrecResController& controller_;
};
