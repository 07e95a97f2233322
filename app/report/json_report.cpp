/*
 * Builds the JSON report of one calculator: its box texts, its figures as numbers, its tax bands,
 * contributions and extra payments, and optionally the file name and what --need found. object
 * assembles the report from the calculator, and needObject builds the separate "need" part. text
 * serializes an object with indentation, then escapes the remaining control characters. write
 * chains these steps. Non-finite numbers become null, and strings taken from the calculator or the
 * file name pass through jsonText so that the output stays valid Unicode.
 */
#include "app/report/json_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "app/command_line/report_keys.h"
#include "settings/local_path.h"
#include "ui/texts/display_text.h"
#include "ui/texts/window_title.h"

namespace tallimo {
namespace {

// Pairs a JSON key with a double member of StateValues, so one loop in object can read every
// figure listed in kFigures.
struct Figure {
    const char* key;
    // A pointer to member, applied as calculator.state().*value.
    double StateValues::*value;
};

// The order here does not set the order of the output, since QJsonObject keeps its keys sorted.
// Figures not in this table, such as effective-rate and the after-tax period figures, are inserted
// one by one in object.
constexpr Figure kFigures[] = {
    {"hours-per-week", &StateValues::hoursPerWeek},
    {"hours-per-month", &StateValues::hoursPerMonth},
    {"hours-per-year", &StateValues::hoursPerYear},
    {"days-per-month", &StateValues::daysPerMonth},
    {"days-per-year", &StateValues::daysPerYear},
    {"weeks-per-year", &StateValues::weeksPerYear},
    {"net-weeks", &StateValues::netWeeks},
    {"pay-per-hour", &StateValues::payPerHour},
    {"pay-per-day", &StateValues::payPerDay},
    {"pay-per-week", &StateValues::payPerWeek},
    {"pay-per-month", &StateValues::payPerMonth},
    {"pay-per-year", &StateValues::payPerYear},
    {"pay-per-two-weeks", &StateValues::payPerTwoWeeks},
    {"pay-per-four-weeks", &StateValues::payPerFourWeeks},
    {"pay-twice-a-month", &StateValues::payTwiceAMonth},
    {"free-days-per-year", &StateValues::freeDaysPerYear},
    {"save-per-week", &StateValues::savePerWeek},
    {"save-per-month", &StateValues::savePerMonth},
    {"save-per-year", &StateValues::savePerYear},
    {"hours-worked-per-year", &StateValues::hoursWorkedPerYear},
    {"days-worked-per-year", &StateValues::daysWorkedPerYear},
    {"after-saving-per-week", &StateValues::afterSavingPerWeek},
    {"after-saving-per-month", &StateValues::afterSavingPerMonth},
    {"after-saving-per-year", &StateValues::afterSavingPerYear},
    {"before-tax", &StateValues::beforeTax},
    {"tax-amount", &StateValues::taxAmount},
    {"after-tax", &StateValues::afterTax},
    {"taxable", &StateValues::taxable},
    {"tax", &StateValues::tax},
    {"contributions", &StateValues::contributions},
    {"deductions", &StateValues::deductions},
    {"marginal-rate", &StateValues::marginalRate},
    {"extra-payments", &StateValues::extraPayments},
    {"total-pay", &StateValues::totalPay},
    {"after-tax-per-payment", &StateValues::afterTaxPerPayment},
    {"after-tax-extra-payments", &StateValues::afterTaxExtraPayments},
    {"employer-contributions", &StateValues::employerContributions},
    {"employer-cost", &StateValues::employerCost},
};

// For example, a NaN or an infinite pay per hour is written as null instead of making the document
// invalid.
QJsonValue number(double value) {
    // JSON has no infinity and no NaN.
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// Valid Unicode, as JSON must be: a byte of a file name that is not UTF-8
// (LocalPath), or any other lone surrogate, becomes U+FFFD.
QString jsonText(const QString& text) {
    // The text makes a round trip through std::u16string because LocalPath::Readable works on that
    // type.
    return QString::fromStdU16String(LocalPath::Readable(text.toStdU16String()));
}

// Box texts are first put into their displayed form, then made valid for JSON.
QString shown(const std::u16string& text) { return jsonText(displayText(text)); }

// Qt escapes the control characters below U+0020; DEL and the C1 controls,
// which a terminal may obey as well, are escaped here. Outside the strings a
// JSON text is plain ASCII, so each one found stands in a string.
QByteArray withEveryControlEscaped(const QByteArray& json) {
    QByteArray out;
    // The output is at least as long as the input, because each escape replaces one or two bytes
    // with six.
    out.reserve(json.size());
    for (qsizetype i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json[i]);
        if (byte == 0x7F) {
            out += "\\u007f";
        } else if (byte == 0xC2 && i + 1 < json.size() && static_cast<unsigned char>(json[i + 1]) <= 0x9F) {
            // U+0080..U+009F: 0xC2, then the code itself as a continuation byte.
            out += "\\u00" + QByteArray::number(static_cast<unsigned char>(json[++i]), 16);
        } else {
            // Every other byte is copied unchanged, including the bytes of other multi-byte
            // characters.
            out += static_cast<char>(byte);
        }
    }
    return out;
}

// An absent value is written as null, just like a non-finite one; for example, a contribution with
// no upper limit gets "up-to": null.
QJsonValue number(const std::optional<double>& value) {
    return value ? number(*value) : QJsonValue(QJsonValue::Null);
}

// Each band with its "from", rate and the tax in it.
QJsonArray bandList(const Calculator& calculator) {
    QJsonArray list;
    const std::vector<TaxBand>& bands = calculator.taxTables().bands;
    // bandTax is read at the same index as bands, so deductions() must hold one entry for each
    // band of the tables in force.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        QJsonObject band;
        band.insert(QLatin1String("from"), number(bands[i].from));
        band.insert(QLatin1String("rate"), number(bands[i].rate));
        band.insert(QLatin1String("tax"), number(calculator.deductions().bandTax[i]));
        list.append(band);
    }
    return list;
}

// Each contribution with its terms and its amount.
QJsonArray contributionList(const Calculator& calculator) {
    QJsonArray list;
    const std::vector<Contribution>& contributions = calculator.taxTables().contributions;
    // contributionAmounts is indexed in step with the contributions, one amount per entry.
    for (std::size_t i = 0; i < contributions.size(); ++i) {
        const Contribution& c = contributions[i];
        QJsonObject entry;
        entry.insert(QLatin1String("name"), jsonText(QString::fromStdU16String(c.name)));
        entry.insert(QLatin1String("rate"), number(c.rate));
        entry.insert(QLatin1String("from"), number(c.from));
        entry.insert(QLatin1String("up-to"), number(c.upTo));
        entry.insert(QLatin1String("before-tax"), c.beforeTax);
        entry.insert(QLatin1String("employer"), c.employer);
        entry.insert(QLatin1String("amount"), number(calculator.deductions().contributionAmounts[i]));
        list.append(entry);
    }
    return list;
}

// Each extra payment with its percentage (null for a fixed amount), its
// amount and what it leaves after tax.
QJsonArray extraList(const Calculator& calculator) {
    QJsonArray list;
    const std::vector<ExtraPayment>& extras = calculator.payTerms().extras;
    for (std::size_t i = 0; i < extras.size(); ++i) {
        QJsonObject entry;
        entry.insert(QLatin1String("name"), jsonText(QString::fromStdU16String(extras[i].name)));
        // Only a percentage extra reports its value here; a fixed amount gets null, and its sum
        // appears under "amount".
        entry.insert(QLatin1String("percent"),
                     extras[i].percent ? number(extras[i].value) : QJsonValue(QJsonValue::Null));
        // extraFigures() is read at the same index as payTerms().extras, so it needs one entry per
        // extra payment.
        entry.insert(QLatin1String("amount"), number(calculator.extraFigures()[i].amount));
        entry.insert(QLatin1String("after-tax"), number(calculator.extraFigures()[i].afterTax));
        list.append(entry);
    }
    return list;
}

} // namespace

QJsonObject JsonReport::object(const Calculator& calculator, const std::optional<QString>& file) {
    QJsonObject boxes;
    // The editable and result boxes share one loop. Because insert replaces an existing key, a key
    // present in both tables keeps the result box's text.
    for (const auto& table : {std::span<const BoxKey>(kEditableBoxes), std::span<const BoxKey>(kResultBoxes)}) {
        for (const BoxKey& box : table) {
            boxes.insert(QLatin1String(box.key), shown(calculator.text(box.field)));
        }
    }
    // This is inserted after the loop, so it replaces any box that also uses the key "tax-amount".
    boxes.insert(QLatin1String("tax-amount"), shown(calculator.taxAmountCaption()));

    QJsonObject figures;
    for (const Figure& figure : kFigures) {
        figures.insert(QLatin1String(figure.key), number(calculator.state().*figure.value));
    }
    figures.insert(QLatin1String("effective-rate"), number(calculator.state().effectiveRate));
    figures.insert(QLatin1String("after-tax-per-two-weeks"), number(calculator.state().afterTaxPerTwoWeeks));
    figures.insert(QLatin1String("after-tax-per-four-weeks"), number(calculator.state().afterTaxPerFourWeeks));
    figures.insert(QLatin1String("after-tax-twice-a-month"), number(calculator.state().afterTaxTwiceAMonth));
    // Payments per year come from the pay terms, not from the state, so this figure reflects the
    // terms as they were set or loaded.
    figures.insert(QLatin1String(kPaymentsPerYearKey), number(calculator.payTerms().paymentsPerYear));

    QJsonObject report;
    report.insert(QLatin1String("title"), jsonText(windowTitle(calculator)));
    // The "file" key is added only when a settings file was named; without one, the key is absent
    // rather than null.
    if (file) {
        report.insert(QLatin1String("file"), jsonText(*file));
    }
    report.insert(QLatin1String("boxes"), boxes);
    report.insert(QLatin1String(kOffTaxKey), calculator.offTax());
    report.insert(QLatin1String("figures"), figures);
    report.insert(QLatin1String(kTaxBandsKey), bandList(calculator));
    report.insert(QLatin1String(kContributionsKey), contributionList(calculator));
    report.insert(QLatin1String(kExtraPaymentsKey), extraList(calculator));
    return report;
}

QByteArray JsonReport::text(const QJsonObject& object) {
    // Qt escapes only controls below U+0020, so DEL and the C1 range are escaped in a second pass
    // over the bytes.
    return withEveryControlEscaped(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QJsonObject JsonReport::needObject(const FoundNeed& need) {
    QJsonObject object;
    // A match target is named by kMatchTarget; any other target is named by needTargetName.
    object.insert(QLatin1String("target"),
                  need.match ? QString::fromLatin1(kMatchTarget) : needTargetName(need.target));
    object.insert(QLatin1String("amount"), number(need.amount));
    // A need that no pay per hour reaches keeps its target and amount but gives null here.
    object.insert(QLatin1String("pay-per-hour"),
                  need.payPerHour ? number(*need.payPerHour) : QJsonValue(QJsonValue::Null));
    return object;
}

QByteArray JsonReport::write(const Calculator& calculator, const std::optional<QString>& file,
                             const std::optional<FoundNeed>& need) {
    // The "need" object joins the same report object, so the JSON holds one top-level object
    // whether or not --need was given.
    QJsonObject report = object(calculator, file);
    if (need) {
        report.insert(QLatin1String("need"), needObject(*need));
    }
    return text(report);
}

} // namespace tallimo
