#pragma once

#include "FleetTarget.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace kest {

// The Kests of a building as its window's table shows them: a row per row of
// the inventory, with what its last send did.
class BuildingModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { LabelColumn, PortColumn, SiteColumn, StatusColumn, ColumnCount };

    struct Row {
        fleet::Target planned; // as the inventory was planned when opened
        QString port;          // the port as given, with what is behind it
        QString status;
        QString result; // the last send's result word, empty before any
        bool unsaved = false;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void Reset(std::vector<Row> rows);
    [[nodiscard]] const std::vector<Row>& Rows() const { return rows_; }
    // The row of an inventory line, -1 for none.
    [[nodiscard]] int RowOfLine(int line) const;
    // Waiting for its send, frames written as it goes, its outcome at the end.
    void ShowWaiting(int row);
    void ShowProgress(int row, int frames);
    void ShowOutcome(int row, const fleet::Target& ended);
    void ShowUnsaved(int row, bool unsaved);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    // What the status column says of an ended send: the outcome and the
    // fleet report's message, its cause.
    [[nodiscard]] static QString OutcomeText(const fleet::Target& ended);
    [[nodiscard]] static QString NotSentYet();

private:
    void SetStatus(int row, const QString& status);

    std::vector<Row> rows_;
};

} // namespace kest
