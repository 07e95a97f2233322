#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the About window.
struct AboutTr {
    Q_DECLARE_TR_FUNCTIONS(About)
};

} // namespace tallimo
