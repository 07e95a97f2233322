/*
 * Turns the --need argument into a ReportNeed: either the bare word "match", or a name from
 * kTargets, an "=" and a plain number. Anything else gives a translated message that shows the
 * argument escaped for the terminal, and adds the list of targets when the name is at fault.
 * needTargetList and needTargetName read the same table that the parser does, so the help, the
 * errors and the parsing agree, and plainNumberOf is the number reader that the table rows share.
 */
#include "app/command_line/report_need.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <optional>

#include "app/command_line/command_line_tr.h"
#include "app/command_line/terminal.h"

namespace tallimo {
namespace {

struct TargetName {
    const char* name;
    PayTarget target;
};

// The names are part of the program's interface to scripts, so they never change.
constexpr TargetName kTargets[] = {
    {"after-tax-month", PayTarget::AfterTaxPerMonth},
    {"after-tax-year", PayTarget::AfterTaxPerYear},
    {"before-tax-year", PayTarget::BeforeTaxPerYear},
    {"after-saving-month", PayTarget::AfterSavingPerMonth},
    {"after-tax-per-payment", PayTarget::AfterTaxPerPayment},
};

} // namespace

// std::from_chars in fixed format takes no exponent and no leading "+", and the whole text must be
// used: "2500.50" gives 2500.5, while "2500 ", "1e5" or "2,500" stop short of the end and give
// nothing.
std::optional<double> plainNumberOf(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    double amount = 0;
    const auto [stop, error] = std::from_chars(begin, end, amount, std::chars_format::fixed);
    // The isfinite test keeps any infinity or NaN out of the amounts.
    if (error != std::errc() || stop != end || bytes.isEmpty() || !std::isfinite(amount)) {
        return std::nullopt;
    }
    return amount;
}

// The table's names in their order, then the match word last, joined with ", " for
// parseReportNeed's messages.
QString needTargetList() {
    QStringList names;
    for (const TargetName& target : kTargets) {
        names << QLatin1String(target.name);
    }
    names << QLatin1String(kMatchTarget);
    return names.join(QStringLiteral(", "));
}

QString needTargetName(PayTarget target) {
    for (const TargetName& name : kTargets) {
        if (name.target == target) {
            return QLatin1String(name.name);
        }
    }
    // A target that is not in the table gets an empty name.
    return {};
}

std::variant<ReportNeed, QString> parseReportNeed(const QString& argument) {
    if (argument == QLatin1String(kMatchTarget)) {
        // "match" is the whole argument, with no "=" and no amount; match=true is what marks it.
        return ReportNeed{PayTarget::AfterTaxPerYear, 0, argument, true};
    }
    // The split is at the first "=", so "after-tax-month=1=2" leaves "1=2" as the amount, which
    // plainNumberOf refuses.
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    // The argument is named on one line, whatever it holds.
    const QString shown = Terminal::escaped(argument);
    const QString targets = CommandLineTr::tr("; the targets are ") + needTargetList();
    if (equals < 0) {
        return CommandLineTr::tr("--need '%1' is not TARGET=AMOUNT").arg(shown) + targets;
    }
    const QString name = argument.left(equals);
    const QString amountText = argument.mid(equals + 1);
    for (const TargetName& target : kTargets) {
        // Names are compared exactly and are case-sensitive. An unknown name falls through to the
        // last message with the target list, while a known name with a bad amount gets a message
        // without it.
        if (name != QLatin1String(target.name)) {
            continue;
        }
        const std::optional<double> amount = plainNumberOf(amountText);
        if (!amount) {
            return CommandLineTr::tr("--need '%1': '%2' is not an amount such as 2500 or 2500.50")
                .arg(shown, Terminal::escaped(amountText));
        }
        return ReportNeed{target.target, *amount, argument};
    }
    return CommandLineTr::tr("--need '%1' names no target").arg(shown) + targets;
}

} // namespace tallimo
