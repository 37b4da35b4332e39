#pragma once
// Time recording of one employment's year: twelve month pages of days on CalendarDataSet, the
// buttons that record working days, holidays and half holidays, and the summary with month sums,
// year totals and the balances written into the employment.

#include "core/Decimal.h"
#include "time/Balances.h"
#include "widgets/FormKit.h"

#include <QDate>
#include <QVariant>
#include <array>

class QLabel;
class QPushButton;
class QTabWidget;

namespace lp {

class DBGrid;
class DBText;
class MemDataset;
class TDBModule;
struct CellStyle;

class TZeitForm : public MasterDialog {
    Q_OBJECT
public:
    explicit TZeitForm(QWidget* parent = nullptr);

    // "Zeiterfassung": refuses without an employment in the payroll window, else builds the calendar
    // of that employment and shows the window modally on the month of the payroll being edited.
    static void openForPayrollEmployment();

    // Builds both record sets for the current employment of FDAnstellungQuery and the year, lays
    // the stored day rows over the calendar, runs the month sums and the year computation.
    void loadYear(int year);
    // Shows month page m (1..12): filters the calendar to the month, ZeitDataSet to row m.
    void showMonth(int month);
    int currentMonth() const;

    void StdInsertBitBtnClick();
    void EditBitBtnClick();
    void FerienTagBitBtnClick();
    void HalbFerienTagBitBtnClick();
    void DeleteBitBtnClick();
    void OKBitBtnClick();
    // Month sums of the current ZeitDataSet row.
    void KalenderEintragSpeichern();
    // Year totals into the panels and the balances FERIENHABEN/STUNDENHABEN into the employment.
    void Jahresberechnung();
    // Drawing of a day cell of any month grid.
    void DBGridDrawColumnCell(CellStyle& style, int row, const QString& field);

    // Saves the day row pending in FDAnstellungDetailQuery with the evaluated hours; one transaction
    // with the month sums and balances. False after a failed write (the window re-read everything).
    bool saveDay(const Decimal& hours);

    QLabel* pTitel;
    QTabWidget* monthTabs;
    std::array<QWidget*, 12> monthPages{};  // "TabSheet1" ... "TabSheet12"
    std::array<lp::DBGrid*, 12> dayGrids{}; // "DBGrid1" ... "DBGrid12"
    QPushButton* StdInsertBitBtn;
    QPushButton* EditBitBtn;
    QPushButton* FerienTagBitBtn;
    QPushButton* HalbFerienTagBitBtn;
    QPushButton* DeleteBitBtn;
    QPushButton* OKBitBtn;
    DBText* FerienAnspruchDBText;
    DBText* StundenVorjahrDBText;
    DBText* FerienVorjahrDBText;
    lp::DBGrid* ZeitDBGrid;
    QLabel* pStunden;
    QLabel* pExtraStunden;
    QLabel* pFerien;
    DBText* StundenHabenDBText;
    DBText* FerienHabenDBText;

    int iDsPos = 0;

    MemDataset* calendar() const { return m_calendar; }
    MemDataset* months() const { return m_months; }

private:
    bool weekend() const;
    bool dayRecorded() const;
    QDate dayDate() const;
    int dayMonth() const;
    void holidayDay(const Decimal& days, const QString& remark);
    // Runs change (the day row's post or delete), then the calendar row, month sums and balances,
    // as one transaction; on failure the window re-reads the calendar from the database.
    bool applyDay(const std::function<void()>& change, bool clearDay);
    void copyStoredRowToCalendar(const Decimal& hours);
    void clearCalendarRow();
    void showTotals();
    void reload();

    TimeTotals m_totals; // of the last year computation
    MemDataset* m_calendar;
    MemDataset* m_months;
    TDBModule* m_db;
    QVariant m_employmentId;
    QString m_year;
    int m_calendarYear = 0;
};

} // namespace lp
