#pragma once

#include <vector>

#include "model/tax_table.h"
#include "ui/tax/tax_table_model.h"

namespace tallimo {

// The tax bands as typed: "from" and rate in the regional format, and the
// tax each band took at the last recalculation.
class BandTableModel : public TaxTableModel {
    Q_OBJECT

public:
    enum Column { From, Rate, Tax, ColumnCount };

    BandTableModel(const RegionalSymbols& symbols, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void setBands(const std::vector<TaxBand>& bands);
    void addBand(const TaxBand& band);
    // A band above the highest one, at its rate, so that the tables stay good.
    TaxBand nextBand() const;
    void removeBand(int row);
    // Reads every row into bands, up to the first number that cannot be read.
    UnreadableCell read(std::vector<TaxBand>& bands) const;
    // The column of a faulty row that breaks the rule.
    static int faultColumn(const TableCheck& check, const TaxBand& band);

protected:
    int rows() const override;

private:
    struct Row {
        QString from;
        QString rate;
    };
    Row rowOf(const TaxBand& band) const;

    std::vector<Row> rows_;
};

} // namespace tallimo
