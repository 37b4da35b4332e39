#pragma once
// The payroll window: months of one employment, their lines, hours and supplements, and the
// print tab. Bound to an employment by the payroll overview.

#include "core/Decimal.h"

#include <QDate>
#include <QStringList>
#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lp {

class DBComboBox;
class DBEdit;
class DBGrid;
class DBText;
class PayrollComputation;
struct CellStyle;
struct MonthKey;

class TLohnDetailForm : public QWidget {
    Q_OBJECT
public:
    explicit TLohnDetailForm(QWidget* parent = nullptr);
    ~TLohnDetailForm() override;

    // Binding to the current employment of FDAnstellungQuery (done by the overview).
    bool bound() const;
    void bindEmployment();
    void unbind();
    // Wage field follows the kind of pay: LOHNEINHEIT or GRUNDLOHN.
    void rebindWageField(const QString& abrechnungseinheit);

    // Month selection and the computation
    void OpenTbl();
    void CalcBitBtnClick();
    void StdNeuBerechnen();
    // Months
    void BasisPlusBitBtnClick();
    void BasisDeleteBitBtnClick();
    void BasisGridCellClick();
    void InfoBitBtnClick();
    // Lines
    void AbzugPlusBitBtnClick();
    void AbzugDeleteBitBtnClick();
    void AbzugEditBitBtnClick();
    // Hours
    void StdInsertBitBtnClick();
    void StdDeleteBitBtnClick();
    void StdZeitBitBtnClick();
    void edStundenKeyPress(QChar& key);
    void edStundenChange();
    // Pensioner switch, employment, supplements
    void DBFreiComboBoxExit();
    void SchnellBitBtnClick();
    void ZuschlagBitBtnClick();

    // Drawing rules
    void BasisGridDrawColumnCell(CellStyle& st, int row, const QString& field);
    void ArtDrawColumnCell(DBGrid* grid, CellStyle& st, int row, const QString& field);

    // Working values of the last computation
    Decimal Sum, Sum1, Sum2, AHVBasis, UVGBasis;

    QLabel* pDetailTitel;
    QFrame* pKopf;
    DBEdit* MitarbeiterBzDBEdit;
    DBEdit* AbrechnungDBEdit;
    DBEdit* LohnDBEdit;
    QPushButton* SchnellBitBtn;
    QTabWidget* PageControl2;
    // Tab 1
    DBGrid* BasisGrid;
    QPushButton* BasisPlusBitBtn;
    QPushButton* BasisDeleteBitBtn;
    QPushButton* InfoBitBtn;
    QFrame* pRentner;
    DBComboBox* DBFreiComboBox;
    DBGrid* DBGrid1;
    DBGrid* DBGrid3;
    DBGrid* DBGrid4;
    // Tab 2
    QLineEdit* edStunden;
    QPushButton* StdInsertBitBtn;
    QPushButton* StdDeleteBitBtn;
    QPushButton* StdZeitBitBtn;
    DBGrid* StundenGrid;
    QLabel* pStunden;
    // The active month's gross, net and payout.
    QLabel* pBrutto;
    QLabel* pNetto;
    QLabel* pAuszahlung;
    // Holiday hours from time recording that the rate's supplements already pay (empty if none).
    QLabel* pFerienHinweis;
    QPushButton* ZuschlagBitBtn;
    DBGrid* DBGrid2;
    // Tab 3
    DBGrid* AbzugArtikelGrid;
    QPushButton* AbzugPlusBitBtn;
    DBGrid* AbzugGrid;
    QPushButton* AbzugDeleteBitBtn;
    QPushButton* AbzugEditBitBtn;
    QPushButton* CalcBitBtn;
    // Tab 4: the print panel; its buttons are placed by the payslip printing
    QFrame* pZuschlagPrt;

    // Shows the holiday-hours hint of the current month; returns its text.
    QString showHolidayHoursHint();

private:
    void showMonthTotals();
    void takeWorkingValues(const PayrollComputation& c);
    bool monthClosed() const;
    bool hasMonth() const;
    bool monthlyWage() const;
    bool hoursOpen() const;
    // Inserts (of kind art, the default kind when empty) or deletes an hours line and reprices the
    // month in one transaction.
    bool changeHours(bool insert, const Decimal& hours, const QString& art = QString());
    // Sets the hours of the current hours line and reprices the month in one transaction.
    bool replaceHours(const Decimal& hours);
    QString m_hoursArt; // kind of the line StdInsertBitBtnClick inserts (empty: typed hours)
    QWidget* buildMonthsTab();
    QWidget* buildHoursTab();
    QWidget* buildLinesTab();
    QWidget* buildPrintTab();
    QWidget* activeMonthLabel(QWidget* parent);
};

// The payroll window of the running program (nullptr before it is created).
TLohnDetailForm* LohnDetailForm();

// Months that may still be created for the current employment; notice = new employee this year.
QStringList offerableMonths(const QDate& eintritt, int currentYear,
                            const std::function<bool(const QString&)>& stateIsNull, bool* notice = nullptr);

// True while the main window shows a started payroll year.
bool payrollStarted();

} // namespace lp
