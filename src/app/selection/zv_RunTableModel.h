#pragma once
// A dialog's runs as a read-only table in the run-table columns. The dialog's controller gives
// the rows and their texts; when it also says which rows may be selected (the selection
// dialogs: only successful runs), those rows can be selected, otherwise none can.

#include <QAbstractTableModel>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class QTableView;

class zv_RunTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Rows {
        std::function<int64_t()> count;
        std::function<std::string(int column, int64_t row)> cellText;
        // Empty when no row can be selected.
        std::function<bool(int64_t row)> selectable;
        // What a screen reader says of a row besides its cells ("marked"); empty when nothing.
        std::function<std::string(int64_t row)> state;
    };

    template <class Controller>
    explicit zv_RunTableModel(Controller& controller, QObject* parent = nullptr)
        : zv_RunTableModel(rowsOf(controller), parent)
    {
    }
    zv_RunTableModel(Rows rows, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The run list may have changed: every row afresh.
    void reload();

    // The column titles of the tables of runs.
    static QString columnTitle(int column);

    // Lays out a table of runs with columns of equal width that fill it, and makes it wide
    // enough for each of them to show its title in full, in whatever language.
    static void layOutColumns(QTableView* table, int minimumWidth, int minimumHeight);
    // The width a cell needs to show the longest of the outcome labels of a run in one line.
    static int widestOutcome(const QTableView* table);

private:
    template <class Controller>
    static Rows rowsOf(Controller& controller)
    {
        Rows rows{[&controller] { return controller.numberOfRows(); },
                  [&controller](int column, int64_t row) { return controller.cellText(column, row); },
                  {},
                  {}};
        if constexpr (requires { controller.shouldSelectRow(int64_t{}); })
            rows.selectable = [&controller](int64_t row) { return controller.shouldSelectRow(row); };
        if constexpr (requires { controller.rowStateText(int64_t{}); })
            rows.state = [&controller](int64_t row) { return controller.rowStateText(row); };
        return rows;
    }

    Rows rows_;
};
