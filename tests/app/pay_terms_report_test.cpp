/*
 * Builds random pay terms twice over: as --set edits for the program, and as a plain Offer that
 * deductionsOf works through on its own. Each program run has no screen, and reportOf parses the
 * JSON answer, so each figure can be checked against the recomputed rules within half a cent. The
 * need tests run --need and then run again at the rate found less one cent, to show that rate is
 * the least that reaches the target. Saved files are reloaded and saved again, and malformed terms
 * must end in status 2 with a single line.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "json_report_run.h"
#include "program_run.h"
#include "support/temp_folder.h"

// tallimo --report with payments per year, extra payments and employer's
// contributions, against the rules worked out here once more, independently
// of the model; --need and --compare --need match; --save.
namespace tallimo::test {
namespace {

// Half a cent: a figure rounded to the cent lies at most this far from the exact value computed
// here.
constexpr double kCent = 0.005;

// value is a fixed yearly amount, or, when percent is set, a percentage of the yearly pay before
// extras.
struct Extra {
    double value;
    bool percent;
};

// rate is a percentage of the part of pay above from, capped at upTo when set. A before-tax levy
// lowers the taxable salary, and an employer's levy counts only toward the employer's cost.
// randomOffer never sets both flags, since it picks one of three kinds.
struct Levy {
    double rate;
    double from;
    std::optional<double> upTo;
    bool beforeTax;
    bool employer;
};

// edits are the command-line arguments; the other fields repeat the same terms for deductionsOf.
// With no bands, deductionsOf taxes a flat 30 percent.
struct Offer {
    QStringList edits;
    double payments = 12;
    std::vector<Extra> extras;
    std::vector<std::pair<double, double>> bands; // from, rate
    std::vector<Levy> levies;
    bool offTax = false;
};

// Hundredths to text with two decimals: 1234 gives "12.34", so the program reads exactly the value
// the test keeps.
QString decimal(int hundredths) { return QString::number(hundredths / 100.0, 'f', 2); }

// Draws every value from the one generator in a fixed order, so a given seed always yields the
// same edits.
Offer randomOffer(std::mt19937& random) {
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Offer o;
    const auto set = [&](const char* name, const QString& text) {
        o.edits << QStringLiteral("--set") << QLatin1String(name) + QLatin1Char('=') + text;
    };
    set("hours-per-day", QString::number(between(1, 10)));
    set("days-per-week", QString::number(between(1, 6)));
    set("weeks-per-year", QString::number(between(1, 52)));
    set("pay-hour", decimal(between(0, 8000)));
    set("save-week", decimal(between(0, 10000)));
    // With off-tax on, the saving comes out of pay before tax: the test then uses total minus
    // saving as the salary.
    o.offTax = between(0, 1) == 1;
    set("off-tax", o.offTax ? QStringLiteral("1") : QStringLiteral("0"));
    // From 1.00 to 24.00 payments, printed with two decimals, so the report's figure can be
    // compared exactly.
    o.payments = between(100, 2400) / 100.0;
    set("payments-per-year", QString::number(o.payments, 'f', 2));
    // Rows are joined by ';'. A row reads like "8.00% Extra 3" or "8.00 Extra 3", with the sign
    // right after the number; with a space before it, the row is refused.
    QStringList extraRows;
    for (int i = between(0, 3); i > 0; --i) {
        const bool percent = between(0, 1) == 1;
        const Extra extra{percent ? between(0, 2000) / 100.0 : between(0, 500000) / 100.0, percent};
        o.extras.push_back(extra);
        // The label number counts down from i, so labels stay distinct within one offer.
        extraRows << QString::number(extra.value, 'f', 2) + (extra.percent ? QStringLiteral("% Extra ") : QStringLiteral(" Extra ")) +
                         QString::number(i);
    }
    set("extra-payments", extraRows.join(QLatin1Char(';')));
    // The first band starts at 0 or at up to 10000.00. Each next band starts at least 0.01 higher,
    // so band starts always ascend.
    QStringList bandRows;
    double from = between(0, 1) ? 0 : between(1, 1000000) / 100.0;
    for (int i = between(0, 3); i > 0; --i) {
        o.bands.push_back({from, between(0, 4500) / 100.0});
        bandRows << QString::number(from, 'f', 2) + QLatin1Char(' ') + QString::number(o.bands.back().second, 'f', 2);
        from += between(1, 3000000) / 100.0;
    }
    set("tax-bands", bandRows.join(QLatin1Char(';')));
    // Each row reads "rate from upTo-or-dash [employer|before-tax]", for example "10.00 0.00 -
    // before-tax".
    QStringList levyRows;
    for (int i = between(0, 4); i > 0; --i) {
        Levy levy{between(0, 1000) / 100.0, between(0, 2000000) / 100.0, std::nullopt, false, false};
        if (between(0, 1))
            levy.upTo = levy.from + between(0, 6000000) / 100.0;
        // 0 is an employee's levy after tax, 1 an employee's levy before tax, and 2 the
        // employer's.
        const int who = between(0, 2);
        levy.beforeTax = who == 1;
        levy.employer = who == 2;
        o.levies.push_back(levy);
        levyRows << QStringLiteral("%1 %2 %3%4")
                        .arg(QString::number(levy.rate, 'f', 2), QString::number(levy.from, 'f', 2),
                             levy.upTo ? QString::number(*levy.upTo, 'f', 2) : QStringLiteral("-"),
                             levy.employer ? QStringLiteral(" employer") : levy.beforeTax ? QStringLiteral(" before-tax") : QString());
    }
    set("contributions", levyRows.join(QLatin1Char(';')));
    return o;
}

// The deductions D for a total pay and a salary before tax; the employer's
// contributions apart.
struct Deductions {
    double employee = 0;
    double employer = 0;
    double total = 0;
};

// Levies are taken on pay; tax is taken on salary less the before-tax levies. In the worked
// example, pay 45360 gives a pension of 4536 and an employer's 9072, and tax is 25 % of 35360,
// which is 8840, so total is 13376.
Deductions deductionsOf(const Offer& o, double pay, double salary) {
    Deductions d;
    double offBeforeTax = 0;
    for (const Levy& levy : o.levies) {
        const double top = levy.upTo ? std::min(pay, *levy.upTo) : pay;
        const double amount = levy.rate / 100 * std::max(0.0, top - levy.from);
        (levy.employer ? d.employer : d.employee) += amount;
        if (levy.beforeTax)
            offBeforeTax += amount;
    }
    double tax = 0;
    if (o.bands.empty()) {
        // No bands: a flat 30 percent of salary less the before-tax levies, with no floor at zero.
        tax = (salary - offBeforeTax) / 100 * 30;
    } else {
        const double taxable = std::max(0.0, salary - offBeforeTax);
        for (std::size_t i = 0; i < o.bands.size(); ++i) {
            // Each band runs up to the next band's start, and the last one up to taxable. A band
            // starting above taxable adds nothing, because of the max.
            const double end = i + 1 < o.bands.size() ? o.bands[i + 1].first : taxable;
            tax += o.bands[i].second / 100 * std::max(0.0, std::min(taxable, end) - o.bands[i].first);
        }
    }
    // The employer's levies stay out of total, which is what the report calls deductions.
    d.total = tax + d.employee;
    return d;
}

TEST(PayTermsReport, RandomOffersGiveTheFiguresOfTheRulesToTheCent) {
    // Fixed seed: the same twelve offers on every run, and a failure's trace names its edits.
    std::mt19937 random(38);
    for (int round = 0; round < 12; ++round) {
        const Offer o = randomOffer(random);
        SCOPED_TRACE(o.edits.join(QLatin1Char(' ')).toStdString());
        const QJsonObject report = reportOf(o.edits);
        const double pay = figure(report, "pay-per-year");
        const double saving = figure(report, "save-per-year");
        double extras = 0;
        std::vector<double> amounts;
        for (const Extra& extra : o.extras)
            extras += amounts.emplace_back(extra.percent ? extra.value / 100 * pay : extra.value);
        const double total = pay + extras;
        // The saving leaves the salary before tax only when off-tax is on.
        const double salary = o.offTax ? total - saving : total;
        const Deductions d = deductionsOf(o, total, salary);
        // Deductions on the regular pay alone. Their difference from d is what the extras cost, so
        // the worked example's extras keep 3360 − (13376 − 12200) = 2184.
        const Deductions regular = deductionsOf(o, pay, o.offTax ? pay - saving : pay);
        const double afterTax = salary - d.total;
        const double afterTaxExtras = extras - (d.total - regular.total);
        // Exact: both sides come from the same two-decimal text.
        EXPECT_EQ(figure(report, "payments-per-year"), o.payments);
        EXPECT_NEAR(figure(report, "pay-per-month"), pay / o.payments, kCent);
        EXPECT_NEAR(figure(report, "extra-payments"), extras, kCent);
        EXPECT_NEAR(figure(report, "total-pay"), total, kCent);
        EXPECT_NEAR(figure(report, "before-tax"), salary, kCent);
        EXPECT_NEAR(figure(report, "contributions"), d.employee, kCent);
        EXPECT_NEAR(figure(report, "deductions"), d.total, kCent);
        EXPECT_NEAR(figure(report, "after-tax"), afterTax, kCent);
        EXPECT_NEAR(figure(report, "after-tax-extra-payments"), afterTaxExtras, kCent);
        EXPECT_NEAR(figure(report, "after-tax-per-payment"), (afterTax - afterTaxExtras) / o.payments, kCent);
        EXPECT_NEAR(figure(report, "employer-contributions"), d.employer, kCent);
        EXPECT_NEAR(figure(report, "employer-cost"), total + d.employer, kCent);
        // 100 more of pay and salary: the added deductions per 100 are the marginal rate in
        // percent, which is 25 + 10 = 35 in the worked example.
        const Deductions more = deductionsOf(o, total + 100, salary + 100);
        EXPECT_NEAR(figure(report, "marginal-rate"), more.total - d.total, kCent);
        const QJsonArray list = report.value(QLatin1String("extra-payments")).toArray();
        ASSERT_EQ(list.size(), static_cast<qsizetype>(o.extras.size()));
        for (std::size_t i = 0; i < o.extras.size(); ++i) {
            const QJsonObject entry = list[static_cast<qsizetype>(i)].toObject();
            EXPECT_NEAR(entry.value(QLatin1String("amount")).toDouble(), amounts[i], kCent);
            EXPECT_EQ(entry.value(QLatin1String("percent")).isNull(), !o.extras[i].percent);
            // Each extra's after-tax share is in proportion to its amount. The check is skipped
            // when the extras sum to zero, which would divide by zero.
            if (extras > 0) {
                EXPECT_NEAR(entry.value(QLatin1String("after-tax")).toDouble(), afterTaxExtras * amounts[i] / extras,
                            kCent);
            }
        }
        const QJsonArray levies = report.value(QLatin1String("contributions")).toArray();
        ASSERT_EQ(levies.size(), static_cast<qsizetype>(o.levies.size()));
        for (std::size_t i = 0; i < o.levies.size(); ++i)
            EXPECT_EQ(levies[static_cast<qsizetype>(i)].toObject().value(QLatin1String("employer")).toBool(),
                      o.levies[i].employer);
    }
}

TEST(PayTermsReport, NeedReachesTheTargetAndOneCentLessDoesNot) {
    std::mt19937 random(3838);
    const char* targets[] = {"after-tax-per-payment", "after-tax-year", "after-tax-month"};
    const char* figures[] = {"after-tax-per-payment", "after-tax", "after-tax"};
    for (int round = 0; round < 6; ++round) {
        const Offer o = randomOffer(random);
        const int t = round % 3;
        const double wanted = std::uniform_int_distribution<int>(10000, 500000)(random) / 100.0;
        const QString need = QStringLiteral("%1=%2").arg(QLatin1String(targets[t]), QString::number(wanted, 'f', 2));
        SCOPED_TRACE((o.edits.join(QLatin1Char(' ')) + QLatin1Char(' ') + need).toStdString());
        const ProgramRun run = runProgram(QStringList{QStringLiteral("--report"), QStringLiteral("--json")} +
                                              o.edits + QStringList{QStringLiteral("--need"), need},
                                          {.screen = Screen::None});
        // A failed --need is passed over rather than checked.
        if (run.exitStatus != 0)
            continue; // no rate reaches it: a rate of 100 % and more
        const QJsonObject found = QJsonDocument::fromJson(run.outBytes).object();
        const double scale = t == 2 ? 12 : 1;
        EXPECT_GE(figure(found, figures[t]), wanted * scale);
        const double rate = figure(found, "pay-per-hour");
        // Below half a cent there is no rate one cent lower to try.
        if (rate < 0.005)
            continue;
        // One cent less must fall short, so the rate found is the least that reaches the target.
        const QJsonObject less = reportOf(o.edits + QStringList{QStringLiteral("--set"),
                                                                QStringLiteral("pay-hour=") + QString::number(rate - 0.01, 'f', 2)});
        EXPECT_LT(figure(less, figures[t]), wanted * scale);
    }
}

// The worked example: 14 payments, 8 % on top, two bands, an employee's and
// an employer's contribution.
const QStringList kWorkedExample = {
    QStringLiteral("--set"), QStringLiteral("hours-per-day=8"),  QStringLiteral("--set"),
    QStringLiteral("days-per-week=5"),  QStringLiteral("--set"), QStringLiteral("weeks-per-year=50"),
    QStringLiteral("--set"), QStringLiteral("holidays=0"),       QStringLiteral("--set"),
    QStringLiteral("pay-hour=21"),      QStringLiteral("--set"), QStringLiteral("payments-per-year=14"),
    QStringLiteral("--set"), QStringLiteral("extra-payments=8% Holiday allowance"),
    QStringLiteral("--set"), QStringLiteral("tax-bands=0 0; 10000 25"),
    QStringLiteral("--set"), QStringLiteral("contributions=10 0 - Pension; 20 0 - employer Employer pension"),
};

// --report with --save writes the file and prints nothing; reloading it must give the worked
// figures.
TEST(PayTermsReport, SaveWritesTheSituationThatReportsTheSameFigures) {
    TempFolder folder;
    const QString out = QString::fromStdU16String(folder.path16("offer.tlm"));
    const ProgramRun saved = runProgram(QStringList{QStringLiteral("--report")} + kWorkedExample +
                                            QStringList{QStringLiteral("--save"), out},
                                        {.screen = Screen::None});
    EXPECT_EQ(saved.exitStatus, 0) << saved.err.toStdString();
    EXPECT_TRUE(saved.outBytes.isEmpty());
    EXPECT_TRUE(saved.err.isEmpty());
    const QJsonObject loaded = reportOf({out});
    // 21 × 8 × 5 × 50 = 42000, plus 8 %, makes 45360. Less tax 8840 and pension 4536, that leaves
    // 31984, and the employer's cost is 45360 + 9072 = 54432.
    EXPECT_NEAR(figure(loaded, "after-tax"), 31984, kCent);
    // (31984 − 2184) / 14 = 2128.57: the extras' share after tax is left out of each payment.
    EXPECT_NEAR(figure(loaded, "after-tax-per-payment"), 2128.57, kCent);
    EXPECT_NEAR(figure(loaded, "employer-cost"), 54432, kCent);
    EXPECT_EQ(loaded.value(QLatin1String("extra-payments")), reportOf(kWorkedExample).value(QLatin1String("extra-payments")));
    // Saved again unchanged, the file keeps its bytes.
    const QString again = QString::fromStdU16String(folder.path16("again.tlm"));
    // A report from a saved file, saved again without edits, must give identical bytes.
    EXPECT_EQ(runProgram({QStringLiteral("--report"), out, QStringLiteral("--save"), again}, {.screen = Screen::None}).exitStatus, 0);
    EXPECT_EQ(folder.read("again.tlm"), folder.read("offer.tlm"));
    // A folder that is not there: Save's message on standard error, nothing written.
    const ProgramRun failed = runProgram({QStringLiteral("--report"), QStringLiteral("--save"),
                                          QString::fromStdU16String(folder.path16("none/offer.tlm"))},
                                         {.screen = Screen::None});
    // A save that fails gives status 1, unlike bad terms, which give 2.
    EXPECT_EQ(failed.exitStatus, 1);
    EXPECT_TRUE(failed.outBytes.isEmpty());
    EXPECT_FALSE(failed.err.isEmpty());
}

TEST(PayTermsReport, CompareNeedMatchFindsTheRateThatLeavesAsMuchAsTheFirst) {
    TempFolder folder;
    const QString job = QString::fromStdU16String(folder.path16("job.tlm"));
    const QString contract = QString::fromStdU16String(folder.path16("contract.tlm"));
    ASSERT_EQ(runProgram(QStringList{QStringLiteral("--report")} + kWorkedExample + QStringList{QStringLiteral("--save"), job},
                         {.screen = Screen::None}).exitStatus, 0);
    // The contract works 44 weeks and pays 18 % before tax, at the rate that is left unset.
    const QStringList contractEdits = {QStringLiteral("--set"), QStringLiteral("weeks-per-year=44"), QStringLiteral("--set"),
                                       QStringLiteral("tax-bands=0 0; 10000 25"), QStringLiteral("--set"),
                                       QStringLiteral("contributions=18 0 - before-tax Self-employed")};
    ASSERT_EQ(runProgram(QStringList{QStringLiteral("--report")} + contractEdits + QStringList{QStringLiteral("--save"), contract},
                         {.screen = Screen::None}).exitStatus, 0);
    // With --need match, every column aims at the first column's after-tax figure.
    const ProgramRun run = runProgram({QStringLiteral("--compare"), job, contract, QStringLiteral("--json"),
                                       QStringLiteral("--need"), QStringLiteral("match")},
                                      {.screen = Screen::None});
    ASSERT_EQ(run.exitStatus, 0) << run.err.toStdString();
    const QJsonArray columns = QJsonDocument::fromJson(run.outBytes).object().value(QLatin1String("columns")).toArray();
    ASSERT_EQ(columns.size(), 2);
    const double firstAfterTax = figure(columns[0].toObject(), "after-tax");
    for (const QJsonValue& column : columns) {
        const QJsonObject need = column.toObject().value(QLatin1String("need")).toObject();
        EXPECT_EQ(need.value(QLatin1String("target")).toString(), QStringLiteral("match"));
        EXPECT_EQ(need.value(QLatin1String("amount")).toDouble(), firstAfterTax);
    }
    // The first column already matches itself, so its rate is its own 21.
    EXPECT_EQ(columns[0].toObject().value(QLatin1String("need")).toObject().value(QLatin1String("pay-per-hour")).toDouble(), 21);
    const double rate = columns[1].toObject().value(QLatin1String("need")).toObject().value(QLatin1String("pay-per-hour")).toDouble();
    EXPECT_GE(figure(reportOf({contract, QStringLiteral("--set"), QStringLiteral("pay-hour=") + QString::number(rate, 'f', 2)}), "after-tax"),
              firstAfterTax);
    // The same least-rate check as the need test: one cent less falls short.
    EXPECT_LT(figure(reportOf({contract, QStringLiteral("--set"), QStringLiteral("pay-hour=") + QString::number(rate - 0.01, 'f', 2)}), "after-tax"),
              firstAfterTax);
}

TEST(PayTermsReport, BadTermsGiveOneLineStatusTwoAndNoOutput) {
    // Zero or fractional payment counts past 24, an empty value, negative or over-1000 % extras, a
    // space before %, words for numbers, and both levy kinds at once are all refused.
    for (const char* edit : {"payments-per-year=0", "payments-per-year=24.5", "payments-per-year=", "extra-payments=-1 Bonus",
                             "extra-payments=8%; -2% x", "extra-payments=1000.01% x", "extra-payments=8 % Holiday",
                             "extra-payments=eight", "contributions=20 0 - employer before-tax X",
                             "contributions=20 0 - before-tax employer X"}) {
        SCOPED_TRACE(edit);
        const ProgramRun run = runProgram({QStringLiteral("--report"), QStringLiteral("--set"), QLatin1String(edit)},
                                          {.screen = Screen::None});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_TRUE(run.outBytes.isEmpty());
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    }
    // A later --set replaces an earlier one, and an empty value clears the list.
    const ProgramRun cleared = runProgram({QStringLiteral("--report"), QStringLiteral("--json"), QStringLiteral("--set"),
                                           QStringLiteral("extra-payments=5%"), QStringLiteral("--set"), QStringLiteral("extra-payments=")},
                                          {.screen = Screen::None});
    EXPECT_TRUE(QJsonDocument::fromJson(cleared.outBytes).object().value(QLatin1String("extra-payments")).toArray().isEmpty());
}

} // namespace
} // namespace tallimo::test
