// Takes the README's pictures of the windows: starts the real main window,
// Compare window, Pay Chart window and About window, lets each draw itself and saves what it
// shows.
//
//     tallimo_screenshots <folder>     writes main-window.png, compare-window.png,
//                                      chart-window.png and about-window.png
//                                      (the build's target tallimo_screenshot_files
//                                      writes into docs/)
//
// It shows the words that LANGUAGE, LC_MESSAGES or LANG choose, as the
// program does.
//
// On a real display (QT_QPA_PLATFORM=xcb, in a virtual X server) it also
// writes main-window-menu.png: the screen round the main window with its
// File menu dropped down, which keeps the desktop's look.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <QWindow>

#include <functional>

#include "model/number_text.h"
#include "settings/settings_format.h"
#include "tools/tool_support.h"
#include "ui/widgets/app_font.h"
#include "ui/chart/chart_window.h"
#include "ui/compare/compare_window.h"
#include "ui/main_window/main_window.h"
#include "ui/about/about_window.h"
#include "ui/texts/language.h"

namespace {

// Lets the event loop run until `ready` holds or two seconds have passed.
bool waitUntil(const std::function<bool()>& ready)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > 2000) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QApplication::processEvents();
    return true;
}

bool saveWindow(QWidget& window, const QString& folder, const QString& name)
{
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB888);
    return tallimo::tools::savePng(shown, folder, name);
}

// The screen round the main window with its File menu open. Only a real
// display shows the menu over the window; Qt's offscreen platform keeps
// each window apart.
bool saveWithFileMenu(tallimo::MainWindow& window, const QString& folder)
{
    QMenu* file = window.menu().file;
    window.menuBar()->setActiveAction(file->menuAction());
    if (!waitUntil([&] { return file->isVisible(); })) {
        QTextStream(stderr) << "the File menu did not open\n";
        return false;
    }
    const QRect area = window.frameGeometry().united(file->geometry());
    const QPixmap shown = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    file->hide();
    return tallimo::tools::savePng(shown.toImage().convertToFormat(QImage::Format_RGB888), folder,
                                   QStringLiteral("main-window-menu.png"));
}

// Saves a settings file of an offer: the start-up figures with these boxes
// typed in. Gives its path, or nothing when it could not be written.
QString saveOffer(const QString& folder, const QString& name,
                  std::initializer_list<std::pair<tallimo::Field, std::u16string_view>> typed)
{
    tallimo::Calculator offer;
    offer.startUp();
    for (const auto& [field, text] : typed) {
        offer.assign(field, text);
    }
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    const std::string bytes = tallimo::WriteSettings(offer);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return {};
    }
    return path;
}

// The Compare window with the main window's figures beside two offers and
// the pay needed for 3,500 a month after tax.
bool saveCompareWindow(tallimo::MainWindow& mainWindow, const QString& folder)
{
    const QTemporaryDir offers;
    tallimo::CompareWindow* compare = mainWindow.showCompare();
    for (const QString& path :
         {saveOffer(offers.path(), QStringLiteral("Offer A.tlm"),
                    {{tallimo::Field::PayPerYear, u"78000"}, {tallimo::Field::TaxRate, u"32"}}),
          saveOffer(offers.path(), QStringLiteral("Offer B part time.tlm"),
                    {{tallimo::Field::DaysPerWeek, u"4"}, {tallimo::Field::PayPerHour, u"46.5"},
                     {tallimo::Field::HolidaysPerYear, u"28"}, {tallimo::Field::TaxRate, u"27"}})}) {
        // A file that is not there would stop here with a message box.
        if (path.isEmpty() || !compare->addFile(path.toStdU16String())) {
            QTextStream(stderr) << "the Compare window refused " << path << '\n';
            return false;
        }
    }
    compare->wantedBox()->setText(QStringLiteral("3500"));
    // A compositor without a keyboard (Weston's headless one) activates no
    // window; there a shown window is enough.
    if (!waitUntil([&] { return compare->isActiveWindow(); }) && !compare->windowHandle()->isExposed()) {
        QTextStream(stderr) << "the Compare window did not become active\n";
        return false;
    }
    const bool saved = saveWindow(*compare, folder, QStringLiteral("compare-window.png"));
    compare->close();
    return saved;
}

// The Pay Chart window for a pay of 52,000 a year under three bands, a
// pension taken before tax and an insurance.
bool saveChartWindow(tallimo::MainWindow& mainWindow, const QString& folder)
{
    tallimo::Calculator& calculator = mainWindow.calculator();
    calculator.setTaxTables({{{0, 0}, {12000, 20}, {48000, 40}},
                             {{u"Pension", 5, 0, 60000, true}, {u"Insurance", 8, 12000, std::nullopt, false}}});
    calculator.assign(tallimo::Field::PayPerYear, u"52000");
    calculator.assign(tallimo::Field::SavingPerWeek, u"40");
    tallimo::ChartWindow* chart = mainWindow.showChart();
    chart->followMainWindow();
    chart->resize(chart->sizeHint().expandedTo(QSize(900, 640)));
    if (!waitUntil([&] { return chart->isActiveWindow(); }) && !chart->windowHandle()->isExposed()) {
        QTextStream(stderr) << "the Pay Chart window did not become active\n";
        return false;
    }
    const bool saved = saveWindow(*chart, folder, QStringLiteral("chart-window.png"));
    chart->close();
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!tallimo::tools::startPictureTool(argc, "usage: tallimo_screenshots <folder>\n")) {
        return 2;
    }
    QApplication app(argc, argv);
    // The words the environment chooses, as the program's (LANGUAGE=de...);
    // the pictures in docs/ are taken in English.
    tallimo::Language::install();
    tallimo::AppFont::registerTahoma();
    const QString folder = QString::fromLocal8Bit(argv[1]);

    // Fixed symbols, so that the pictures do not depend on who takes them.
    tallimo::MainWindow mainWindow(nullptr, tallimo::RegionalSymbols{u".", u","});
    mainWindow.show();
    waitUntil([&] { return mainWindow.isActiveWindow(); });
    bool saved = saveWindow(mainWindow, folder, QStringLiteral("main-window.png"));
    // Only X11 lets a program read the screen round its windows.
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        saved = saveWithFileMenu(mainWindow, folder) && saved;
    }

    saved = saveCompareWindow(mainWindow, folder) && saved;
    saved = saveChartWindow(mainWindow, folder) && saved;

    tallimo::AboutWindow* about = tallimo::AboutWindow::showAbout();
    // The About text is filled in when the window turns active.
    if (!waitUntil([&] { return about->isActiveWindow(); })) {
        QTextStream(stderr) << "the About window did not become active\n";
        return 1;
    }
    saved = saveWindow(*about, folder, QStringLiteral("about-window.png")) && saved;
    about->close();
    return saved ? 0 : 1;
}
