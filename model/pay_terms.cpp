/*
 * Checks pay terms against their limits, stopping at the first fault with the row of the extra
 * payment it concerns, and turns an extra payment into an amount for a year's pay.
 */
#include "model/pay_terms.h"

namespace tallimo {

PayTermsCheck CheckPayTerms(const PayTerms& terms) {
    // Written so that a number that is not a number fails too.
    if (!(terms.paymentsPerYear >= kFewestPaymentsPerYear && terms.paymentsPerYear <= kMostPaymentsPerYear))
        return {PayTermsFault::PaymentsPerYearOutOfRange, 0};
    for (std::size_t i = 0; i < terms.extras.size(); ++i) {
        const ExtraPayment& extra = terms.extras[i];
        if (!(extra.value >= 0))
            return {PayTermsFault::NegativeExtra, i};
        // Only percent extras have an upper limit here; a fixed amount passes at any size from 0
        // up.
        if (extra.percent && extra.value > kHighestExtraPercent)
            return {PayTermsFault::PercentTooHigh, i};
    }
    return {};
}

double ExtraAmount(const ExtraPayment& extra, double payPerYear) {
    // A percent extra is a share of the year's pay: 8.5 on a pay of 30000 gives 2550.
    return extra.percent ? extra.value / 100 * payPerYear : extra.value;
}

} // namespace tallimo
