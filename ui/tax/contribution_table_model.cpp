/*
 * Holds the contributions as typed, one row per contribution. Each row has name, rate, "from" and
 * "up to" text, plus the before-tax and employer check boxes. textOf and checkOf map a column to
 * the field behind it, so data and setData share one switch for typed cells and one for boxes.
 * Amount has neither, so it is read-only. read turns rows back into Contribution values and stops
 * at the first unreadable number. faultColumn picks the cell to mark for a rule a read row breaks,
 * and roles and columns not handled here go to sharedData.
 */
#include "ui/tax/contribution_table_model.h"

#include "ui/tax/tax_tr.h"

namespace tallimo {
namespace {

// The columns' headings, in the order of Column.
const char* const kHeadings[] = {
    QT_TRANSLATE_NOOP("Tax", "Name"),
    QT_TRANSLATE_NOOP("Tax", "Rate (%)"),
    QT_TRANSLATE_NOOP("Tax", "From"),
    QT_TRANSLATE_NOOP("Tax", "Up to"),
    QT_TRANSLATE_NOOP("Tax", "Before tax"),
    QT_TRANSLATE_NOOP("Tax", "Employer"),
    QT_TRANSLATE_NOOP("Tax", "Amount"),
};

} // namespace

ContributionTableModel::ContributionTableModel(const RegionalSymbols& symbols, QObject* parent)
    : TaxTableModel(symbols, kHeadings, parent) {}

int ContributionTableModel::rows() const { return static_cast<int>(rows_.size()); }

QVariant ContributionTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    // Contributions are counted from 1 for screen readers: row 0 is "Contribution 1".
    const int n = index.row() + 1;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        if (const QString* text = textOf(row, column))
            return *text;
        break;
    case Qt::CheckStateRole:
        // A check state is given only for the two check-box columns; others fall through to
        // sharedData.
        if (column == BeforeTax)
            return row.beforeTax ? Qt::Checked : Qt::Unchecked;
        if (column == Employer)
            return row.employer ? Qt::Checked : Qt::Unchecked;
        break;
    case PlaceholderRole:
        // The text offered for an empty Up to cell, which stands for no ceiling.
        if (column == UpTo)
            return TaxTr::tr("none");
        break;
    case Qt::AccessibleDescriptionRole:
        switch (column) {
        case Name:
            return TaxTr::tr("Contribution %1, name").arg(n);
        case Rate:
            return TaxTr::tr("Contribution %1, rate in percent").arg(n);
        case From:
            return TaxTr::tr("Contribution %1, from").arg(n);
        case UpTo:
            return TaxTr::tr("Contribution %1, up to").arg(n);
        case BeforeTax:
            return TaxTr::tr("Contribution %1, taken off before tax").arg(n);
        case Employer:
            return TaxTr::tr("Contribution %1, paid by the employer on top of the pay").arg(n);
        default:
            return TaxTr::tr("Contribution %1, amount").arg(n);
        }
    case Qt::TextAlignmentRole:
        // Name and the check-box columns stay as sharedData leaves them; the number columns are
        // right-aligned.
        if (column != Name && column != BeforeTax && column != Employer)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        break;
    }
    return sharedData(index, role);
}

Qt::ItemFlags ContributionTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = TaxTableModel::flags(index);
    switch (index.column()) {
    case Amount:
        return flags;
    case BeforeTax:
    case Employer:
        // Checkable but not editable, so a view toggles these through CheckStateRole instead of
        // opening an editor.
        return flags | Qt::ItemIsUserCheckable;
    default:
        return flags | Qt::ItemIsEditable;
    }
}

bool ContributionTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    Row& row = rows_[static_cast<std::size_t>(index.row())];
    // A check-box column accepts only CheckStateRole and a text column only EditRole. Any other
    // pairing, and any role on Amount, returns false.
    if (bool* check = checkOf(row, index.column()); check != nullptr && role == Qt::CheckStateRole) {
        // Anything but Qt::Checked, including partly checked, counts as unchecked.
        const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
        // An unchanged value returns true without emitting dataChanged or edited.
        if (checked == *check)
            return true;
        *check = checked;
    } else if (QString* text = textOf(row, index.column()); text != nullptr && role == Qt::EditRole) {
        if (*text == value.toString())
            return true;
        *text = value.toString();
    } else {
        return false;
    }
    emit dataChanged(index, index);
    emit edited();
    return true;
}

bool* ContributionTableModel::checkOf(Row& row, int column) {
    switch (column) {
    case BeforeTax:
        return &row.beforeTax;
    case Employer:
        return &row.employer;
    default:
        return nullptr;
    }
}

ContributionTableModel::Row ContributionTableModel::rowOf(const Contribution& c) const {
    // A contribution without a ceiling gets an empty Up to, which read turns back into no ceiling.
    return {QString::fromStdU16String(c.name), numberText(c.rate), numberText(c.from),
            c.upTo ? numberText(*c.upTo) : QString(), c.beforeTax, c.employer};
}

void ContributionTableModel::setContributions(const std::vector<Contribution>& contributions) {
    beginResetModel();
    rows_.clear();
    for (const Contribution& c : contributions)
        rows_.push_back(rowOf(c));
    endResetModel();
}

void ContributionTableModel::addContribution(const Contribution& contribution) {
    beginInsertRows({}, rows(), rows());
    rows_.push_back(rowOf(contribution));
    endInsertRows();
}

void ContributionTableModel::removeContribution(int row) {
    if (row < 0 || row >= rows())
        return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    rowsChanged();
}

TaxTableModel::UnreadableCell ContributionTableModel::read(std::vector<Contribution>& contributions) const {
    contributions.clear();
    for (int i = 0; i < rows(); ++i) {
        const Row& row = rows_[static_cast<std::size_t>(i)];
        Contribution c;
        c.name = row.name.toStdU16String();
        const std::optional<double> rate = readNumber(row.rate);
        // Rate is read before From, so a row with both unreadable reports Rate.
        if (!rate)
            return {i, Rate};
        const std::optional<double> from = readNumber(row.from);
        if (!from)
            return {i, From};
        c.rate = *rate;
        c.from = *from;
        // An empty "up to" is no ceiling.
        if (!row.upTo.trimmed().isEmpty()) {
            // Text that is only whitespace is not parsed: "  " leaves upTo empty, while "abc"
            // stops the read at this row's Up to.
            c.upTo = readNumber(row.upTo);
            if (!c.upTo)
                return {i, UpTo};
        }
        c.beforeTax = row.beforeTax;
        c.employer = row.employer;
        contributions.push_back(std::move(c));
    }
    return {};
}

int ContributionTableModel::faultColumn(const TableCheck& check, const Contribution& c) {
    switch (check.fault) {
    case TableFault::RateOutOfRange:
        return Rate;
    case TableFault::UpToBelowFrom:
        return UpTo;
    case TableFault::EmployerBeforeTax:
        return Employer;
    case TableFault::NameNotStorable:
    case TableFault::NameTooLong:
        return Name;
    case TableFault::RatesReachHundred:
        // -1: this rule concerns the rates together, so no one cell is marked.
        return -1;
    default:
        // Any other rule of a row is about its amounts: the first below 0.
        if (c.from < 0)
            return From;
        // From is tested first. A row with from -5 and up to -1 therefore marks From.
        if (c.upTo && *c.upTo < 0)
            return UpTo;
        // -1 when neither amount is below 0: no single cell is marked.
        return -1;
    }
}

} // namespace tallimo
