// Speed of the Pay Chart: both pictures painted for a situation with many
// bands and contributions. A keystroke with the chart open: ui_bench.
// Run by hand: build/bench/chart_bench (headless unless QT_QPA_PLATFORM says
// otherwise).
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "headless_benchmarks.h"
#include "model/calculator.h"
#include "ui/chart/chart_figures.h"
#include "ui/chart/chart_painter.h"

namespace {

using namespace tallimo;

// Ten bands from 0 % to 45 %, five contributions, some before tax, some
// with a ceiling.
TaxTables manyRows() {
    TaxTables tables;
    for (int i = 0; i < 10; ++i)
        tables.bands.push_back({i * 8000.0, i * 5.0});
    for (int i = 0; i < 5; ++i) {
        tables.contributions.push_back({u"Contribution " + std::u16string(1, static_cast<char16_t>(u'A' + i)), 1.5,
                                        i * 3000.0, i % 2 == 0 ? std::optional<double>(60000.0 + i * 10000) : std::nullopt,
                                        i < 2});
    }
    return tables;
}

void BM_PaintBothPictures(benchmark::State& state) {
    Calculator calculator(RegionalSymbols{u".", u","});
    calculator.startUp();
    calculator.assign(Field::PayPerYear, u"52000");
    calculator.assign(Field::SavingPerWeek, u"25");
    calculator.setTaxTables(manyRows());
    const ChartFigures figures = ChartFigures::of(calculator);
    QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
    const ChartColours colours = ChartColours::of(QApplication::palette());
    for (auto _ : state) {
        QPainter painter(&image);
        ChartPainter chart(painter, colours);
        chart.paintSplit(figures, QRectF(0, 0, 800, 500));
        chart.paintCurve(figures, QRectF(0, 0, 800, 500), 30000.0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaintBothPictures)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return tallimo::RunWindowBenchmarks(argc, argv); }
