#include "ui/tax/tax_window.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/tax/band_table_model.h"
#include "ui/tax/contribution_table_model.h"
#include "ui/tax/tax_cell_delegate.h"
#include "ui/tax/tax_tr.h"
#include "ui/texts/table_fault_text.h"

namespace tallimo {
namespace {

// The most rows a table may hold, as the calculator takes them.
constexpr int kMostRows = static_cast<int>(kMaxTableRows);

QLabel* figureLabel() {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.00")));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

QTableView* tableView(QAbstractItemModel* model, const QString& name, QObject* parent) {
    auto* view = new QTableView;
    view->setModel(model);
    view->setItemDelegate(new TaxCellDelegate(parent));
    view->setAccessibleName(name);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}

QGroupBox* tableBox(const QString& title, QTableView* view, QPushButton* add, QPushButton* remove) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(view, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return box;
}

// The row a Remove button takes away: the current one.
int currentRow(const QTableView& view) {
    return view.currentIndex().isValid() ? view.currentIndex().row() : -1;
}

} // namespace

TaxWindow::TaxWindow(const Calculator& calculator, QWidget* parent)
    : QWidget(parent, Qt::Window), calculator_(calculator) {
    setObjectName(QStringLiteral("TaxWindow"));
    setWindowTitle(TaxTr::tr("Tax and Contributions"));

    bands_ = new BandTableModel(calculator_.symbols(), this);
    contributions_ = new ContributionTableModel(calculator_.symbols(), this);
    bandView_ = tableView(bands_, TaxTr::tr("Tax bands"), this);
    contributionView_ = tableView(contributions_, TaxTr::tr("Contributions"), this);

    addBand_ = new QPushButton(TaxTr::tr("Add Band"));
    addBand_->setAccessibleDescription(TaxTr::tr("Adds a tax band above the highest one"));
    removeBand_ = new QPushButton(TaxTr::tr("Remove"));
    addContribution_ = new QPushButton(TaxTr::tr("Add Contribution"));
    addContribution_->setAccessibleDescription(TaxTr::tr("Adds a contribution at the end"));
    removeContribution_ = new QPushButton(TaxTr::tr("Remove"));
    QGroupBox* bandsBox = tableBox(TaxTr::tr("Tax bands"), bandView_, addBand_, removeBand_);
    bandsBox->setObjectName(QStringLiteral("bands"));
    QGroupBox* contributionsBox =
        tableBox(TaxTr::tr("Contributions"), contributionView_, addContribution_, removeContribution_);
    contributionsBox->setObjectName(QStringLiteral("contributions"));

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    message_->setAccessibleName(TaxTr::tr("Problem"));

    auto* figures = new QGridLayout;
    const auto addFigure = [&](int row, const QString& caption, QLabel*& label) {
        auto* captionLabel = new QLabel(caption);
        label = figureLabel();
        label->setAccessibleName(caption);
        captionLabel->setBuddy(label);
        figures->addWidget(captionLabel, row, 0);
        figures->addWidget(label, row, 1);
    };
    addFigure(0, TaxTr::tr("Taxable amount"), taxable_);
    addFigure(1, TaxTr::tr("Effective rate (%)"), effective_);
    addFigure(2, TaxTr::tr("Marginal rate (%)"), marginal_);
    figures->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bandsBox, 1);
    layout->addWidget(contributionsBox, 1);
    layout->addWidget(message_);
    layout->addLayout(figures);

    connect(bands_, &TaxTableModel::edited, this, &TaxWindow::rowsEdited);
    connect(contributions_, &TaxTableModel::edited, this, &TaxWindow::rowsEdited);
    connect(addBand_, &QPushButton::clicked, this, &TaxWindow::addBand);
    connect(addContribution_, &QPushButton::clicked, this, &TaxWindow::addContribution);
    connect(removeBand_, &QPushButton::clicked, this, [this] {
        bands_->removeBand(currentRow(*bandView_));
        addBand_->setFocus(Qt::TabFocusReason);
        rowsEdited();
    });
    connect(removeContribution_, &QPushButton::clicked, this, [this] {
        contributions_->removeContribution(currentRow(*contributionView_));
        addContribution_->setFocus(Qt::TabFocusReason);
        rowsEdited();
    });
    for (QTableView* view : {bandView_, contributionView_})
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &TaxWindow::enableButtons);
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    showTables(calculator_.taxTables());
}

TaxWindow::~TaxWindow() = default;

void TaxWindow::showTables(const TaxTables& tables) {
    bands_->setBands(tables.bands);
    contributions_->setContributions(tables.contributions);
    inForce_ = tables;
    showFault({}, -1);
    showFigures();
    enableButtons();
    growToFit();
}

void TaxWindow::addBand() {
    bands_->addBand(bands_->nextBand());
    growToFit();
    editNewRow(*bandView_, BandTableModel::From);
    rowsEdited();
}

void TaxWindow::addContribution() {
    contributions_->addContribution({});
    growToFit();
    editNewRow(*contributionView_, ContributionTableModel::Name);
    rowsEdited();
}

void TaxWindow::editNewRow(QTableView& view, int column) {
    const QModelIndex cell = view.model()->index(view.model()->rowCount() - 1, column);
    view.setFocus(Qt::TabFocusReason);
    view.setCurrentIndex(cell);
    view.scrollTo(cell);
    view.edit(cell);
}

void TaxWindow::enableButtons() {
    addBand_->setEnabled(bands_->rowCount() < kMostRows);
    addContribution_->setEnabled(contributions_->rowCount() < kMostRows);
    const int band = currentRow(*bandView_);
    removeBand_->setEnabled(band >= 0);
    removeBand_->setAccessibleName(band >= 0 ? TaxTr::tr("Remove band %1").arg(band + 1) : QString());
    const int contribution = currentRow(*contributionView_);
    removeContribution_->setEnabled(contribution >= 0);
    removeContribution_->setAccessibleName(
        contribution >= 0 ? TaxTr::tr("Remove contribution %1").arg(contribution + 1) : QString());
}

void TaxWindow::rowsEdited() {
    enableButtons();
    TaxTables tables;
    if (const auto cell = bands_->read(tables.bands); cell.found())
        return showFault({TableFault::Unreadable, TableKind::Bands, static_cast<std::size_t>(cell.row)}, cell.column);
    if (const auto cell = contributions_->read(tables.contributions); cell.found())
        return showFault({TableFault::Unreadable, TableKind::Contributions, static_cast<std::size_t>(cell.row)},
                         cell.column);
    if (const TableCheck check = CheckTables(tables); !check.ok()) {
        int column = -1;
        if (check.fault != TableFault::RatesReachHundred) {
            column = check.table == TableKind::Bands
                         ? BandTableModel::faultColumn(check, tables.bands[check.row])
                         : ContributionTableModel::faultColumn(check, tables.contributions[check.row]);
        }
        return showFault(check, column);
    }
    showFault({}, -1);
    if (tables != inForce_) {
        inForce_ = tables;
        emit tablesEdited(tables);
    }
    growToFit();
}

void TaxWindow::showFault(const TableCheck& check, int column) {
    message_->setText(check.ok() ? QString() : tableFaultText(check));
    const bool rowAtFault = !check.ok() && check.fault != TableFault::RatesReachHundred;
    const int row = static_cast<int>(check.row);
    const bool inBands = rowAtFault && check.table == TableKind::Bands;
    const bool inContributions = rowAtFault && check.table == TableKind::Contributions;
    bands_->markFault(inBands ? row : -1, column, message_->text());
    contributions_->markFault(inContributions ? row : -1, column, message_->text());
}

void TaxWindow::followMainWindow() {
    if (calculator_.taxTables() != inForce_) {
        showTables(calculator_.taxTables());
        return;
    }
    showFigures();
}

void TaxWindow::showFigures() {
    const Deductions& d = calculator_.deductions();
    const StateValues& s = calculator_.state();
    bands_->setFigures(d.bandTax);
    contributions_->setFigures(d.contributionAmounts);
    const auto number = [this](double value) {
        return QString::fromStdU16String(FormatPattern(value, kPatternGrouped, calculator_.symbols()));
    };
    taxable_->setText(number(s.taxable));
    effective_->setText(s.effectiveRate ? number(*s.effectiveRate) : QString());
    marginal_->setText(number(s.marginalRate));
}

void TaxWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!sized_) {
        sized_ = true;
        resize(fittingSize());
    }
}

void TaxWindow::growToFit() {
    if (isVisible())
        resize(size().expandedTo(fittingSize()));
}

QSize TaxWindow::fittingSize() const {
    // The headers size their sections to the contents only when next laid
    // out, and the layouts keep the sizes they last asked for until then:
    // both are brought up to date at once.
    for (QTableView* view : {bandView_, contributionView_}) {
        view->resizeColumnsToContents();
        view->updateGeometry();
        view->parentWidget()->updateGeometry();
    }
    QSize fitting = layout()->sizeHint();
    if (const QScreen* screen = this->screen()) {
        // The whole screen less the window's frame: long tables scroll.
        const QSize frame = frameGeometry().size() - size();
        fitting = fitting.boundedTo(screen->availableGeometry().size() - frame);
    }
    return fitting;
}

} // namespace tallimo
