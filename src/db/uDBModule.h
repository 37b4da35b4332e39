#pragma once
// The database module: the one connection to the working year database, its transaction,
// one named query per table with its open and insert rules, the two folders and the keep-alive.

#include "core/Decimal.h"
#include "db/Dataset.h"
#include "db/EmployerQueries.h"
#include "db/PaymentQueries.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <optional>
#include <utility>
#include <vector>

namespace lp {

// Maximum insured earnings per year for ALV and UVG (2026), the default of a year's settings.
inline constexpr int kDefaultCeilingChf = 148200;

// What the ALV and NBUV ceilings of one payroll month depend on: the year's ceilings, whether the
// employee is a pensioner, and the employment's months before it (count and summed bases; a month
// computed before the capped bases existed counts with its liable base).
struct EarlierMonths {
    Decimal alvCeiling;
    Decimal uvgCeiling;
    bool pensioner = false;
    int months = 0;
    Decimal ahv, uvg, alv, nbuv;
    // The year's employer rates and the employment's fixed employer BVG share, when it has one.
    EmployerRates employer = EmployerRates::defaults();
    std::optional<Decimal> bvgFixed;
};

class TDBModule : public QObject {
    Q_OBJECT
public:
    // dataRoot/programDir: the data root (Stammverzeichnis) and program folder (FVerzeichnis).
    TDBModule(const QString& dataRoot, const QString& programDir, QObject* parent = nullptr);
    ~TDBModule() override;

    void DataModuleCreate();

    QString Stammverzeichnis; // with trailing slash
    QString FVerzeichnis;     // with trailing slash
    QString Firebird;         // client library found, empty when none

    // Connection FDLohnConnection
    QStringList connectionParams; // "DriverID=FB", "Protocol=ipLocal", "DataBase=...", ...
    QString param(const QString& name) const;
    void connect();
    void disconnect();
    bool connected() const;
    QStringList tableNames(const QString& pattern = QStringLiteral("%")) const;
    void executeScript(const QString& path);       // FDLohnScript on the connection's database
    void executeScripts(const QStringList& paths); // several, in order, through one attachment

    Dataset* FDMandantQuery;
    Dataset* FDOrtschaftenQuery;
    Dataset* FDMitarbeiterQuery;
    Dataset* FDAnstellungQuery;
    Dataset* FDLohnBasisQuery;
    Dataset* FDLohnStundenQuery;
    Dataset* FDLohnAbzugQuery;
    Dataset* FDLohnArtikelQuery;
    Dataset* FDAbzugVorlageQuery;
    Dataset* FDBasisDetailQuery;
    Dataset* FDZahlAuftragQuery;
    Dataset* FDZahlDetailQuery;
    Dataset* FDSozialQuery;
    Dataset* FDAnstellungDetailQuery;
    Dataset* FDZuschlagQuery;
    Dataset* FDZuschlagVorlageQuery;
    Dataset* FDZiffernQuery;
    Dataset* FDSettingsQuery;
    Dataset* FDAbfrageQuery;
    Dataset* FDLohnHilfsQuery;
    Dataset* FDHilfsQuery;
    Dataset* keepAliveQuery;

    // Copies a shipped file from the program folder into the data root (core/PrivateFile.h).
    bool installProgramFile(const QString& name, bool onlyWhenMissing = false, QString* error = nullptr);

    QList<Dataset*> allQueries() const;
    void closeAll();

    // Keep-alive tick (the timer calls it every 60 s while connected).
    void keepConnectionAlive();
    bool keepAliveActive() const { return m_keepAlive.isActive(); }

    // Named operations: the windows call these verbs; their SQL text lives in NamedOperations.cpp.
    // "ensure" opens the shared query in its usual order when it is closed; "open" always re-opens.
    // Place of the first postcode row whose PLZ contains the given text (any case); null when none.
    QVariant placeOfPostcode(const QString& postcode);
    Dataset* ensureCompany();
    Dataset* ensureEmployees();
    Dataset* ensureWageArticles();
    Dataset* ensureSocialRates();
    // The year's settings row (PDF folder, ALV and UVG ceilings).
    Dataset* ensureSettings();
    Dataset* ensureSupplementTemplates();
    // The certificate's box assignment (LAZIFFERN) in row order.
    Dataset* ensureBoxAssignment();
    // Employments joined with their employee (read-only employee columns), by ANSTELLUNG_ID.
    Dataset* ensureEmploymentsWithEmployee();
    Dataset* openEmploymentsWithEmployee();
    // Deduction templates of one employee on FDAbzugVorlageQuery, by wage article; a null id shows none.
    Dataset* openEmployeeTemplates(const QVariant& employeeId);
    // The same templates in entry order on FDAbfrageQuery.
    Dataset* openEmployeeTemplatesInEntryOrder(const QVariant& employeeId);
    bool employeeHasEmployment(const QVariant& employeeId);
    // Employments with their employee and the recorded days (by date) for the payroll window.
    void openPayrollSets();
    // The year the employments were carried into (null when there are none).
    QVariant latestEmploymentYear();
    // Rows of one table named by the catalogue.
    int rowCount(const QString& table);

    // Payroll month operations (PayrollNamedOperations.cpp).
    // Supplements of one payroll month on FDZuschlagQuery, in entry order. A month created in the
    // running transaction has none yet: newMonth opens the set without a read.
    Dataset* openSupplements(const QVariant& basisId, bool newMonth = false);
    // The same, unless FDZuschlagQuery already shows them unchanged (a computation of the month that
    // was just selected or created reads them no second time).
    Dataset* supplementsOf(const QVariant& basisId);
    // Deletes the lines, hours, supplements and print snapshot of one payroll month.
    void deletePayrollMonthRows(const QVariant& basisId);
    // Copies the employee's deduction templates, in entry order, as the lines of a new payroll month.
    void copyTemplatesIntoMonth(const QVariant& employeeId, const QVariant& employmentId,
                                const QVariant& basisId, const QVariant& monthCode);
    // Hours recorded in time recording for one employment and month, rounded to 2 places (null when none).
    QVariant recordedHours(const QVariant& employmentId, const QString& year, int monthCode);
    // The payroll months of one employment with their employment columns on FDLohnBasisQuery, by month;
    // or only one of them.
    Dataset* openEmploymentMonths(int employmentId);
    Dataset* openPayrollMonth(int employmentId, int basisId);
    // (employment, payroll month) of every payroll of a month code, by employment.
    std::vector<std::pair<int, int>> payrollMonthsOfCode(int monthCode);
    // The lines of one payroll month on FDLohnAbzugQuery, by wage article or in entry order; whether
    // that query already shows them so.
    Dataset* openMonthLines(const QVariant& monthCode, const QVariant& basisId, bool byArticle);
    bool showsMonthLines(const QVariant& monthCode, const QVariant& basisId, bool byArticle) const;
    // The hours lines of one payroll month on FDLohnStundenQuery, in entry order (newMonth as for
    // the supplements).
    Dataset* openMonthHours(const QVariant& monthCode, const QVariant& basisId, bool newMonth = false);
    // Whether FDAnstellungQuery holds the employments with their employee.
    bool showsEmploymentsWithEmployee() const;
    // The months of an employment before a month code, with the ceilings and the pensioner mark.
    EarlierMonths earlierMonths(const QVariant& employmentId, const QVariant& monthCode);
    // The employee's pensioner allowance (MITFREIGRENZE) of an employment.
    QVariant employeeAllowance(const QVariant& employmentId);
    // The print snapshot of one payroll month: deleted, and opened on FDBasisDetailQuery.
    void deleteMonthSnapshot(const QVariant& monthCode, const QVariant& basisId);
    Dataset* openMonthSnapshot(const QVariant& basisId);

    // Payment orders and their transfers (PaymentQueries.cpp).
    // The company row, columns by name; empty when there is none.
    QVariantMap companyValues();
    // All orders on FDZahlAuftragQuery by ZAHLAUFTRAG_ID: opened when closed, or read again.
    Dataset* ensureOrders();
    Dataset* openOrders();
    // The transfers of one order on FDZahlDetailQuery, in entry order or in position (DSINC) order.
    Dataset* openOrderTransfers(int orderId);
    Dataset* openOrderTransfersByPosition(int orderId);
    // An order with its transfers in position order (byPosition) or entry order, read forward once.
    PaymentOrderData readPaymentOrder(int orderId, bool byPosition = true);
    // Position numbering of one order in one statement: in DSINC order (ties and unnumbered rows in
    // entry order) DSINC, HILFSNR, POSNR, DETAILID and ENDTOENDID become 1..n and TRFDATUM the
    // execution date.
    void renumberTransfers(int orderId, const QDate& executionDate);
    // A new DSINC, above every one given before (new transfers go to the end of their order).
    int nextTransferSequence();
    PaymentOrderTotals orderTotals(int orderId);
    // Removes an order together with its transfers (inside the caller's transaction).
    void deleteOrder(int orderId);
    // Number of transfers of an order for this employment and month (double-payment check);
    // transfers made before they named their employment count by the employee's IBAN.
    int transfersOfMonth(int orderId, int anstellungId, const QString& iban, const QString& month);
    // The latest payment order other than exceptOrderId that pays this employment's month (open or
    // closed; only closed ones with closedOnly).
    PaymentOrderRef orderPayingMonth(int exceptOrderId, int anstellungId, const QString& month,
                                     bool closedOnly = false);
    // Closes an order whose file is written under a temporary name: message id, target file, GEBUCHT "0".
    void closeOrderWithFile(int orderId, const QString& msgId, const QString& file);
    // Records the message id of a closed order's file; no file is due any more.
    void setOrderFileDone(int orderId, const QString& msgId = QString());
    std::vector<PendingPaymentFile> ordersWithPendingFile();

    // Percent display format used by the open rules.
    QString percentFormat() const;

private:
    Dataset* makeQuery(const QString& name, const QString& defaultSql);
    void installRules();
    QTimer m_keepAlive;
};

// The module created at start.
TDBModule* DBModule();

} // namespace lp
