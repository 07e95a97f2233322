#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the Compare Settings window.
struct CompareTr {
    Q_DECLARE_TR_FUNCTIONS(Compare)
};

} // namespace tallimo
