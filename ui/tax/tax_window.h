#pragma once

#include <QWidget>

#include <vector>

#include "model/calculator.h"
#include "model/tax_table.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tallimo {

// Tax and Contributions: the main window's tables of tax bands and
// contributions, each row typed in the regional number format, with the
// tax of each band, the amount of each contribution, the taxable amount and
// the effective and marginal rate. Every keystroke that leaves good tables
// puts them in force (tablesEdited); a row that breaks a rule is marked and
// the message shown beside the tables, while the last good tables stay in
// force. It follows the desktop's style and palette.
class TaxWindow : public QWidget {
    Q_OBJECT

public:
    explicit TaxWindow(const Calculator& calculator, QWidget* parent = nullptr);
    ~TaxWindow() override;

    // The widgets of one row of each table, in the order of the row.
    struct BandRow {
        QLabel* number;
        QLineEdit* from;
        QLineEdit* rate;
        QLabel* tax;
        QPushButton* remove;
    };
    struct ContributionRow {
        QLabel* number;
        QLineEdit* name;
        QLineEdit* rate;
        QLineEdit* from;
        QLineEdit* upTo;
        QCheckBox* beforeTax;
        QLabel* amount;
        QPushButton* remove;
    };

    const std::vector<BandRow>& bandRows() const { return bands_; }
    const std::vector<ContributionRow>& contributionRows() const { return contributions_; }
    QPushButton* addBandButton() const { return addBand_; }
    QPushButton* addContributionButton() const { return addContribution_; }
    QLabel* message() const { return message_; }
    QLabel* taxable() const { return taxable_; }
    QLabel* effectiveRate() const { return effective_; }
    QLabel* marginalRate() const { return marginal_; }

signals:
    // Good tables that the user's last edit leaves.
    void tablesEdited(const TaxTables& tables);

public slots:
    // The figures after any change in the main window; rows anew when its
    // tables changed there (a file was opened).
    void followMainWindow();

private:
    void showTables(const TaxTables& tables);
    void addBandRow(const TaxBand& band);
    void addContributionRow(const Contribution& contribution);
    void removeBandRow(QPushButton* remove);
    void removeContributionRow(QPushButton* remove);
    void layOutRows();
    // Reads every row; puts good tables in force, or shows the fault.
    void rowsEdited();
    void showFault(const TableCheck& check);
    void showFigures();
    QString number(double value) const;

    const Calculator& calculator_;
    // The tables in force as this window last saw or made them.
    TaxTables inForce_;
    std::vector<BandRow> bands_;
    std::vector<ContributionRow> contributions_;
    QGridLayout* bandGrid_ = nullptr;
    QGridLayout* contributionGrid_ = nullptr;
    QPushButton* addBand_ = nullptr;
    QPushButton* addContribution_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* taxable_ = nullptr;
    QLabel* effective_ = nullptr;
    QLabel* marginal_ = nullptr;
};

} // namespace tallimo
