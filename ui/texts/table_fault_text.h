#pragma once

#include <QString>

#include "model/tax_table.h"

namespace tallimo {

// What is wrong with a row of the tax tables, for a person: "Band 2: the
// "from" amounts must rise from band to band". Rows count from 1.
QString tableFaultText(const TableCheck& check);

} // namespace tallimo
