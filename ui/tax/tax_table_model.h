#pragma once

#include <QAbstractTableModel>

#include <optional>
#include <span>
#include <vector>

#include "model/number_text.h"

namespace tallimo {

// What the tables of the Payments, Tax and Contributions window share: rows of
// texts as the user typed them, numbered in the vertical header, a last
// column of figures the window works out, and the one cell that breaks a
// rule, marked for the delegate to draw and named in the row's number ("2 !").
class TaxTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role {
        // Whether the cell breaks a rule of the tables.
        BadCellRole = Qt::UserRole + 1,
        // The text an empty cell's editor shows greyed ("none").
        PlaceholderRole,
    };

    // A cell whose number cannot be read; a row of -1 when every one can.
    struct UnreadableCell {
        int row = -1;
        int column = -1;
        bool found() const { return row >= 0; }
    };

    // headings: the columns' headings in context "Tax", marked for
    // translation with QT_TRANSLATE_NOOP; the last column holds the figures.
    TaxTableModel(const RegionalSymbols& symbols, std::span<const char* const> headings, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The figures of the last column, one a row; rows without one show none.
    void setFigures(const std::vector<double>& figures);
    // Marks the cell at fault, with the message for the row's tool tip; a
    // column of -1 marks the row alone, a row of -1 nothing.
    void markFault(int row, int column, const QString& message);

    // A number in the regional format, as the tables are typed.
    QString numberText(double value) const;
    std::optional<double> readNumber(const QString& text) const;
    // A figure the window works out, grouped with two decimals.
    QString figureText(double value) const;

signals:
    // The user changed a cell.
    void edited();

protected:
    // The number of rows the subclass holds.
    virtual int rows() const = 0;
    // The row's cells with the data of a cell the subclass does not answer itself.
    QVariant sharedData(const QModelIndex& index, int role) const;
    // Tells the view that rows were added or removed, and renumbers them.
    void rowsChanged();

private:
    const RegionalSymbols& symbols_;
    std::span<const char* const> headings_;
    int figureColumn_;
    std::vector<double> figures_;
    int faultRow_ = -1;
    int faultColumn_ = -1;
    QString faultMessage_;
};

} // namespace tallimo
