/*
 * Builds the indented JSON report of one calculator: the boxes' texts as displayed, the off-tax
 * switch, and the numeric figures from its state. Each figure is read through a pointer to a
 * StateValues member, so a new figure needs only a row in the table. Non-finite figures become
 * null. The file name is written only when one is given.
 */
#include "app/json_report.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <span>

#include "app/report_keys.h"
#include "ui/display_text.h"

namespace tallimo {
namespace {

// One figure of the report: its JSON key and the StateValues member it is read from.
struct Figure {
    const char* key;
    double StateValues::*value;
};

// QJsonObject keeps its keys sorted, so the output lists figures alphabetically, not in this
// order.
constexpr Figure kFigures[] = {
    {"hours-per-week", &StateValues::HoursPerWeek},
    {"hours-per-month", &StateValues::HoursPerMonth},
    {"hours-per-year", &StateValues::HoursPerYear},
    {"days-per-month", &StateValues::DaysPerMonth},
    {"days-per-year", &StateValues::DaysPerYear},
    {"weeks-per-year", &StateValues::WeeksPerYear},
    {"net-weeks", &StateValues::NetWeeks},
    {"pay-per-hour", &StateValues::PayPerHour},
    {"pay-per-day", &StateValues::PayPerDay},
    {"pay-per-week", &StateValues::PayPerWeek},
    {"pay-per-month", &StateValues::PayPerMonth},
    {"pay-per-year", &StateValues::PayPerYear},
    {"free-days-per-year", &StateValues::FreeDaysPerYear},
    {"save-per-week", &StateValues::SavePerWeek},
    {"save-per-month", &StateValues::SavePerMonth},
    {"save-per-year", &StateValues::SavePerYear},
    {"hours-worked-per-year", &StateValues::HoursWorkedPerYear},
    {"days-worked-per-year", &StateValues::DaysWorkedPerYear},
    {"after-saving-per-week", &StateValues::AfterSavingPerWeek},
    {"after-saving-per-month", &StateValues::AfterSavingPerMonth},
    {"after-saving-per-year", &StateValues::AfterSavingPerYear},
    {"before-tax", &StateValues::BeforeTax},
    {"tax-amount", &StateValues::TaxAmount},
    {"after-tax", &StateValues::AfterTax},
};

// For example, 2.5 stays 2.5, while 1.0/0.0 or a NaN becomes null.
QJsonValue number(double value) {
    // JSON has no infinity and no NaN.
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QString shown(const std::u16string& text) { return displayText(text); }

} // namespace

QByteArray JsonReport::write(const Calculator& calculator, const std::optional<QString>& file) {
    QJsonObject boxes;
    // Editable boxes first, then result boxes; insert replaces an existing key, so a key in both
    // tables keeps the result box's text.
    for (const auto& table : {std::span<const BoxKey>(kEditableBoxes), std::span<const BoxKey>(kResultBoxes)}) {
        for (const BoxKey& box : table) {
            boxes.insert(QLatin1String(box.key), shown(calculator.text(box.field)));
        }
    }
    // Inserted after the loops, so it replaces any box of the same key with the caption's text.
    boxes.insert(QLatin1String("tax-amount"), shown(calculator.caption(Caption::TaxAmount)));

    QJsonObject figures;
    for (const Figure& figure : kFigures) {
        figures.insert(QLatin1String(figure.key), number(calculator.state().*figure.value));
    }

    QJsonObject report;
    report.insert(QLatin1String("title"), shown(calculator.caption(Caption::Window)));
    if (file) {
        report.insert(QLatin1String("file"), *file);
    }
    report.insert(QLatin1String("boxes"), boxes);
    // Written as a JSON boolean, next to the boxes rather than inside them.
    report.insert(QLatin1String(kOffTaxKey), calculator.offTax());
    report.insert(QLatin1String("figures"), figures);
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

} // namespace tallimo
