#pragma once

#include <QString>

#include <variant>
#include <vector>

#include "model/pay_terms.h"
#include "model/tax_table.h"

namespace tallimo {

// The tables as the command line gives them: rows separated by ";", the
// fields of a row by blanks, numbers with "." as the point and no grouping.
// A band row is "FROM RATE"; a contribution row "RATE FROM UPTO
// [before-tax|employer] [NAME...]" with "-" for no "up to". An empty text is an empty
// table. Each gives the rows, or the first fault found in them (which
// CheckTables finds in that table alone, or Unreadable for a row that cannot
// be read).
std::variant<std::vector<TaxBand>, TableCheck> parseBandRows(const QString& text);
std::variant<std::vector<Contribution>, TableCheck> parseContributionRows(const QString& text);

// The extra payments as the command line gives them: rows separated by ";",
// a row "AMOUNT [NAME...]" or "PERCENT% [NAME...]" with the "%" straight
// after the number. An empty text is no extra payment. Gives the rows, or
// the message for the first fault found in them.
std::variant<std::vector<ExtraPayment>, QString> parseExtraRows(const QString& text);

} // namespace tallimo
