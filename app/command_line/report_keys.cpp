/*
 * Maps --set names to editable boxes from kEditableBoxes, and lists the names --set takes, boxes
 * first, then Off Tax, tax bands, contributions, payments per year and extra payments, joined by
 * ", ".
 */
#include "app/command_line/report_keys.h"

#include <QStringList>

namespace tallimo {

std::optional<Field> editableBoxNamed(QStringView key) {
    for (const BoxKey& box : kEditableBoxes) {
        if (key == QLatin1String(box.key)) {
            return box.field;
        }
    }
    return std::nullopt;
}

QString settableKeyList() {
    QStringList keys;
    for (const BoxKey& box : kEditableBoxes) {
        keys << QLatin1String(box.key);
    }
    keys << QLatin1String(kOffTaxKey) << QLatin1String(kTaxBandsKey) << QLatin1String(kContributionsKey)
         << QLatin1String(kPaymentsPerYearKey) << QLatin1String(kExtraPaymentsKey);
    return keys.join(QStringLiteral(", "));
}

} // namespace tallimo
