#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the program file: loading the window module.
struct ProgramTr {
    Q_DECLARE_TR_FUNCTIONS(Program)
};

} // namespace tallimo
