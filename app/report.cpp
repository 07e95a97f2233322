#include "app/report.h"

#include <QCoreApplication>

#include "app/json_report.h"
#include "app/stderr_dialogs.h"
#include "app/terminal.h"
#include "app/text_report.h"
#include "model/calculator.h"
#include "model/needed_pay.h"
#include "settings/settings_commands.h"
#include "ui/maker_notice.h"
#include "ui/system_symbols.h"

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

// Each edit reaches the model as a user's change reaches it from the window.
void apply(Calculator& calculator, const std::vector<ReportEdit>& edits) {
    for (const ReportEdit& edit : edits) {
        if (edit.box) {
            calculator.assign(*edit.box, edit.text.toStdU16String());
        } else {
            calculator.setOffTax(edit.text == QLatin1String("1"));
        }
    }
}

// Types the pay per hour that reaches the need into the hourly box, as a
// user would, and gives what it found; nothing after the message when no rate
// reaches it.
std::optional<FoundNeed> enterNeededPay(Calculator& calculator, const ReportNeed& need) {
    const std::optional<std::int64_t> cents = FindNeededPay(calculator, need.target, need.amount);
    if (!cents) {
        Terminal::printError(
            QCoreApplication::translate("Report", "tallimo: --need %1: no pay per hour reaches it\n")
                .arg(Terminal::escaped(need.argument)));
        return std::nullopt;
    }
    calculator.assign(Field::PayPerHour, RateText(*cents));
    return FoundNeed{need.target, need.amount, static_cast<double>(*cents) / 100};
}

} // namespace

int Report::run(const CommandLine& commandLine) {
    // The window's regional symbols, from the same place the window reads them.
    Calculator calculator(systemSymbols());
    if (!startAndLoad(calculator, commandLine.file())) {
        return kFailureStatus;
    }
    apply(calculator, commandLine.reportEdits());
    std::optional<FoundNeed> found;
    if (const std::optional<ReportNeed>& need = commandLine.need()) {
        found = enterNeededPay(calculator, *need);
        if (!found) {
            return kFailureStatus;
        }
    }
    // A report that does not reach its reader (a full disk, a closed pipe) is a failure.
    const bool written = commandLine.json()
                             ? Terminal::writeOutput(JsonReport::write(calculator, commandLine.file(), found))
                             : Terminal::printOutput(TextReport::write(calculator, found));
    return written ? 0 : kFailureStatus;
}

bool Report::startAndLoad(Calculator& calculator, const std::optional<QString>& file) {
    startUp(calculator);
    return !file || load(calculator, *file);
}

} // namespace tallimo
