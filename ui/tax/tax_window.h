#pragma once

#include <QWidget>

#include "model/calculator.h"
#include "model/tax_table.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tallimo {

class BandTableModel;
class ContributionTableModel;
class ExtraPaymentTableModel;

// Pay, Tax and Contributions: the main window's payments per year, extra
// payments and tables of tax bands and contributions, each cell typed in the
// regional number format, with the amount of each extra payment and what it
// leaves after tax, the tax of each band, the amount of each contribution,
// the taxable amount, the effective and marginal rate, one regular payment
// and the average month after tax, and the employer's cost. Every keystroke
// that leaves good tables or terms puts them in force (tablesEdited,
// payTermsEdited); a cell that breaks a rule is marked and the message shown
// beside the tables, while the last good ones stay in force. The tables scroll when they are longer than the screen. It follows
// the desktop's style and palette.
class TaxWindow : public QWidget {
    Q_OBJECT

public:
    explicit TaxWindow(const Calculator& calculator, QWidget* parent = nullptr);
    ~TaxWindow() override;

    QTableView* bandView() const { return bandView_; }
    QTableView* contributionView() const { return contributionView_; }
    QTableView* extraView() const { return extraView_; }
    QLineEdit* paymentsPerYear() const { return paymentsPerYear_; }
    // The mark beside the payments per year while they break a rule.
    QAction* paymentsPerYearFault() const { return paymentsFault_; }
    QPushButton* addBandButton() const { return addBand_; }
    QPushButton* removeBandButton() const { return removeBand_; }
    QPushButton* addContributionButton() const { return addContribution_; }
    QPushButton* removeContributionButton() const { return removeContribution_; }
    QPushButton* addExtraButton() const { return addExtra_; }
    QPushButton* removeExtraButton() const { return removeExtra_; }
    QLabel* message() const { return message_; }
    QLabel* taxable() const { return taxable_; }
    QLabel* effectiveRate() const { return effective_; }
    QLabel* marginalRate() const { return marginal_; }
    QLabel* afterTaxPerPayment() const { return perPayment_; }
    QLabel* averageMonth() const { return averageMonth_; }
    QLabel* employerCost() const { return employerCost_; }

signals:
    // Good tables that the user's last edit leaves.
    void tablesEdited(const TaxTables& tables);
    // Good payments per year and extra payments that the user's last edit leaves.
    void payTermsEdited(const PayTerms& terms);

public slots:
    // The figures after any change in the main window; rows anew when its
    // tables changed there (a file was opened).
    void followMainWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The payments per year, the line that says where the extra payments
    // stand, and their table with its buttons; above the tables, as the pay
    // comes before what is taken from it.
    QGroupBox* makePayBox();
    void showTables(const TaxTables& tables);
    void showTerms(const PayTerms& terms);
    void addExtra();
    // Reads the payments per year and the extra payments; puts good terms
    // in force, or shows the fault: in the box, or in a row's column.
    void termsEdited();
    void showTermsFault(const QString& message, bool inBox, int row, int column);
    // The faults of the tables and of the terms, one a line.
    void showMessage();
    void addBand();
    void addContribution();
    // Opens the editor of a new row's first cell, as a new row takes the keyboard.
    static void editNewRow(QTableView& view, int column);
    // Reads every row; puts good tables in force, or shows the fault.
    void rowsEdited();
    void showFault(const TableCheck& check, int column);
    void showFigures();
    // The buttons as the rows allow: no more rows than the tables may hold,
    // and a row to remove.
    void enableButtons();
    // The size that shows every row and column, or as many as the screen holds.
    QSize fittingSize() const;
    // Grows the window to that size as rows are added or widen.
    void growToFit();

    const Calculator& calculator_;
    // The tables in force as this window last saw or made them.
    TaxTables inForce_;
    PayTerms termsInForce_;
    QString tablesFault_;
    QString termsFault_;
    ExtraPaymentTableModel* extras_ = nullptr;
    QTableView* extraView_ = nullptr;
    QLineEdit* paymentsPerYear_ = nullptr;
    QAction* paymentsFault_ = nullptr;
    QPushButton* addExtra_ = nullptr;
    QPushButton* removeExtra_ = nullptr;
    QLabel* perPayment_ = nullptr;
    QLabel* averageMonth_ = nullptr;
    QLabel* employerCost_ = nullptr;
    BandTableModel* bands_ = nullptr;
    ContributionTableModel* contributions_ = nullptr;
    QTableView* bandView_ = nullptr;
    QTableView* contributionView_ = nullptr;
    QPushButton* addBand_ = nullptr;
    QPushButton* removeBand_ = nullptr;
    QPushButton* addContribution_ = nullptr;
    QPushButton* removeContribution_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* taxable_ = nullptr;
    QLabel* effective_ = nullptr;
    QLabel* marginal_ = nullptr;
    bool sized_ = false;
};

} // namespace tallimo
