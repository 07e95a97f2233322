#include "ui/tax/tax_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/regional_number.h"
#include "ui/texts/table_fault_text.h"

namespace tallimo {
namespace {

QString toQString(const std::u16string& text) { return QString::fromStdU16String(text); }

QLabel* headingLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

QLabel* figureLabel() {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.00")));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

// Removes every item from a grid, keeping the widgets.
void emptyGrid(QGridLayout& grid) {
    while (QLayoutItem* item = grid.takeAt(0)) {
        delete item;
    }
}

template <typename Row>
typename std::vector<Row>::iterator rowOf(std::vector<Row>& rows, QPushButton* remove) {
    return std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.remove == remove; });
}

} // namespace

TaxWindow::TaxWindow(const Calculator& calculator, QWidget* parent)
    : QWidget(parent, Qt::Window), calculator_(calculator) {
    setObjectName(QStringLiteral("TaxWindow"));
    setWindowTitle(tr("Tax and Contributions"));

    auto* bandsBox = new QGroupBox(tr("Tax bands"));
    bandsBox->setObjectName(QStringLiteral("bands"));
    auto* bandsLayout = new QVBoxLayout(bandsBox);
    bandGrid_ = new QGridLayout;
    bandsLayout->addLayout(bandGrid_);
    addBand_ = new QPushButton(tr("Add Band"));
    addBand_->setAccessibleDescription(tr("Adds a tax band above the highest one"));
    bandsLayout->addWidget(addBand_, 0, Qt::AlignLeft);

    auto* contributionsBox = new QGroupBox(tr("Contributions"));
    contributionsBox->setObjectName(QStringLiteral("contributions"));
    auto* contributionsLayout = new QVBoxLayout(contributionsBox);
    contributionGrid_ = new QGridLayout;
    contributionsLayout->addLayout(contributionGrid_);
    addContribution_ = new QPushButton(tr("Add Contribution"));
    addContribution_->setAccessibleDescription(tr("Adds a contribution at the end"));
    contributionsLayout->addWidget(addContribution_, 0, Qt::AlignLeft);

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    message_->setAccessibleName(tr("Problem"));

    auto* figures = new QGridLayout;
    const auto addFigure = [&](int row, const QString& caption, QLabel*& label) {
        auto* captionLabel = new QLabel(caption);
        label = figureLabel();
        label->setAccessibleName(caption);
        captionLabel->setBuddy(label);
        figures->addWidget(captionLabel, row, 0);
        figures->addWidget(label, row, 1);
    };
    addFigure(0, tr("Taxable amount"), taxable_);
    addFigure(1, tr("Effective rate (%)"), effective_);
    addFigure(2, tr("Marginal rate (%)"), marginal_);
    figures->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bandsBox);
    layout->addWidget(contributionsBox);
    layout->addWidget(message_);
    layout->addLayout(figures);
    layout->addStretch(1);

    connect(addBand_, &QPushButton::clicked, this, [this] {
        TaxBand band;
        if (!bands_.empty()) {
            // Above the highest band, at its rate: the tables stay good.
            const std::optional<double> from = ReadRegionalNumber(bands_.back().from->text().toStdU16String(),
                                                                  calculator_.symbols());
            const std::optional<double> rate = ReadRegionalNumber(bands_.back().rate->text().toStdU16String(),
                                                                  calculator_.symbols());
            band = {from.value_or(0) + 10000, rate.value_or(0)};
        }
        addBandRow(band);
        layOutRows();
        bands_.back().from->setFocus(Qt::TabFocusReason);
        rowsEdited();
    });
    connect(addContribution_, &QPushButton::clicked, this, [this] {
        addContributionRow({});
        layOutRows();
        contributions_.back().name->setFocus(Qt::TabFocusReason);
        rowsEdited();
    });
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    showTables(calculator_.taxTables());
}

TaxWindow::~TaxWindow() = default;

QString TaxWindow::number(double value) const {
    return toQString(FormatPattern(value, kPatternGrouped, calculator_.symbols()));
}

void TaxWindow::showTables(const TaxTables& tables) {
    for (const BandRow& row : bands_)
        for (QWidget* w : std::initializer_list<QWidget*>{row.number, row.from, row.rate, row.tax, row.remove})
            delete w;
    for (const ContributionRow& row : contributions_)
        for (QWidget* w : std::initializer_list<QWidget*>{row.number, row.name, row.rate, row.from, row.upTo,
                                                          row.beforeTax, row.amount, row.remove})
            delete w;
    bands_.clear();
    contributions_.clear();
    for (const TaxBand& band : tables.bands)
        addBandRow(band);
    for (const Contribution& contribution : tables.contributions)
        addContributionRow(contribution);
    inForce_ = tables;
    layOutRows();
    showFault({});
    showFigures();
}

void TaxWindow::addBandRow(const TaxBand& band) {
    const RegionalSymbols& symbols = calculator_.symbols();
    BandRow row{new QLabel, new QLineEdit(toQString(RegionalNumberText(band.from, symbols))),
                new QLineEdit(toQString(RegionalNumberText(band.rate, symbols))), figureLabel(),
                new QPushButton(tr("Remove"))};
    for (QLineEdit* box : {row.from, row.rate}) {
        box->setAlignment(Qt::AlignRight);
        connect(box, &QLineEdit::textEdited, this, &TaxWindow::rowsEdited);
    }
    connect(row.remove, &QPushButton::clicked, this, [this, remove = row.remove] { removeBandRow(remove); });
    bands_.push_back(row);
}

void TaxWindow::addContributionRow(const Contribution& c) {
    const RegionalSymbols& symbols = calculator_.symbols();
    ContributionRow row{new QLabel,
                        new QLineEdit(toQString(c.name)),
                        new QLineEdit(toQString(RegionalNumberText(c.rate, symbols))),
                        new QLineEdit(toQString(RegionalNumberText(c.from, symbols))),
                        new QLineEdit(c.upTo ? toQString(RegionalNumberText(*c.upTo, symbols)) : QString()),
                        new QCheckBox(tr("Before tax")),
                        figureLabel(),
                        new QPushButton(tr("Remove"))};
    row.beforeTax->setChecked(c.beforeTax);
    row.upTo->setPlaceholderText(tr("none"));
    for (QLineEdit* box : {row.rate, row.from, row.upTo})
        box->setAlignment(Qt::AlignRight);
    for (QLineEdit* box : {row.name, row.rate, row.from, row.upTo})
        connect(box, &QLineEdit::textEdited, this, &TaxWindow::rowsEdited);
    connect(row.beforeTax, &QCheckBox::toggled, this, &TaxWindow::rowsEdited);
    connect(row.remove, &QPushButton::clicked, this,
            [this, remove = row.remove] { removeContributionRow(remove); });
    contributions_.push_back(row);
}

void TaxWindow::removeBandRow(QPushButton* remove) {
    const auto row = rowOf(bands_, remove);
    if (row == bands_.end())
        return;
    // The button being clicked goes once its signal has returned.
    for (QWidget* w : std::initializer_list<QWidget*>{row->number, row->from, row->rate, row->tax, row->remove})
        w->deleteLater();
    bands_.erase(row);
    layOutRows();
    addBand_->setFocus(Qt::TabFocusReason);
    rowsEdited();
}

void TaxWindow::removeContributionRow(QPushButton* remove) {
    const auto row = rowOf(contributions_, remove);
    if (row == contributions_.end())
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{row->number, row->name, row->rate, row->from, row->upTo,
                                                      row->beforeTax, row->amount, row->remove})
        w->deleteLater();
    contributions_.erase(row);
    layOutRows();
    addContribution_->setFocus(Qt::TabFocusReason);
    rowsEdited();
}

void TaxWindow::layOutRows() {
    emptyGrid(*bandGrid_);
    bandGrid_->addWidget(headingLabel(tr("From")), 0, 1);
    bandGrid_->addWidget(headingLabel(tr("Rate (%)")), 0, 2);
    bandGrid_->addWidget(headingLabel(tr("Tax")), 0, 3);
    // A widget added to a shown window would show only once the event loop
    // runs again; a new row takes the keyboard at once.
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        next->show();
        if (previous != nullptr)
            setTabOrder(previous, next);
        previous = next;
    };
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        const BandRow& row = bands_[i];
        const int n = static_cast<int>(i) + 1;
        const int line = n;
        row.number->setText(QString::number(n));
        row.from->setAccessibleName(tr("Band %1, from").arg(n));
        row.rate->setAccessibleName(tr("Band %1, rate in percent").arg(n));
        row.tax->setAccessibleName(tr("Band %1, tax").arg(n));
        row.remove->setAccessibleName(tr("Remove band %1").arg(n));
        row.number->show();
        bandGrid_->addWidget(row.number, line, 0);
        bandGrid_->addWidget(row.from, line, 1);
        bandGrid_->addWidget(row.rate, line, 2);
        bandGrid_->addWidget(row.tax, line, 3);
        bandGrid_->addWidget(row.remove, line, 4);
        for (QWidget* w : std::initializer_list<QWidget*>{row.from, row.rate, row.tax, row.remove})
            chain(w);
    }
    chain(addBand_);

    emptyGrid(*contributionGrid_);
    int column = 1;
    for (const QString& heading : {tr("Name"), tr("Rate (%)"), tr("From"), tr("Up to"), QString(), tr("Amount")})
        contributionGrid_->addWidget(headingLabel(heading), 0, column++);
    for (std::size_t i = 0; i < contributions_.size(); ++i) {
        const ContributionRow& row = contributions_[i];
        const int n = static_cast<int>(i) + 1;
        row.number->setText(QString::number(n));
        row.name->setAccessibleName(tr("Contribution %1, name").arg(n));
        row.rate->setAccessibleName(tr("Contribution %1, rate in percent").arg(n));
        row.from->setAccessibleName(tr("Contribution %1, from").arg(n));
        row.upTo->setAccessibleName(tr("Contribution %1, up to").arg(n));
        row.beforeTax->setAccessibleName(tr("Contribution %1, taken off before tax").arg(n));
        row.amount->setAccessibleName(tr("Contribution %1, amount").arg(n));
        row.remove->setAccessibleName(tr("Remove contribution %1").arg(n));
        row.number->show();
        column = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{row.number, row.name, row.rate, row.from, row.upTo,
                                                          row.beforeTax, row.amount, row.remove})
            contributionGrid_->addWidget(w, n, column++);
        for (QWidget* w : std::initializer_list<QWidget*>{row.name, row.rate, row.from, row.upTo, row.beforeTax,
                                                          row.amount, row.remove})
            chain(w);
    }
    chain(addContribution_);
    chain(taxable_);
    chain(effective_);
    chain(marginal_);
}

void TaxWindow::rowsEdited() {
    const RegionalSymbols& symbols = calculator_.symbols();
    const auto read = [&](const QLineEdit* box) { return ReadRegionalNumber(box->text().toStdU16String(), symbols); };
    TaxTables tables;
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        const std::optional<double> from = read(bands_[i].from);
        const std::optional<double> rate = read(bands_[i].rate);
        if (!from || !rate)
            return showFault({TableFault::Unreadable, TableKind::Bands, i});
        tables.bands.push_back({*from, *rate});
    }
    for (std::size_t i = 0; i < contributions_.size(); ++i) {
        const ContributionRow& row = contributions_[i];
        Contribution c;
        c.name = row.name->text().toStdU16String();
        const std::optional<double> rate = read(row.rate);
        const std::optional<double> from = read(row.from);
        if (!rate || !from)
            return showFault({TableFault::Unreadable, TableKind::Contributions, i});
        c.rate = *rate;
        c.from = *from;
        if (!row.upTo->text().trimmed().isEmpty()) {
            c.upTo = read(row.upTo);
            if (!c.upTo)
                return showFault({TableFault::Unreadable, TableKind::Contributions, i});
        }
        c.beforeTax = row.beforeTax->isChecked();
        tables.contributions.push_back(std::move(c));
    }
    if (const TableCheck check = CheckTables(tables); !check.ok())
        return showFault(check);
    showFault({});
    if (tables != inForce_) {
        inForce_ = tables;
        emit tablesEdited(tables);
    }
}

void TaxWindow::showFault(const TableCheck& check) {
    message_->setText(check.ok() ? QString() : tableFaultText(check));
    const bool rowAtFault = !check.ok() && check.fault != TableFault::RatesReachHundred;
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        const bool marked = rowAtFault && check.table == TableKind::Bands && check.row == i;
        bands_[i].number->setText(marked ? QStringLiteral("%1 !").arg(i + 1) : QString::number(i + 1));
        bands_[i].number->setToolTip(marked ? message_->text() : QString());
    }
    for (std::size_t i = 0; i < contributions_.size(); ++i) {
        const bool marked = rowAtFault && check.table == TableKind::Contributions && check.row == i;
        contributions_[i].number->setText(marked ? QStringLiteral("%1 !").arg(i + 1) : QString::number(i + 1));
        contributions_[i].number->setToolTip(marked ? message_->text() : QString());
    }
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
    // Rows added since the tables in force have no figure yet.
    for (std::size_t i = 0; i < bands_.size(); ++i)
        bands_[i].tax->setText(i < d.bandTax.size() ? number(d.bandTax[i]) : QString());
    for (std::size_t i = 0; i < contributions_.size(); ++i)
        contributions_[i].amount->setText(i < d.contributionAmounts.size() ? number(d.contributionAmounts[i])
                                                                            : QString());
    taxable_->setText(number(s.taxable));
    effective_->setText(s.effectiveRate ? number(*s.effectiveRate) : QString());
    marginal_->setText(number(s.marginalRate));
}

} // namespace tallimo
