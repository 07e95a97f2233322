// Speed of the main window: one keystroke through the real widgets, and the
// window's start-up against a bare Qt window with as many widgets.
// Run by hand: build/bench/ui_bench (headless unless QT_QPA_PLATFORM says
// otherwise).
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

#include "headless_benchmarks.h"
#include "ui/widgets/app_font.h"
#include "ui/widgets/etched_frame.h"
#include "ui/chart/chart_window.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/pictures.h"

namespace {

using tallimo::Field;
using tallimo::MainWindow;

std::unique_ptr<MainWindow> shownMainWindow() {
    auto mainWindow = std::make_unique<MainWindow>(nullptr, tallimo::RegionalSymbols{u".", u","});
    mainWindow->show();
    if (!QTest::qWaitForWindowExposed(mainWindow.get())) {
        return nullptr;
    }
    return mainWindow;
}

// A key into the weekly pay box, until every widget holds its new text: the
// box, the calculator's back-calculation, recalculation and both columns
// written back into their widgets. Keys alternate between typing a "0" and
// deleting it, so that each one changes the text.
void keystrokes(benchmark::State& state, bool paint, bool chart = false) {
    auto mainWindow = shownMainWindow();
    if (!mainWindow) {
        state.SkipWithError("the window was not shown");
        return;
    }
    if (chart && !QTest::qWaitForWindowExposed(mainWindow->showChart())) {
        state.SkipWithError("the Pay Chart was not shown");
        return;
    }
    QLineEdit* weekly = mainWindow->widgets().box(Field::PayPerWeek);
    weekly->setFocus(Qt::OtherFocusReason);
    weekly->end(false);
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(weekly, typed ? Qt::Key_Backspace : Qt::Key_0);
        typed = !typed;
        if (paint) {
            QCoreApplication::processEvents();
        }
    }
    if (mainWindow->calculator().text(Field::PayPerWeek) != weekly->text().toStdU16String()) {
        state.SkipWithError("the calculator missed a key");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_KeystrokeWeeklyPay(benchmark::State& state) { keystrokes(state, false); }
BENCHMARK(BM_KeystrokeWeeklyPay);

// The same with the changed widgets painted afterwards.
void BM_KeystrokeWeeklyPayPainted(benchmark::State& state) { keystrokes(state, true); }
BENCHMARK(BM_KeystrokeWeeklyPayPainted);

// The same with the Pay Chart open, which draws both its pictures anew.
void BM_KeystrokeWeeklyPayWithChart(benchmark::State& state) { keystrokes(state, true, true); }
BENCHMARK(BM_KeystrokeWeeklyPayWithChart);

// Start-up: the window built with its start-up figures, shown and painted.
void BM_StartUpMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto mainWindow = shownMainWindow();
        QCoreApplication::processEvents();
        state.PauseTiming();
        mainWindow.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpMainWindow)->Unit(benchmark::kMillisecond);

// The widgets of the main window, by kind.
struct WidgetCounts {
    qsizetype frames;
    qsizetype labels; // the banner is a label too
    qsizetype boxes;
    qsizetype texts;
    qsizetype checks;
};

WidgetCounts countsOf(const QWidget& window) {
    return {window.findChildren<tallimo::EtchedFrame*>().size(),
            window.findChildren<QLabel*>().size(), window.findChildren<QLineEdit*>().size(),
            window.findChildren<QTextEdit*>().size(), window.findChildren<QCheckBox*>().size()};
}

// A plain Qt window with a menu bar and as many frames, labels, boxes, text
// boxes and check boxes as the main window, each with a text, in a grid.
std::unique_ptr<QMainWindow> bareWindow(const WidgetCounts& counts) {
    auto window = std::make_unique<QMainWindow>();
    QMenu* file = window->menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Open Settings"));
    file->addSeparator();
    file->addAction(QStringLiteral("Save Settings"));
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"));
    window->menuBar()->addAction(QStringLiteral("About"));
    auto* client = new QWidget;
    client->setFixedSize(473, 451);
    window->setCentralWidget(client);
    int slot = 0;
    auto place = [&](QWidget* widget) {
        widget->setGeometry(8 + (slot % 4) * 115, 8 + (slot / 4) * 22, 110, 20);
        ++slot;
    };
    for (qsizetype i = 0; i < counts.frames; ++i) place(new QFrame(client));
    for (qsizetype i = 0; i < counts.labels; ++i) place(new QLabel(QStringLiteral("Payment per MONTH"), client));
    for (qsizetype i = 0; i < counts.boxes; ++i) place(new QLineEdit(QStringLiteral("6066.67"), client));
    for (qsizetype i = 0; i < counts.texts; ++i) {
        auto* text = new QTextEdit(client);
        text->setPlainText(QStringLiteral("Working HOURS per week: 0035.00 \n").repeated(13));
        place(text);
    }
    for (qsizetype i = 0; i < counts.checks; ++i) place(new QCheckBox(QStringLiteral("Off Tax"), client));
    return window;
}

void BM_StartUpBareWindow(benchmark::State& state) {
    WidgetCounts counts{};
    {
        auto mainWindow = shownMainWindow();
        counts = countsOf(*mainWindow);
    }
    for (auto _ : state) {
        auto window = bareWindow(counts);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            state.SkipWithError("the window was not shown");
            return;
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["widgets"] = static_cast<double>(counts.frames + counts.labels + counts.boxes +
                                                    counts.texts + counts.checks);
}
BENCHMARK(BM_StartUpBareWindow)->Unit(benchmark::kMillisecond);

// The window icon, part of the main window's start-up: its pictures are read
// from the resources in every size a desktop may ask for.
void BM_ProgramIcon(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        window.setWindowIcon(tallimo::programIcon());
        benchmark::DoNotOptimize(window);
    }
}
BENCHMARK(BM_ProgramIcon)->Unit(benchmark::kMillisecond);

// Registering the program's font, once at start-up when the system has no
// Tahoma of its own.
void BM_RegisterTahomaFile(benchmark::State& state) {
    const QString file = tallimo::AppFont::kWineFontsFolder + QStringLiteral("/tahoma.ttf");
    for (auto _ : state) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            state.SkipWithError("no Tahoma file to load");
            return;
        }
        QFontDatabase::removeApplicationFont(id);
    }
}
BENCHMARK(BM_RegisterTahomaFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return tallimo::RunWindowBenchmarks(argc, argv); }
