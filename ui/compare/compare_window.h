#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "model/calculator.h"
#include "model/comparison_table.h"
#include "settings/dialogs.h"

class QLabel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextDocument;

namespace tallimo {

class FileStore;
class QtDialogs;

// Compare Settings: the main window's figures beside those of up to three
// settings files, a row for each figure and a column for each situation,
// and the pay per hour that each needs for the after-tax pay wanted per
// month. Every figure comes from a calculator: the main window's for the
// first column, and for each file one of its own, loaded as Open Settings
// loads it. Files come from Add (Open Settings' dialog) or are dropped on
// the window; a file that cannot be loaded is refused with the message
// Open Settings gives. Ctrl+C copies the whole table as tab-separated text;
// Ctrl+P prints it.
// It follows the desktop's style and palette.
class CompareWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMostColumns = 4;

    // current holds the main window's figures, which the window shows first.
    // dialogs ask for a file to add and show a load's message; null means
    // Qt's dialogs over this window. files defaults to the real file system.
    explicit CompareWindow(const Calculator& current, Dialogs* dialogs = nullptr, FileStore* files = nullptr,
                           QWidget* parent = nullptr);
    ~CompareWindow() override;

    // Makes assistive tools meet the window as a window of its own, as
    // they meet the main window. Process-wide: the main window installs it
    // once at start, with its own interfaces.
    static void installAccessibleInterface();

    // Adds a column for the settings file at path, as Open Settings would
    // load it; false when the file was refused or the table is full.
    bool addFile(const std::u16string& path);
    // Removes a column of a file; the first column stays.
    void removeColumn(int column);
    int columnCount() const;

    QTableWidget* tableView() const { return tableView_; }
    QLineEdit* wantedBox() const { return wantedBox_; }
    // Instead of an amount: the pay each column needs for as much after
    // tax per year as the first.
    QCheckBox* matchBox() const { return matchBox_; }
    // Shown while the wanted box holds text that is no amount.
    QLabel* unreadableNote() const { return unreadableNote_; }
    // Names the column that the percentages compare with.
    QLabel* baseNote() const { return baseNote_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* removeButton() const { return removeButton_; }
    QPushButton* copyButton() const { return copyButton_; }
    QPushButton* exportButton() const { return exportButton_; }
    QPushButton* printButton() const { return printButton_; }

    // Puts the whole table on the clipboard as tab-separated text.
    void copyTable();

    // The page that Print (Ctrl+P) prints and Export as PDF writes: the
    // table as the window shows it.
    std::unique_ptr<QTextDocument> page() const;

public slots:
    // Shows the figures anew: the main window's have changed.
    void followMainWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct LoadedFile;

    void askForFile();
    void showFigures();
    // The main window's situation under the heading first, then each file's.
    std::vector<ComparedSituation> situations(const QString& first) const;
    void showTable();
    void showButtons();
    std::optional<double> afterTaxPerMonthWanted() const;
    // Whether the row of the pay needed shows: an amount wanted, or match.
    bool neededRowShown() const;
    void showWhetherWantedIsRead();
    // The size at which the whole table shows, within the screen.
    QSize fittingSize();

    const Calculator& current_;
    std::unique_ptr<QtDialogs> ownDialogs_;
    Dialogs& dialogs_;
    FileStore* files_;
    std::vector<std::unique_ptr<LoadedFile>> loaded_;
    std::unique_ptr<ComparisonTable> table_;

    QLabel* wantedLabel_ = nullptr;
    QLineEdit* wantedBox_ = nullptr;
    QCheckBox* matchBox_ = nullptr;
    QLabel* unreadableNote_ = nullptr;
    QLabel* baseNote_ = nullptr;
    QTableWidget* tableView_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    bool sized_ = false;
    // The folder of the file added last, where Add starts next.
    QString addedFolder_;
};

} // namespace tallimo
