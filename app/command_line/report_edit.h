#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

#include "model/field.h"
#include "model/pay_terms.h"
#include "model/tax_table.h"

namespace tallimo {

// One --set NAME=TEXT of the report's command line: TEXT typed into a box,
// Off Tax ticked (1) or cleared (0), a new table of tax bands, of
// contributions or of extra payments in place of the one in force, or the
// payments per year.
struct ReportEdit {
    std::optional<Field> box; // none: Off Tax or a table
    QString text;             // what is typed; for Off Tax "1" or "0"
    std::optional<std::vector<TaxBand>> bands = std::nullopt;
    std::optional<std::vector<Contribution>> contributions = std::nullopt;
    std::optional<double> paymentsPerYear = std::nullopt;
    std::optional<std::vector<ExtraPayment>> extras = std::nullopt;

    bool operator==(const ReportEdit&) const = default;
};

// Reads the NAME=TEXT of one --set. TEXT may be empty: an empty box reads as
// 0, as in the window. The error names the argument and every NAME there is.
std::variant<ReportEdit, QString> parseReportEdit(const QString& argument);

} // namespace tallimo
