#include "ui/chart/chart_colours.h"

#include <algorithm>
#include <cmath>

namespace tallimo {
namespace {

QColor mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// Relative luminance as the contrast rules of the web count it.
double luminance(const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

ChartColours ChartColours::of(const QPalette& palette) {
    ChartColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    colours.grid = mix(colours.background, colours.text, 0.18);
    colours.edge = mix(colours.background, colours.text, 0.5);
    colours.accent = palette.color(QPalette::Highlight);
    // An accent too close to the background (some themes) would hide the
    // after-tax line: take the text's colour half way in.
    if (contrast(colours.accent, colours.background) < 3)
        colours.accent = mix(colours.accent, colours.text, 0.5);
    return colours;
}

ChartColours ChartColours::paper() {
    QPalette palette(Qt::black, Qt::white, Qt::white, Qt::darkGray, Qt::gray, Qt::black, Qt::white, Qt::white,
                     Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x1f, 0x5f, 0xb0));
    return of(palette);
}

ChartColours::PartLook ChartColours::part(PayPart::Kind kind, int index, int count) const {
    // Darker (on a light background) or lighter (on a dark one) the further
    // right a part of its kind stands.
    const double step = count > 0 ? (index + 1.0) / count : 1;
    switch (kind) {
    case PayPart::Kind::Tax:
        return {mix(background, accent, 0.35 + 0.6 * step), Qt::NoBrush, {}};
    case PayPart::Kind::Contribution:
        return {mix(background, text, 0.1 + 0.2 * step), Qt::BDiagPattern, mix(background, text, 0.55)};
    case PayPart::Kind::EmployerContribution:
        return {mix(background, text, 0.1 + 0.2 * step), Qt::FDiagPattern, mix(background, text, 0.55)};
    case PayPart::Kind::Saving:
        return {mix(background, text, 0.5), Qt::Dense6Pattern, mix(background, text, 0.7)};
    case PayPart::Kind::Left:
        return {mix(background, accent, 0.08), Qt::NoBrush, {}};
    }
    return {background, Qt::NoBrush, {}};
}

QColor ChartColours::labelOn(const QColor& fill) const {
    return contrast(text, fill) >= contrast(background, fill) ? text : background;
}

} // namespace tallimo
