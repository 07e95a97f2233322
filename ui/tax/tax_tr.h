#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the Tax and Contributions window.
struct TaxTr {
    Q_DECLARE_TR_FUNCTIONS(Tax)
};

} // namespace tallimo
