#include "app/compare_report.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/json_report.h"
#include "app/report.h"
#include "app/terminal.h"
#include "ui/comparison_texts.h"
#include "ui/system_symbols.h"

namespace tallimo {
namespace {

// A text on one line, its control characters escaped: the columns are laid
// out by the lengths the terminal shows.
QString shown(const std::u16string& text) { return Terminal::escaped(QString::fromStdU16String(text)); }
QString shownCaption(const ComparisonTable& table, int row) {
    return Terminal::escaped(ComparisonTexts::caption(table.row(row)));
}
QString shownFigure(const ComparisonTable& table, int row, int column) {
    return Terminal::escaped(ComparisonTexts::figure(table, row, column));
}

// JSON has no infinity and no NaN; a figure that is none, or beyond the
// range of a number, is null.
QJsonValue number(std::optional<double> value) {
    return value && std::isfinite(*value) ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

constexpr qsizetype kGap = 3; // blanks between two columns

} // namespace

int CompareReport::run(const CommandLine& commandLine) {
    const QStringList& files = commandLine.comparedFiles();
    std::vector<std::unique_ptr<Calculator>> calculators;
    std::vector<ComparedSituation> situations;
    for (const QString& file : files) {
        // The window's regional symbols, from the same place the window reads them.
        auto& calculator = calculators.emplace_back(std::make_unique<Calculator>(systemSymbols()));
        if (!Report::startAndLoad(*calculator, file)) {
            return Report::kFailureStatus;
        }
        situations.push_back({file.toStdU16String(), calculator.get()});
    }
    const bool written = commandLine.json() ? Terminal::writeOutput(json(situations, files))
                                            : Terminal::printOutput(text(ComparisonTable(situations, std::nullopt)));
    return written ? 0 : Report::kFailureStatus;
}

QString CompareReport::text(const ComparisonTable& table) {
    qsizetype captionWidth = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        captionWidth = std::max(captionWidth, shownCaption(table, row).size());
    }
    // Each column: its figures right-aligned, the differences after them.
    struct Width {
        qsizetype figure = 0;
        qsizetype difference = 0;
    };
    std::vector<Width> widths(static_cast<std::size_t>(table.columnCount()));
    for (int column = 0; column < table.columnCount(); ++column) {
        Width& width = widths[static_cast<std::size_t>(column)];
        for (int row = 0; row < table.rowCount(); ++row) {
            width.figure = std::max(width.figure, shownFigure(table, row, column).size());
            width.difference = std::max(width.difference, shown(table.difference(row, column)).size());
        }
        width.figure = std::max(width.figure, shown(table.heading(column)).size());
    }
    const QString gap(kGap, QLatin1Char(' '));
    QStringList lines;
    QString headings = QString(captionWidth, QLatin1Char(' '));
    for (int column = 0; column < table.columnCount(); ++column) {
        const Width& width = widths[static_cast<std::size_t>(column)];
        // Each name stands over the right edge of its figures.
        headings += gap + shown(table.heading(column)).rightJustified(width.figure) +
                    QString(width.difference, QLatin1Char(' '));
    }
    lines << headings;
    for (int row = 0; row < table.rowCount(); ++row) {
        QString line = shownCaption(table, row).rightJustified(captionWidth);
        for (int column = 0; column < table.columnCount(); ++column) {
            const Width& width = widths[static_cast<std::size_t>(column)];
            line += gap + shownFigure(table, row, column).rightJustified(width.figure) +
                    shown(table.difference(row, column)).leftJustified(width.difference);
        }
        lines << line;
    }
    for (QString& line : lines) {
        // The last column's differences leave no blanks at the line's end.
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray CompareReport::json(std::span<const ComparedSituation> situations, const QStringList& files) {
    QJsonArray columns;
    for (std::size_t i = 0; i < situations.size(); ++i) {
        const Calculator& calculator = *situations[i].calculator;
        // Each column is the report of its file, key for key.
        QJsonObject column = JsonReport::object(calculator, files[static_cast<qsizetype>(i)]);
        const StateValues& state = calculator.state();
        QJsonObject derived;
        derived.insert(QLatin1String("after-tax-per-month"), number(state.afterTaxPerMonth));
        derived.insert(QLatin1String("after-tax-per-hour-worked"), number(state.afterTaxPerHourWorked));
        column.insert(QLatin1String("derived"), derived);
        columns.append(column);
    }
    QJsonObject comparison;
    comparison.insert(QLatin1String("columns"), columns);
    return JsonReport::text(comparison);
}

} // namespace tallimo
