#pragma once

#include <QString>

#include "model/calculator.h"

namespace tallimo {

// The plain-text report: the main window's groups one below the other, each
// box as "caption  text" with the captions right-aligned as in the window,
// the pay after saving beside the weekly, monthly and yearly pay, and every
// text exactly as the window shows it.
class TextReport {
public:
    static QString write(const Calculator& calculator);
};

} // namespace tallimo
