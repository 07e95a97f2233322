#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the window module's entries: the PDF of a report.
struct WindowTr {
    Q_DECLARE_TR_FUNCTIONS(Window)
};

} // namespace tallimo
