// The number texts take quick ways for common figures (whole cents, small
// magnitudes). These tests hold them against plain reference conversions
// over many figures, ties and near-ties included.
#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "model/number_text.h"

namespace tallimo {
namespace {

std::u16string widen(std::string_view s) { return std::u16string(s.begin(), s.end()); }

// FigureText by the printf-style "%.15G" rule, leading "0" dropped.
std::u16string referenceFigureText(double v) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::general, 15).ptr;
    std::string s(buf, end);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    if (s.size() > 1 && s[0] == '0' && s[1] == '.')
        s.erase(0, 1);
    return (v < 0 ? u"-" : u"") + widen(s);
}

// The 15-digit text of |x| as a plain decimal string "iii.fff" (|x| < 1e14).
std::string fifteenDigitText(double x) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14).ptr;
    std::string digits = std::string(1, buf[0]) + std::string(buf + 2, buf + 16);
    int exp = 0;
    const char* e = buf + 17;
    std::from_chars(*e == '+' ? e + 1 : e, end, exp);
    const int intLen = exp + 1;
    if (intLen <= 0)
        return "0." + std::string(static_cast<std::size_t>(-intLen), '0') + digits;
    return digits.substr(0, static_cast<std::size_t>(intLen)) + "." + digits.substr(static_cast<std::size_t>(intLen));
}

// Rounds a decimal string to n places on its digits alone; returns the
// rounded digits as "iii.ff".
std::string roundDecimal(std::string text, int n, bool tiesToEven) {
    const auto point = text.find('.');
    std::string kept = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(n));
    kept.resize(point + static_cast<std::size_t>(n), '0');
    const std::string rest = text.substr(std::min(text.size(), point + 1 + static_cast<std::size_t>(n)));
    bool up = false;
    if (!rest.empty() && rest[0] > '5')
        up = true;
    else if (!rest.empty() && rest[0] == '5')
        up = rest.find_first_not_of('0', 1) != std::string::npos || !tiesToEven ||
             (kept.back() - '0') % 2 == 1;
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    return kept.substr(0, kept.size() - static_cast<std::size_t>(n)) + "." + kept.substr(kept.size() - static_cast<std::size_t>(n));
}

double referenceRoundTo(double x, int n) {
    const std::string r = roundDecimal(fifteenDigitText(x), n, true);
    double v = 0;
    std::from_chars(r.data(), r.data() + r.size(), v);
    return x < 0 && v != 0 ? -v : v;
}

std::u16string referenceFormatZeros(double x) {
    std::string r = roundDecimal(fifteenDigitText(x), 2, false);
    const auto point = r.find('.');
    std::string intPart = r.substr(0, point);
    intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size()));
    if (intPart.size() < 4)
        intPart.insert(0, 4 - intPart.size(), '0');
    const bool zero = r.find_first_not_of("0.") == std::string::npos;
    return widen((x < 0 && !zero ? "-" : "") + intPart + r.substr(point));
}

// Figures of the kinds the calculator meets: whole cents, cents plus a
// little, thirds, exact ties and numbers just beside them, over many sizes.
std::vector<double> sampleFigures() {
    std::mt19937_64 rng(20261213);
    std::vector<double> out;
    for (int i = 0; i < 40000; ++i) {
        const double scale = std::pow(10.0, static_cast<int>(rng() % 13) - 3);
        const double cents = static_cast<double>(rng() % 100000000) / 100;
        switch (i % 6) {
        case 0: out.push_back(cents); break;
        case 1: out.push_back(cents * scale); break;
        case 2: out.push_back(cents / 3); break;
        case 3: out.push_back((static_cast<double>(rng() % 1000000) + 0.5) / 100); break; // ties
        case 4: out.push_back(std::nextafter(cents + 0.005, 0.0)); break;
        default: out.push_back(-cents * scale / 7); break;
        }
    }
    return out;
}

TEST(NumberTextAgreementTest, FigureTextAgreesWithFifteenDigitGeneralFormat) {
    for (double v : sampleFigures())
        ASSERT_EQ(FigureText(v), referenceFigureText(v)) << v;
}

TEST(NumberTextAgreementTest, RoundToAgreesWithRoundingTheFifteenDigitText) {
    for (double v : sampleFigures()) {
        if (std::fabs(v) >= 1e11)
            continue;
        ASSERT_EQ(RoundTo(v, 2), referenceRoundTo(v, 2)) << v;
        ASSERT_EQ(RoundTo(v, 0), referenceRoundTo(v, 0)) << v;
    }
}

TEST(NumberTextAgreementTest, FormatPatternAgreesWithRoundingTheFifteenDigitText) {
    const RegionalSymbols symbols{u".", u","};
    for (double v : sampleFigures()) {
        if (std::fabs(v) >= 1e11)
            continue;
        ASSERT_EQ(FormatPattern(v, kPatternZeros, symbols), referenceFormatZeros(v)) << v;
    }
}

} // namespace
} // namespace tallimo
