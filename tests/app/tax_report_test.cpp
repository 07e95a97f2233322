/*
 * Checks tallimo --report against tax rules worked out again here. randomSituation turns a seeded
 * draw of pay, tax bands and contributions into --set edits and keeps the same tables.
 * deductionsOf works out the expected taxable amount, tax and contributions from those tables, and
 * the tests compare them with the report's JSON figures to the cent. Other tests check that --need
 * finds the least hourly rate, and that tables loaded from a saved file give the figures of the
 * same tables set by edits. The rest check that the text report lists the tables and the rate in
 * force in the words and number format of the locale it runs under.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "model/calculator.h"
#include "json_report_run.h"
#include "program_run.h"
#include "settings/settings_format.h"
#include "support/temp_folder.h"

// tallimo --report with tables of tax bands and contributions, against the
// rules worked out here once more, independently of the model.
namespace tallimo::test {
namespace {

// Half a cent either way, so a report figure rounded to cents still matches the unrounded rules.
constexpr double kCent = 0.005;

// A tax band: rate, in percent, taxes the amount from its start up to the next band's start, and
// the last band has no top.
struct Band {
    double from;
    double rate;
};

// A contribution takes rate percent of the pay above from, up to upTo when that is set; with
// beforeTax its share also comes off the salary before tax.
struct Levy {
    double rate;
    double from;
    std::optional<double> upTo;
    bool beforeTax;
};

// One random situation with its tables, as --set edits.
struct Situation {
    // Pairs of "--set" and "name=text" arguments, ready to pass to the program.
    QStringList edits;
    std::vector<Band> bands;
    std::vector<Levy> levies;
};

// Whole cents to text with two decimals: 150050 gives "1500.50".
QString amount(int cents) { return QString::number(cents / 100.0, 'f', 2); }

// Draws every figure from the generator in a fixed order, so one seed always gives the same
// situations. The tables come last, as the "tax-bands" and "contributions" edits, and the same
// values are kept in bands and levies for the rules.
Situation randomSituation(std::mt19937& random) {
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Situation s;
    const auto set = [&](const char* name, const QString& text) {
        s.edits << QStringLiteral("--set") << QLatin1String(name) + QLatin1Char('=') + text;
    };
    set("hours-per-day", QString::number(between(1, 10)));
    set("days-per-week", QString::number(between(1, 7)));
    set("weeks-per-year", QString::number(between(1, 52)));
    set("pay-hour", amount(between(0, 10000)));
    set("save-week", amount(between(0, 20000)));
    set("off-tax", QString::number(between(0, 1)));

    QStringList bandRows;
    // Half the time the first band starts at 0, otherwise anywhere from 0.01 to 20,000.00, so some
    // pay may fall below every band.
    double from = between(0, 1) == 0 ? 0 : between(1, 2000000) / 100.0;
    double highest = 0;
    // Zero to four bands; with none the tax-bands edit is empty and the flat rate applies.
    for (int i = between(0, 4); i > 0; --i) {
        const double rate = between(0, 4500) / 100.0;
        highest = std::max(highest, rate);
        s.bands.push_back({from, rate});
        bandRows << QStringLiteral("%1 %2").arg(QString::number(from, 'f', 2), QString::number(rate, 'f', 2));
        // Each next band starts 0.01 to 30,000.00 higher, so the starts strictly rise, as
        // deductionsOf needs.
        from += between(1, 3000000) / 100.0;
    }
    QStringList levyRows;
    for (int i = between(0, 3); i > 0; --i) {
        // A braced list evaluates its draws left to right, which keeps the sequence of draws fixed
        // for a seed.
        Levy levy{between(0, 1200) / 100.0, between(0, 3000000) / 100.0, std::nullopt, between(0, 1) == 1};
        if (between(0, 1) == 1)
            levy.upTo = levy.from + between(0, 6000000) / 100.0;
        s.levies.push_back(levy);
        // One row per levy. For example, rate 8, from 12570, up to 50270, before tax and i 2 give
        // "8.00 12570.00 50270.00 before-tax Levy 2". "-" stands for no top, and the counting-down
        // i only makes the names differ.
        levyRows << QStringLiteral("%1 %2 %3%4 Levy %5")
                        .arg(QString::number(levy.rate, 'f', 2), QString::number(levy.from, 'f', 2),
                             levy.upTo ? QString::number(*levy.upTo, 'f', 2) : QStringLiteral("-"),
                             levy.beforeTax ? QStringLiteral(" before-tax") : QString())
                        .arg(i);
    }
    set("tax-bands", bandRows.join(QLatin1Char(';')));
    set("contributions", levyRows.join(QLatin1Char(';')));
    return s;
}

// deductions is tax plus contributions.
struct Expected {
    double taxable = 0;
    double tax = 0;
    double contributions = 0;
    double deductions = 0;
};

// The rules, for a pay per year and a salary before tax.
Expected deductionsOf(const Situation& s, double pay, double salary, double flatRate) {
    // pay, per year, is what contributions are taken from, and salary, before tax, is what tax is
    // taken from. flatRate counts only when there are no bands.
    Expected e;
    double offBeforeTax = 0;
    for (const Levy& levy : s.levies) {
        // Example: pay 72,800 and a levy of 8 % from 12,570 up to 50,270 give 8 % of 37,700, that
        // is 3,016. Pay below from gives nothing.
        const double top = levy.upTo ? std::min(pay, *levy.upTo) : pay;
        const double share = levy.rate / 100 * std::max(0.0, top - levy.from);
        e.contributions += share;
        if (levy.beforeTax)
            offBeforeTax += share;
    }
    // Without bands the flat rate taxes the salary less the before-tax shares, with no floor at
    // zero, unlike the banded case.
    if (s.bands.empty()) {
        e.taxable = salary - offBeforeTax;
        e.tax = e.taxable / 100 * flatRate;
    } else {
        e.taxable = std::max(0.0, salary - offBeforeTax);
        for (std::size_t i = 0; i < s.bands.size(); ++i) {
            // Each band ends where the next begins; the last one ends at the taxable amount and
            // takes all that is left.
            const double end = i + 1 < s.bands.size() ? s.bands[i + 1].from : e.taxable;
            // Example with taxable 69,784 and bands 0 at 0 %, 12,570 at 20 % and 50,270 at 40 %:
            // 37,700 is taxed at 20 % and 19,514 at 40 %, giving 7,540 plus 7,805.60. A band that
            // starts above the taxable amount takes nothing.
            const double part = std::max(0.0, std::min(e.taxable, end) - s.bands[i].from);
            e.tax += s.bands[i].rate / 100 * part;
        }
    }
    e.deductions = e.tax + e.contributions;
    return e;
}

TEST(TaxReport, RandomTablesGiveTheFiguresOfTheRulesToTheCent) {
    // A fixed seed, so a failing round comes back on every run, and the trace names its edits.
    std::mt19937 random(30);
    for (int round = 0; round < 12; ++round) {
        const Situation s = randomSituation(random);
        SCOPED_TRACE(s.edits.join(QLatin1Char(' ')).toStdString());
        const QJsonObject report = reportOf(s.edits);
        // Pay and salary are read from the report, not worked out, so the check covers only the
        // deductions built on them.
        const double pay = figure(report, "pay-per-year");
        const double salary = figure(report, "before-tax");
        // 30 is the start-up flat rate: 30 % of the start-up 72,800 gives the 21,840 checked
        // further down.
        const Expected e = deductionsOf(s, pay, salary, 30);
        EXPECT_NEAR(figure(report, "taxable"), e.taxable, kCent);
        EXPECT_NEAR(figure(report, "tax"), e.tax, kCent);
        EXPECT_NEAR(figure(report, "contributions"), e.contributions, kCent);
        EXPECT_NEAR(figure(report, "deductions"), e.deductions, kCent);
        EXPECT_NEAR(figure(report, "tax-amount"), e.deductions, kCent);
        EXPECT_NEAR(figure(report, "after-tax"), salary - e.deductions, kCent);
        const QJsonValue effective =
            report.value(QLatin1String("figures")).toObject().value(QLatin1String("effective-rate"));
        // The effective rate is the deductions as a percentage of the salary; with no salary the
        // report gives null instead.
        if (salary > 0)
            EXPECT_NEAR(effective.toDouble(), e.deductions / salary * 100, kCent);
        else
            EXPECT_TRUE(effective.isNull());
        // The marginal rate is what 100 more of pay and salary adds to the deductions, which per
        // 100 is already a percentage: 40 more in deductions means 40 %.
        const Expected more = deductionsOf(s, pay + 100, salary + 100, 30);
        EXPECT_NEAR(figure(report, "marginal-rate"), more.deductions - e.deductions, kCent);
        EXPECT_EQ(report.value(QLatin1String("tax-bands")).toArray().size(),
                  static_cast<qsizetype>(s.bands.size()));
        EXPECT_EQ(report.value(QLatin1String("contributions")).toArray().size(),
                  static_cast<qsizetype>(s.levies.size()));
    }
}

// For a wanted yearly amount after tax between 1,000 and 100,000, the hourly rate found must reach
// it and one cent less must fall short of it.
TEST(TaxReport, NeedWithTablesFindsTheLeastCent) {
    std::mt19937 random(3030);
    for (int round = 0; round < 5; ++round) {
        const Situation s = randomSituation(random);
        const double wanted = std::uniform_int_distribution<int>(100000, 10000000)(random) / 100.0;
        const QString need = QStringLiteral("after-tax-year=%1").arg(QString::number(wanted, 'f', 2));
        SCOPED_TRACE((s.edits.join(QLatin1Char(' ')) + QLatin1Char(' ') + need).toStdString());
        const QJsonObject found = reportOf(s.edits + QStringList{QStringLiteral("--need"), need});
        const double rate = figure(found, "pay-per-hour");
        EXPECT_GE(figure(found, "after-tax"), wanted);
        // A rate below half a cent is zero, and there is no lower cent to try.
        if (rate < 0.005)
            continue;
        // The cent-lower pay-hour edit is placed after the situation's own edits.
        const QString lessText = QString::number(rate - 0.01, 'f', 2);
        const QJsonObject less = reportOf(s.edits + QStringList{QStringLiteral("--set"),
                                                                QStringLiteral("pay-hour=") + lessText});
        EXPECT_LT(figure(less, "after-tax"), wanted) << lessText.toStdString();
    }
}

TEST(TaxReport, ListsShowEachBandAndContribution) {
    const QJsonObject report = reportOf(
        {QStringLiteral("--set"), QStringLiteral("tax-bands=0 0;12570 20;50270 40"), QStringLiteral("--set"),
         QStringLiteral("contributions=8 12570 50270 before-tax National  insurance;2 50270 -")});
    const QJsonArray bands = report.value(QLatin1String("tax-bands")).toArray();
    ASSERT_EQ(bands.size(), 3);
    EXPECT_EQ(bands[1].toObject().value(QLatin1String("from")).toDouble(), 12570);
    EXPECT_EQ(bands[1].toObject().value(QLatin1String("rate")).toDouble(), 20);
    const QJsonArray contributions = report.value(QLatin1String("contributions")).toArray();
    ASSERT_EQ(contributions.size(), 2);
    const QJsonObject first = contributions[0].toObject();
    // The name was given as "National  insurance", with two spaces, and comes back with one.
    EXPECT_EQ(first.value(QLatin1String("name")).toString(), QStringLiteral("National insurance"));
    EXPECT_TRUE(first.value(QLatin1String("before-tax")).toBool());
    EXPECT_EQ(first.value(QLatin1String("up-to")).toDouble(), 50270);
    const QJsonObject second = contributions[1].toObject();
    // The second row gives no name, no before-tax mark and "-" for its top, so its name is empty,
    // before-tax is false and up-to is null.
    EXPECT_EQ(second.value(QLatin1String("name")).toString(), QString());
    EXPECT_FALSE(second.value(QLatin1String("before-tax")).toBool());
    EXPECT_TRUE(second.value(QLatin1String("up-to")).isNull());
    // The start-up pay of 72,800 a year: 8 % of 37,700 and 2 % of 22,530.
    EXPECT_NEAR(first.value(QLatin1String("amount")).toDouble(), 3016, kCent);
    EXPECT_NEAR(second.value(QLatin1String("amount")).toDouble(), 450.60, kCent);
    // Setting an empty table clears it.
    const QJsonObject cleared = reportOf({QStringLiteral("--set"), QStringLiteral("tax-bands=0 10"),
                                          QStringLiteral("--set"), QStringLiteral("tax-bands=")});
    // A later --set of an empty table clears the earlier one, and the flat 30 % of 72,800, that is
    // 21,840, is back in force.
    EXPECT_TRUE(cleared.value(QLatin1String("tax-bands")).toArray().isEmpty());
    EXPECT_EQ(figure(cleared, "tax-amount"), 21840);
}

TEST(TaxReport, FileWithTablesGivesTheFiguresOfTheEdits) {
    const QStringList edits = {QStringLiteral("--set"), QStringLiteral("pay-hour=31.5"), QStringLiteral("--set"),
                               QStringLiteral("tax-bands=0 0;12570 20;50270 40"), QStringLiteral("--set"),
                               QStringLiteral("contributions=8 12570 50270 before-tax A")};
    const QJsonObject edited = reportOf(edits);

    // The same pay and tables are set straight on a Calculator and written with WriteSettings,
    // then loaded by passing only the file's path.
    Calculator calculator;
    calculator.startUp();
    calculator.assign(Field::PayPerHour, u"31.5");
    TaxTables tables;
    tables.bands = {{0, 0}, {12570, 20}, {50270, 40}};
    tables.contributions = {{u"A", 8, 12570, 50270, true}};
    calculator.setTaxTables(tables);
    TempFolder folder;
    folder.write("tables.tlm", WriteSettings(calculator));
    const QJsonObject loaded = reportOf({QString::fromStdU16String(folder.path16("tables.tlm"))});

    for (const char* key : {"taxable", "tax", "contributions", "deductions", "after-tax", "effective-rate",
                            "marginal-rate"}) {
        // Each figure must match exactly, not just to the cent, and so must the contributions
        // list.
        EXPECT_EQ(figure(loaded, key), figure(edited, key)) << key;
    }
    EXPECT_EQ(loaded.value(QLatin1String("contributions")), edited.value(QLatin1String("contributions")));
}

// The text report's lines, each with its blanks run together.
QStringList textReportLines(const QStringList& arguments, const QString& locale) {
    // LANGUAGE is emptied and LC_ALL set, so the report's words and number format follow the given
    // locale.
    const ProgramRun run =
        runProgram(QStringList{QStringLiteral("--report")} + arguments,
                   {.screen = Screen::None,
                    .environment = {{QStringLiteral("LANGUAGE"), QString()}, {QStringLiteral("LC_ALL"), locale}}});
    EXPECT_EQ(run.exitStatus, 0) << run.err.toStdString();
    QStringList lines;
    for (const QString& line : run.out.split(QLatin1Char('\n'))) {
        // simplified trims each line and runs its blanks together, so column padding does not
        // matter to the checks.
        lines << line.simplified();
    }
    return lines;
}

// The tables used by the text-report tests; mid(2) of this list keeps the contributions alone.
const QStringList kTableEdits = {QStringLiteral("--set"), QStringLiteral("tax-bands=0 0;12570 20;50270 40"),
                                 QStringLiteral("--set"),
                                 QStringLiteral("contributions=8 12570 50270 before-tax National insurance;2 50270 -")};

// The start-up pay of 72,800 a year under the tables, in German words and
// numbers: contributions of 3,016 (taken off before tax) and 450.60, so
// 69,784 taxed: 20 % of 37,700 and 40 % of 19,514.
TEST(TaxReport, TextReportListsTheTablesInTheRegionalFormat) {
    const QStringList lines = textReportLines(kTableEdits, QStringLiteral("de_DE.UTF-8"));
    const QString all = lines.join(QLatin1Char('\n'));
    const QStringList expected[] = {
        {QStringLiteral("Steuerstufen"), QStringLiteral("Ab Satz (%) Steuer"), QStringLiteral("0,00 0,00 0,00"),
         QStringLiteral("12.570,00 20,00 7.540,00"), QStringLiteral("50.270,00 40,00 7.805,60")},
        {QStringLiteral("Beiträge"), QStringLiteral("Name Satz (%) Ab Bis Vor Steuern Betrag"),
         QStringLiteral("National insurance 8,00 12.570,00 50.270,00 Ja 3.016,00"),
         QStringLiteral("2,00 50.270,00 keine Nein 450,60")},
    };
    for (const QStringList& table : expected) {
        // Each table is found by its heading line, and its rows must follow it in this order.
        const qsizetype start = lines.indexOf(table.front());
        ASSERT_GE(start, 0) << table.front().toStdString() << " missing in:\n" << all.toStdString();
        EXPECT_EQ(lines.mid(start, table.size()), table) << all.toStdString();
    }
}

// Lines of the report that follow one another, as a case of edits expects
// them.
struct ReportRowsCase {
    const char* what;
    QStringList edits;
    QStringList rows;
};

// Runs under C.UTF-8, with English words and comma thousands, and returns every line so that a
// caller can check more of them.
QStringList expectRowsInOrder(const ReportRowsCase& c) {
    const QStringList lines = textReportLines(c.edits, QStringLiteral("C.UTF-8"));
    const qsizetype start = lines.indexOf(c.rows.front());
    EXPECT_GE(start, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.mid(start, c.rows.size()), c.rows);
    return lines;
}

// The rate and the amount beside it say what is in force: the flat rate
// and its tax alone; under bands the effective rate and the deductions
// (18,812.20 of 72,800); under contributions alone the flat rate, which
// still taxes the 69,784 left after the contributions before tax, with
// them. The flat rate never shows where bands set it aside.
TEST(TaxReport, TextReportNamesTheRateInForce) {
    // With bands, 18,812.20 of 72,800 is 25.84 %. With contributions alone, 30 % of 69,784 is
    // 20,935.20, and with 3,466.60 of contributions that makes 24,401.80, or 33.52 % of the pay.
    const ReportRowsCase cases[] = {
        {"flat rate", {}, {QStringLiteral("Tax Amount 30 % (21,840.00)"), QStringLiteral("After Tax 50,960.00")}},
        {"bands and contributions",
         kTableEdits,
         {QStringLiteral("Effective tax rate 25.84 %"), QStringLiteral("Deductions (tax and contributions) 18,812.20"),
          QStringLiteral("After Tax 53,987.80")}},
        {"contributions alone",
         kTableEdits.mid(2),
         {QStringLiteral("Tax rate 30 %"), QStringLiteral("Effective tax rate 33.52 %"),
          QStringLiteral("Deductions (tax and contributions) 24,401.80"), QStringLiteral("After Tax 48,398.20")}},
    };
    for (const ReportRowsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = expectRowsInOrder(c);
        if (!c.edits.isEmpty()) {
            // 21,840.00 is the flat rate's tax on the whole pay, and it must not appear once any
            // table is set.
            EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("(21,840.00)")));
        }
    }
}

TEST(TaxReport, TextReportListsNoTablesWithoutThem) {
    const QStringList lines = textReportLines({}, QStringLiteral("C.UTF-8"));
    // Without tables the report has no heading for either list.
    EXPECT_FALSE(lines.contains(QStringLiteral("Tax bands")));
    EXPECT_FALSE(lines.contains(QStringLiteral("Contributions")));
}

// The periods people are also paid in, after tax the year's share of 70 %
// at the start-up flat rate, and under the tables 72,800 less the 18,812.20
// of deductions above (53,987.80 after tax: 74.1591 % of the pay).
TEST(TaxReport, TextReportShowsThePayOfOtherPeriods) {
    // Weekly pay is 72,800 over 52 weeks, that is 1,400, so two weeks give 2,800 and four weeks
    // 5,600. Under the tables each after-tax figure is 53,987.80 spread over 26, 13 and 24
    // periods.
    const ReportRowsCase cases[] = {
        {"flat rate",
         {},
         {QStringLiteral("Payment every TWO WEEKS 2,800.00"), QStringLiteral("Payment every FOUR WEEKS 5,600.00"),
          QStringLiteral("Payment TWICE a MONTH 3,033.34"), QStringLiteral("After Tax every TWO WEEKS 1,960.00"),
          QStringLiteral("After Tax every FOUR WEEKS 3,920.00"), QStringLiteral("After Tax TWICE a MONTH 2,123.33")}},
        {"tables",
         kTableEdits,
         {QStringLiteral("Payment every TWO WEEKS 2,800.00"), QStringLiteral("Payment every FOUR WEEKS 5,600.00"),
          QStringLiteral("Payment TWICE a MONTH 3,033.34"), QStringLiteral("After Tax every TWO WEEKS 2,076.45"),
          QStringLiteral("After Tax every FOUR WEEKS 4,152.91"), QStringLiteral("After Tax TWICE a MONTH 2,249.49")}},
    };
    for (const ReportRowsCase& c : cases) {
        SCOPED_TRACE(c.what);
        expectRowsInOrder(c);
    }
}

} // namespace
} // namespace tallimo::test
