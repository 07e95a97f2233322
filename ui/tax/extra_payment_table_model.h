#pragma once

#include <vector>

#include "model/calculator.h"
#include "model/pay_terms.h"
#include "ui/tax/tax_table_model.h"

namespace tallimo {

// The extra payments as typed: a name, and a yearly amount ("2,000") or a
// percentage of the pay per year ("8%") in one cell, in the regional format;
// beside them the amount each came to at the last recalculation and what it
// left after tax.
class ExtraPaymentTableModel : public TaxTableModel {
    Q_OBJECT

public:
    enum Column { Name, Value, Amount, AfterTax, ColumnCount };

    ExtraPaymentTableModel(const RegionalSymbols& symbols, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void setExtras(const std::vector<ExtraPayment>& extras);
    void addExtra();
    void removeExtra(int row);
    // Reads every row into extras, up to the first value that cannot be read.
    UnreadableCell read(std::vector<ExtraPayment>& extras) const;
    // Each row's amount and what it left after tax.
    void setExtraFigures(const std::vector<ExtraFigures>& figures);

protected:
    int rows() const override;

private:
    struct Row {
        QString name;
        QString value;
    };
    Row rowOf(const ExtraPayment& extra) const;

    std::vector<Row> rows_;
    std::vector<double> amounts_;
};

} // namespace tallimo
