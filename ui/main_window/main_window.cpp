#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>

#include <filesystem>
#include <system_error>

#include "settings/local_path.h"
#include "ui/widgets/app_font.h"
#include "ui/widgets/banner_picture.h"
#include "ui/print/calculation_page.h"
#include "ui/chart/chart_page.h"
#include "ui/chart/chart_window.h"
#include "ui/compare/compare_window.h"
#include "ui/main_window/field_binding.h"
#include "ui/widgets/fixed_size_release.h"
#include "ui/main_window/main_window_accessibility.h"
#include "ui/main_window/main_window_colours.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/main_window/regional_typing.h"
#include "ui/about/about_window.h"
#include "ui/texts/maker_notice.h"
#include "ui/print/page_output.h"
#include "ui/widgets/pictures.h"
#include "ui/print/printed_page.h"
#include "ui/widgets/recent_files.h"
#include "ui/widgets/recent_files_menu.h"
#include "ui/widgets/qt_dialogs.h"
#include "ui/tax/tax_window.h"
#include "ui/widgets/window_system.h"

namespace tallimo {
namespace {

std::unique_ptr<Dialogs> qtDialogsUnless(Dialogs* given, QWidget* parent) {
    return given != nullptr ? nullptr : std::make_unique<QtDialogs>(parent);
}

// A text box lays out its (empty) text in the application's font while it
// is being built, before it takes its parent's font; for the window's boxes
// that would load a typeface the window never shows. While the controls are
// built, the application's font is the window's; then it is what it was, so
// that dialogs and message boxes keep the desktop's font.
class WindowFontWhileBuilding {
public:
    explicit WindowFontWhileBuilding(const QFont& windowFont) : before_(QApplication::font()) {
        QApplication::setFont(windowFont);
    }
    ~WindowFontWhileBuilding() { QApplication::setFont(before_); }
    WindowFontWhileBuilding(const WindowFontWhileBuilding&) = delete;
    WindowFontWhileBuilding& operator=(const WindowFontWhileBuilding&) = delete;

private:
    QFont before_;
};

} // namespace

MainWindow::MainWindow(Dialogs* dialogs, RegionalSymbols symbols)
    : ownDialogs_(qtDialogsUnless(dialogs, this)),
      dialogs_(dialogs != nullptr ? *dialogs : *ownDialogs_),
      calculator_(std::move(symbols)),
      commands_(calculator_, dialogs_),
      givenDialogs_(dialogs) {
    // A fixed border with minimize and close buttons, no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(AppFont::windowFont());
    MainWindowAccessibility::installInterfaces();

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    {
        const WindowFontWhileBuilding font(AppFont::windowFont());
        widgets_ = MainWindowLayout::build(*client);
    }
    MainWindowLayout::setTabOrder(widgets_);
    // People type and paste numbers in their regional format.
    auto* typing = new RegionalTyping(calculator_.symbols(), this);
    for (QLineEdit* box : widgets_.boxes) {
        if (box != nullptr) {
            typing->watch(*box);
        }
    }
    menu_ = MainWindowMenu::build(*menuBar());
    // The client area's fixed size fixes the window's.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(menu_.openSettings, &QAction::triggered, this,
            [this] { binding_->runAsOneChange([this] { commands_.openSettings(); }); });
    connect(menu_.saveSettings, &QAction::triggered, this, [this] { commands_.saveSettings(); });
    connect(menu_.compareSettings, &QAction::triggered, this, &MainWindow::showCompare);
    connect(menu_.exportPdf, &QAction::triggered, this, [this] { PageOutput::exportPdf(this, *page(), pdfName()); });
    connect(menu_.printPreview, &QAction::triggered, this, [this] { PageOutput::preview(this, *page()); });
    connect(menu_.print, &QAction::triggered, this, [this] { PageOutput::print(this, *page()); });
    connect(new RecentFilesMenu(menu_.openRecent), &RecentFilesMenu::chosen, this, &MainWindow::openRecent);
    commands_.setFileUsed([this](const std::u16string& path) {
        file_ = path;
        RecentFiles::add(path);
    });
    connect(menu_.taxTables, &QAction::triggered, this, &MainWindow::showTaxTables);
    connect(menu_.payChart, &QAction::triggered, this, &MainWindow::showChart);
    connect(menu_.exit, &QAction::triggered, this, &QWidget::close);
    connect(menu_.about, &QAction::triggered, this, &MainWindow::showAbout);
    connect(widgets_.banner, &BannerPicture::clicked, this, &MainWindow::showAbout);

    startUp();
    // From here on the controls mirror the calculator, which the start-up
    // sequence has filled.
    binding_ = std::make_unique<FieldBinding>(calculator_, widgets_, *this);
    binding_->showAll();
    MainWindowAccessibility::describe(widgets_);
    MainWindowColours::apply(widgets_);
    widgets_.box(Field::HoursPerDay)->setFocus(Qt::OtherFocusReason);
    // The size follows from the content and is known before the window is
    // shown, so that it appears centred.
    adjustSize();
    centreOnScreen();
}

// The Compare, the Tax and the Chart window read the calculator, which goes
// before the window's children do.
MainWindow::~MainWindow() {
    delete compare_.data();
    delete taxWindow_.data();
    delete chart_.data();
}

void MainWindow::showAbout() { AboutWindow::showAbout(); }

void MainWindow::openSettingsFile(const QString& path) {
    binding_->runAsOneChange([this, &path] { commands_.openSettingsFile(path.toStdU16String()); });
}

CompareWindow* MainWindow::showCompare() {
    if (compare_.isNull()) {
        compare_ = new CompareWindow(calculator_, givenDialogs_, nullptr, this);
        connect(binding_.get(), &FieldBinding::changesShown, compare_, &CompareWindow::followMainWindow);
        // Open and Save act on the settings from there too; Ctrl+P there
        // prints the comparison.
        compare_->addActions({menu_.openSettings, menu_.saveSettings});
    }
    compare_->show();
    compare_->raise();
    compare_->activateWindow();
    return compare_;
}

std::unique_ptr<QTextDocument> MainWindow::page() const {
    std::unique_ptr<QTextDocument> page = PrintedPage::document(
        CalculationPage::html(calculator_, file_, QDate::currentDate()), CalculationPage::title());
    ChartPage::addPictures(*page, calculator_);
    return page;
}

QString MainWindow::pdfName() const {
    if (file_.empty()) {
        return {};
    }
    // The settings file's name with ".pdf" for its own.
    const QString name = QString::fromStdU16String(LocalPath::Readable(LocalPath::FileNameOf(file_)));
    const QFileInfo info(name);
    return (info.suffix().compare(QLatin1String("tlm"), Qt::CaseInsensitive) == 0 ? info.completeBaseName() : name) +
           QStringLiteral(".pdf");
}

void MainWindow::openRecent(const std::u16string& path) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(LocalPath::ToBytes(path)), error) && !error) {
        RecentFiles::remove(path);
        dialogs_.showMessage({FileReport::Event::RecentFileGone, {}, {path}}, MessageStyle::Information);
        return;
    }
    openSettingsFile(QString::fromStdU16String(path));
}

TaxWindow* MainWindow::showTaxTables() {
    if (taxWindow_.isNull()) {
        taxWindow_ = new TaxWindow(calculator_, this);
        connect(taxWindow_, &TaxWindow::tablesEdited, this, [this](const TaxTables& tables) {
            binding_->runAsOneChange([this, &tables] { calculator_.setTaxTables(tables); });
        });
        connect(taxWindow_, &TaxWindow::payTermsEdited, this, [this](const PayTerms& terms) {
            binding_->runAsOneChange([this, &terms] { calculator_.setPayTerms(terms); });
        });
        connect(binding_.get(), &FieldBinding::changesShown, taxWindow_, &TaxWindow::followMainWindow);
        // The tables are part of the settings: Open, Save and Print act
        // on them from there as from the main window.
        taxWindow_->addActions({menu_.openSettings, menu_.saveSettings, menu_.print});
    }
    taxWindow_->show();
    taxWindow_->raise();
    taxWindow_->activateWindow();
    return taxWindow_;
}

ChartWindow* MainWindow::showChart() {
    if (chart_.isNull()) {
        chart_ = new ChartWindow(calculator_, this);
        connect(binding_.get(), &FieldBinding::changesShown, chart_, &ChartWindow::followMainWindow);
    }
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
    return chart_;
}

void MainWindow::startUp() {
    calculator_.startUp();
    calculator_.setTitleName(makerNotice().toStdU16String());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once the window system has framed the window, centre it again by its
    // outer size. Showing the window has activated its layout, which fixes
    // the size: it needs no second adjustment.
    if (!shownBefore_) {
        shownBefore_ = true;
        centreOnScreen();
        FixedSizeRelease::watch(*this);
    }
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // The Compare, the Tax and the Chart window show this window's figures:
    // they close with it.
    if (event->type() == QEvent::Close && event->isAccepted()) {
        if (!compare_.isNull())
            compare_->close();
        if (!taxWindow_.isNull())
            taxWindow_->close();
        if (!chart_.isNull())
            chart_->close();
    }
    // The icon belongs to the window's frame, not to its content: its
    // pictures are decoded once the first content has been painted, so that
    // they do not delay the window's first appearance.
    if (event->type() == QEvent::Paint && !iconAsked_) {
        iconAsked_ = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(programIcon()); });
    }
    return handled;
}

void MainWindow::centreOnScreen() {
    if (!WindowSystem::programPlacesWindows()) {
        return; // the compositor places the window
    }
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace tallimo
