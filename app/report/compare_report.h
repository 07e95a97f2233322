#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/command_line/command_line.h"
#include "model/comparison_table.h"

namespace tallimo {

// tallimo --compare: the figures of several settings files side by side,
// each file loaded into a calculator of its own as Open Settings loads it.
// As text, the rows of the Compare window under each file's name; as JSON,
// an object whose "columns" hold, for each file in order, what --report
// --json prints for it and its "derived" figures. With --need, the table
// gains the row of the pay per hour needed and each column its "need".
// Needs no display.
namespace CompareReport {

// Prints the comparison on standard output and gives 0; or prints the
// first failing file's message on standard error, nothing on standard
// output, and gives Report::kFailureStatus.
int run(const CommandLine& commandLine);

// Each file loaded into a calculator of its own, kept in calculators,
// as the situations in the order given; nothing after the first failing
// file's message on standard error.
std::optional<std::vector<ComparedSituation>> load(const QStringList& files,
                                                          std::vector<std::unique_ptr<Calculator>>& calculators);

// The table laid out in columns within 80 characters a line where it can
// be: the captions left-aligned, then each situation's figures
// right-aligned under its name, each with its difference to the first
// just after it. Long captions and names wrap.
QString text(const ComparisonTable& table);

// The JSON object of the files' situations; files names each situation's
// file. With a need, each column tells the pay per hour it needs.
QByteArray json(std::span<const ComparedSituation> situations, const QStringList& files,
                       const std::optional<ReportNeed>& need = std::nullopt);

} // namespace CompareReport

} // namespace tallimo
