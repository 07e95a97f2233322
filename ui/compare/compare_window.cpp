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
#include "ui/compare/comparison_cell_delegate.h"
#include "ui/print/comparison_page.h"
#include "ui/texts/comparison_texts.h"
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
    const std::u16string title =
        calculator.titleName() + std::u16string(static_cast<std::size_t>(calculator.titleMarks()), u'*');
    return title == makerNotice().toStdU16String() ? QString() : toQString(title);
}

QStringList foldersOf(const QString& path) {
    QStringList folders = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!folders.isEmpty()) {
        folders.removeLast();
    }
    return folders;
}

QStringList lastOf(const QStringList& list, qsizetype count) {
    return list.mid(std::max<qsizetype>(0, list.size() - count));
}

// Files of the same name are told apart by as few of their last folders as
// it takes: "work/Offer A.tlm" beside "home/Offer A.tlm".
std::vector<QString> distinctNames(const std::vector<QString>& names, const std::vector<QString>& paths) {
    std::vector<QString> shown = names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QStringList own = foldersOf(paths[i]);
        const auto clashesAt = [&](qsizetype depth) {
            for (std::size_t j = 0; j < names.size(); ++j) {
                if (j != i && names[j] == names[i] && lastOf(foldersOf(paths[j]), depth) == lastOf(own, depth)) {
                    return true;
                }
            }
            return false;
        };
        qsizetype depth = 0;
        while (depth < own.size() && clashesAt(depth)) {
            ++depth;
        }
        if (depth > 0) {
            shown[i] = lastOf(own, depth).join(QLatin1Char('/')) + QLatin1Char('/') + names[i];
        }
    }
    return shown;
}

// The settings files among dropped URLs, as paths that keep their bytes.
std::vector<std::u16string> settingsFilesOf(const QMimeData* data) {
    std::vector<std::u16string> paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile() || !url.fileName().endsWith(QLatin1String(".tlm"), Qt::CaseInsensitive)) {
            continue;
        }
        // The URL carries the name's bytes percent-encoded, whatever their encoding.
        const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        paths.push_back(LocalPath::FromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    }
    return paths;
}

// What a screen reader says of a cell: its row, its column, its figure and
// how that compares with the first column.
QString spokenCell(const ComparisonTable& table, int row, int column, const QString& heading) {
    QString spoken = ComparisonTexts::caption(table.row(row)) + QStringLiteral(", ") + heading +
                     QStringLiteral(": ") + ComparisonTexts::figure(table, row, column);
    const QString percent = ComparisonTexts::differencePercent(table, row, column);
    if (percent.isEmpty()) {
        return spoken;
    }
    const QString base = QCoreApplication::translate("tallimo::CompareWindow", "This window");
    if (percent.startsWith(u'+') || percent.startsWith(u'-')) {
        const char* comparison = percent.startsWith(u'+') ? QT_TRANSLATE_NOOP("tallimo::CompareWindow", "%1 % more than %2")
                                                           : QT_TRANSLATE_NOOP("tallimo::CompareWindow", "%1 % less than %2");
        return spoken + QStringLiteral(", ") +
               QCoreApplication::translate("tallimo::CompareWindow", comparison).arg(percent.mid(1), base);
    }
    return spoken + QStringLiteral(", ") +
           QCoreApplication::translate("tallimo::CompareWindow", "the same as %1").arg(base);
}

void setCell(QTableWidget& view, int row, int column, const ComparisonTable& table, const QString& heading) {
    QTableWidgetItem* item = view.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        view.setItem(row, column, item);
    }
    const QString text = ComparisonTexts::cell(table, row, column);
    if (item->text() != text) {
        item->setText(text);
        item->setData(ComparisonCellDelegate::kFigureRole, ComparisonTexts::figure(table, row, column));
        item->setData(ComparisonCellDelegate::kDifferenceRole, toQString(table.difference(row, column)));
    }
    item->setData(Qt::AccessibleTextRole, spokenCell(table, row, column, heading));
}

void setHeading(QTableWidget& view, Qt::Orientation orientation, int section, const QString& text,
                const QString& toolTip) {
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
    if (item->text() != text) {
        item->setText(text);
    }
    item->setToolTip(toolTip);
}

// Assistive tools see a plain widget as a filler inside something else; the
// window is a window of its own, as the main window is.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object) {
    if (className == QLatin1String(CompareWindow::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

// A file's situation: its path and the calculator it was loaded into.
struct CompareWindow::LoadedFile {
    std::u16string path;
    Calculator calculator;

    LoadedFile(std::u16string path, const RegionalSymbols& symbols)
        : path(std::move(path)), calculator(symbols) {}
};

CompareWindow::CompareWindow(const Calculator& current, Dialogs* dialogs, FileStore* files, QWidget* parent)
    : QWidget(parent, Qt::Window),
      current_(current),
      ownDialogs_(dialogs == nullptr ? std::make_unique<QtDialogs>(this) : nullptr),
      dialogs_(dialogs != nullptr ? *dialogs : *ownDialogs_),
      files_(files) {
    static const bool accessibleAsWindow = (QAccessible::installFactory(&accessibleWindow), true);
    (void)accessibleAsWindow;
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(tr("Compare Settings"));
    setAcceptDrops(true);

    wantedLabel_ = new QLabel(tr("After tax per month wanted"), this);
    wantedBox_ = new QLineEdit(this);
    wantedBox_->setObjectName(QStringLiteral("wantedBox"));
    wantedBox_->setAccessibleName(wantedLabel_->text());
    wantedLabel_->setBuddy(wantedBox_);
    connect(wantedBox_, &QLineEdit::textChanged, this, &CompareWindow::showFigures);
    connect(wantedBox_, &QLineEdit::textChanged, this, &CompareWindow::showWhetherWantedIsRead);
    matchBox_ = new QCheckBox(CompareTr::tr("Or as much after tax per year as the first column"), this);
    matchBox_->setObjectName(QStringLiteral("matchBox"));
    connect(matchBox_, &QCheckBox::toggled, this, [this](bool match) {
        wantedBox_->setEnabled(!match);
        showFigures();
    });
    unreadableNote_ = new QLabel(this);
    unreadableNote_->setObjectName(QStringLiteral("unreadableNote"));
    unreadableNote_->hide();

    baseNote_ = new QLabel(this);
    baseNote_->setObjectName(QStringLiteral("baseNote"));
    tableView_ = new QTableWidget(this);
    tableView_->setObjectName(QStringLiteral("comparisonTable"));
    tableView_->setAccessibleName(tr("Comparison"));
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
    connect(tableView_, &QTableWidget::currentCellChanged, this, &CompareWindow::showButtons);

    addButton_ = new QPushButton(tr("Add..."), this);
    addButton_->setObjectName(QStringLiteral("addButton"));
    connect(addButton_, &QPushButton::clicked, this, &CompareWindow::askForFile);
    removeButton_ = new QPushButton(tr("Remove"), this);
    removeButton_->setObjectName(QStringLiteral("removeButton"));
    connect(removeButton_, &QPushButton::clicked, this,
            [this] { removeColumn(tableView_->currentColumn()); });
    copyButton_ = new QPushButton(tr("Copy"), this);
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    copyButton_->setAccessibleDescription(tr("Copies the whole table"));
    connect(copyButton_, &QPushButton::clicked, this, &CompareWindow::copyTable);
    exportButton_ = new QPushButton(tr("Export as PDF…"), this);
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    connect(exportButton_, &QPushButton::clicked, this, [this] { PageOutput::exportPdf(this, *page()); });
    printButton_ = new QPushButton(tr("Print…"), this);
    printButton_->setObjectName(QStringLiteral("printButton"));
    connect(printButton_, &QPushButton::clicked, this, [this] { PageOutput::print(this, *page()); });
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    // Ctrl+C anywhere but in the wanted box, whose text it copies as usual.
    auto* copy = new QAction(tr("Copy"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &CompareWindow::copyTable);
    addAction(copy);
    auto* print = new QAction(tr("Print…"), this);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    print->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(print, &QAction::triggered, printButton_, &QPushButton::click);
    addAction(print);
    auto* close = new QAction(tr("Close"), this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    auto* wanted = new QHBoxLayout;
    wanted->addWidget(wantedLabel_);
    wanted->addWidget(wantedBox_);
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
    layout->addWidget(tableView_, 1);
    layout->addLayout(buttons);

    setTabOrder(wantedBox_, matchBox_);
    setTabOrder(matchBox_, tableView_);
    setTabOrder(tableView_, addButton_);
    setTabOrder(addButton_, removeButton_);
    setTabOrder(removeButton_, copyButton_);
    setTabOrder(copyButton_, exportButton_);
    setTabOrder(exportButton_, printButton_);
    setTabOrder(printButton_, closeButton_);

    showFigures();
}

CompareWindow::~CompareWindow() = default;

int CompareWindow::columnCount() const { return 1 + static_cast<int>(loaded_.size()); }

bool CompareWindow::addFile(const std::u16string& path) {
    if (columnCount() >= kMostColumns) {
        return false;
    }
    auto file = std::make_unique<LoadedFile>(path, current_.symbols());
    // The start-up figures, then the file, as the main window opens it.
    file->calculator.startUp();
    file->calculator.setTitleName(makerNotice().toStdU16String());
    // A refusal is shown as Open Settings shows it; so is a file that an
    // unfinished save had left damaged and that was put back.
    if (!SettingsCommands(file->calculator, dialogs_, files_).openSettingsFile(path)) {
        return false;
    }
    loaded_.push_back(std::move(file));
    addedFolder_ = QFileInfo(QString::fromStdU16String(path)).absolutePath();
    showFigures();
    return true;
}

void CompareWindow::removeColumn(int column) {
    if (column < 1 || column >= columnCount()) {
        return;
    }
    loaded_.erase(loaded_.begin() + (column - 1));
    tableView_->removeColumn(column);
    showFigures();
}

void CompareWindow::askForFile() {
    // Add starts in the folder of the file it added last, or else of the
    // file the main window opened or saved last.
    if (ownDialogs_ != nullptr) {
        QString folder = addedFolder_;
        if (const std::vector<std::u16string> recent = RecentFiles::files(); folder.isEmpty() && !recent.empty()) {
            folder = QFileInfo(QString::fromStdU16String(recent.front())).absolutePath();
        }
        ownDialogs_->setOpenFolder(folder);
    }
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
    QWidget::showEvent(event);
    showFigures();
    if (!sized_) {
        sized_ = true;
        resize(fittingSize());
    }
}

std::optional<double> CompareWindow::afterTaxPerMonthWanted() const {
    const QString text = wantedBox_->text();
    if (text.trimmed().isEmpty()) {
        return std::nullopt;
    }
    // Read as the table below writes figures; the pay boxes keep the one
    // form that settings files hold.
    return ReadRegionalNumber(text.toStdU16String(), current_.symbols());
}

bool CompareWindow::neededRowShown() const {
    return matchBox_->isChecked() || afterTaxPerMonthWanted();
}

void CompareWindow::showWhetherWantedIsRead() {
    const bool unreadable = !wantedBox_->text().trimmed().isEmpty() && !afterTaxPerMonthWanted();
    if (unreadable) {
        const QString example = toQString(FormatPattern(3000.5, kPatternGrouped, current_.symbols()));
        unreadableNote_->setText(tr("Not an amount; type it as %1").arg(example));
    }
    unreadableNote_->setVisible(unreadable);
    wantedBox_->setAccessibleDescription(unreadable ? unreadableNote_->text() : QString());
}

void CompareWindow::showFigures() {
    const QString title = titleOf(current_);
    const QString thisWindow = title.isEmpty() ? tr("This window") : tr("This window (%1)").arg(title);
    std::vector<QString> names;
    std::vector<QString> paths;
    for (const auto& file : loaded_) {
        paths.push_back(toQString(LocalPath::Readable(file->path)));
        names.push_back(titleOf(file->calculator));
    }
    names = distinctNames(names, paths);
    std::vector<ComparedSituation> situations{{thisWindow.toStdU16String(), &current_}};
    for (std::size_t i = 0; i < loaded_.size(); ++i) {
        situations.push_back({names[i].toStdU16String(), &loaded_[i]->calculator});
    }
    table_ = matchBox_->isChecked()
                 ? std::make_unique<ComparisonTable>(situations, ComparisonTable::MatchFirst{})
                 : std::make_unique<ComparisonTable>(situations, afterTaxPerMonthWanted());
    baseNote_->setText(tr("The percentages compare each column with the first, %1.").arg(thisWindow));
    baseNote_->setVisible(columnCount() > 1);
    showTable();
    showButtons();
    // A new column or the row of the pay needed widens or lengthens the
    // window, as far as the screen allows; it never shrinks under the user.
    if (sized_ && isVisible()) {
        resize(size().expandedTo(fittingSize()));
    }
}

void CompareWindow::showTable() {
    const ComparisonTable& table = *table_;
    QTableWidget& view = *tableView_;
    view.setRowCount(table.rowCount());
    view.setColumnCount(table.columnCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        setHeading(view, Qt::Vertical, row, ComparisonTexts::caption(table.row(row)), {});
    }
    for (int column = 0; column < table.columnCount(); ++column) {
        const QString path = column == 0 ? tr("The base of the percentages")
                                         : toQString(LocalPath::Readable(loaded_[static_cast<std::size_t>(column - 1)]->path));
        setHeading(view, Qt::Horizontal, column, toQString(table.heading(column)), path);
        for (int row = 0; row < table.rowCount(); ++row) {
            setCell(view, row, column, table, toQString(table.heading(column)));
        }
    }
}

void CompareWindow::showButtons() {
    const bool full = columnCount() >= kMostColumns;
    const QString addWhy = full ? tr("The table is full: it compares at most %1 columns").arg(kMostColumns)
                                : tr("Adds a column for a settings file");
    addButton_->setEnabled(!full);
    addButton_->setToolTip(addWhy);
    addButton_->setAccessibleDescription(addWhy);
    const int current = tableView_->currentColumn();
    const QString removeWhy = current >= 1  ? tr("Removes the selected column")
                              : current == 0 ? tr("The first column shows this window and stays")
                                             : tr("Select the column of a file to remove it");
    removeButton_->setEnabled(current >= 1);
    removeButton_->setToolTip(removeWhy);
    removeButton_->setAccessibleDescription(removeWhy);
}

void CompareWindow::copyTable() {
    QApplication::clipboard()->setText(ComparisonTexts::tabSeparated(*table_));
}

std::unique_ptr<QTextDocument> CompareWindow::page() const {
    return PrintedPage::document(ComparisonPage::html(*table_, QDate::currentDate()), ComparisonPage::title());
}

void CompareWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!settingsFilesOf(event->mimeData()).empty() && columnCount() < kMostColumns) {
        event->acceptProposedAction();
    }
}

void CompareWindow::dropEvent(QDropEvent* event) {
    const std::vector<std::u16string> paths = settingsFilesOf(event->mimeData());
    if (paths.empty()) {
        return;
    }
    event->acceptProposedAction();
    for (const std::u16string& path : paths) {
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
    const int frame = 2 * tableView_->frameWidth();
    // Room for the row of the needed pay before it first shows.
    const int neededRow = neededRowShown() ? 0 : tableView_->verticalHeader()->sectionSize(0);
    const QSize content(tableView_->verticalHeader()->sizeHint().width() +
                            tableView_->horizontalHeader()->length() + frame,
                        tableView_->horizontalHeader()->sizeHint().height() +
                            tableView_->verticalHeader()->length() + neededRow + frame);
    const QMargins margins = layout()->contentsMargins();
    const QSize whole = layout()->sizeHint();
    QSize fitting(std::max(whole.width(), content.width() + margins.left() + margins.right()),
                  whole.height() - tableView_->sizeHint().height() + content.height());
    if (const QScreen* screen = this->screen()) {
        // The whole screen less the window's frame, so that four columns show on a laptop.
        const QSize frameSize = frameGeometry().size() - size();
        fitting = fitting.boundedTo(screen->availableGeometry().size() - frameSize);
    }
    return fitting;
}

} // namespace tallimo
