/*
 * Builds settings files in a TempFolder with saveSituation, runs the program as a separate process
 * through runIn and checks its output against other runs of the same program. The random cases use
 * mt19937 with fixed seeds, so every run sees the same situations. Figures are read back from
 * --json output through jsonOf and figure, which turn a missing key into NaN instead of stopping
 * the test. The fixture at the end builds a main window with ScriptedDialogs, opens a.tlm, opens
 * the Compare window with the keyboard and adds b.tlm with a click, so each window test starts
 * from two columns.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>

#include "app/command_line/report_keys.h"
#include "model/number_text.h"
#include "program_run.h"
#include "saved_situation.h"
#include "settings/settings_format.h"
#include "support/temp_folder.h"
#include "ui/compare/compare_window.h"
#include "widget_test_support.h"

// tallimo --compare and --report --need, run as processes without a window
// system, checked against the program's own --report and against the
// Compare window driven by keys and the mouse.
namespace tallimo::test {
namespace {

// A parse error is recorded as a failure, but the test goes on with an empty object and reports
// its own mismatches after it.
QJsonObject jsonOf(const ProgramRun& run) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.outBytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return document.object();
}

// Screen::None runs the program without a window system. The working folder is the temp folder, so
// the bare file names used in the tests resolve there.
ProgramRun runIn(const TempFolder& folder, const QStringList& arguments) {
    return runProgram(arguments, {.screen = Screen::None,
                                  .workingFolder = QString::fromStdU16String(folder.root().u16string())});
}

// A situation as random texts typed into random boxes: working time, pay,
// saving, tax and Off Tax, as --set arguments in the order given.
QStringList randomEdits(std::mt19937& random) {
    // Draws whole cents from low*100 to high*100 and prints them with two decimals: 1234 cents
    // become "12.34", and 5 cents become "0.05".
    const auto number = [&](int low, int high) {
        const int cents = std::uniform_int_distribution<int>(low * 100, high * 100)(random);
        return QString::number(cents / 100) + QLatin1Char('.') +
               QStringLiteral("%1").arg(std::abs(cents % 100), 2, 10, QLatin1Char('0'));
    };
    // Each situation sets one pay box and one saving box, both picked at random.
    const char* pays[] = {"pay-hour", "pay-day", "pay-week", "pay-month", "pay-year"};
    const char* savings[] = {"save-week", "save-month", "save-year"};
    // Eight edits in a fixed order, working time first and off-tax last; off-tax is 0 or 1, never
    // a decimal.
    return {QStringLiteral("hours-per-day=") + number(0, 12),
            QStringLiteral("days-per-week=") + number(0, 7),
            QStringLiteral("weeks-per-year=") + number(0, 53),
            QStringLiteral("holidays=") + number(0, 40),
            QLatin1String(pays[std::uniform_int_distribution<int>(0, 4)(random)]) + QLatin1Char('=') +
                number(0, 90000),
            QLatin1String(savings[std::uniform_int_distribution<int>(0, 2)(random)]) + QLatin1Char('=') +
                number(0, 2000),
            QStringLiteral("tax=") + number(0, 60),
            QStringLiteral("off-tax=") + QString::number(std::uniform_int_distribution<int>(0, 1)(random))};
}

// Each edit becomes two arguments, "--set" and the edit, rather than one joined --set= argument.
QStringList setArguments(const QStringList& edits) {
    QStringList arguments;
    for (const QString& edit : edits) {
        arguments << QStringLiteral("--set") << edit;
    }
    return arguments;
}

// A key missing from "figures", or a value that is not a number such as JSON null, gives NaN, so
// an EXPECT_EQ against it fails.
double figure(const QJsonObject& report, const char* key) {
    return report.value(QLatin1String("figures")).toObject().value(QLatin1String(key)).toDouble(NAN);
}

// ---- tallimo --compare ------------------------------------------------------

// For random settings files, each column is the file's own --report --json,
// key for key, and its derived figures follow from the report's figures.
TEST(CompareJson, EachColumnIsTheFilesReportAndItsDerivedFigures) {
    // Seed 7 gives the same four files on every run.
    std::mt19937 random(7);
    TempFolder folder;
    const QStringList files = {QStringLiteral("a.tlm"), QStringLiteral("b.tlm"), QStringLiteral("c.tlm"),
                               QStringLiteral("d.tlm")};
    for (const QString& file : files) {
        ASSERT_NO_FATAL_FAILURE(saveSituation(folder, file.toUtf8().constData(), randomEdits(random)));
    }
    // The same file twice is two columns.
    const QStringList compared = files + QStringList{files.front()};
    const ProgramRun run = runIn(folder, QStringList{QStringLiteral("--compare")} + compared +
                                             QStringList{QStringLiteral("--json")});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QJsonObject json = jsonOf(run);
    EXPECT_EQ(json.keys(), QStringList{QStringLiteral("columns")});
    const QJsonArray columns = json.value(QLatin1String("columns")).toArray();
    // One column for each name given, in order: five columns for four files.
    ASSERT_EQ(columns.size(), compared.size());
    for (qsizetype i = 0; i < compared.size(); ++i) {
        SCOPED_TRACE(compared[i].toStdString());
        QJsonObject column = columns[i].toObject();
        // take removes "derived" from the column, so what is left must equal the plain report
        // exactly.
        const QJsonObject derived = column.take(QLatin1String("derived")).toObject();
        // The file's own --report --json, run in the same folder, is the expected column.
        const ProgramRun report = runIn(folder, {QStringLiteral("--report"), compared[i], QStringLiteral("--json")});
        ASSERT_EQ(report.exitStatus, 0) << report.err.toStdString();
        const QJsonObject expected = jsonOf(report);
        EXPECT_EQ(column, expected) << QJsonDocument(column).toJson().toStdString();

        EXPECT_EQ(derived.keys(), (QStringList{QStringLiteral("after-tax-per-hour-worked"),
                                               QStringLiteral("after-tax-per-month")}));
        const double afterTax = figure(expected, "after-tax");
        // Exact equality: after-tax must be before-tax minus tax-amount to the last bit, not
        // merely close to it.
        EXPECT_EQ(afterTax, figure(expected, "before-tax") - figure(expected, "tax-amount"));
        // The monthly figure is a twelfth of the yearly one; the hourly one divides by the hours
        // worked, and with no hour worked it is JSON null instead of a division by zero.
        EXPECT_EQ(derived.value(QLatin1String("after-tax-per-month")).toDouble(), afterTax / 12);
        const double hoursWorked = figure(expected, "hours-worked-per-year");
        const QJsonValue perHour = derived.value(QLatin1String("after-tax-per-hour-worked"));
        if (hoursWorked > 0) {
            EXPECT_EQ(perHour.toDouble(), afterTax / hoursWorked);
        } else {
            EXPECT_TRUE(perHour.isNull()) << "no hour is worked";
        }
    }
}

// Three files of twenty-character names fit an 80-column terminal: no line
// is longer, every caption starts at the left edge, and each difference
// stands right after its figure.
TEST(CompareText, ThreeFilesOfLongNamesFitEightyColumns) {
    TempFolder folder;
    // Names of 20 and 21 characters. --need adds the long "Payment per HOUR needed" row, whose
    // caption is held to the same width.
    const QStringList files = {QStringLiteral("current-position.tlm"), QStringLiteral("offer-from-acme-1.tlm"),
                               QStringLiteral("offer-from-acme-2.tlm")};
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "current-position.tlm", {QStringLiteral("pay-year=123456.78")}));
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "offer-from-acme-1.tlm",
                                          {QStringLiteral("pay-year=987654.32"), QStringLiteral("save-year=1234.56")}));
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "offer-from-acme-2.tlm",
                                          {QStringLiteral("pay-year=12345.67"), QStringLiteral("hours-per-day=7.5")}));
    const ProgramRun run = runIn(folder, QStringList{QStringLiteral("--compare")} + files +
                                             QStringList{QStringLiteral("--need"), QStringLiteral("after-tax-month=3000")});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    // Empty lines are dropped, so the indices count only printed text.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first table row; every line above it belongs to the headings.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QLatin1String("Working HOURS per week "));
    });
    const qsizetype firstRow = first - lines.begin();
    // At least one heading line must stand above the first row.
    ASSERT_GT(firstRow, 0) << run.out.toStdString();
    // The needed row appears once, whether or not its caption wraps onto a second line.
    EXPECT_TRUE(lines.filter(QStringLiteral("Payment per HOUR needed")).size() == 1) << run.out.toStdString();
    // Only the third file sets 7.5 hours a day, giving 37.5 where the other two show 35, and the
    // row ends right after its last figure.
    EXPECT_TRUE(lines.contains(QRegularExpression(QStringLiteral("^Working HOURS per week +35 +35 +37\\.5$"))))
        << run.out.toStdString();
    // Catches a difference set apart from its figure: a " (x %)" at the start of a line or after a
    // non-digit, as after a second blank in "12.00  (+3 %)", or a "%)" followed by anything but a
    // blank. "12.00 (+3 %)" does not match.
    const QRegularExpression differenceApart(QStringLiteral("(^|[^0-9]) \\([-+]?[0-9.,]+ %\\)|%\\)[^ ]"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // No line is wider than 80 characters, headings included.
        EXPECT_LE(line.size(), 80) << line.toStdString();
        EXPECT_FALSE(differenceApart.match(line).hasMatch()) << line.toStdString();
        // Below the headings each line starts with its caption, or with the
        // rest of a caption that wraps.
        if (i >= firstRow) {
            // Lines from the first row on must not start with a blank; a wrapped caption goes on
            // at the left edge too.
            EXPECT_FALSE(line.startsWith(QLatin1Char(' '))) << line.toStdString();
        }
    }
    // The headings hold every name, whole or broken after a "-" or before a ".".
    const QString headings = lines.mid(0, firstRow).join(QLatin1Char(' '));
    for (const QString& file : files) {
        // Splitting at '-' and '.' turns "current-position.tlm" into "current", "position" and
        // "tlm", the pieces that a broken heading may keep apart.
        for (const QString& part : file.split(QRegularExpression(QStringLiteral("[-.]")))) {
            EXPECT_TRUE(headings.contains(part)) << part.toStdString() << " in\n" << run.out.toStdString();
        }
    }
}

TEST(CompareText, ShowsEachFileUnderItsNameWithTheDifferenceToTheFirst) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "now.tlm", {}));
    // now.tlm gets no edits, and offer.tlm differs from it only in its weekly pay.
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "offer.tlm", {QStringLiteral("pay-week=1500")}));
    const ProgramRun run = runIn(folder, {QStringLiteral("--compare"), QStringLiteral("now.tlm"),
                                          QStringLiteral("offer.tlm")});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    // simplified collapses the padding and leaves only the names, in order.
    EXPECT_EQ(lines[0].simplified(), QStringLiteral("now.tlm offer.tlm"));
    // The whole line is matched, blanks included, so captions and column widths are fixed.
    // 78,005.20 / 72,800.00 is about 1.0715, shown as +7.2 %.
    EXPECT_TRUE(lines.contains(QStringLiteral("Payment per YEAR                        72,800.00  "
                                              "78,005.20 (+7.2 %)")))
        << run.out.toStdString();
    // Equal figures get no difference at all, not "(+0.0 %)", since the line must end right after
    // the second figure.
    EXPECT_TRUE(lines.contains(QStringLiteral("Tax rate                                  30.00 %    "
                                              "30.00 %")))
        << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("DAYS of Holiday per year                       25         25")))
        << run.out.toStdString();
}

// Each column is headed by its file's name, as the window heads it, with as
// much of the folder as tells two files of the same name apart; never by
// the whole path given.
TEST(CompareText, HeadsEachColumnWithItsFilesName) {
    TempFolder folder;
    // Two files named offer.tlm in different folders make the headings add a folder.
    std::filesystem::create_directories(folder.path("home"));
    std::filesystem::create_directories(folder.path("work"));
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "now.tlm", {}));
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "home/offer.tlm", {}));
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "work/offer.tlm", {QStringLiteral("pay-week=1500")}));
    const QString root = QString::fromStdU16String(folder.root().u16string());
    const ProgramRun run = runIn(folder, {QStringLiteral("--compare"), root + QStringLiteral("/now.tlm"),
                                          root + QStringLiteral("/home/offer.tlm"),
                                          root + QStringLiteral("/work/offer.tlm")});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    // now.tlm has no namesake and keeps its bare name; each offer gets only the one folder that
    // tells it apart from the other.
    EXPECT_EQ(run.out.section(QLatin1Char('\n'), 0, 0).simplified(),
              QStringLiteral("now.tlm home/offer.tlm work/offer.tlm"))
        << run.out.toStdString();
    // The absolute temp path appears nowhere in the output.
    EXPECT_FALSE(run.out.contains(root)) << run.out.toStdString();
}

// ---- tallimo --report --need -------------------------------------------------

// The figure a target names, from a report's figures.
double targetFigure(const QJsonObject& report, const QString& target) {
    // The monthly after-tax figure is a twelfth of the yearly one. Any target not named here falls
    // through to after-saving-per-month.
    if (target == QLatin1String("after-tax-month")) {
        return figure(report, "after-tax") / 12;
    }
    if (target == QLatin1String("after-tax-year")) {
        return figure(report, "after-tax");
    }
    if (target == QLatin1String("before-tax-year")) {
        return figure(report, "before-tax");
    }
    return figure(report, "after-saving-per-month");
}

// "23.40" for 2340 cents.
QString centsText(long long cents) {
    // The remainder is padded to two digits, so 5 cents give "0.05"; the only caller passes cents
    // that are at least zero.
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// For random situations and targets, the pay per hour that --need enters
// reaches the target, and one cent less does not, by the program's own
// figures; a target it calls unreachable is not reached by the highest rate.
TEST(ReportNeed, ThePayEnteredReachesTheTargetAndOneCentLessDoesNot) {
    // Seed 11 fixes the twelve situations and their amounts.
    std::mt19937 random(11);
    const QString targets[] = {QStringLiteral("after-tax-month"), QStringLiteral("after-tax-year"),
                               QStringLiteral("before-tax-year"), QStringLiteral("after-saving-month")};
    TempFolder folder;
    int reached = 0;
    for (int i = 0; i < 12; ++i) {
        const QStringList edits = randomEdits(random);
        // The targets take turns, so each of the four is tried three times.
        const QString target = targets[i % 4];
        // Yearly targets (i % 4 of 1 or 2) draw amounts from 100 up to 150000, monthly ones from
        // 100 up to 9000.
        const int amount = std::uniform_int_distribution<int>(100, i % 4 == 1 || i % 4 == 2 ? 150000 : 9000)(random);
        // The --need argument as TARGET=AMOUNT, for example "after-tax-month=3000".
        const QString need = QStringLiteral("%1=%2").arg(target).arg(amount);
        SCOPED_TRACE((edits.join(QLatin1Char(' ')) + QLatin1Char(' ') + need).toStdString());

        const QStringList situation = QStringList{QStringLiteral("--report")} + setArguments(edits);
        const ProgramRun run =
            runIn(folder, situation + QStringList{QStringLiteral("--need"), need, QStringLiteral("--json")});
        // Status 1 means no rate reaches the target. Standard output must then stay empty, and the
        // refusal is checked against a report made at a very high hourly rate.
        if (run.exitStatus == 1) {
            EXPECT_TRUE(run.outBytes.isEmpty());
            EXPECT_EQ(run.err, QStringLiteral("tallimo: --need %1: no pay per hour reaches it\n").arg(need));
            const QJsonObject highest = jsonOf(runIn(
                folder, situation + QStringList{QStringLiteral("--set"), QStringLiteral("pay-hour=99999999999.99"),
                                                QStringLiteral("--json")}));
            const double figureThere = targetFigure(highest, target);
            // NaN passes too, since a figure that the report leaves out or sets to null reads as
            // NaN.
            EXPECT_TRUE(std::isnan(figureThere) || figureThere < amount) << figureThere;
            continue;
        }
        ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
        ++reached;
        const QJsonObject report = jsonOf(run);
        EXPECT_GE(targetFigure(report, target), amount);
        // Rounding the rate to cents and back must give the same double, so the rate holds no
        // fraction of a cent.
        const long long cents = std::llround(figure(report, "pay-per-hour") * 100);
        EXPECT_EQ(figure(report, "pay-per-hour"), static_cast<double>(cents) / 100) << "whole cents";
        // A zero rate has no lower cent to try. Otherwise the rate one cent lower must fall short,
        // which makes the rate found the least that works.
        if (cents > 0) {
            const QJsonObject lower =
                jsonOf(runIn(folder, situation + QStringList{QStringLiteral("--set"),
                                                             QStringLiteral("pay-hour=") + centsText(cents - 1),
                                                             QStringLiteral("--json")}));
            EXPECT_LT(targetFigure(lower, target), amount);
        }
    }
    // At least 8 of the 12 must be reached, so that the checks on found rates are not all skipped
    // through unreachable targets.
    EXPECT_GE(reached, 8);
}

// --need loads the file and makes the edits first, then types the rate into
// the hourly box as a user would: the report is that of typing it.
TEST(ReportNeed, ReportsTheStateOfTypingTheRateAfterTheFileAndEdits) {
    TempFolder folder;
    // The file holds a monthly saving and off-tax, and a --set edit follows, so the report depends
    // on both the load and the edit.
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "pay.tlm", {QStringLiteral("save-month=300"),
                                                              QStringLiteral("off-tax=1")}));
    const QStringList situation = {QStringLiteral("--report"), QStringLiteral("pay.tlm"), QStringLiteral("--set"),
                                   QStringLiteral("holidays=30"), QStringLiteral("--json")};
    const ProgramRun needed =
        runIn(folder, situation + QStringList{QStringLiteral("--need"), QStringLiteral("after-tax-month=4000")});
    ASSERT_EQ(needed.exitStatus, 0) << needed.err.toStdString();
    const QJsonObject report = jsonOf(needed);
    // The rate is taken as the text shown in the hourly box, so typing that text gives exactly
    // what --need entered.
    const QString rate = report.value(QLatin1String("boxes")).toObject().value(QLatin1String("pay-hour")).toString();
    // situation already carries --json, so both runs give JSON.
    const ProgramRun typed = runIn(folder, situation + QStringList{QStringLiteral("--set"), QStringLiteral("pay-hour=") + rate});
    QJsonObject withoutNeed = report;
    // Apart from the "need" entry, typing the rate by hand must give the identical report.
    withoutNeed.remove(QLatin1String("need"));
    EXPECT_EQ(withoutNeed, jsonOf(typed));
    // The '*' shows that the window's settings differ from the loaded file.
    EXPECT_EQ(report.value(QLatin1String("title")).toString(), QStringLiteral("TLM1.3 - pay.tlm*"));
}

// The report says what --need found, in words and in JSON: the target, the
// amount and the pay per hour typed into the hourly box for it.
struct NeedCase {
    const char* target;
    const char* amount;
    const char* words; // the target in the text's line
};

class NeedFound : public testing::TestWithParam<NeedCase> {};

TEST_P(NeedFound, TheReportNamesTheTargetTheAmountAndThePay) {
    const NeedCase& c = GetParam();
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "pay.tlm", {QStringLiteral("save-month=250")}));
    const QStringList arguments = {QStringLiteral("--report"), QStringLiteral("pay.tlm"), QStringLiteral("--need"),
                                   QLatin1String(c.target) + QLatin1Char('=') + QLatin1String(c.amount)};
    const ProgramRun json = runIn(folder, arguments + QStringList{QStringLiteral("--json")});
    ASSERT_EQ(json.exitStatus, 0) << json.err.toStdString();
    const QJsonObject report = jsonOf(json);
    const double rate = figure(report, "pay-per-hour");
    const QJsonObject need = report.value(QLatin1String("need")).toObject();
    EXPECT_EQ(need.value(QLatin1String("target")).toString(), QLatin1String(c.target));
    // The amount comes back as a number, not as the text that was typed.
    EXPECT_EQ(need.value(QLatin1String("amount")).toDouble(), QString::fromLatin1(c.amount).toDouble());
    EXPECT_EQ(need.value(QLatin1String("pay-per-hour")).toDouble(), rate);
    // A positive rate, so the text line checked below shows a real figure.
    EXPECT_GT(rate, 0);

    const ProgramRun text = runIn(folder, arguments);
    ASSERT_EQ(text.exitStatus, 0) << text.err.toStdString();
    // The second line of the text output must read exactly this, with the amount and the rate in
    // the grouped form that FormatPattern gives.
    const QString line = QStringLiteral("Payment per HOUR needed for %1 %2: %3")
                             .arg(QString::fromStdU16String(FormatPattern(QString::fromLatin1(c.amount).toDouble(),
                                                                          kPatternGrouped, {})),
                                  QLatin1String(c.words),
                                  QString::fromStdU16String(FormatPattern(rate, kPatternGrouped, {})));
    // value(1) gives an empty string when there is no second line, so a missing line fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(text.out.split(QLatin1Char('\n')).value(1), line) << text.out.toStdString();
}

// One case per target, with whole and fractional amounts and one of seven digits so that grouping
// shows.
INSTANTIATE_TEST_SUITE_P(Targets, NeedFound,
                         testing::Values(NeedCase{"after-tax-month", "3000", "after tax per month"},
                                         NeedCase{"after-tax-year", "41000.5", "after tax per year"},
                                         NeedCase{"before-tax-year", "1234567", "before tax per year"},
                                         NeedCase{"after-saving-month", "2500.75", "after saving per month"}),
                         [](const auto& info) {
                             // Test names may not contain '-', so "after-tax-month" becomes
                             // "aftertaxmonth".
                             std::string name = info.param.target;
                             std::erase(name, '-');
                             return name;
                         });

// --compare --need: each column needs the rate that --report --need finds
// for its file, in the table's last row and in the column's "need"; a file
// that no rate helps says so.
TEST(CompareNeed, EachColumnNeedsTheRateItsReportFinds) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "now.tlm", {}));
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "offer.tlm", {QStringLiteral("hours-per-day=8"),
                                                                QStringLiteral("tax=25")}));
    // A tax of 100 leaves nothing after tax, so no rate reaches 45000 for taxed.tlm.
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "taxed.tlm", {QStringLiteral("tax=100")}));
    const QStringList files = {QStringLiteral("now.tlm"), QStringLiteral("offer.tlm"), QStringLiteral("taxed.tlm")};
    const QStringList need = {QStringLiteral("--need"), QStringLiteral("after-tax-year=45000")};
    const ProgramRun json = runIn(folder, QStringList{QStringLiteral("--compare")} + files + need +
                                              QStringList{QStringLiteral("--json")});
    ASSERT_EQ(json.exitStatus, 0) << json.err.toStdString();
    const QJsonArray columns = jsonOf(json).value(QLatin1String("columns")).toArray();
    ASSERT_EQ(columns.size(), 3);
    QStringList rates;
    // Only the first two columns reach the target, and each must carry the rate that --report
    // --need finds for its file.
    for (qsizetype i = 0; i < 2; ++i) {
        const ProgramRun report = runIn(folder, QStringList{QStringLiteral("--report"), files[i], QStringLiteral("--json")} + need);
        ASSERT_EQ(report.exitStatus, 0) << report.err.toStdString();
        const double rate = figure(jsonOf(report), "pay-per-hour");
        const QJsonObject columnNeed = columns[i].toObject().value(QLatin1String("need")).toObject();
        EXPECT_EQ(columnNeed.value(QLatin1String("target")).toString(), QLatin1String("after-tax-year"));
        EXPECT_EQ(columnNeed.value(QLatin1String("amount")).toDouble(), 45000);
        EXPECT_EQ(columnNeed.value(QLatin1String("pay-per-hour")).toDouble(), rate);
        // The rates are formatted as the text table shows them, for the row check below.
        rates << QString::fromStdU16String(FormatPattern(rate, kPatternGrouped, {}));
    }
    // offer.tlm changes the hours and the tax, so its rate must differ from that of now.tlm.
    EXPECT_NE(rates[0], rates[1]);
    // The column that no rate helps keeps its need entry, with a null pay per hour.
    EXPECT_TRUE(columns[2].toObject().value(QLatin1String("need")).toObject().value(QLatin1String("pay-per-hour")).isNull());

    const ProgramRun text = runIn(folder, QStringList{QStringLiteral("--compare")} + files + need);
    ASSERT_EQ(text.exitStatus, 0) << text.err.toStdString();
    // The last row; its caption may wrap.
    const QRegularExpression row(
        QStringLiteral("\nPayment per HOUR( needed +| +)%1 +%2 \\([-+][0-9.]+ %\\) +Not reachable\n(needed\n)?$")
            .arg(QRegularExpression::escape(rates[0]), QRegularExpression::escape(rates[1])));
    EXPECT_TRUE(row.match(text.out).hasMatch()) << text.out.toStdString();
}

// A command line that the program must refuse, with its exit status and the one line expected on
// standard error.
struct Refusal {
    const char* name;
    QStringList arguments;
    int exitStatus;
    const char* err;
};

class Refusals : public testing::TestWithParam<Refusal> {};

// A file that cannot be loaded gives the window's message and status 1, so
// does a target that no rate reaches; a malformed command line gives one line
// and status 2. Nothing is printed on standard output.
TEST_P(Refusals, GiveAStatusAndOneLineAndNoReport) {
    const Refusal& c = GetParam();
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "good.tlm", {QStringLiteral("pay-week=1500")}));
    // A file that begins like a settings file but that the program reports as damaged, as the
    // expected messages say.
    ASSERT_TRUE(folder.write("damaged.tlm", "TLM.settings\r\nVersion:001003\r\n 1 \r\n 55 \r\n 1 \r\n"));
    const ProgramRun run = runIn(folder, c.arguments);
    // The process must end by itself before its status means anything.
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    // Not even part of a report may reach standard output.
    EXPECT_TRUE(run.outBytes.isEmpty()) << run.out.toStdString();
    // The error output is exactly one line, ending in a newline.
    EXPECT_EQ(run.err, QString::fromUtf8(c.err) + QLatin1Char('\n'));
}

// Refusals of --compare: a damaged or missing file anywhere in the list fails the whole run with
// status 1, while a missing file argument, clashing options or a repeated --need are usage errors
// with status 2.
INSTANTIATE_TEST_SUITE_P(
    Compare, Refusals,
    testing::Values(
        Refusal{"DamagedFileAmongGoodOnes", {"--compare", "good.tlm", "damaged.tlm", "good.tlm"}, 1,
                "tallimo: damaged.tlm: Can't load file, the file is damaged."},
        Refusal{"DamagedFileAsJson", {"--compare", "good.tlm", "damaged.tlm", "--json"}, 1,
                "tallimo: damaged.tlm: Can't load file, the file is damaged."},
        Refusal{"MissingFile", {"--compare", "missing.tlm"}, 1,
                "tallimo: missing.tlm: File can't be loaded. File not found."},
        Refusal{"NoFile", {"--compare", "--json"}, 2, "tallimo: --compare needs a FILE to compare."},
        Refusal{"WithReport", {"--compare", "good.tlm", "--report"}, 2,
                "tallimo: --compare and --report are not given together."},
        Refusal{"WithSet", {"--compare", "good.tlm", "--set", "tax=20"}, 2,
                "tallimo: --set goes with --report."},
        Refusal{"NeedTwice", {"--compare", "good.tlm", "--need", "after-tax-month=1", "--need", "after-tax-year=1"},
                2, "tallimo: --need is given once."},
        Refusal{"NeedWithoutTarget", {"--compare", "good.tlm", "--need", "3000"}, 2,
                "tallimo: --need '3000' is not TARGET=AMOUNT; the targets are after-tax-month, after-tax-year, "
                "before-tax-year, after-saving-month, after-tax-per-payment, match"}),
    [](const auto& info) { return std::string(info.param.name); });

// Refusals of --need: targets out of reach give status 1. An amount must be plain digits with '.'
// as the decimal point, so a comma, an exponent or "inf" is refused with status 2, before a
// missing file is noticed.
INSTANTIATE_TEST_SUITE_P(
    Need, Refusals,
    testing::Values(
        Refusal{"WholeTax", {"--report", "--set", "tax=100", "--need", "after-tax-month=1"}, 1,
                "tallimo: --need after-tax-month=1: no pay per hour reaches it"},
        Refusal{"NoHourWorked", {"--report", "--need", "before-tax-year=1", "--set", "hours-per-day=0"}, 1,
                "tallimo: --need before-tax-year=1: no pay per hour reaches it"},
        Refusal{"BeyondEveryRate", {"--report", "--need", "after-tax-year=1000000000000000000", "--json"}, 1,
                "tallimo: --need after-tax-year=1000000000000000000: no pay per hour reaches it"},
        Refusal{"WordForAmount", {"--report", "--need", "after-tax-month=lots"}, 2,
                "tallimo: --need 'after-tax-month=lots': 'lots' is not an amount such as 2500 or 2500.50"},
        Refusal{"EmptyAmount", {"--report", "--need", "after-tax-month="}, 2,
                "tallimo: --need 'after-tax-month=': '' is not an amount such as 2500 or 2500.50"},
        Refusal{"RegionalComma", {"--report", "--need", "after-tax-month=2500,50"}, 2,
                "tallimo: --need 'after-tax-month=2500,50': '2500,50' is not an amount such as 2500 or 2500.50"},
        Refusal{"Exponent", {"--report", "--need", "after-tax-month=2.5e3"}, 2,
                "tallimo: --need 'after-tax-month=2.5e3': '2.5e3' is not an amount such as 2500 or 2500.50"},
        Refusal{"Infinity", {"--report", "--need", "after-tax-month=inf"}, 2,
                "tallimo: --need 'after-tax-month=inf': 'inf' is not an amount such as 2500 or 2500.50"},
        Refusal{"UnknownTarget", {"--report", "--need", "net-month=3000"}, 2,
                "tallimo: --need 'net-month=3000' names no target; the targets are "
                "after-tax-month, after-tax-year, before-tax-year, after-saving-month, after-tax-per-payment, match"},
        Refusal{"WithoutEquals", {"--report", "--need", "after-tax-month"}, 2,
                "tallimo: --need 'after-tax-month' is not TARGET=AMOUNT; the targets are "
                "after-tax-month, after-tax-year, before-tax-year, after-saving-month, after-tax-per-payment, match"},
        Refusal{"Twice", {"--report", "--need", "after-tax-month=1", "--need", "after-tax-year=1"}, 2,
                "tallimo: --need is given once."},
        // The amount is checked before the file is looked at.
        Refusal{"BadAmountBesideAMissingFile", {"--report", "missing.tlm", "--need", "after-tax-year=x"}, 2,
                "tallimo: --need 'after-tax-year=x': 'x' is not an amount such as 2500 or 2500.50"},
        // The file is loaded and the edits made before the search.
        Refusal{"FileTaxedWhole", {"--report", "good.tlm", "--set", "tax=100", "--need", "after-tax-year=1"}, 1,
                "tallimo: --need after-tax-year=1: no pay per hour reaches it"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The Compare window ------------------------------------------------------

// The main window with a.tlm open, its Compare window opened from the File
// menu with the keyboard, and b.tlm added with a click on Add.
class CompareWindowAgainstCommandLine : public testing::Test {
protected:
    void SetUp() override {
        // Closing a window must not quit the application while the tests still use it.
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "a.tlm", {QStringLiteral("pay-year=61000"),
                                                                QStringLiteral("save-month=150")}));
        ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "b.tlm", {QStringLiteral("days-per-week=4"),
                                                                QStringLiteral("pay-hour=46.5"),
                                                                QStringLiteral("tax=27"),
                                                                QStringLiteral("off-tax=1"),
                                                                QStringLiteral("save-year=2400")}));
        // The dialogs are scripted, so any message here would mean the open failed.
        mainWindow->openSettingsFile(path("a.tlm"));
        ASSERT_TRUE(dialogs.messages.empty());
        // The window must be shown and active before keys are sent, or the menu bar would not get
        // them.
        ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));

        // Alt, Down into File, Down past Open Settings, Open Recent and Save
        // Settings, Return.
        QTest::keyClick(mainWindow.get(), Qt::Key_Alt);
        QTest::keyClick(mainWindow->menuBar(), Qt::Key_Down);
        QMenu* file = mainWindow->menu().file;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
        QTest::keyClick(file, Qt::Key_Down);
        QTest::keyClick(file, Qt::Key_Down);
        QTest::keyClick(file, Qt::Key_Down);
        // Checked before Return, so that a different menu order fails here instead of triggering
        // another command.
        ASSERT_EQ(file->activeAction(), mainWindow->menu().compareSettings);
        QTest::keyClick(file, Qt::Key_Return);
        // The Compare window is found as a child of the main window.
        compare = mainWindow->findChild<CompareWindow*>();
        ASSERT_NE(compare, nullptr);
        // The window system activates it first, the application a moment later.
        ASSERT_TRUE(QTest::qWaitFor([this] { return compare->isActiveWindow(); }));

        // The scripted open dialog answers the Add button with b.tlm.
        dialogs.openAnswer = path("b.tlm").toStdU16String();
        QTest::mouseClick(compare->addButton(), Qt::LeftButton);
        // Exactly one open dialog was asked, and b.tlm became the second column.
        ASSERT_EQ(dialogs.openAsked, 1);
        ASSERT_TRUE(dialogs.messages.empty());
        ASSERT_EQ(view()->columnCount(), 2);
    }

    QString path(const char* name) const { return QString::fromStdU16String(folder.path16(name)); }
    QTableWidget* view() const { return compare->tableView(); }

    // The window's table as lines: the headings, then each caption and its cells.
    QStringList shownLines() const {
        QStringList lines;
        QString headings;
        for (int column = 0; column < view()->columnCount(); ++column) {
            // The heading line starts with a tab, which leaves the caption column's heading empty,
            // so the cells line up with the caption lines below.
            headings += QLatin1Char('\t') + view()->horizontalHeaderItem(column)->text();
        }
        lines << headings;
        for (int row = 0; row < view()->rowCount(); ++row) {
            QString line = view()->verticalHeaderItem(row)->text();
            for (int column = 0; column < view()->columnCount(); ++column) {
                line += QLatin1Char('\t') + view()->item(row, column)->text();
            }
            lines << line;
        }
        return lines;
    }

    TempFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> mainWindow = makeMainWindow(&dialogs);
    CompareWindow* compare = nullptr;
};

// The window shows for a.tlm and b.tlm exactly what tallimo --compare a.tlm
// b.tlm prints, row for row.
TEST_F(CompareWindowAgainstCommandLine, ShowsTheFiguresTheCommandLinePrints) {
    const ProgramRun run = runIn(folder, {QStringLiteral("--compare"), QStringLiteral("a.tlm"), QStringLiteral("b.tlm")});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    QStringList printed = run.out.split(QLatin1Char('\n'));
    // The output ends with a newline, so the split leaves one empty last element, which is checked
    // and removed.
    ASSERT_EQ(printed.takeLast(), QString());
    const QStringList shown = shownLines();
    // The line counts must agree before the lines are compared one by one.
    ASSERT_EQ(printed.size(), shown.size()) << run.out.toStdString();
    // The window names its first column as its own, with the file beside it.
    EXPECT_EQ(printed[0].simplified(), QStringLiteral("a.tlm b.tlm"));
    EXPECT_EQ(shown[0], QStringLiteral("\tThis window (a.tlm)\tb.tlm"));
    for (qsizetype i = 1; i < shown.size(); ++i) {
        // Tabs become blanks and runs of blanks collapse, so only the order of caption words and
        // cell texts is compared, not the padding.
        EXPECT_EQ(printed[i].simplified(), QString(shown[i]).replace(QLatin1Char('\t'), QLatin1Char(' ')).simplified());
    }
}

// Typed into the wanted box, an after-tax pay per month brings the row of the
// pay needed: for b.tlm the rate --need enters for the same target.
TEST_F(CompareWindowAgainstCommandLine, ThePayNeededIsTheRateNeedEnters) {
    // The click gives the box focus, so the typed keys land in it.
    QTest::mouseClick(compare->wantedBox(), Qt::LeftButton);
    QTest::keyClicks(compare->wantedBox(), QStringLiteral("3800"));
    const int needed = view()->rowCount() - 1;
    // The needed row is the last one, at index 27 of 28 rows.
    ASSERT_EQ(needed, 27);
    EXPECT_EQ(view()->verticalHeaderItem(needed)->text(), QStringLiteral("Payment per HOUR needed"));
    for (const auto& [column, file] : {std::pair{0, "a.tlm"}, std::pair{1, "b.tlm"}}) {
        const ProgramRun run = runIn(folder, {QStringLiteral("--report"), QLatin1String(file), QStringLiteral("--need"),
                                              QStringLiteral("after-tax-month=3800"), QStringLiteral("--json")});
        ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
        const double rate = figure(jsonOf(run), "pay-per-hour");
        const QString shown = view()->item(needed, column)->text();
        // Only the text before the first blank is compared, since the cell of b.tlm carries its
        // difference after it; the rate is shown with two decimals.
        EXPECT_EQ(shown.section(QLatin1Char(' '), 0, 0), QString::number(rate, 'f', 2)) << file;
    }
}

// An edit in the main window moves the first column at once.
TEST_F(CompareWindowAgainstCommandLine, AnEditInTheMainWindowMovesTheFirstColumn) {
    // The cell of b.tlm in row 4, taken before the edit.
    const QString weekBefore = view()->item(4, 1)->text();
    retype(mainWindow->widgets().box(Field::HoursPerDay), QStringLiteral("8"));
    EXPECT_EQ(view()->horizontalHeaderItem(0)->text(), QStringLiteral("This window (a.tlm*)"));
    // 8 hours a day give 40 hours a week in the first column.
    EXPECT_EQ(view()->item(0, 0)->text(), QStringLiteral("40"));
    // The weekly pay cell shows the main window's own figure, formatted with the separators passed
    // here.
    EXPECT_EQ(view()->item(4, 0)->text(),
              q(FormatPattern(mainWindow->calculator().state().payPerWeek, kPatternGrouped, {u".", u","})));
    // b.tlm's difference to it moves too.
    EXPECT_NE(view()->item(4, 1)->text(), weekBefore);
    // The figure of b.tlm itself stays the same; only its difference to the first column changes.
    EXPECT_EQ(view()->item(4, 1)->text().section(QLatin1Char(' '), 0, 0), weekBefore.section(QLatin1Char(' '), 0, 0));
}

// Ctrl+C in the table puts the whole table on the clipboard, tab-separated,
// with b.tlm's difference to the first column as a number in a cell of its
// own: "42.86 (+7.2 %)" is copied as "42.86" and "7.2".
TEST_F(CompareWindowAgainstCommandLine, CtrlCCopiesTheWholeTable) {
    // Cleared first, so text left over from earlier cannot pass the check.
    QApplication::clipboard()->clear();
    // The click on a cell gives the table the focus that Ctrl+C needs.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualItemRect(view()->item(3, 1)).center());
    ASSERT_TRUE(view()->hasFocus());
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    QStringList expected = shownLines();
    // The copy adds a heading for the extra column that holds the differences of b.tlm.
    expected[0] += QStringLiteral("\tb.tlm, difference in %");
    // Captures the number without a leading '+': " (+7.2 %)" yields "7.2", while a minus sign is
    // kept.
    const QRegularExpression difference(QStringLiteral(" \\(\\+?([-0-9.,]+) %\\)$"));
    int differences = 0;
    for (qsizetype i = 1; i < expected.size(); ++i) {
        const QRegularExpressionMatch match = difference.match(expected[i]);
        differences += match.hasMatch() ? 1 : 0;
        // A row with a difference is split into its figure and the number. A row without one still
        // gets an empty last cell, so every line has the same number of cells.
        expected[i] = match.hasMatch() ? expected[i].left(match.capturedStart()) + QLatin1Char('\t') + match.captured(1)
                                       : expected[i] + QLatin1Char('\t');
    }
    EXPECT_GT(differences, 0) << "b.tlm differs from a.tlm";
    // The lines are joined with newlines, and the copy ends with one more.
    EXPECT_EQ(QApplication::clipboard()->text(), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

} // namespace
} // namespace tallimo::test
