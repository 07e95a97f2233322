#include "app/report/report.h"

#include "app/report/json_report.h"
#include "app/command_line/report_keys.h"
#include "app/report/report_tr.h"
#include "app/report/stderr_dialogs.h"
#include "app/command_line/terminal.h"
#include "app/report/text_report.h"
#include "model/calculator.h"
#include "model/needed_pay.h"
#include "settings/settings_commands.h"
#include "ui/texts/maker_notice.h"
#include "ui/texts/system_symbols.h"
#include "ui/texts/table_fault_text.h"

namespace tallimo {
namespace {

// The model steps of the window's start-up sequence, then its title.
void startUp(Calculator& calculator) {
    calculator.startUp();
    calculator.setTitleName(makerNotice().toStdU16String());
}

// As Open Settings opens a file named when the program starts.
bool load(Calculator& calculator, const QString& file) {
    StderrDialogs dialogs(file);
    return SettingsCommands(calculator, dialogs).openSettingsFile(file.toStdU16String());
}

// A table edit in place of the table in force; false after the message
// when the tables together break a rule (their rates reach 100 %).
bool applyTables(Calculator& calculator, const ReportEdit& edit) {
    TaxTables tables = calculator.taxTables();
    if (edit.bands)
        tables.bands = *edit.bands;
    if (edit.contributions)
        tables.contributions = *edit.contributions;
    if (const TableCheck check = CheckTables(tables); !check.ok()) {
        const char* name = edit.bands ? kTaxBandsKey : kContributionsKey;
        Terminal::printError(
            ReportTr::tr("tallimo: --set '%1': %2\n")
                .arg(Terminal::escaped(QLatin1String(name) + QLatin1Char('=') + edit.text), tableFaultText(check)));
        return false;
    }
    calculator.setTaxTables(std::move(tables));
    return true;
}

// Each edit reaches the model as a user's change reaches it from the window;
// false after the message when an edit is refused.
bool apply(Calculator& calculator, const std::vector<ReportEdit>& edits) {
    for (const ReportEdit& edit : edits) {
        if (edit.box) {
            calculator.assign(*edit.box, edit.text.toStdU16String());
        } else if (edit.bands || edit.contributions) {
            if (!applyTables(calculator, edit))
                return false;
        } else if (edit.paymentsPerYear || edit.extras) {
            PayTerms terms = calculator.payTerms();
            if (edit.paymentsPerYear)
                terms.paymentsPerYear = *edit.paymentsPerYear;
            if (edit.extras)
                terms.extras = *edit.extras;
            calculator.setPayTerms(std::move(terms));
        } else {
            calculator.setOffTax(edit.text == QLatin1String("1"));
        }
    }
    return true;
}

// Types the pay per hour that reaches the need into the hourly box, as a
// user would, and gives what it found; nothing after the message when no rate
// reaches it.
std::optional<FoundNeed> enterNeededPay(Calculator& calculator, const ReportNeed& need) {
    const std::optional<std::int64_t> cents = FindNeededPay(calculator, need.target, need.amount);
    if (!cents) {
        Terminal::printError(
            ReportTr::tr("tallimo: --need %1: no pay per hour reaches it\n").arg(Terminal::escaped(need.argument)));
        return std::nullopt;
    }
    calculator.assign(Field::PayPerHour, RateText(*cents));
    return FoundNeed{need.target, need.amount, static_cast<double>(*cents) / 100};
}

} // namespace

int Report::run(const CommandLine& commandLine) {
    // The window's regional symbols, from the same place the window reads them.
    Calculator calculator(systemSymbols());
    std::optional<FoundNeed> found;
    if (const int status = prepare(calculator, commandLine, found); status != 0) {
        return status;
    }
    if (const std::optional<QString>& out = commandLine.saveFile()) {
        // Save Settings with out chosen in its dialog: the same safe write
        // and the same bytes; its message, if any, goes to standard error.
        StderrDialogs dialogs(*out, out->toStdU16String());
        SettingsCommands(calculator, dialogs).saveSettings();
        return dialogs.told() ? kFailureStatus : 0;
    }
    // A report that does not reach its reader (a full disk, a closed pipe) is a failure.
    const bool written = commandLine.json()
                             ? Terminal::writeOutput(JsonReport::write(calculator, commandLine.file(), found))
                             : Terminal::printOutput(TextReport::write(calculator, found));
    return written ? 0 : kFailureStatus;
}

int Report::prepare(Calculator& calculator, const CommandLine& commandLine, std::optional<FoundNeed>& found) {
    if (!startAndLoad(calculator, commandLine.file())) {
        return kFailureStatus;
    }
    if (!apply(calculator, commandLine.reportEdits())) {
        return CommandLine::kUsageErrorStatus;
    }
    if (const std::optional<ReportNeed>& need = commandLine.need()) {
        found = enterNeededPay(calculator, *need);
        if (!found) {
            return kFailureStatus;
        }
    }
    return 0;
}

bool Report::startAndLoad(Calculator& calculator, const std::optional<QString>& file) {
    startUp(calculator);
    return !file || load(calculator, *file);
}

} // namespace tallimo
