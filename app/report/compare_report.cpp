#include "app/report/compare_report.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/report/json_report.h"
#include "app/report/report.h"
#include "app/command_line/terminal.h"
#include "app/report/text_wrap.h"
#include "model/needed_pay.h"
#include "ui/texts/comparison_texts.h"
#include "ui/texts/distinct_names.h"
#include "ui/texts/system_symbols.h"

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

 // What the situation at place i needs for the need; with match, as much
// after tax per year as the first situation, which needs its own rate.
FoundNeed neededIn(std::span<const ComparedSituation> situations, std::size_t i, const ReportNeed& need) {
    const Calculator& calculator = *situations[i].calculator;
    const Calculator& first = *situations.front().calculator;
    std::optional<std::int64_t> cents;
    if (need.match) {
        if (i == 0)
            return {need.target, first.state().afterTax, first.state().payPerHour, true};
        cents = FindMatchingPay(first, calculator);
    } else {
        cents = FindNeededPay(calculator, need.target, need.amount);
    }
    const std::optional<double> payPerHour =
        cents ? std::optional<double>(static_cast<double>(*cents) / 100) : std::nullopt;
    return {need.target, need.match ? first.state().afterTax : need.amount, payPerHour, need.match};
}

constexpr qsizetype kGap = 2;               // blanks between two columns
constexpr qsizetype kLineWidth = 80;        // a terminal's line
constexpr qsizetype kNarrowestCaption = 20; // captions wrap at most to this width

} // namespace

std::optional<std::vector<ComparedSituation>> CompareReport::load(const QStringList& files,
                                                                   std::vector<std::unique_ptr<Calculator>>& calculators) {
    std::vector<ComparedSituation> situations;
    std::vector<QString> names;
    std::vector<QString> paths;
    for (const QString& file : files) {
        // The window's regional symbols, from the same place the window reads them.
        auto& calculator = calculators.emplace_back(std::make_unique<Calculator>(systemSymbols()));
        if (!Report::startAndLoad(*calculator, file)) {
            return std::nullopt;
        }
        // Each column under its file's name, as the Compare window heads it.
        const QFileInfo info(file);
        names.push_back(info.fileName());
        paths.push_back(info.absoluteFilePath());
    }
    names = DistinctNames::of(names, paths);
    for (std::size_t i = 0; i < names.size(); ++i) {
        situations.push_back({names[i].toStdU16String(), calculators[i].get()});
    }
    return situations;
}

int CompareReport::run(const CommandLine& commandLine) {
    const QStringList& files = commandLine.comparedFiles();
    std::vector<std::unique_ptr<Calculator>> calculators;
    const std::optional<std::vector<ComparedSituation>> loaded = load(files, calculators);
    if (!loaded) {
        return Report::kFailureStatus;
    }
    const std::vector<ComparedSituation>& situations = *loaded;
    const std::optional<ReportNeed>& need = commandLine.need();
    const bool written =
        commandLine.json()
            ? Terminal::writeOutput(json(situations, files, need))
            : Terminal::printOutput(text(!need         ? ComparisonTable(situations, std::nullopt)
                                         : need->match ? ComparisonTable(situations, ComparisonTable::MatchFirst{})
                                                       : ComparisonTable(situations, need->target, need->amount)));
    return written ? 0 : Report::kFailureStatus;
}

QString CompareReport::text(const ComparisonTable& table) {
    // Each column: its figures right-aligned, each difference just after its
    // figure, so that the two never part.
    struct Column {
        QString heading;
        qsizetype figure = 0;
        qsizetype width = 0; // the figures with their differences, or more for the heading
    };
    std::vector<Column> columns;
    qsizetype figuresWidth = 0;
    for (int column = 0; column < table.columnCount(); ++column) {
        Column& shownColumn = columns.emplace_back(Column{shown(table.heading(column))});
        qsizetype difference = 0;
        for (int row = 0; row < table.rowCount(); ++row) {
            shownColumn.figure = std::max(shownColumn.figure, shownFigure(table, row, column).size());
            difference = std::max(difference, shown(table.difference(row, column)).size());
        }
        shownColumn.width = shownColumn.figure + difference;
        figuresWidth += kGap + shownColumn.width;
    }
    qsizetype captionWidth = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        captionWidth = std::max(captionWidth, shownCaption(table, row).size());
    }
    // Within a terminal's line the captions give way first, down to a
    // narrowest width; the headings take the room that is left and wrap
    // within their columns.
    captionWidth = std::min(captionWidth, std::max(kNarrowestCaption, kLineWidth - figuresWidth));
    qsizetype room = kLineWidth - captionWidth - figuresWidth;
    for (bool widened = true; room > 0 && widened;) {
        widened = false;
        for (Column& column : columns) {
            if (room > 0 && column.heading.size() > column.width) {
                ++column.width;
                --room;
                widened = true;
            }
        }
    }

    const QString gap(kGap, QLatin1Char(' '));
    QStringList lines;
    // The headings' lines end level, just above the figures.
    std::vector<QStringList> headings;
    qsizetype headingHeight = 0;
    for (const Column& column : columns) {
        headingHeight = std::max(headingHeight, headings.emplace_back(wrapText(column.heading, column.width)).size());
    }
    for (qsizetype i = 0; i < headingHeight; ++i) {
        QString line(captionWidth, QLatin1Char(' '));
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const QStringList& heading = headings[column];
            const qsizetype at = i - (headingHeight - heading.size());
            const QString part = at >= 0 ? heading[at] : QString();
            // A heading no wider than the figures stands over their right edge.
            const qsizetype indent = std::max<qsizetype>(0, columns[column].figure - part.size());
            line += gap + (QString(indent, QLatin1Char(' ')) + part).leftJustified(columns[column].width);
        }
        lines << line;
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        const QStringList caption = wrapText(shownCaption(table, row), captionWidth);
        QString line = caption.front().leftJustified(captionWidth);
        for (int column = 0; column < table.columnCount(); ++column) {
            const Column& shownColumn = columns[static_cast<std::size_t>(column)];
            line += gap + (shownFigure(table, row, column).rightJustified(shownColumn.figure) +
                           shown(table.difference(row, column)))
                              .leftJustified(shownColumn.width);
        }
        lines << line << caption.mid(1);
    }
    for (QString& line : lines) {
        // The last column's differences leave no blanks at the line's end.
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray CompareReport::json(std::span<const ComparedSituation> situations, const QStringList& files,
                                const std::optional<ReportNeed>& need) {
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
        if (need) {
            column.insert(QLatin1String("need"), JsonReport::needObject(neededIn(situations, i, *need)));
        }
        columns.append(column);
    }
    QJsonObject comparison;
    comparison.insert(QLatin1String("columns"), columns);
    return JsonReport::text(comparison);
}

} // namespace tallimo
