#pragma once

#include <QString>

#include <optional>
#include <variant>

#include "model/field.h"

namespace tallimo {

// One --set NAME=TEXT of the report's command line: TEXT typed into a box,
// or Off Tax ticked (1) or cleared (0).
struct ReportEdit {
    std::optional<Field> box; // none: Off Tax
    QString text;             // what is typed; for Off Tax "1" or "0"

    bool operator==(const ReportEdit&) const = default;
};

// Reads the NAME=TEXT of one --set. TEXT may be empty: an empty box reads as
// 0, as in the window. The error names the argument and every NAME there is.
std::variant<ReportEdit, QString> parseReportEdit(const QString& argument);

} // namespace tallimo
