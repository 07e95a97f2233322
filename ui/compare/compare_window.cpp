/*
 * Builds the Compare Settings window: a table whose first column comes from the main window's
 * calculator and whose other columns come from calculators loaded from settings files. Every
 * change (typing a wanted amount, toggling match, adding, removing or dropping a file, the main
 * window changing) goes through showFigures. It rebuilds the ComparisonTable, refreshes the table
 * widget's items in place and updates the buttons. The loaded calculators sit in loaded_ in column
 * order after the first, so column c belongs to loaded_[c-1]. Copy reads the shown table; print
 * and PDF export build their own under a first heading meant for paper.
 */
#include "ui/compare/compare_window.h"
#include "ui/compare/compare_tr.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "model/regional_number.h"
#include "settings/local_path.h"
#include "settings/settings_commands.h"
#include "ui/compare/compare_tr.h"
#include "ui/compare/comparison_cell_delegate.h"
#include "ui/print/comparison_page.h"
#include "ui/texts/comparison_texts.h"
#include "ui/texts/distinct_names.h"
#include "ui/texts/maker_notice.h"
#include "ui/print/page_output.h"
#include "ui/print/printed_page.h"
#include "ui/widgets/recent_files.h"
#include "ui/widgets/qt_dialogs.h"

namespace tallimo {
namespace {

QString toQString(const std::u16string& text) { return QString::fromStdU16String(text); }

// The name in a calculator's title with its marks, or nothing while the
// title names no file.
QString titleOf(const Calculator& calculator) {
    // The title name followed by one asterisk per title mark: a name with 2 marks gets "**". Only
    // a title equal to the maker notice, which addFile gives a calculator before loading, counts
    // as naming no file.
    const std::u16string title =
        calculator.titleName() + std::u16string(static_cast<std::size_t>(calculator.titleMarks()), u'*');
    return title == makerNotice().toStdU16String() ? QString() : toQString(title);
}

// The settings files among dropped URLs, as paths that keep their bytes.
std::vector<std::u16string> settingsFilesOf(const QMimeData* data) {
    std::vector<std::u16string> paths;
    // Nothing dropped, or no URLs, gives an empty list, which the drag handlers read as nothing to
    // take.
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        // Skips anything that is not a local file or whose name does not end in .tlm, in any
        // letter case.
        if (!url.isLocalFile() || !url.fileName().endsWith(QLatin1String(".tlm"), Qt::CaseInsensitive)) {
            continue;
        }
        // The URL carries the name's bytes percent-encoded, whatever their encoding.
        const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        // The raw decoded bytes, not a decoded QString, are handed to LocalPath::FromBytes.
        paths.push_back(LocalPath::FromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    }
    return paths;
}

// What a screen reader says of a cell: its row, its column, its figure and
// how that compares with the first column.
QString spokenCell(const ComparisonTable& table, int row, int column, const QString& heading) {
    // The caption, the column heading and the figure, for instance "Tax, Work.tlm: 1,200", with
    // the comparison appended below when there is one.
    QString spoken = ComparisonTexts::caption(table.row(row)) + QStringLiteral(", ") + heading +
                     QStringLiteral(": ") + ComparisonTexts::figure(table, row, column);
    const QString percent = ComparisonTexts::differencePercent(table, row, column);
    // With no percentage, the caption, heading and figure are all that is spoken.
    if (percent.isEmpty()) {
        return spoken;
    }
    const QString base = CompareTr::tr("This window");
    // A signed percentage is spoken without its sign, as more or less: "+12" becomes "12 % more
    // than This window". The strings are only marked for translation here and translated when
    // chosen. Any other non-empty percentage is spoken as the same.
    if (percent.startsWith(u'+') || percent.startsWith(u'-')) {
        const char* comparison = percent.startsWith(u'+') ? QT_TRANSLATE_NOOP("Compare", "%1 % more than %2")
                                                          : QT_TRANSLATE_NOOP("Compare", "%1 % less than %2");
        return spoken + QStringLiteral(", ") + CompareTr::tr(comparison).arg(percent.mid(1), base);
    }
    return spoken + QStringLiteral(", ") + CompareTr::tr("the same as %1").arg(base);
}

void setCell(QTableWidget& view, int row, int column, const ComparisonTable& table, const QString& heading) {
    // An existing item is reused rather than replaced on each refresh; a new one is read-only,
    // selectable and right-aligned.
    QTableWidgetItem* item = view.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        view.setItem(row, column, item);
    }
    const QString text = ComparisonTexts::cell(table, row, column);
    // Text and the delegate's figure and difference roles are rewritten only when the shown text
    // changes. The spoken text is set every time because the heading it names can change while the
    // figure stays.
    if (item->text() != text) {
        item->setText(text);
        item->setData(ComparisonCellDelegate::kFigureRole, ComparisonTexts::figure(table, row, column));
        item->setData(ComparisonCellDelegate::kDifferenceRole, toQString(table.difference(row, column)));
    }
    item->setData(Qt::AccessibleTextRole, spokenCell(table, row, column, heading));
}

void setHeading(QTableWidget& view, Qt::Orientation orientation, int section, const QString& text,
                const QString& toolTip) {
    // Picks the header item of the given orientation, creating it on first use.
    QTableWidgetItem* item = orientation == Qt::Horizontal ? view.horizontalHeaderItem(section)
                                                           : view.verticalHeaderItem(section);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        if (orientation == Qt::Horizontal) {
            view.setHorizontalHeaderItem(section, item);
        } else {
            view.setVerticalHeaderItem(section, item);
        }
    }
    // Only changed text is set; the tooltip is set every time.
    if (item->text() != text) {
        item->setText(text);
    }
    item->setToolTip(toolTip);
}

// Assistive tools see a plain widget as a filler inside something else; the
// window is a window of its own, as the main window is.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object) {
    // Answers only for CompareWindow widgets; for every other class it returns null, leaving the
    // interface to Qt's other factories and defaults.
    if (className == QLatin1String(CompareWindow::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

// The factory is installed for the whole process, not for one window.
void CompareWindow::installAccessibleInterface() { QAccessible::installFactory(&accessibleWindow); }

// A file's situation: its path and the calculator it was loaded into.
struct CompareWindow::LoadedFile {
    std::u16string path;
    Calculator calculator;

    // Each file's calculator is built with the main window's regional symbols, so every column
    // reads and writes figures alike.
    LoadedFile(std::u16string path, const RegionalSymbols& symbols)
        : path(std::move(path)), calculator(symbols) {}
};

// Without given dialogs the window makes and owns Qt dialogs, and dialogs_ refers to them.
// ownDialogs_ is declared before dialogs_, so it already exists when dialogs_ is bound.
CompareWindow::CompareWindow(const Calculator& current, Dialogs* dialogs, FileStore* files, QWidget* parent)
    : QWidget(parent, Qt::Window),
      current_(current),
      ownDialogs_(dialogs == nullptr ? std::make_unique<QtDialogs>(this) : nullptr),
      dialogs_(dialogs != nullptr ? *dialogs : *ownDialogs_),
      files_(files) {
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(CompareTr::tr("Compare Settings"));
    // Dropped .tlm files add columns; see dragEnterEvent and dropEvent.
    setAcceptDrops(true);

    wantedLabel_ = new QLabel(CompareTr::tr("After tax per month wanted"), this);
    wantedBox_ = new QLineEdit(this);
    wantedBox_->setObjectName(QStringLiteral("wantedBox"));
    wantedBox_->setAccessibleName(wantedLabel_->text());
    wantedLabel_->setBuddy(wantedBox_);
    // Each edit both rebuilds the table and checks whether the text reads as an amount.
    connect(wantedBox_, &QLineEdit::textChanged, this, &CompareWindow::showFigures);
    connect(wantedBox_, &QLineEdit::textChanged, this, &CompareWindow::showWhetherWantedIsRead);
    matchBox_ = new QCheckBox(CompareTr::tr("Or as much after tax per year as the first column"), this);
    matchBox_->setObjectName(QStringLiteral("matchBox"));
    // While matching, the wanted amount is not used, so its box is disabled.
    connect(matchBox_, &QCheckBox::toggled, this, [this](bool match) {
        wantedBox_->setEnabled(!match);
        showFigures();
    });
    unreadableNote_ = new QLabel(this);
    unreadableNote_->setObjectName(QStringLiteral("unreadableNote"));
    // Hidden until the wanted box holds text that does not read as an amount.
    unreadableNote_->hide();

    baseNote_ = new QLabel(this);
    baseNote_->setObjectName(QStringLiteral("baseNote"));
    tableView_ = new QTableWidget(this);
    tableView_->setObjectName(QStringLiteral("comparisonTable"));
    tableView_->setAccessibleName(CompareTr::tr("Comparison"));
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A column is one situation: the one to remove.
    tableView_->setSelectionBehavior(QAbstractItemView::SelectColumns);
    tableView_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons; the arrows move within it.
    tableView_->setTabKeyNavigation(false);
    tableView_->setAlternatingRowColors(true);
    tableView_->setWordWrap(false);
    tableView_->setItemDelegate(new ComparisonCellDelegate(tableView_));
    tableView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableView_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableView_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A new current cell changes which column Remove would take out, so the buttons are refreshed.
    connect(tableView_, &QTableWidget::currentCellChanged, this, &CompareWindow::showButtons);

    addButton_ = new QPushButton(CompareTr::tr("Add..."), this);
    addButton_->setObjectName(QStringLiteral("addButton"));
    connect(addButton_, &QPushButton::clicked, this, &CompareWindow::askForFile);
    removeButton_ = new QPushButton(CompareTr::tr("Remove"), this);
    removeButton_->setObjectName(QStringLiteral("removeButton"));
    connect(removeButton_, &QPushButton::clicked, this,
            [this] { removeColumn(tableView_->currentColumn()); });
    copyButton_ = new QPushButton(CompareTr::tr("Copy"), this);
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    copyButton_->setAccessibleDescription(CompareTr::tr("Copies the whole table"));
    connect(copyButton_, &QPushButton::clicked, this, &CompareWindow::copyTable);
    exportButton_ = new QPushButton(CompareTr::tr("Export as PDF…"), this);
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    // Export and print each build a fresh page from the window's current state.
    connect(exportButton_, &QPushButton::clicked, this, [this] { PageOutput::exportPdf(this, *page()); });
    printButton_ = new QPushButton(CompareTr::tr("Print…"), this);
    printButton_->setObjectName(QStringLiteral("printButton"));
    connect(printButton_, &QPushButton::clicked, this, [this] { PageOutput::print(this, *page()); });
    closeButton_ = new QPushButton(CompareTr::tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    // Ctrl+C anywhere but in the wanted box, whose text it copies as usual.
    auto* copy = new QAction(CompareTr::tr("Copy"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &CompareWindow::copyTable);
    addAction(copy);
    auto* print = new QAction(CompareTr::tr("Print…"), this);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    print->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Ctrl+P clicks the Print button, so both do exactly the same.
    connect(print, &QAction::triggered, printButton_, &QPushButton::click);
    addAction(print);
    auto* close = new QAction(CompareTr::tr("Close"), this);
    // Escape closes the window, as the Close button does.
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    auto* wanted = new QHBoxLayout;
    wanted->addWidget(wantedLabel_);
    wanted->addWidget(wantedBox_);
    // The note sits between the box and the checkbox and shows only while the text is unreadable.
    wanted->addWidget(unreadableNote_);
    wanted->addWidget(matchBox_);
    wanted->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton_);
    buttons->addWidget(removeButton_);
    buttons->addWidget(copyButton_);
    buttons->addWidget(exportButton_);
    buttons->addWidget(printButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(wanted);
    layout->addWidget(baseNote_);
    // The table takes all the extra height.
    layout->addWidget(tableView_, 1);
    layout->addLayout(buttons);

    // An explicit tab order from the wanted box through the table to Close, following the
    // on-screen order.
    setTabOrder(wantedBox_, matchBox_);
    setTabOrder(matchBox_, tableView_);
    setTabOrder(tableView_, addButton_);
    setTabOrder(addButton_, removeButton_);
    setTabOrder(removeButton_, copyButton_);
    setTabOrder(copyButton_, exportButton_);
    setTabOrder(exportButton_, printButton_);
    setTabOrder(printButton_, closeButton_);

    // Fills the table before the first show; showEvent refreshes it again.
    showFigures();
}

CompareWindow::~CompareWindow() = default;

// The first column is always the main window's, and each loaded file adds one: with two files this
// is 3.
int CompareWindow::columnCount() const { return 1 + static_cast<int>(loaded_.size()); }

bool CompareWindow::addFile(const std::u16string& path) {
    // Refused once kMostColumns (4) columns show, that is with three files loaded.
    if (columnCount() >= kMostColumns) {
        return false;
    }
    auto file = std::make_unique<LoadedFile>(path, current_.symbols());
    // The start-up figures, then the file, as the main window opens it.
    file->calculator.startUp();
    // The maker notice as title makes titleOf read this calculator as naming no file until a load
    // gives it another title.
    file->calculator.setTitleName(makerNotice().toStdU16String());
    // A refusal is shown as Open Settings shows it; so is a file that an
    // unfinished save had left damaged and that was put back.
    if (!SettingsCommands(file->calculator, dialogs_, files_).openSettingsFile(path)) {
        // A refused file is dropped with its calculator, and no column is added.
        return false;
    }
    loaded_.push_back(std::move(file));
    // Add starts next in this file's folder.
    addedFolder_ = QFileInfo(QString::fromStdU16String(path)).absolutePath();
    showFigures();
    return true;
}

void CompareWindow::removeColumn(int column) {
    // Column 0 and anything past the last column are ignored, so the main window's column can
    // never be removed.
    if (column < 1 || column >= columnCount()) {
        return;
    }
    // Column c holds loaded_[c-1]: removing column 2 erases the second file.
    loaded_.erase(loaded_.begin() + (column - 1));
    // The widget's column goes too, so the items left stay beside their files and showFigures
    // rewrites only what changed.
    tableView_->removeColumn(column);
    showFigures();
}

void CompareWindow::askForFile() {
    // Add starts in the folder of the file it added last, or else of the
    // file the main window opened or saved last.
    if (ownDialogs_ != nullptr) {
        QString folder = addedFolder_;
        // The folder of the main window's latest file is used only while nothing has been added
        // here and a recent file exists.
        if (const std::vector<std::u16string> recent = RecentFiles::files(); folder.isEmpty() && !recent.empty()) {
            folder = QFileInfo(QString::fromStdU16String(recent.front())).absolutePath();
        }
        ownDialogs_->setOpenFolder(folder);
    }
    // A cancelled or empty answer adds nothing.
    if (const std::optional<std::u16string> path = dialogs_.askOpenPath(); path && !path->empty()) {
        addFile(*path);
    }
}

void CompareWindow::followMainWindow() {
    // A hidden window catches up when it is shown again.
    if (isVisible()) {
        showFigures();
    }
}

void CompareWindow::showEvent(QShowEvent* event) {
    // The figures may have changed while the window was hidden, so every show refreshes them.
    QWidget::showEvent(event);
    showFigures();
    // Only the first show sizes the window to fit its table; later shows keep the user's size.
    if (!sized_) {
        sized_ = true;
        resize(fittingSize());
    }
}

std::optional<double> CompareWindow::afterTaxPerMonthWanted() const {
    const QString text = wantedBox_->text();
    // A blank box means no amount wanted, which is not treated as unreadable.
    if (text.trimmed().isEmpty()) {
        return std::nullopt;
    }
    // Read as the table below writes figures; the pay boxes keep the one
    // form that settings files hold.
    return ReadRegionalNumber(text.toStdU16String(), current_.symbols());
}

bool CompareWindow::neededRowShown() const {
    // The optional converts to bool by whether it holds a value, so any readable amount, even 0,
    // shows the row.
    return matchBox_->isChecked() || afterTaxPerMonthWanted();
}

void CompareWindow::showWhetherWantedIsRead() {
    // Unreadable means text that is not blank yet does not read as an amount; blank text hides the
    // note.
    const bool unreadable = !wantedBox_->text().trimmed().isEmpty() && !afterTaxPerMonthWanted();
    if (unreadable) {
        // The example is 3000.5 written in the grouped pattern with the main window's symbols, so
        // the hint shows a form that the box reads.
        const QString example = toQString(FormatPattern(3000.5, kPatternGrouped, current_.symbols()));
        unreadableNote_->setText(CompareTr::tr("Not an amount; type it as %1").arg(example));
    }
    unreadableNote_->setVisible(unreadable);
    // The note also becomes the box's accessible description, so a screen reader hears it; it is
    // cleared once the text reads.
    wantedBox_->setAccessibleDescription(unreadable ? unreadableNote_->text() : QString());
}

std::vector<ComparedSituation> CompareWindow::situations(const QString& first) const {
    std::vector<QString> names;
    std::vector<QString> paths;
    // Each file's title and readable path are gathered so that DistinctNames can tell apart files
    // with the same title.
    for (const auto& file : loaded_) {
        paths.push_back(toQString(LocalPath::Readable(file->path)));
        names.push_back(titleOf(file->calculator));
    }
    // The names are indexed with the same i as loaded_ below, one for each file.
    names = DistinctNames::of(names, paths);
    // The main window's calculator comes first, under the heading given.
    std::vector<ComparedSituation> situations{{first.toStdU16String(), &current_}};
    for (std::size_t i = 0; i < loaded_.size(); ++i) {
        situations.push_back({names[i].toStdU16String(), &loaded_[i]->calculator});
    }
    return situations;
}

void CompareWindow::showFigures() {
    const QString title = titleOf(current_);
    // The first heading names the main window's file when it has one, with its marks: "This window
    // (Pay.tlm*)".
    const QString thisWindow = title.isEmpty() ? CompareTr::tr("This window") : CompareTr::tr("This window (%1)").arg(title);
    const std::vector<ComparedSituation> compared = situations(thisWindow);
    // Match builds the table with MatchFirst; otherwise the wanted amount, possibly none, is
    // passed. The table is rebuilt whole each time from the calculators' current figures.
    table_ = matchBox_->isChecked() ? std::make_unique<ComparisonTable>(compared, ComparisonTable::MatchFirst{})
                                    : std::make_unique<ComparisonTable>(compared, afterTaxPerMonthWanted());
    baseNote_->setText(CompareTr::tr("The percentages compare each column with the first, %1.").arg(thisWindow));
    // The base note shows only once a second column exists to compare.
    baseNote_->setVisible(columnCount() > 1);
    showTable();
    showButtons();
    // A new column or the row of the pay needed widens or lengthens the
    // window, as far as the screen allows; it never shrinks under the user.
    if (sized_ && isVisible()) {
        // expandedTo keeps each side at least its current length.
        resize(size().expandedTo(fittingSize()));
    }
}

void CompareWindow::showTable() {
    const ComparisonTable& table = *table_;
    QTableWidget& view = *tableView_;
    // The counts follow the table; setHeading and setCell create only the items that are missing.
    view.setRowCount(table.rowCount());
    view.setColumnCount(table.columnCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        setHeading(view, Qt::Vertical, row, ComparisonTexts::caption(table.row(row)), {});
    }
    for (int column = 0; column < table.columnCount(); ++column) {
        // The first column's tooltip calls it the base; each file's column shows the file's
        // readable path, column c taken from loaded_[c-1].
        const QString path = column == 0
                                 ? CompareTr::tr("The base of the percentages")
                                 : toQString(LocalPath::Readable(loaded_[static_cast<std::size_t>(column - 1)]->path));
        setHeading(view, Qt::Horizontal, column, toQString(table.heading(column)), path);
        for (int row = 0; row < table.rowCount(); ++row) {
            // The heading is passed for the cell's spoken text.
            setCell(view, row, column, table, toQString(table.heading(column)));
        }
    }
}

void CompareWindow::showButtons() {
    const bool full = columnCount() >= kMostColumns;
    const QString addWhy = full ? CompareTr::tr("The table is full: it compares at most %1 columns").arg(kMostColumns)
                                : CompareTr::tr("Adds a column for a settings file");
    addButton_->setEnabled(!full);
    addButton_->setToolTip(addWhy);
    addButton_->setAccessibleDescription(addWhy);
    const int current = tableView_->currentColumn();
    // Three cases: a file's column, the first column, or no current cell (-1).
    const QString removeWhy = current >= 1  ? CompareTr::tr("Removes the selected column")
                              : current == 0 ? CompareTr::tr("The first column shows this window and stays")
                                             : CompareTr::tr("Select the column of a file to remove it");
    removeButton_->setEnabled(current >= 1);
    removeButton_->setToolTip(removeWhy);
    removeButton_->setAccessibleDescription(removeWhy);
}

void CompareWindow::copyTable() {
    // Copies the table the window is showing, not a rebuilt one.
    QApplication::clipboard()->setText(ComparisonTexts::tabSeparated(*table_));
}

std::unique_ptr<QTextDocument> CompareWindow::page() const {
    // Paper has no window to point at: the first column goes under the main
    // window's file.
    const QString title = titleOf(current_);
    // On paper the first heading names the file itself: "Settings not saved to a file" when there
    // is none, the bare name with "(unsaved changes)" when it has marks, or else the title as
    // shown.
    const QString first = title.isEmpty()               ? CompareTr::tr("Settings not saved to a file")
                          : current_.titleMarks() > 0 ? CompareTr::tr("%1 (unsaved changes)").arg(toQString(current_.titleName()))
                                                      : title;
    // The paper table is built afresh under this heading, following the window's choice of match
    // or wanted amount; the checkbox text goes on the page as its line.
    if (matchBox_->isChecked()) {
        const ComparisonTable paper(situations(first), ComparisonTable::MatchFirst{});
        return PrintedPage::document(ComparisonPage::html(paper, QDate::currentDate(), matchBox_->text()),
                                     ComparisonPage::title());
    }
    const std::optional<double> wanted = afterTaxPerMonthWanted();
    const ComparisonTable paper(situations(first), wanted);
    // With no amount wanted, the page gets an empty wanted line.
    const QString wantedLine =
        wanted ? ComparisonPage::wantedLine(PayTarget::AfterTaxPerMonth, *wanted, current_.symbols()) : QString();
    return PrintedPage::document(ComparisonPage::html(paper, QDate::currentDate(), wantedLine),
                                 ComparisonPage::title());
}

void CompareWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A drag is accepted only when it holds a .tlm file and the table has room for another column.
    if (!settingsFilesOf(event->mimeData()).empty() && columnCount() < kMostColumns) {
        event->acceptProposedAction();
    }
}

void CompareWindow::dropEvent(QDropEvent* event) {
    const std::vector<std::u16string> paths = settingsFilesOf(event->mimeData());
    if (paths.empty()) {
        return;
    }
    // The drop is accepted once it holds any settings file, even if some are refused later.
    event->acceptProposedAction();
    for (const std::u16string& path : paths) {
        // Files past the fourth column are ignored; a refused file takes no column, so the next
        // one is still tried.
        if (columnCount() >= kMostColumns) {
            break;
        }
        addFile(path);
    }
}

QSize CompareWindow::fittingSize() {
    // The headers size their sections to the contents only when next laid out.
    tableView_->resizeColumnsToContents();
    tableView_->resizeRowsToContents();
    // The frame counts on both sides.
    const int frame = 2 * tableView_->frameWidth();
    // Room for the row of the needed pay before it first shows.
    const int neededRow = neededRowShown() ? 0 : tableView_->verticalHeader()->sectionSize(0);
    // Width is the row headers plus every column plus the frame; height is the column header plus
    // every row, the spare row and the frame.
    const QSize content(tableView_->verticalHeader()->sizeHint().width() +
                            tableView_->horizontalHeader()->length() + frame,
                        tableView_->horizontalHeader()->sizeHint().height() +
                            tableView_->verticalHeader()->length() + neededRow + frame);
    const QMargins margins = layout()->contentsMargins();
    const QSize whole = layout()->sizeHint();
    // The width is the larger of the layout's wish and the table content with margins; the height
    // replaces the table's own size hint within the layout's height by the content height.
    QSize fitting(std::max(whole.width(), content.width() + margins.left() + margins.right()),
                  whole.height() - tableView_->sizeHint().height() + content.height());
    // Without a screen the size is left unbounded.
    if (const QScreen* screen = this->screen()) {
        // The whole screen less the window's frame, so that four columns show on a laptop.
        const QSize frameSize = frameGeometry().size() - size();
        // frameSize is the title bar and borders: the frame geometry less the client size.
        fitting = fitting.boundedTo(screen->availableGeometry().size() - frameSize);
    }
    return fitting;
}

} // namespace tallimo
