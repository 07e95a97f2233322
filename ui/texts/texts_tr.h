#pragma once

#include <QCoreApplication>

namespace tallimo {

// The translation context of the words that need no widgets: captions, statistics, comparisons, tax tables and file messages.
struct TextsTr {
    Q_DECLARE_TR_FUNCTIONS(Texts)
};

} // namespace tallimo
