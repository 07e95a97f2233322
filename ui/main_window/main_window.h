#pragma once

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QTextDocument;

#include "model/calculator.h"
#include "settings/dialogs.h"
#include "settings/settings_commands.h"
#include "ui/main_window/main_window_menu.h"
#include "ui/main_window/main_window_widgets.h"
#include "ui/texts/system_symbols.h"

namespace tallimo {

class ChartWindow;
class CompareWindow;
class FieldBinding;
class TaxWindow;

// The main window: the calculator's fields in four groups, the banner, the
// maker's notice and the menu bar. It runs the start-up sequence when it is
// built, so it shows the start-up figures from the first paint on.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // dialogs serve the File menu's commands; null means Qt's file dialogs
    // and message boxes. symbols are the regional number symbols of the
    // statistics and salary figures.
    explicit MainWindow(Dialogs* dialogs = nullptr, RegionalSymbols symbols = systemSymbols());
    ~MainWindow() override;

    Calculator& calculator() { return calculator_; }
    const MainWindowWidgets& widgets() const { return widgets_; }
    const MainWindowMenu& menu() const { return menu_; }

    // Shows the About window (one at most), as About and the banner do.
    static void showAbout();

    // Opens a settings file as Open Settings opens the path chosen in its
    // dialog, with the same checks and messages: a file named when the
    // program starts.
    void openSettingsFile(const QString& path);

    // Shows the Compare Settings window (one for the window), as the File
    // menu does; it follows the window's figures while it is open.
    CompareWindow* showCompare();

    // The page that Print prints and Export as PDF writes: the figures as
    // the window shows them, with the settings file's name.
    std::unique_ptr<QTextDocument> page() const;

    // Opens a file of File > Open Recent; one that is gone is said to be
    // gone and taken off the list.
    void openRecent(const std::u16string& path);

    // Shows the Pay, Tax and Contributions window (one for the window), as the
    // File menu does; its tables are this window's.
    TaxWindow* showTaxTables();

    // Shows the Pay Chart window (one for the window), as the File menu does;
    // it follows the window's figures while it is open.
    ChartWindow* showChart();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void startUp();
    // The name Export as PDF proposes: the settings file's, with ".pdf".
    QString pdfName() const;
    void centreOnScreen();

    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs& dialogs_;
    Calculator calculator_;
    SettingsCommands commands_;
    MainWindowWidgets widgets_;
    MainWindowMenu menu_;
    std::unique_ptr<FieldBinding> binding_;
    // Dialogs given by the caller, which the Compare window asks too.
    Dialogs* givenDialogs_ = nullptr;
    QPointer<CompareWindow> compare_;
    // The file last opened or saved, which the title names.
    std::u16string file_;
    QPointer<TaxWindow> taxWindow_;
    QPointer<ChartWindow> chart_;
    bool shownBefore_ = false;
    bool iconAsked_ = false;
};

} // namespace tallimo
