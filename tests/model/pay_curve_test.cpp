/*
 * Checks PayCurve, built from tax tables, a flat rate, a yearly saving and the Off Tax switch.
 * edges() lists the pays where a band or contribution row starts or stops. corners(from, to) gives
 * the figures at the corners within a range, and at(pay) gives the figures at any pay. The tests
 * compare edges with pays worked out by hand and check that the figures are straight lines between
 * corners. They also check that PayCurve::of(calc) agrees with the calculator's own state.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/pay_curve.h"
#include "model_test_support.h"

namespace tallimo {
namespace {

// Half a cent, the tolerance when the curve's money figures are compared with the calculator's.
constexpr double kCent = 0.005;

struct EdgeCase {
    const char* what;
    TaxTables tables;
    double savePerYear;
    bool offTax;
    // Ascending. A pay appears twice when two rows start there, as a contribution and the first
    // band both do at 0.
    std::vector<double> pays; // the edges' pays, worked out by hand
};

// Bands 0 %, 20 % from 10,000 and 40 % from 40,000 of the taxable amount.
std::vector<TaxBand> threeBands() { return {{0, 0}, {10000, 20}, {40000, 40}}; }

TEST(PayCurveTest, EdgesAreWhereBandsAndContributionsStartAndEnd) {
    // Off Tax adds the 5,000 saving to each band start. Above the pension's ceiling the taxable
    // amount is the pay less 5,000, so the 30 % band at 100,000 begins at a pay of 105,000.
    const std::vector<EdgeCase> cases = {
        {"bands alone", {threeBands(), {}}, 0, false, {0, 10000, 40000}},
        {"saving without Off Tax moves nothing", {threeBands(), {}}, 5000, false, {0, 10000, 40000}},
        {"Off Tax moves each band up by the saving", {threeBands(), {}}, 5000, true, {5000, 15000, 45000}},
        // The taxable amount is 0.9 of the pay up to 50,000, then the pay
        // less 5,000.
        {"a contribution before tax stretches the bands",
         {threeBands(), {{u"Pension", 10, 0, 50000, true}}},
         0,
         false,
         {0, 0, 10000 / 0.9, 40000 / 0.9, 50000}},
        {"above its ceiling the bands move by its whole amount",
         {{{0, 0}, {100000, 30}}, {{u"Pension", 10, 0, 50000, true}}},
         0,
         false,
         {0, 0, 50000, 105000}},
        {"a contribution after tax bends no band",
         {threeBands(), {{u"Insurance", 8, 12000, 60000, false}}},
         0,
         false,
         {0, 10000, 12000, 40000, 60000}},
        {"no tables: the flat rate has no edge", {}, 5000, true, {}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PayCurve curve(c.tables, 30, c.savePerYear, c.offTax);
        std::vector<double> pays;
        for (const PayEdge& edge : curve.edges())
            pays.push_back(edge.pay);
        // A count mismatch stops the case before the loop indexes past either vector.
        ASSERT_EQ(pays.size(), c.pays.size());
        for (std::size_t i = 0; i < pays.size(); ++i)
            EXPECT_NEAR(pays[i], c.pays[i], 1e-6) << "edge " << i;
    }
}

TEST(PayCurveTest, EdgesNameTheirRows) {
    const PayCurve curve({threeBands(), {{u"Insurance", 8, 12000, 60000, false}}}, 30, 0, false);
    const std::vector<PayEdge>& edges = curve.edges();
    // Sorted by pay: 0 and 10,000 from bands, 12,000 where insurance starts, 40,000 for band index
    // 2, and 60,000 where insurance stops at its ceiling.
    ASSERT_EQ(edges.size(), 5u);
    EXPECT_EQ(edges[2].owner, PayEdge::Owner::Contribution);
    EXPECT_FALSE(edges[2].ceiling);
    EXPECT_EQ(edges[3].owner, PayEdge::Owner::Band);
    EXPECT_EQ(edges[3].index, 2u);
    EXPECT_EQ(edges[4].owner, PayEdge::Owner::Contribution);
    EXPECT_TRUE(edges[4].ceiling);
}

// The lines through the corners are the figures: halfway along each piece
// the figures are halfway between its ends, and the marginal rate is the
// piece's slope. A missing corner shows as a bend inside a piece.
TEST(PayCurveTest, FiguresAreStraightBetweenCorners) {
    // A pension with a ceiling beside insurance after tax, a health row with no ceiling, and no
    // tables, which leaves the flat rate.
    const std::vector<TaxTables> situations = {
        {threeBands(), {{u"Pension", 5, 0, 50000, true}, {u"Insurance", 8, 12000, 60000, false}}},
        {{{0, 10}, {25000, 35}}, {{u"Health", 3, 0, std::nullopt, true}}},
        {},
    };
    for (const TaxTables& tables : situations) {
        const PayCurve curve(tables, 25, 3000, true);
        const std::vector<PayFigures> corners = curve.corners(0, 150000);
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const PayFigures& a = corners[i - 1];
            const PayFigures& b = corners[i];
            ASSERT_LT(a.pay, b.pay);
            // Sampling a quarter, half and three quarters along each piece finds any bend a
            // missing corner would leave.
            for (const double t : {0.25, 0.5, 0.75}) {
                const PayFigures mid = curve.at(a.pay + t * (b.pay - a.pay));
                EXPECT_NEAR(mid.deductions, a.deductions + t * (b.deductions - a.deductions), 1e-6);
                EXPECT_NEAR(mid.afterTax, a.afterTax + t * (b.afterTax - a.afterTax), 1e-6);
            }
            EXPECT_NEAR(a.marginalRate, (b.deductions - a.deductions) / (b.pay - a.pay) * 100, 1e-9);
        }
    }
}

TEST(PayCurveTest, FlatRateIsOneStraightLine) {
    const PayCurve curve({}, 30, 0, false);
    const std::vector<PayFigures> corners = curve.corners(0, 80000);
    ASSERT_EQ(corners.size(), 2u);
    // 30 % of 80,000 is 24,000, leaving 56,000, with only the two end corners.
    EXPECT_DOUBLE_EQ(corners[1].deductions, 24000);
    EXPECT_DOUBLE_EQ(corners[1].afterTax, 56000);
    EXPECT_DOUBLE_EQ(corners[0].marginalRate, 30);
}

TEST(PayCurveTest, MarginalRateStepsAtBandEdges) {
    const PayCurve curve({threeBands(), {}}, 0, 0, false);
    EXPECT_NEAR(curve.at(9999).marginalRate, 0, 1e-9);
    // At exactly 10,000 the rate is already the new band's 20, so an edge counts with the piece
    // above it.
    EXPECT_NEAR(curve.at(10000).marginalRate, 20, 1e-9);
    EXPECT_NEAR(curve.at(39999.5).marginalRate, 20, 1e-9);
    EXPECT_NEAR(curve.at(40000).marginalRate, 40, 1e-9);
    EXPECT_NEAR(curve.at(90000).marginalRate, 40, 1e-9);
}

// The curve of a calculator gives at each pay per year what the calculator
// gives when that pay is typed in, with the same saving and Off Tax.
TEST(PayCurveTest, AgreesWithTheCalculatorAtEveryPay) {
    for (const bool offTax : {false, true}) {
        for (const bool withTables : {false, true}) {
            SCOPED_TRACE(testing::Message() << "Off Tax " << offTax << ", tables " << withTables);
            StartedCalculator started;
            Calculator& calc = started.calc;
            calc.assign(Field::SavingPerWeek, u"40");
            calc.assign(Field::TaxRate, u"27.5");
            calc.setOffTax(offTax);
            if (withTables)
                calc.setTaxTables({threeBands(),
                                   {{u"Pension", 5, 0, 50000, true}, {u"Insurance", 8, 12000, 60000, false}}});
            // The curve is taken once, before the pays below are typed, and each later state is
            // compared with it.
            const PayCurve curve = PayCurve::of(calc);
            for (const std::u16string pay : {u"0", u"7300", u"15000", u"44444", u"52000", u"120000"}) {
                calc.assign(Field::PayPerYear, pay);
                const StateValues& s = calc.state();
                const PayFigures figures = curve.at(s.payPerYear);
                EXPECT_NEAR(figures.beforeTax, s.beforeTax, kCent);
                EXPECT_NEAR(figures.deductions, s.deductions, kCent);
                EXPECT_NEAR(figures.afterTax, s.afterTax, kCent);
                EXPECT_NEAR(figures.marginalRate, s.marginalRate, 1e-6);
            }
        }
    }
}

} // namespace
} // namespace tallimo
