#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "app/command_line/report_edit.h"
#include "app/command_line/report_need.h"

namespace tallimo {

// The program's command line: --help, --version and at most one settings
// file to open once the main window is up, or --report with its --set edits
// and --json. Anything else is a usage error.
class CommandLine {
public:
    enum class Request {
        OpenWindow, // start the program, opening file() when there is one
        Help,       // print the help and end
        Version,    // print the name and version and end
        UsageError, // print the error and the usage on standard error and end
        Report,     // print the figures of file() after reportEdits(), without a window
        Compare,    // print the figures of comparedFiles() side by side, without a window
    };

    static constexpr int kUsageErrorStatus = 2;

    // arguments as argumentsOf() gives them: the program first, Qt's own
    // options already taken out.
    static CommandLine parse(const QStringList& arguments);

    // The arguments as the system passed them. Unlike
    // QCoreApplication::arguments(), a file name that is not UTF-8 keeps its
    // bytes (see LocalPath), so that it names the very file.
    static QStringList argumentsOf(int argc, const char* const argv[]);

    Request request() const { return request_; }
    const std::optional<QString>& file() const { return file_; }
    // The --set edits of a report, in the order given.
    const std::vector<ReportEdit>& reportEdits() const { return reportEdits_; }
    // The pay that a report is to reach, typed into the hourly box after the
    // edits; in a comparison, the pay that the row of the pay needed is for.
    const std::optional<ReportNeed>& need() const { return need_; }
    // The files of --compare, in the order given.
    const QStringList& comparedFiles() const { return comparedFiles_; }
    // Whether --report or --compare was given, also beside a usage error: a
    // report takes none of Qt's options, so its usage errors are known
    // without a window.
    bool reportAsked() const { return reportAsked_; }
    // Whether a usage error is known before Qt takes its options out: an
    // option that neither the program nor Qt takes, or any error of a report.
    bool knownWithoutWindow() const { return knownWithoutWindow_ || reportAsked_; }
    // Whether the report is asked for as JSON.
    bool json() const { return json_; }
    // Where --report or --compare writes its page as a PDF instead of
    // printing on standard output.
    const std::optional<QString>& pdfFile() const { return pdfFile_; }
    // Where --report writes the situation as a settings file, as Save
    // would, instead of printing it.
    const std::optional<QString>& saveFile() const { return saveFile_; }
    // What the program prints for a request other than OpenWindow.
    const QString& message() const { return message_; }
    // 0, or kUsageErrorStatus after a usage error.
    int exitStatus() const;

    // Prints message() on standard output, or on standard error after a
    // usage error, and gives exitStatus().
    int answer() const;

private:
    Request request_ = Request::OpenWindow;
    std::optional<QString> file_;
    std::vector<ReportEdit> reportEdits_;
    std::optional<ReportNeed> need_;
    QStringList comparedFiles_;
    bool reportAsked_ = false;
    bool knownWithoutWindow_ = false;
    bool json_ = false;
    std::optional<QString> pdfFile_;
    std::optional<QString> saveFile_;
    QString message_;
};

} // namespace tallimo
