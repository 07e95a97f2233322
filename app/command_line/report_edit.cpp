/*
 * Turns one --set NAME=TEXT into a ReportEdit or an error line, choosing the reading by NAME. Off
 * Tax takes only 1 or 0; the tables of tax bands, contributions and extra payments are parsed into
 * rows; payments per year are checked as pay terms; and any other NAME must be an editable box,
 * whose TEXT is kept as typed. Each error quotes the argument on one line, and when NAME itself is
 * wrong it also lists every settable NAME.
 */
#include "app/command_line/report_edit.h"

#include "app/command_line/command_line_tr.h"
#include "app/command_line/report_keys.h"
#include "app/command_line/report_need.h"
#include "app/command_line/table_rows.h"
#include "app/command_line/terminal.h"
#include "ui/texts/pay_terms_fault_text.h"
#include "ui/texts/table_fault_text.h"

namespace tallimo {

std::variant<ReportEdit, QString> parseReportEdit(const QString& argument) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    // The argument is named on one line, whatever it holds.
    const QString shown = Terminal::escaped(argument);
    const QString names = CommandLineTr::tr("; the names are ") + settableKeyList();
    // Only the first '=' splits, so NAME=a=b gives the TEXT "a=b".
    if (equals < 0) {
        return CommandLineTr::tr("--set '%1' is not NAME=TEXT").arg(shown) + names;
    }
    const QString name = argument.left(equals);
    const QString text = argument.mid(equals + 1);
    if (name == QLatin1String(kOffTaxKey)) {
        if (text != QLatin1String("1") && text != QLatin1String("0")) {
            return CommandLineTr::tr("--set '%1': %2 takes 1 or 0").arg(shown, name);
        }
        // There is no box and no table: the text alone, "1" or "0", carries the edit.
        return ReportEdit{std::nullopt, text};
    }
    if (name == QLatin1String(kTaxBandsKey) || name == QLatin1String(kContributionsKey)) {
        // TEXT is kept beside the parsed rows.
        ReportEdit edit{std::nullopt, text};
        std::optional<TableCheck> fault;
        if (name == QLatin1String(kTaxBandsKey)) {
            auto rows = parseBandRows(text);
            if (auto* bands = std::get_if<std::vector<TaxBand>>(&rows))
                edit.bands = std::move(*bands);
            else
                fault = std::get<TableCheck>(rows);
        } else {
            auto rows = parseContributionRows(text);
            if (auto* contributions = std::get_if<std::vector<Contribution>>(&rows))
                edit.contributions = std::move(*contributions);
            else
                fault = std::get<TableCheck>(rows);
        }
        if (fault) {
            return CommandLineTr::tr("--set '%1': %2").arg(shown, tableFaultText(*fault));
        }
        return edit;
    }
    if (name == QLatin1String(kPaymentsPerYearKey)) {
        ReportEdit edit{std::nullopt, text};
        edit.paymentsPerYear = plainNumberOf(text);
        // TEXT that plainNumberOf cannot read leaves paymentsPerYear empty and is checked as 0.
        const PayTermsCheck check = CheckPayTerms({edit.paymentsPerYear.value_or(0), {}});
        if (!check.ok())
            return CommandLineTr::tr("--set '%1': %2").arg(shown, payTermsFaultText(check));
        return edit;
    }
    if (name == QLatin1String(kExtraPaymentsKey)) {
        auto rows = parseExtraRows(text);
        if (const QString* fault = std::get_if<QString>(&rows))
            return CommandLineTr::tr("--set '%1': %2").arg(shown, *fault);
        ReportEdit edit{std::nullopt, text};
        edit.extras = std::get<std::vector<ExtraPayment>>(std::move(rows));
        return edit;
    }
    // This is checked last, so the table and setting keys above are never looked up as boxes.
    if (const std::optional<Field> box = editableBoxNamed(name)) {
        return ReportEdit{box, text};
    }
    return CommandLineTr::tr("--set '%1' names no box").arg(shown) + names;
}

} // namespace tallimo
