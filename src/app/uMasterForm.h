#pragma once
// The main window: picks the payroll year, prepares its database, logs in, opens the payroll
// window in its centre and launches every other window; saves the working file back on exit.

#include "core/RecordSet.h"
#include "core/Version.h"

#include <QDate>
#include <QMainWindow>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QCalendarWidget;
class QFrame;

namespace lp {

class DBGrid;
class TDMClients;
class YearList;

class TMasterForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMasterForm(QWidget* parent = nullptr);
    ~TMasterForm() override;

    // State other windows read
    QString LocalPath;
    QString sFirebirdDB;
    QString sFirebirdDBSave;
    QString FVersionNr = QString::fromLatin1(kProgramVersion);
    QString FVersion;
    QDate ADate;
    int AYear = 0, AMonth = 0, ADay = 0;
    YearList* Years;     // the year list (current row = selected year), JahrMemo, NewYear
    TDMClients* Clients; // account store

    bool started() const;         // pJahr holds the started year
    QString selectedYear() const; // the year list's current row

    // Toolbar
    QPushButton *FirmaBitBtn, *BackupBitBtn, *BasicBitBtn, *RestoreBitBtn, *RefreshBitBtn, *AGBBitBtn,
        *BeendenBitBtn;
    // Side board
    QFrame* pSideboard;
    QLabel* pJahr;
    QPushButton *MitarbeiterBitBtn, *LohnAbzugBitBtn, *ZeitBitBtn, *OpenBitBtn, *AuswBitBtn, *BankBitBtn;
    // Centre
    QWidget* pMaster;
    QLabel* pVersion;
    QPlainTextEdit* HelpStartMemo;
    QPlainTextEdit* HelpMemo;
    QCalendarWidget* CalendarView1;
    QTabWidget* startPages;
    QWidget *yearsPage, *loginPage;
    DBGrid* BuchJahrGrid;
    QPushButton *NeuBitBtn, *DeleteBitBtn, *VorStartBitBtn;
    QLineEdit *edUser, *edPassword;
    QPushButton *AnmeldenBitBtn, *PWBitBtn, *EditUserBitBtn, *PWRestoreBitBtn, *VerlassenBitBtn;
    QWidget* payrollWindow() const { return m_payrollWindow; }

    // Handlers
    void FirmaBitBtnClick();
    void BackupBitBtnClick();
    void BasicBitBtnClick();
    void RestoreBitBtnClick();
    void RefreshBitBtnClick();
    void AGBBitBtnClick();
    void BeendenBitBtnClick();
    void MitarbeiterBitBtnClick();
    void LohnAbzugBitBtnClick();
    void ZeitBitBtnClick();
    void OpenBitBtnClick();
    void AuswBitBtnClick();
    void BankBitBtnClick();
    void NeuBitBtnClick();
    void DeleteBitBtnClick();
    void VorStartBitBtnClick();
    void AnmeldenBitBtnClick();
    void PWBitBtnClick();
    void EditUserBitBtnClick();
    void PWRestoreBitBtnClick();
    void VerlassenBitBtnClick();
    void checkNightlyShutdown(); // nightly shutdown check

    // Copies the working file back into the folder of the year prepared in this session (connection
    // closed first, via a temporary name) and ends the session. True when a file was copied. With a
    // database server it only closes the connection.
    bool saveWorkingFile();
    QString preparedYear() const { return m_preparedYear; } // empty until "Los geht's" prepared one

    // Injectable for tests: the time of day and what ending the program means.
    std::function<QTime()> clock = [] { return QTime::currentTime(); };
    std::function<void()> terminate;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool requireStarted();
    bool requireNotStarted();
    bool runLauncher(const std::function<void()>& f);
    void disconnectAll();
    void buildUi();
    QString readFirstLine(const QString& path) const;
    bool yearListed(const QString& year) const;
    QString m_preparedYear;
    QTimer m_shutdownTimer;
    QWidget* m_payrollWindow = nullptr;
    QWidget* m_centre = nullptr;
};

TMasterForm* MasterForm();

} // namespace lp
