#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the printed pages and of printing.
struct PrintTr {
    Q_DECLARE_TR_FUNCTIONS(Print)
};

} // namespace tallimo
