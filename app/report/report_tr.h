#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the reports on the terminal: --report and --compare.
struct ReportTr {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

} // namespace tallimo
