/*
 * Words a PayTermsCheck's fault for the user, and puts the extra payment's number before faults
 * that belong to one extra payment.
 */
#include "ui/texts/pay_terms_fault_text.h"

#include "ui/texts/texts_tr.h"

namespace tallimo {
namespace {

// Rows count from 0 in the check and from 1 for the user: row 0 gives "Extra payment 1: ".
QString extraRow(std::size_t row) { return TextsTr::tr("Extra payment %1").arg(row + 1) + QStringLiteral(": "); }

} // namespace

QString payTermsFaultText(const PayTermsCheck& check) {
    switch (check.fault) {
    // No fault gives an empty string.
    case PayTermsFault::None: break;
    case PayTermsFault::PaymentsPerYearOutOfRange:
        return TextsTr::tr("the payments per year must be from 1 to 24");
    case PayTermsFault::NegativeExtra:
        return extraRow(check.row) + TextsTr::tr("the amount or percentage must not be negative");
    case PayTermsFault::PercentTooHigh:
        return extraRow(check.row) + TextsTr::tr("the percentage must not be above 1,000");
    }
    return {};
}

QString unreadableExtraText(std::size_t row) {
    return extraRow(row) + TextsTr::tr("write an amount such as 2000 or a percentage such as 8%, then the name");
}

} // namespace tallimo
