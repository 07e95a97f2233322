#pragma once

#include <vector>

#include "model/tax_table.h"
#include "ui/tax/tax_table_model.h"

namespace tallimo {

// The contributions as typed: name, rate, "from" and "up to" in the
// regional format (an empty "up to" is no ceiling), whether it is taken off
// before tax, whether the employer pays it, and the amount each took at the
// last recalculation.
class ContributionTableModel : public TaxTableModel {
    Q_OBJECT

public:
    enum Column { Name, Rate, From, UpTo, BeforeTax, Employer, Amount, ColumnCount };

    ContributionTableModel(const RegionalSymbols& symbols, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void setContributions(const std::vector<Contribution>& contributions);
    void addContribution(const Contribution& contribution);
    void removeContribution(int row);
    // Reads every row into contributions, up to the first number that cannot be read.
    UnreadableCell read(std::vector<Contribution>& contributions) const;
    // The column of a faulty row that breaks the rule.
    static int faultColumn(const TableCheck& check, const Contribution& contribution);

protected:
    int rows() const override;

private:
    struct Row {
        QString name;
        QString rate;
        QString from;
        QString upTo;
        bool beforeTax = false;
        bool employer = false;
    };
    // The check box of a column, or nullptr.
    static bool* checkOf(Row& row, int column);
    Row rowOf(const Contribution& contribution) const;
    // The text of a column typed in, or nullptr; const or not as the row.
    template <typename R>
    static auto textOf(R& row, int column) -> decltype(&row.name) {
        switch (column) {
        case Name:
            return &row.name;
        case Rate:
            return &row.rate;
        case From:
            return &row.from;
        case UpTo:
            return &row.upTo;
        default:
            return nullptr;
        }
    }

    std::vector<Row> rows_;
};

} // namespace tallimo
