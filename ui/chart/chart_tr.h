#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the Pay Chart window and its pictures.
struct ChartTr {
    Q_DECLARE_TR_FUNCTIONS(Chart)
};

} // namespace tallimo
