#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/command_line/report_keys.h"
#include "model/number_text.h"
#include "program_run.h"
#include "saved_situation.h"
#include "settings/settings_format.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"

// tallimo --report ... --pdf and --compare ... --pdf, run as processes
// without any window system: the PDF's text holds the figures that the
// program's own --report --json gives for the same situation.
namespace tallimo::test {
namespace {

QString inFolder(const TempFolder& folder, const char* name) { return QString::fromStdU16String(folder.path16(name)); }

ProgramRun runIn(const TempFolder& folder, const QStringList& arguments) {
    return runProgram(arguments, {.screen = Screen::None,
                                  .workingFolder = QString::fromStdU16String(folder.root().u16string())});
}

// The texts of the boxes as --report --json gives them for arguments.
QJsonObject boxesOf(const TempFolder& folder, const QStringList& arguments) {
    const ProgramRun report = runIn(folder, arguments + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(report.exitStatus, 0) << report.err.toStdString();
    return QJsonDocument::fromJson(report.outBytes).object().value(QLatin1String("boxes")).toObject();
}

// Whether the PDF's text holds text, on one line as it was given.
::testing::AssertionResult holds(const QString& pdf, const QString& text) {
    if (pdf.contains(text)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no \"" << text.toStdString() << "\" in:\n" << pdf.toStdString();
}

struct PageCase {
    const char* name;
    QStringList edits; // --set edits of the saved file
    QStringList set;   // --set edits on the command line
};

class ReportPdf : public ::testing::TestWithParam<PageCase> {};

TEST_P(ReportPdf, HoldsTheFileNameAndEveryBoxOfTheReport) {
    const PageCase& c = GetParam();
    const TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "offer.tlm", c.edits));
    QStringList report = {QStringLiteral("--report"), QStringLiteral("offer.tlm")};
    for (const QString& edit : c.set) {
        report << QStringLiteral("--set") << edit;
    }
    const ProgramRun run = runIn(folder, report + QStringList{QStringLiteral("--pdf"), QStringLiteral("offer.pdf")});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();

    const QString pdf = pdfText(inFolder(folder, "offer.pdf"));
    EXPECT_TRUE(holds(pdf, QStringLiteral("offer.tlm")));
    const QJsonObject boxes = boxesOf(folder, report);
    ASSERT_FALSE(boxes.isEmpty());
    for (const char* key : {"before-tax", "tax-amount", "after-tax", "tax"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(holds(pdf, boxes.value(QLatin1String(key)).toString()));
    }
    // Paper has no boxes: it writes their figures as it writes the salaries.
    const RegionalSymbols symbols{u".", u","};
    const auto figure = [&](const char* key) { return ValueOf(boxes.value(QLatin1String(key)).toString().toStdU16String()); };
    EXPECT_TRUE(holds(pdf, QString::fromStdU16String(CountText(figure("hours-per-day"), symbols))));
    for (const char* key : {"pay-hour", "pay-week", "after-saving-month", "save-year"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(holds(pdf, QString::fromStdU16String(FormatPattern(figure(key), kPatternGrouped, symbols))));
    }
    for (const QString& line : boxes.value(QLatin1String("statistics")).toString().split(QLatin1Char('\n'))) {
        EXPECT_TRUE(holds(pdf, line.trimmed()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Situations, ReportPdf,
    ::testing::Values(PageCase{"StartUp", {}, {}},
                      PageCase{"WeeklyPayWithSaving", {"pay-week=1234.5", "save-month=250"}, {}},
                      PageCase{"EditedOnTheCommandLine", {"off-tax=1"}, {"pay-year=98765", "tax=42"}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// In the user's language and regional format, as the text report: every
// line of the German report's statistics and its salaries are on the page.
TEST(ReportPdf, SpeaksTheUsersLanguage) {
    const TempFolder folder;
    const ProgramOptions german = {.screen = Screen::None,
                                   .environment = {{QStringLiteral("LANGUAGE"), QString()},
                                                   {QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8")}},
                                   .workingFolder = QString::fromStdU16String(folder.root().u16string())};
    const QStringList report = {QStringLiteral("--report"), QStringLiteral("--set"), QStringLiteral("pay-year=98765")};
    const ProgramRun run = runProgram(report + QStringList{QStringLiteral("--pdf"), QStringLiteral("de.pdf")}, german);
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    const QString pdf = pdfText(inFolder(folder, "de.pdf"));
    EXPECT_TRUE(holds(pdf, QStringLiteral("Gehaltsberechnung")));
    // The Pay Chart's two pictures follow the figures, in German as well.
    for (const char* words : {"Wohin der Lohn geht", "Was mehr Lohn bringt", "Lohn pro Jahr", "Grenzsatz", "Abzüge"}) {
        EXPECT_TRUE(holds(pdf, QString::fromUtf8(words))) << words;
    }
    const ProgramRun json = runProgram(report + QStringList{QStringLiteral("--json")}, german);
    const QJsonObject boxes = QJsonDocument::fromJson(json.outBytes).object().value(QLatin1String("boxes")).toObject();
    for (const char* key : {"before-tax", "tax-amount", "after-tax"}) {
        EXPECT_TRUE(holds(pdf, boxes.value(QLatin1String(key)).toString())) << key;
    }
    const ProgramRun text = runProgram(report, german);
    for (const QString& line : text.out.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral(": 0"))) { // a statistics line
            EXPECT_TRUE(holds(pdf, line.trimmed()));
        }
    }
}

TEST(ComparePdf, HoldsEachFilesNameAndSalaries) {
    const TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "now.tlm", {}));
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "offer.tlm", {QStringLiteral("pay-week=1500")}));
    // Without a runtime folder Qt would warn on standard error.
    const ProgramRun run = runProgram({QStringLiteral("--compare"), QStringLiteral("now.tlm"),
                                       QStringLiteral("offer.tlm"), QStringLiteral("--pdf"), QStringLiteral("both.pdf")},
                                      {.screen = Screen::None,
                                       .environment = {{QStringLiteral("XDG_RUNTIME_DIR"), QString()}},
                                       .workingFolder = QString::fromStdU16String(folder.root().u16string())});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    const QString pdf = pdfText(inFolder(folder, "both.pdf"));
    for (const char* file : {"now.tlm", "offer.tlm"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(holds(pdf, QLatin1String(file)));
        const QJsonObject boxes = boxesOf(folder, {QStringLiteral("--report"), QLatin1String(file)});
        for (const char* key : {"before-tax", "after-tax"}) {
            EXPECT_TRUE(holds(pdf, boxes.value(QLatin1String(key)).toString())) << key;
        }
    }
    // The offer's difference to the first column.
    EXPECT_TRUE(holds(pdf, QStringLiteral("%)")));
}

// On paper the comparison keeps what the terminal's table tells: the amount
// asked for and the row of the pay it needs, the line that names the first
// column as the base, each column under its file's name, and each figure
// beside its difference to the first, even in four narrow columns.
TEST(ComparePdf, HoldsTheAmountWantedThePayNeededAndTheBase) {
    const TempFolder folder;
    const QStringList files = {QStringLiteral("current-position.tlm"), QStringLiteral("offer-from-acme-1.tlm"),
                               QStringLiteral("offer-from-acme-2.tlm"), QStringLiteral("offer-from-acme-3.tlm")};
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "current-position.tlm", {QStringLiteral("pay-year=123456.78")}));
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "offer-from-acme-1.tlm", {QStringLiteral("pay-year=987654.32")}));
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "offer-from-acme-2.tlm", {QStringLiteral("pay-year=12345.67")}));
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "offer-from-acme-3.tlm", {QStringLiteral("pay-year=234567.89")}));
    const ProgramRun run =
        runIn(folder, QStringList{QStringLiteral("--compare")} + files +
                          QStringList{QStringLiteral("--need"), QStringLiteral("after-tax-month=2500"),
                                      QStringLiteral("--pdf"), QStringLiteral("all.pdf")});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();

    const QString pdf = pdfText(inFolder(folder, "all.pdf"));
    EXPECT_TRUE(holds(pdf, QStringLiteral("After tax per month wanted: 2,500.00")));
    // The row's caption wraps in its narrow column.
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("HOUR\\s+needed")))) << pdf.toStdString();
    EXPECT_TRUE(holds(pdf, QStringLiteral("The percentages compare each column with the first, current-position.tlm.")));
    // A difference alone, or a figure's part without its "%)" or its "(".
    const QRegularExpression differenceAlone(
        QStringLiteral("(^|\\s{2})(\\([-+]?)?[0-9.,]*\\s?%\\)|\\([-+]?[0-9.,]*$"));
    for (const QString& line : pdf.split(QLatin1Char('\n'))) {
        EXPECT_FALSE(differenceAlone.match(line).hasMatch()) << line.toStdString() << " in:\n" << pdf.toStdString();
    }
}

// The tables of tax bands and contributions stand on the page as the Tax
// and Contributions window lists them, a row on a line; a page without
// tables has none. The start-up pay of 72,800 a year: contributions of
// 3,016 (taken off before tax) and 450.60, so 69,784 taxed.
TEST(ReportPdf, ListsTheTablesOfTaxBandsAndContributions) {
    const TempFolder folder;
    const QStringList report = {QStringLiteral("--report"), QStringLiteral("--set"),
                                QStringLiteral("tax-bands=0 0;12570 20;50270 40"), QStringLiteral("--set"),
                                QStringLiteral("contributions=8 12570 50270 before-tax National insurance;2 50270 -")};
    ASSERT_EQ(runIn(folder, report + QStringList{QStringLiteral("--pdf"), QStringLiteral("tables.pdf")}).exitStatus, 0);
    ASSERT_EQ(runIn(folder, {QStringLiteral("--report"), QStringLiteral("--pdf"), QStringLiteral("flat.pdf")}).exitStatus,
              0);
    QStringList lines;
    for (const QString& line : pdfText(inFolder(folder, "tables.pdf")).split(QLatin1Char('\n'))) {
        lines << line.simplified();
    }
    for (const char* row : {"Tax bands", "From Rate (%) Tax", "0.00 0.00 0.00", "12,570.00 20.00 7,540.00",
                            "50,270.00 40.00 7,805.60", "Contributions", "Name Rate (%) From Up to Before tax Amount",
                            "National insurance 8.00 12,570.00 50,270.00 Yes 3,016.00",
                            "2.00 50,270.00 none No 450.60"}) {
        EXPECT_TRUE(lines.contains(QLatin1String(row))) << row << " not a line of:\n"
                                                        << lines.join(QLatin1Char('\n')).toStdString();
    }
    // The rate and the amount say what is in force: under bands the
    // effective rate and the deductions, 18,812.20 of 72,800.
    for (const char* row : {"Effective tax rate 25.84 %", "Deductions (tax and contributions) 18,812.20"}) {
        EXPECT_TRUE(lines.contains(QLatin1String(row))) << row << " not a line of:\n"
                                                        << lines.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("30 %")));
    // The figures fill the first page, with the after-tax pay per month;
    // the tables follow on the next.
    const QString tables = pdfText(inFolder(folder, "tables.pdf"));
    EXPECT_LT(tables.indexOf(QLatin1Char('\f')), tables.indexOf(QStringLiteral("Tax bands"))) << tables.toStdString();
    // Without tables every figure is on the first page; the pay chart's
    // pictures may follow on a page of their own.
    const QString flat = pdfText(inFolder(folder, "flat.pdf"));
    const QString firstPage = flat.left(flat.indexOf(QLatin1Char('\f')));
    EXPECT_TRUE(firstPage.contains(QRegularExpression(QStringLiteral("After Tax per MONTH +4,246.67"))))
        << flat.toStdString();
    EXPECT_TRUE(firstPage.contains(QStringLiteral("30 % (21,840.00)"))) << flat.toStdString();
    EXPECT_FALSE(flat.contains(QStringLiteral("Effective")));
    EXPECT_FALSE(flat.contains(QStringLiteral("Tax bands")));
    EXPECT_FALSE(flat.contains(QStringLiteral("Up to")));
}

// A PDF that cannot be written: one line on standard error that names it,
// status 1, and nothing left behind; an old file at the place stays whole.
struct UnwritableCase {
    const char* name;
    const char* out; // in the test's folder
};

class UnwritablePdf : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritablePdf, FailsInOneLineAndLeavesNothing) {
    const TempFolder folder;
    std::filesystem::create_directory(folder.path("a folder"));
    ASSERT_TRUE(folder.write("old.pdf", "the old file"));
    const int entries = folder.entryCount();
    const ProgramRun run =
        runIn(folder, {QStringLiteral("--report"), QStringLiteral("--pdf"), QLatin1String(GetParam().out)});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("tallimo: ") + QLatin1String(GetParam().out)))
        << run.err.toStdString();
    EXPECT_EQ(folder.entryCount(), entries);
    EXPECT_EQ(folder.read("old.pdf"), "the old file");
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritablePdf,
                         ::testing::Values(UnwritableCase{"MissingFolder", "no such folder/out.pdf"},
                                           UnwritableCase{"AFolder", "a folder"},
                                           UnwritableCase{"BelowAFile", "old.pdf/out.pdf"}),
                         [](const ::testing::TestParamInfo<UnwritableCase>& info) {
                             return std::string(info.param.name);
                         });

// Why a PDF was not written is said as a save says it: the link and that it
// is another user's, or that another program is saving the file.
TEST(ReportPdf, ARefusedLinkIsNamed) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving a link to another user takes the administrator";
    }
    const TempFolder folder;
    ASSERT_TRUE(folder.write("real.pdf", "the old file"));
    std::filesystem::create_symlink("real.pdf", folder.path("out.pdf"));
    ASSERT_EQ(::lchown(folder.path("out.pdf").c_str(), 65534, 65534), 0);
    const ProgramRun run = runIn(folder, {QStringLiteral("--report"), QStringLiteral("--pdf"), QStringLiteral("out.pdf")});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, QStringLiteral("tallimo: out.pdf: cannot write the PDF. The link \"%1\" belongs to another user.\n")
                           .arg(inFolder(folder, "out.pdf")));
    EXPECT_EQ(folder.read("real.pdf"), "the old file");
}

TEST(ReportPdf, AFileAnotherProgramIsSavingIsSaidToBe) {
    const TempFolder folder;
    ASSERT_TRUE(folder.write("out.pdf", "the old file"));
    const int held = ::open(folder.path("out.pdf").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const ProgramRun run = runIn(folder, {QStringLiteral("--report"), QStringLiteral("--pdf"), QStringLiteral("out.pdf")});
    ::close(held);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, QStringLiteral("tallimo: out.pdf: cannot write the PDF. Another program is saving it.\n"));
    EXPECT_EQ(folder.read("out.pdf"), "the old file");
}

TEST(ReportPdf, ReplacesAnOldFileWhole) {
    const TempFolder folder;
    ASSERT_TRUE(folder.write("out.pdf", "the old file"));
    const ProgramRun run = runIn(folder, {QStringLiteral("--report"), QStringLiteral("--pdf"), QStringLiteral("out.pdf")});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    EXPECT_TRUE(folder.read("out.pdf").starts_with("%PDF-"));
    EXPECT_EQ(folder.entryCount(), 1);
}

// A report's load message is the report's, and no PDF is written.
TEST(ReportPdf, AMissingSettingsFileWritesNoPdf) {
    const TempFolder folder;
    const ProgramRun run = runIn(folder, {QStringLiteral("--report"), QStringLiteral("gone.tlm"), QStringLiteral("--pdf"),
                                          QStringLiteral("out.pdf")});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("gone.tlm"))) << run.err.toStdString();
    EXPECT_EQ(folder.entryCount(), 0);
}

struct UsageCase {
    const char* name;
    QStringList arguments;
    const char* error;
    // Without a report Qt's options are read first, by the window.
    Screen screen = Screen::None;
};

class PdfUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(PdfUsage, IsRefusedWithStatus2) {
    const TempFolder folder;
    const ProgramRun run =
        runProgram(GetParam().arguments, {.screen = GetParam().screen,
                                          .workingFolder = QString::fromStdU16String(folder.root().u16string())});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String(GetParam().error))) << run.err.toStdString();
    EXPECT_EQ(folder.entryCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PdfUsage,
    ::testing::Values(UsageCase{"WithoutAReport", {"--pdf", "out.pdf"}, "--pdf goes with --report or --compare.",
                                Screen::Offscreen},
                      UsageCase{"WithJson", {"--report", "--json", "--pdf", "out.pdf"},
                                "--pdf and --json are not given together."},
                      UsageCase{"Twice", {"--report", "--pdf", "a.pdf", "--pdf", "b.pdf"}, "--pdf is given once."},
                      UsageCase{"EmptyName", {"--compare", "a.tlm", "--pdf", ""}, "--pdf needs a file name."}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo::test
