#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the command line: its help, its options and its refusals.
struct CommandLineTr {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace tallimo
