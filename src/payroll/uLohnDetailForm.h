#pragma once
// The payroll window: months of one employment, their lines, hours and supplements, and the
// print tab. Bound to an employment by the payroll overview.

#include "core/Decimal.h"
#include "payroll/PayrollMonth.h"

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
class Dataset;
class RecordSet;
struct CellStyle;
struct MonthKey;

class TLohnDetailForm : public QWidget {
    Q_OBJECT
public:
    explicit TLohnDetailForm(QWidget* parent = nullptr);
    ~TLohnDetailForm() override;

    // Binding to an employment (done by the overview); without an id to the current row of
    // FDAnstellungQuery. The window keeps the id and reads its header itself.
    bool bound() const;
    void bindEmployment();
    void bindEmployment(int anstellungId);
    int employmentId() const { return m_employmentId; }
    // Whether the month list holds a month of that code.
    bool showsMonth(int monthCode) const;
    // Re-reads the month list of the bound employment and moves to the month (none: 0), with its
    // lines, hours and supplements.
    void showMonth(int monthCode);
    // Moves FDAnstellungQuery to the bound employment (the payroll dialogs and the payslip read it).
    void moveSharedEmployment();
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
    Decimal Sum1, Sum2, AHVBasis, UVGBasis;

    QLabel* pDetailTitel;
    QFrame* pKopf;
    DBEdit* MitarbeiterBzDBEdit;
    DBEdit* AbrechnungDBEdit;
    DBEdit* LohnDBEdit;
    QPushButton* SchnellBitBtn;
    QTabWidget* pages;
    // Tab 1
    DBGrid* BasisGrid;
    QPushButton* BasisPlusBitBtn;
    QPushButton* BasisDeleteBitBtn;
    QPushButton* InfoBitBtn;
    QFrame* pRentner;
    DBComboBox* DBFreiComboBox;
    DBGrid* monthLinesGrid;
    DBGrid* monthHoursGrid;
    DBGrid* monthSupplementsGrid;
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
    DBGrid* supplementsGrid;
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
    bool monthClosed() const;
    bool hasMonth() const;
    bool monthlyWage() const;
    bool hoursOpen() const;
    // Month code of the current row of the month list, 0 without one.
    int monthCode() const;
    PayrollMonth currentMonth() const;
    // Shows a verb's outcome, takes its working values and re-reads the month.
    void showComputed(const MonthComputed& r);
    // The line dialog's save: the edited buffer goes to the month as one change.
    bool saveEditedLine(RecordSet& line, const LineEdit& read);
    int m_employmentId = 0;
    Dataset* employmentHead; // the bound employment with its employee, for the header
    QString m_hoursArt;      // kind of the line StdInsertBitBtnClick inserts (empty: typed hours)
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
