#pragma once

#include <QString>

#include "model/pay_terms.h"

namespace tallimo {

// What is wrong with the payments per year or an extra payment, for a
// person: "Extra payment 2: the amount must not be negative". Rows count
// from 1.
QString payTermsFaultText(const PayTermsCheck& check);

// For an extra payment that cannot be read at all.
QString unreadableExtraText(std::size_t row);

} // namespace tallimo
