#include "ui/texts/table_fault_text.h"

#include <QCoreApplication>

#include "ui/texts/texts_tr.h"

namespace tallimo {
namespace {

QString faultText(TableFault fault) {
    switch (fault) {
    case TableFault::None: break;
    case TableFault::RateOutOfRange:
        return QCoreApplication::translate("TaxTables", "the rate must be from 0 to 100");
    case TableFault::FromNotRising:
        return QCoreApplication::translate("TaxTables", "the \"from\" amounts must rise from band to band");
    case TableFault::UpToBelowFrom:
        return QCoreApplication::translate("TaxTables", "\"up to\" is below \"from\"");
    case TableFault::Unreadable:
        return QCoreApplication::translate("TaxTables", "a number cannot be read");
    case TableFault::RatesReachHundred:
        return QCoreApplication::translate(
            "TaxTables", "the highest band rate and all contribution rates reach 100 %");
    case TableFault::EmployerBeforeTax:
        return TextsTr::tr("a contribution the employer pays cannot be taken off before tax");
    }
    return {};
}

} // namespace

QString tableFaultText(const TableCheck& check) {
    if (check.fault == TableFault::RatesReachHundred)
        return faultText(check.fault);
    const int row = static_cast<int>(check.row) + 1;
    const QString where = check.table == TableKind::Bands
                              ? QCoreApplication::translate("TaxTables", "Band %1").arg(row)
                              : QCoreApplication::translate("TaxTables", "Contribution %1").arg(row);
    return where + QStringLiteral(": ") + faultText(check.fault);
}

} // namespace tallimo
