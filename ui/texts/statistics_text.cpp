/*
 * Replaces the English label at the start of each statistics line with its translation and leaves
 * the figure after it as written.
 */
#include "ui/texts/statistics_text.h"

#include <QStringList>

#include "ui/texts/display_text.h"
#include "ui/texts/texts_tr.h"

namespace tallimo {
namespace {

// The labels the calculator writes before each figure, colon and blank included.
constexpr const char* kLabels[] = {
    QT_TRANSLATE_NOOP("Texts", "Working HOURS per week: "),
    QT_TRANSLATE_NOOP("Texts", "Working HOURS per month: "),
    QT_TRANSLATE_NOOP("Texts", "Working HOURS per year: "),
    QT_TRANSLATE_NOOP("Texts", "Working DAYS per month: "),
    QT_TRANSLATE_NOOP("Texts", "Working DAYS per year: "),
    QT_TRANSLATE_NOOP("Texts", "Working WEEKS per year: "),
    QT_TRANSLATE_NOOP("Texts", "Free HOURS per day: "),
    QT_TRANSLATE_NOOP("Texts", "Free HOURS per week: "),
    QT_TRANSLATE_NOOP("Texts", "Free DAYS per week: "),
    QT_TRANSLATE_NOOP("Texts", "Free DAYS per month: "),
    QT_TRANSLATE_NOOP("Texts", "Free DAYS per year: "),
    QT_TRANSLATE_NOOP("Texts", "Holidays per month: "),
};

// The first label that starts the line wins: "Working HOURS per week: 40" gives the translated
// label followed by "40". A line with no known label returns unchanged.
QString translatedLine(const QString& line) {
    for (const char* label : kLabels) {
        const QLatin1String english(label);
        if (line.startsWith(english)) {
            return TextsTr::tr(label) + line.mid(english.size());
        }
    }
    return line;
}

} // namespace

QString statisticsText(const std::u16string& text) {
    // Lines are split only after CR LF has become '\n', so no line keeps a trailing CR that would
    // stay in the text.
    QStringList lines = displayText(text).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = translatedLine(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace tallimo
