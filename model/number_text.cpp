#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <cstdint>
#include <string>

namespace tallimo {

namespace {

constexpr std::u16string_view kOverflow = u"Overflow";

// ---------------------------------------------------------------------------
// Reading

// Walks a text the way ValueOf sees it: blanks, tabs and line feeds are not
// there at all.
class NumberScanner {
public:
    explicit NumberScanner(std::u16string_view text) : text_(text) {}

    // The next character that counts, or -1 at the end.
    int peek() {
        while (pos_ < text_.size() &&
               (text_[pos_] == u' ' || text_[pos_] == u'\t' || text_[pos_] == u'\n'))
            ++pos_;
        return pos_ < text_.size() ? static_cast<int>(text_[pos_]) : -1;
    }
    void take() { ++pos_; }

private:
    std::u16string_view text_;
    std::size_t pos_ = 0;
};

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Beyond this many significant digits a double cannot tell the difference;
// further non-zero digits are remembered as one sticky digit so that the
// conversion still rounds the right way.
constexpr std::size_t kMaxSignificantDigits = 780;
// Far beyond any exponent that matters, yet small enough that adding the
// position of the digits (bounded by the text's length) cannot overflow.
constexpr long long kExponentLimit = 1'000'000'000'000'000;

// More decimals than a double can carry are never asked for; the bound keeps
// the fixed-point text of the largest double within its buffer.
constexpr int kMaxDecimals = 30;

// ---------------------------------------------------------------------------
// Writing

// A finite, non-zero magnitude as 15 significant digits: digits[0] is the
// first, the value is d.dddddddddddddd x 10^exponent.
struct Decimal15 {
    std::array<char, 15> digits{};
    int exponent = 0;
};

Decimal15 toDecimal15(double magnitude) {
    // "d.dddddddddddddde+XXX": to_chars rounds from the double's exact value.
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    Decimal15 d;
    d.digits[0] = buf[0];
    std::copy(buf + 2, buf + 16, d.digits.begin() + 1);
    const char* e = buf + 17; // after the 'e'
    std::from_chars(e[0] == '+' ? e + 1 : e, res.ptr, d.exponent);
    return d;
}

enum class Tie { ToEven, AwayFromZero };

// Digits of a magnitude rounded to a number of decimal places: the value is
// 0.digits x 10^pointPos, i.e. the first pointPos digits are the integer part.
struct RoundedDigits {
    std::string digits; // no leading zeros; empty for zero
    int pointPos = 0;
};

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common case without any decimal text: the magnitude scaled by
// 10^decimals, rounded to a whole number, when that scaled figure is small and
// lies clearly away from a half. Near a half the 15-digit text decides, so
// the caller takes the slow way. The margin covers both the error of the
// scaling product and the distance between the double and its 15-digit text.
std::optional<std::uint64_t> roundScaledQuickly(double magnitude, int decimals) {
    if (decimals > 6)
        return std::nullopt;
    const double scaled = magnitude * kPowersOfTen[decimals];
    if (!(scaled < 1e12))
        return std::nullopt;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= 1e-14 * scaled + 1e-300)
        return std::nullopt;
    return static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

// Rounds the magnitude to `decimals` places, working on its decimal text of
// 15 significant digits as the figure is read: the half-way decision is taken
// on that text, and where the text ends before the rounding place, it is
// taken as it stands, later digits being zeros.
RoundedDigits roundMagnitude(double magnitude, int decimals, Tie tie) {
    RoundedDigits out;
    if (magnitude == 0)
        return out;
    if (const auto scaled = roundScaledQuickly(magnitude, decimals)) {
        if (*scaled == 0)
            return out;
        char buf[24];
        const char* end = std::to_chars(buf, buf + sizeof buf, *scaled).ptr;
        out.digits.assign(static_cast<const char*>(buf), end);
        out.pointPos = static_cast<int>(out.digits.size()) - decimals;
        const auto last = out.digits.find_last_not_of('0');
        out.digits.resize(last + 1);
        return out;
    }
    const Decimal15 d = toDecimal15(magnitude);
    const int keep = d.exponent + 1 + decimals; // digits before the rounding place
    if (keep >= 15) {
        out.digits.assign(d.digits.begin(), d.digits.end());
        out.pointPos = d.exponent + 1;
        out.digits.resize(out.digits.find_last_not_of('0') + 1);
        return out;
    }
    if (keep < 0)
        return out;

    bool up = false;
    const char roundDigit = d.digits[keep];
    if (roundDigit > '5') {
        up = true;
    } else if (roundDigit == '5') {
        const bool restZero = std::all_of(d.digits.begin() + keep + 1, d.digits.end(),
                                          [](char c) { return c == '0'; });
        if (!restZero || tie == Tie::AwayFromZero)
            up = true;
        else
            up = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
    }

    out.digits.assign(d.digits.begin(), d.digits.begin() + keep);
    out.pointPos = d.exponent + 1;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && out.digits[i] == '9')
            out.digits[i--] = '0';
        if (i >= 0) {
            ++out.digits[i];
        } else {
            out.digits.insert(out.digits.begin(), '1');
            ++out.pointPos;
        }
    }
    const auto last = out.digits.find_last_not_of('0');
    if (last == std::string::npos)
        out.digits.clear();
    else
        out.digits.resize(last + 1);
    return out;
}

void appendAscii(std::u16string& out, std::string_view ascii) {
    out.append(ascii.begin(), ascii.end());
}

// Most pay and saving figures are whole cents. When the double is the one
// nearest to a figure of whole cents below 1e12, that figure is its 15-digit
// text, and it can be written without the general conversion.
std::optional<std::u16string> writeCentsQuickly(double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e12))
        return std::nullopt;
    const double cents = std::nearbyint(magnitude * 100);
    if (cents / 100 != magnitude)
        return std::nullopt;
    const auto whole = static_cast<std::uint64_t>(cents);
    std::u16string out;
    if (value < 0)
        out += u'-';
    if (whole >= 100) {
        char buf[24];
        appendAscii(out, std::string_view(buf, std::to_chars(buf, buf + sizeof buf, whole / 100).ptr));
    }
    if (const auto c = static_cast<int>(whole % 100); c != 0) {
        out += u'.';
        out += static_cast<char16_t>(u'0' + c / 10);
        if (c % 10 != 0)
            out += static_cast<char16_t>(u'0' + c % 10);
    }
    return out;
}

} // namespace

double ValueOf(std::u16string_view text) {
    NumberScanner in(text);
    bool negative = false;
    if (int c = in.peek(); c == '+' || c == '-') {
        negative = c == '-';
        in.take();
    }

    std::string significant;    // digits from the first non-zero one
    bool sticky = false;        // a non-zero digit was dropped past the limit
    bool anyDigit = false;
    bool seenPoint = false;
    long long pointShift = 0;   // decimal exponent of the digit string's end
    for (int c = in.peek();; c = in.peek()) {
        if (isDigit(c)) {
            anyDigit = true;
            if (significant.empty() && c == '0') {
                if (seenPoint)
                    --pointShift;
            } else if (significant.size() < kMaxSignificantDigits) {
                significant.push_back(static_cast<char>(c));
                if (seenPoint)
                    --pointShift;
            } else {
                sticky = sticky || c != '0';
                if (!seenPoint)
                    ++pointShift;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        in.take();
    }
    if (!anyDigit)
        return 0;

    long long exponent = 0;
    if (int c = in.peek(); c == 'e' || c == 'E') {
        in.take();
        bool expNegative = false;
        if (int s = in.peek(); s == '+' || s == '-') {
            expNegative = s == '-';
            in.take();
        }
        // Without a digit after it, the letter is not part of the number.
        while (isDigit(in.peek())) {
            exponent = std::min(exponent * 10 + (in.peek() - '0'), kExponentLimit);
            in.take();
        }
        if (expNegative)
            exponent = -exponent;
    }

    if (significant.empty())
        return 0;
    // value = 0.significant x 10^magnitude
    const long long magnitude = static_cast<long long>(significant.size()) + pointShift + exponent;
    if (!sticky && significant.size() <= 15) {
        // Up to 15 digits are an exact whole number in a double, and so are
        // the powers of ten up to 1e22: one division or product rounds
        // correctly.
        const long long power = magnitude - static_cast<long long>(significant.size());
        if (power >= -22 && power <= 22) {
            std::uint64_t whole = 0;
            for (char c : significant)
                whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            const double m = static_cast<double>(whole);
            const double value = power < 0 ? m / kPowersOfTen[-power] : m * kPowersOfTen[power];
            return negative ? -value : value;
        }
    }
    if (sticky)
        significant.push_back('1');
    if (magnitude > 400)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    if (magnitude < -400)
        return 0;

    std::string literal;
    literal.reserve(significant.size() + 16);
    literal += "0.";
    literal += significant;
    literal += 'e';
    char expBuf[16];
    auto expEnd = std::to_chars(expBuf, expBuf + sizeof expBuf, magnitude).ptr;
    literal.append(expBuf, expEnd);

    double value = 0;
    auto res = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (res.ec == std::errc::result_out_of_range)
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

std::u16string FigureText(double value) {
    if (!std::isfinite(value))
        return std::u16string(kOverflow);
    if (value == 0)
        return u"0";
    if (auto quick = writeCentsQuickly(value))
        return *std::move(quick);

    const Decimal15 d = toDecimal15(std::fabs(value));
    int count = 15;
    while (count > 1 && d.digits[count - 1] == '0')
        --count;
    const std::string_view digits(d.digits.data(), count);
    const int e = d.exponent;

    std::u16string out;
    out.reserve(24);
    if (value < 0)
        out += u'-';
    if (e >= 15 || e < -4) {
        out += static_cast<char16_t>(digits[0]);
        if (count > 1) {
            out += u'.';
            appendAscii(out, digits.substr(1));
        }
        out += u'E';
        out += e < 0 ? u'-' : u'+';
        const int absExp = e < 0 ? -e : e;
        if (absExp < 10)
            out += u'0';
        char buf[8];
        appendAscii(out, std::string_view(buf, std::to_chars(buf, buf + sizeof buf, absExp).ptr));
    } else if (e >= 0) {
        const int intDigits = e + 1;
        if (count <= intDigits) {
            appendAscii(out, digits);
            out.append(static_cast<std::size_t>(intDigits - count), u'0');
        } else {
            appendAscii(out, digits.substr(0, intDigits));
            out += u'.';
            appendAscii(out, digits.substr(intDigits));
        }
    } else {
        out += u'.';
        out.append(static_cast<std::size_t>(-e - 1), u'0');
        appendAscii(out, digits);
    }
    return out;
}

double RoundTo(double x, int n) {
    if (!std::isfinite(x) || x == 0)
        return x;
    n = std::clamp(n, 0, kMaxDecimals);
    if (const auto scaled = roundScaledQuickly(std::fabs(x), n)) {
        // A whole number below 1e12 divided by a power of ten is the double
        // nearest to the decimal figure.
        const double value = static_cast<double>(*scaled) / kPowersOfTen[n];
        return x < 0 && value != 0 ? -value : value;
    }
    const RoundedDigits r = roundMagnitude(std::fabs(x), n, Tie::ToEven);
    if (r.digits.empty())
        return 0;
    std::string literal = "0." + r.digits + "e";
    char buf[16];
    literal.append(buf, std::to_chars(buf, buf + sizeof buf, r.pointPos).ptr);
    double value = 0;
    // The 15-digit text of the largest doubles lies beyond the range.
    if (std::from_chars(literal.data(), literal.data() + literal.size(), value).ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    return x < 0 ? -value : value;
}

namespace {

// What a display pattern asks for.
struct PatternShape {
    int minIntDigits = 0; // the zeros before the point
    int decimals = 0;     // the places after the point
    int groupSize = 0;    // digits between grouping symbols, 0 for none
};

PatternShape shapeOf(std::u16string_view pattern) {
    const auto point = pattern.find(u'.');
    const std::u16string_view intPattern = pattern.substr(0, point);
    PatternShape shape;
    shape.minIntDigits = static_cast<int>(std::count(intPattern.begin(), intPattern.end(), u'0'));
    if (point != std::u16string_view::npos)
        shape.decimals = std::min(static_cast<int>(pattern.size() - point - 1), kMaxDecimals);
    if (const auto comma = intPattern.rfind(u','); comma != std::u16string_view::npos)
        shape.groupSize = static_cast<int>(intPattern.size() - comma - 1);
    return shape;
}

// Writes a rounded magnitude's integer digits (none for zero) and exactly
// shape.decimals fraction digits with the regional symbols.
std::u16string writeFormatted(bool negative, std::string_view intDigits, std::string_view fracDigits,
                              const PatternShape& shape, const RegionalSymbols& symbols) {
    std::u16string out;
    out.reserve(intDigits.size() * 2 + static_cast<std::size_t>(shape.decimals) + 8);
    if (negative)
        out += u'-';
    const int padding = std::max(0, shape.minIntDigits - static_cast<int>(intDigits.size()));
    const int intLen = padding + static_cast<int>(intDigits.size());
    for (int i = 0; i < intLen; ++i) {
        if (shape.groupSize > 0 && i > 0 && (intLen - i) % shape.groupSize == 0)
            out += symbols.grouping;
        out += i < padding ? u'0' : static_cast<char16_t>(intDigits[static_cast<std::size_t>(i - padding)]);
    }
    if (shape.decimals > 0) {
        out += symbols.decimal;
        appendAscii(out, fracDigits);
        out.append(static_cast<std::size_t>(shape.decimals) - fracDigits.size(), u'0');
    }
    return out;
}

} // namespace

std::u16string FormatPattern(double x, std::u16string_view pattern,
                             const RegionalSymbols& symbols) {
    if (!std::isfinite(x))
        return std::u16string(kOverflow);
    const PatternShape shape = shapeOf(pattern);
    const double magnitude = std::fabs(x);

    if (const auto scaled = roundScaledQuickly(magnitude, shape.decimals)) {
        const auto scale = static_cast<std::uint64_t>(kPowersOfTen[shape.decimals]);
        const std::uint64_t whole = *scaled / scale;
        char intBuf[24];
        char fracBuf[8];
        const char* intEnd = whole == 0 ? intBuf : std::to_chars(intBuf, intBuf + sizeof intBuf, whole).ptr;
        // The fraction with its leading zeros: scale + fraction has them as digits.
        std::to_chars(fracBuf, fracBuf + sizeof fracBuf, scale + *scaled % scale);
        return writeFormatted(x < 0 && *scaled != 0, std::string_view(intBuf, intEnd - intBuf),
                              std::string_view(fracBuf + 1, static_cast<std::size_t>(shape.decimals)),
                              shape, symbols);
    }

    const RoundedDigits r = roundMagnitude(magnitude, shape.decimals, Tie::AwayFromZero);
    // Integer and fraction digits from 0.digits x 10^pointPos.
    std::string intDigits;
    std::string fracDigits;
    const int len = static_cast<int>(r.digits.size());
    if (r.pointPos > 0) {
        intDigits = r.digits.substr(0, std::min(len, r.pointPos));
        intDigits.append(static_cast<std::size_t>(std::max(0, r.pointPos - len)), '0');
        if (len > r.pointPos)
            fracDigits = r.digits.substr(r.pointPos);
    } else if (len > 0) {
        fracDigits.assign(static_cast<std::size_t>(-r.pointPos), '0');
        fracDigits += r.digits;
    }
    return writeFormatted(x < 0 && !r.digits.empty(), intDigits, fracDigits, shape, symbols);
}

std::u16string CountText(double figure, const RegionalSymbols& symbols) {
    std::u16string text = FormatPattern(figure, kPatternGrouped, symbols);
    const std::size_t point = symbols.decimal.empty() ? std::u16string::npos : text.rfind(symbols.decimal);
    if (point == std::u16string::npos) {
        return text;
    }
    const std::size_t decimals = point + symbols.decimal.size();
    while (text.size() > decimals && text.back() == u'0') {
        text.pop_back();
    }
    if (text.size() == decimals) {
        text.resize(point);
    }
    return text;
}

} // namespace tallimo
