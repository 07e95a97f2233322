#pragma once

#include <QList>
#include <QString>

#include "model/calculator.h"

namespace tallimo {

// The tax rate and the amount beside it as paper and reports write them,
// meaning what the window means: the flat rate and its tax where the flat
// rate is in force; with tax bands or contributions, the effective rate and
// the deductions (tax and contributions), and the flat rate only where it
// still applies, to the income tax beside contributions.
class RateTexts {
public:
    struct Line {
        QString caption; // in the user's words
        QString value;
    };
    static QList<Line> lines(const Calculator& calculator);
};

} // namespace tallimo
