/*
 * Words a TableCheck for the user. A fault of one row gets "Band n: " or "Contribution n: " before
 * the fault's text, while faults that concern the whole table are worded without a row.
 */
#include "ui/texts/table_fault_text.h"

#include "ui/texts/texts_tr.h"

#include "ui/texts/texts_tr.h"

#include "ui/texts/texts_tr.h"

namespace tallimo {
namespace {

// None and TooManyRows give an empty string here; tableFaultText words TooManyRows itself, because
// that wording depends on the table kind.
QString faultText(TableFault fault) {
    switch (fault) {
    case TableFault::None: break;
    case TableFault::RateOutOfRange:
        return TextsTr::tr("the rate must be from 0 to 100");
    case TableFault::NegativeAmount:
        return TextsTr::tr("\"from\" and \"up to\" cannot be below 0");
    case TableFault::FromNotRising:
        return TextsTr::tr("the \"from\" amounts must rise from band to band");
    case TableFault::UpToBelowFrom:
        return TextsTr::tr("\"up to\" is below \"from\"");
    case TableFault::Unreadable:
        return TextsTr::tr("a number cannot be read");
    case TableFault::RatesReachHundred:
        return TextsTr::tr(
            "the highest band rate and all contribution rates reach 100 %");
    case TableFault::TooManyRows: break;
    case TableFault::NameNotStorable:
        return TextsTr::tr("the name holds a character that a settings file cannot keep");
    case TableFault::NameTooLong:
        // The limit in the text comes from kMaxNameLength.
        return TextsTr::tr("the name is longer than %1 characters").arg(static_cast<int>(kMaxNameLength));
    case TableFault::EmployerBeforeTax:
        return TextsTr::tr("a contribution the employer pays cannot be taken off before tax");
    }
    return {};
}

} // namespace

QString tableFaultText(const TableCheck& check) {
    // This fault concerns the highest band rate and every contribution rate together, so no row is
    // named.
    if (check.fault == TableFault::RatesReachHundred)
        return faultText(check.fault);
    if (check.fault == TableFault::TooManyRows) {
        const int limit = static_cast<int>(kMaxTableRows);
        // The row limit from kMaxTableRows goes into a sentence that names bands or contributions.
        return check.table == TableKind::Bands
                   ? TextsTr::tr("Too many bands: a table takes at most %1 rows").arg(limit)
                   : TextsTr::tr("Too many contributions: a table takes at most %1 rows").arg(limit);
    }
    // Rows count from 1 for the user: row 0 of the bands gives "Band 1: " before the fault's text.
    const int row = static_cast<int>(check.row) + 1;
    const QString where =
        check.table == TableKind::Bands ? TextsTr::tr("Band %1").arg(row) : TextsTr::tr("Contribution %1").arg(row);
    return where + QStringLiteral(": ") + faultText(check.fault);
}

} // namespace tallimo
