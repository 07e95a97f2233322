/*
 * Builds the window that edits the tax bands, the contributions, the payments per year and the
 * extra payments, and shows what the calculator works out from them. Each edit is read back from
 * the models into TaxTables or PayTerms and checked. A fault is marked in its cell, row or box and
 * in the message line. Otherwise, when the result differs from what is in force, it is sent out
 * through tablesEdited or payTermsEdited. inForce_ and termsInForce_ hold what was last shown or
 * sent, so the window reloads only what the calculator changed and emits only real changes. The
 * window grows to fit its tables, bounded by the screen, and never shrinks on its own.
 */
#include "ui/tax/tax_window.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/tax/band_table_model.h"
#include "ui/tax/contribution_table_model.h"
#include "ui/tax/extra_payment_table_model.h"
#include "ui/tax/tax_cell_delegate.h"
#include "ui/tax/tax_tr.h"
#include "ui/texts/pay_terms_fault_text.h"
#include "ui/texts/table_fault_text.h"
#include "ui/texts/tax_table_texts.h"

namespace tallimo {
namespace {

// The most rows a table may hold, as the calculator takes them.
constexpr int kMostRows = static_cast<int>(kMaxTableRows);

// The minimum width of a seven-digit figure keeps the grid from shifting as figures grow; Tab
// focus lets a keyboard user reach the figure and select it.
QLabel* figureLabel() {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.00")));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

// The delegate is parented to parent, which owns it.
QTableView* tableView(QAbstractItemModel* model, const QString& name, QObject* parent) {
    auto* view = new QTableView;
    view->setModel(model);
    view->setItemDelegate(new TaxCellDelegate(parent));
    view->setAccessibleName(name);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts as soon as a cell becomes current or a key is pressed, so the tables are
    // typed into like a form.
    view->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The view asks for the size of its contents, which fittingSize depends on when it takes the
    // layout's hint.
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column, the figures, takes whatever width is left.
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}

void addButtons(QVBoxLayout& layout, QPushButton* add, QPushButton* remove) {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    layout.addLayout(buttons);
}

QGroupBox* tableBox(const QString& title, QTableView* view, QPushButton* add, QPushButton* remove) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(view, 1);
    addButtons(*layout, add, remove);
    return box;
}

// The row a Remove button takes away: the current one.
int currentRow(const QTableView& view) {
    // -1 when no cell is current; enableButtons then disables the Remove button, so the handlers
    // below only run with a row.
    return view.currentIndex().isValid() ? view.currentIndex().row() : -1;
}

} // namespace

TaxWindow::TaxWindow(const Calculator& calculator, QWidget* parent)
    : QWidget(parent, Qt::Window), calculator_(calculator) {
    setObjectName(QStringLiteral("TaxWindow"));
    setWindowTitle(TaxTr::tr("Pay, Tax and Contributions"));

    bands_ = new BandTableModel(calculator_.symbols(), this);
    contributions_ = new ContributionTableModel(calculator_.symbols(), this);
    extras_ = new ExtraPaymentTableModel(calculator_.symbols(), this);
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

    // This must come after extras_ exists, since the box's placeholder is written through it. It
    // must also come before the connections below, which use the box's line edit, table and
    // buttons.
    QGroupBox* payBox = makePayBox();

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    message_->setAccessibleName(TaxTr::tr("Problem"));

    // Two columns of figures: the tax's, and the pay's.
    auto* figures = new QGridLayout;
    // Each figure takes two grid columns, caption then value: the pay's figures start at column 3,
    // which leaves column 2 as the gap.
    const auto addFigure = [&](int row, int column, const QString& caption, QLabel*& label) {
        auto* captionLabel = new QLabel(caption);
        label = figureLabel();
        label->setAccessibleName(caption);
        captionLabel->setBuddy(label);
        figures->addWidget(captionLabel, row, column);
        figures->addWidget(label, row, column + 1);
    };
    addFigure(0, 0, TaxTr::tr("Taxable amount"), taxable_);
    addFigure(1, 0, TaxTr::tr("Effective rate (%)"), effective_);
    addFigure(2, 0, TaxTr::tr("Marginal rate (%)"), marginal_);
    addFigure(0, 3, TaxTr::tr("One regular payment after tax"), perPayment_);
    addFigure(1, 3, TaxTr::tr("Average month after tax"), averageMonth_);
    addFigure(2, 3, TaxTr::tr("Employer's cost"), employerCost_);
    averageMonth_->setAccessibleDescription(TaxTr::tr("A twelfth of the year after tax, extra payments included"));
    employerCost_->setAccessibleDescription(
        TaxTr::tr("The total pay and the contributions the employer pays on top of it"));
    // A gap between the two columns as wide as a few letters.
    figures->setColumnMinimumWidth(2, 4 * fontMetrics().averageCharWidth());
    // Spare width goes to the last value column, so both pairs of columns keep their own width.
    figures->setColumnStretch(5, 1);

    // The pay beside the bands, which are narrow; the contributions, which
    // are wide, below both.
    auto* top = new QHBoxLayout;
    // Each as wide as its columns need: equal shares would cut the
    // extra payments' figures while the bands have room to spare.
    top->addWidget(payBox);
    top->addWidget(bandsBox);
    auto* layout = new QVBoxLayout(this);
    // The top row and the contributions share any extra height equally.
    layout->addLayout(top, 1);
    layout->addWidget(contributionsBox, 1);
    layout->addWidget(message_);
    layout->addLayout(figures);

    // Band and contribution edits are checked as TaxTables; extra payments and payments per year
    // are checked as PayTerms, each on its own.
    connect(bands_, &TaxTableModel::edited, this, &TaxWindow::rowsEdited);
    connect(contributions_, &TaxTableModel::edited, this, &TaxWindow::rowsEdited);
    connect(addBand_, &QPushButton::clicked, this, &TaxWindow::addBand);
    connect(addContribution_, &QPushButton::clicked, this, &TaxWindow::addContribution);
    connect(extras_, &TaxTableModel::edited, this, &TaxWindow::termsEdited);
    // textEdited, not textChanged, so the setText in showTerms does not count as an edit.
    connect(paymentsPerYear_, &QLineEdit::textEdited, this, &TaxWindow::termsEdited);
    connect(addExtra_, &QPushButton::clicked, this, &TaxWindow::addExtra);
    // Focus moves to Add: the row count has just fallen below the most, so Add stays enabled,
    // whereas Remove may lose its current row.
    connect(removeExtra_, &QPushButton::clicked, this, [this] {
        extras_->removeExtra(currentRow(*extraView_));
        addExtra_->setFocus(Qt::TabFocusReason);
        termsEdited();
    });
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
    // Any move of the current cell updates each Remove button's enabled state and its accessible
    // name.
    for (QTableView* view : {bandView_, contributionView_, extraView_})
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &TaxWindow::enableButtons);
    // A window-level Escape; the delegate lets Escape pass from a cell editor so that it reaches
    // this action.
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    // The window is not yet visible, so the growToFit inside these does nothing; showEvent sizes
    // it on the first show.
    showTables(calculator_.taxTables());
    showTerms(calculator_.payTerms());
}

TaxWindow::~TaxWindow() = default;

QGroupBox* TaxWindow::makePayBox() {
    paymentsPerYear_ = new QLineEdit;
    paymentsPerYear_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The placeholder shows twelve in the regional format, matching termsEdited's reading of an
    // empty box.
    paymentsPerYear_->setPlaceholderText(extras_->numberText(12));
    paymentsPerYear_->setAccessibleName(TaxTr::tr("Payments per year"));
    paymentsPerYear_->setMaximumWidth(paymentsPerYear_->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) +
                                      4 * paymentsPerYear_->fontMetrics().averageCharWidth());
    // The warning icon inside the box, shown only by showTermsFault when the fault is in the box.
    paymentsFault_ = paymentsPerYear_->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                                 QLineEdit::TrailingPosition);
    paymentsFault_->setVisible(false);
    auto* paymentsCaption = new QLabel(TaxTr::tr("&Payments per year:"));
    paymentsCaption->setBuddy(paymentsPerYear_);
    auto* paymentsRow = new QHBoxLayout;
    paymentsRow->addWidget(paymentsCaption);
    paymentsRow->addWidget(paymentsPerYear_);
    paymentsRow->addStretch(1);
    const QString onTop = TaxTr::tr("Extra payments come on top of the pay in the five pay boxes of the main "
                                    "window, which hold the regular pay.");
    auto* onTopLine = new QLabel(onTop);
    onTopLine->setWordWrap(true);
    extraView_ = tableView(extras_, TaxTr::tr("Extra payments"), this);
    extraView_->setAccessibleDescription(onTop);
    addExtra_ = new QPushButton(TaxTr::tr("Add Extra Payment"));
    addExtra_->setAccessibleDescription(TaxTr::tr("Adds an extra payment at the end"));
    removeExtra_ = new QPushButton(TaxTr::tr("Remove"));
    auto* payBox = new QGroupBox(TaxTableTexts::payTermsHeading());
    payBox->setObjectName(QStringLiteral("pay"));
    auto* payLayout = new QVBoxLayout(payBox);
    payLayout->addLayout(paymentsRow);
    payLayout->addWidget(onTopLine);
    payLayout->addWidget(extraView_, 1);
    addButtons(*payLayout, addExtra_, removeExtra_);
    return payBox;
}

// The models are refilled and the fault is cleared, because the rows it pointed at have been
// replaced. inForce_ then matches the models, so an edit that comes back to these tables emits
// nothing.
void TaxWindow::showTables(const TaxTables& tables) {
    bands_->setBands(tables.bands);
    contributions_->setContributions(tables.contributions);
    inForce_ = tables;
    showFault({}, -1);
    showFigures();
    enableButtons();
    growToFit();
}

void TaxWindow::showTerms(const PayTerms& terms) {
    // Twelve payments show as the box's placeholder.
    paymentsPerYear_->setText(terms.paymentsPerYear == 12 ? QString() : extras_->numberText(terms.paymentsPerYear));
    extras_->setExtras(terms.extras);
    termsInForce_ = terms;
    showTermsFault({}, false, -1, -1);
    showFigures();
    enableButtons();
    growToFit();
}

void TaxWindow::addExtra() {
    extras_->addExtra();
    // The window grows before the new row is made current, so scrollTo has the larger view to work
    // in.
    growToFit();
    editNewRow(*extraView_, ExtraPaymentTableModel::Name);
    termsEdited();
}

void TaxWindow::addBand() {
    // nextBand gives the band that addBand appends; the button describes it as above the highest
    // one.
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

// Opens the editor on the last row. The view takes focus before the cell becomes current, so the
// opened editor gets the typing.
void TaxWindow::editNewRow(QTableView& view, int column) {
    const QModelIndex cell = view.model()->index(view.model()->rowCount() - 1, column);
    view.setFocus(Qt::TabFocusReason);
    view.setCurrentIndex(cell);
    view.scrollTo(cell);
    view.edit(cell);
}

void TaxWindow::enableButtons() {
    // Each Add button is disabled once its table holds kMostRows rows.
    addBand_->setEnabled(bands_->rowCount() < kMostRows);
    addContribution_->setEnabled(contributions_->rowCount() < kMostRows);
    addExtra_->setEnabled(extras_->rowCount() < kMostRows);
    const int extra = currentRow(*extraView_);
    removeExtra_->setEnabled(extra >= 0);
    // The row number is one-based, as in the vertical header: current row 0 gives "Remove extra
    // payment 1".
    removeExtra_->setAccessibleName(extra >= 0 ? TaxTr::tr("Remove extra payment %1").arg(extra + 1) : QString());
    const int band = currentRow(*bandView_);
    removeBand_->setEnabled(band >= 0);
    removeBand_->setAccessibleName(band >= 0 ? TaxTr::tr("Remove band %1").arg(band + 1) : QString());
    const int contribution = currentRow(*contributionView_);
    removeContribution_->setEnabled(contribution >= 0);
    removeContribution_->setAccessibleName(
        contribution >= 0 ? TaxTr::tr("Remove contribution %1").arg(contribution + 1) : QString());
}

// Reads and checks the bands and contributions in a fixed order: unreadable band cells, unreadable
// contribution cells, contribution names, then CheckTables. The first fault found is shown and
// returns early, so inForce_ keeps the last good tables and nothing is emitted.
void TaxWindow::rowsEdited() {
    enableButtons();
    TaxTables tables;
    if (const auto cell = bands_->read(tables.bands); cell.found())
        return showFault({TableFault::Unreadable, TableKind::Bands, static_cast<std::size_t>(cell.row)}, cell.column);
    if (const auto cell = contributions_->read(tables.contributions); cell.found())
        return showFault({TableFault::Unreadable, TableKind::Contributions, static_cast<std::size_t>(cell.row)},
                         cell.column);
    // A name that a file would change is refused as it is typed.
    for (std::size_t i = 0; i < tables.contributions.size(); ++i) {
        if (!NameCanBeStored(tables.contributions[i].name))
            return showFault({TableFault::NameNotStorable, TableKind::Contributions, i}, ContributionTableModel::Name);
    }
    if (const TableCheck check = CheckTables(tables); !check.ok()) {
        int column = -1;
        // RatesReachHundred belongs to no single cell, so it keeps column -1, and showFault marks
        // no row for it either.
        if (check.fault != TableFault::RatesReachHundred) {
            column = check.table == TableKind::Bands
                         ? BandTableModel::faultColumn(check, tables.bands[check.row])
                         : ContributionTableModel::faultColumn(check, tables.contributions[check.row]);
        }
        return showFault(check, column);
    }
    showFault({}, -1);
    // Only a real change is emitted: typing a digit and deleting it again emits twice, once for
    // each change.
    if (tables != inForce_) {
        inForce_ = tables;
        emit tablesEdited(tables);
    }
    growToFit();
}

// Builds PayTerms from the box and the extra rows in the same manner as rowsEdited. The first
// fault shown wins, and termsInForce_ keeps the last good terms.
void TaxWindow::termsEdited() {
    enableButtons();
    PayTerms terms;
    // An empty box is twelve payments, as the placeholder says.
    if (const QString n = paymentsPerYear_->text().trimmed(); !n.isEmpty()) {
        const std::optional<double> value = extras_->readNumber(n);
        // Text that cannot be read as a number is reported with the out-of-range message, marked
        // in the box.
        if (!value)
            return showTermsFault(payTermsFaultText({PayTermsFault::PaymentsPerYearOutOfRange}), true, -1, -1);
        terms.paymentsPerYear = *value;
    }
    if (const auto cell = extras_->read(terms.extras); cell.found())
        return showTermsFault(TaxTr::tr("Extra payment %1: a number cannot be read").arg(cell.row + 1), false,
                              cell.row, cell.column);
    for (std::size_t i = 0; i < terms.extras.size(); ++i) {
        if (!NameCanBeStored(terms.extras[i].name)) {
            return showTermsFault(TaxTr::tr("Extra payment %1: the name holds a character that a settings file "
                                            "cannot keep")
                                      .arg(i + 1),
                                  false, static_cast<int>(i), ExtraPaymentTableModel::Name);
        }
    }
    if (const PayTermsCheck check = CheckPayTerms(terms); !check.ok()) {
        // Only the payments per year belong to the box; any other fault marks the extra payment's
        // row at its Value cell.
        const bool inBox = check.fault == PayTermsFault::PaymentsPerYearOutOfRange;
        return showTermsFault(payTermsFaultText(check), inBox, inBox ? -1 : static_cast<int>(check.row),
                              ExtraPaymentTableModel::Value);
    }
    showTermsFault({}, false, -1, -1);
    if (terms != termsInForce_) {
        termsInForce_ = terms;
        emit payTermsEdited(terms);
    }
    growToFit();
}

// The terms' fault is kept apart from the tables', so clearing one leaves the other's message
// standing. inBox shows the warning icon, with the message as its tool tip and accessible
// description. A row of -1 clears the mark in the extra payments.
void TaxWindow::showTermsFault(const QString& message, bool inBox, int row, int column) {
    termsFault_ = message;
    paymentsFault_->setVisible(inBox);
    paymentsFault_->setToolTip(inBox ? message : QString());
    paymentsPerYear_->setAccessibleDescription(inBox ? message : QString());
    extras_->markFault(row, column, message);
    showMessage();
}

void TaxWindow::showMessage() {
    QStringList lines;
    // The tables' fault comes first, then the terms', one a line; an empty one adds no line.
    for (const QString& fault : {tablesFault_, termsFault_}) {
        if (!fault.isEmpty())
            lines.append(fault);
    }
    message_->setText(lines.join(QLatin1Char('\n')));
}

// Both tables are marked every time, so a fault that moves from one to the other leaves no old
// mark behind. With no row at fault, each is passed -1, which clears it.
void TaxWindow::showFault(const TableCheck& check, int column) {
    tablesFault_ = check.ok() ? QString() : tableFaultText(check);
    showMessage();
    const bool rowAtFault = !check.ok() && check.fault != TableFault::RatesReachHundred;
    // Used only when rowAtFault, since a passed check carries no meaningful row.
    const int row = static_cast<int>(check.row);
    const bool inBands = rowAtFault && check.table == TableKind::Bands;
    const bool inContributions = rowAtFault && check.table == TableKind::Contributions;
    bands_->markFault(inBands ? row : -1, column, tablesFault_);
    contributions_->markFault(inContributions ? row : -1, column, tablesFault_);
}

// Reloads only what differs from what is in force. Tables this window has just emitted therefore
// are not shown again, which would replace the rows being edited. The figures are refreshed every
// time.
void TaxWindow::followMainWindow() {
    if (calculator_.taxTables() != inForce_)
        showTables(calculator_.taxTables());
    if (calculator_.payTerms() != termsInForce_)
        showTerms(calculator_.payTerms());
    showFigures();
}

void TaxWindow::showFigures() {
    const Deductions& d = calculator_.deductions();
    const StateValues& s = calculator_.state();
    // Each model's last column takes its figures by row; rows added since the last recalculation
    // show none.
    bands_->setFigures(d.bandTax);
    contributions_->setFigures(d.contributionAmounts);
    extras_->setExtraFigures(calculator_.extraFigures());
    const auto number = [this](double value) {
        return QString::fromStdU16String(FormatPattern(value, kPatternGrouped, calculator_.symbols()));
    };
    taxable_->setText(number(s.taxable));
    // The effective rate may be absent, and then shows as blank.
    effective_->setText(s.effectiveRate ? number(*s.effectiveRate) : QString());
    marginal_->setText(number(s.marginalRate));
    perPayment_->setText(number(s.afterTaxPerPayment));
    averageMonth_->setText(number(s.afterTaxPerMonth));
    employerCost_->setText(number(s.employerCost));
}

void TaxWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show sets the size; later shows keep whatever size the user left.
    if (!sized_) {
        sized_ = true;
        resize(fittingSize());
    }
}

void TaxWindow::growToFit() {
    // expandedTo only grows the window, so a size the user chose is kept when the tables shrink; a
    // hidden window waits for showEvent.
    if (isVisible())
        resize(size().expandedTo(fittingSize()));
}

QSize TaxWindow::fittingSize() const {
    // The headers size their sections to the contents only when next laid
    // out, and the layouts keep the sizes they last asked for until then:
    // both are brought up to date at once.
    for (QTableView* view : {extraView_, bandView_, contributionView_}) {
        view->resizeColumnsToContents();
        view->updateGeometry();
        view->parentWidget()->updateGeometry();
    }
    // The hint of the whole layout, taken after the views above have renewed their own.
    QSize fitting = layout()->sizeHint();
    if (const QScreen* screen = this->screen()) {
        // The whole screen less the window's frame: long tables scroll.
        const QSize frame = frameGeometry().size() - size();
        fitting = fitting.boundedTo(screen->availableGeometry().size() - frame);
    }
    return fitting;
}

} // namespace tallimo
