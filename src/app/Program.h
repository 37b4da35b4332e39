#pragma once
// Program start: options, data root, modules, single instance, headless preparation.

#include <QString>
#include <QStringList>
#include <functional>

class QTextStream;

namespace lp {

struct StartOptions {
    QString dataRoot;   // --data-root DIR, else MAROLIND_DATA_ROOT, else $HOME/FBMarolind/
    QString programDir; // --program-dir DIR, else found by findProgramDir
    bool initDatabase = false;
    int printPayslipsMonth = 0; // --print-payslips MONTHCODE
    bool printYearDocuments = false;
    bool printDeclarations = false; // --print-declarations
    bool printJournal = false;      // --print-journal [MONTHCODE]
    int journalMonth = 0;           // its month, 0 for the year
    bool postings = false;          // --postings: the journal's bookings as well
    QString backupFolder;           // --backup FOLDER
    QString restoreArchive;         // --restore ARCHIVE
    int payMonth = 0;               // --pay-month MONTHCODE
    QString payOut;                 // --out FILE
    QString payFormat;              // --format 09|03
    QString payExecutionDate;       // --execution-date YYYY-MM-DD
    bool payAgain = false;          // --again: pay months already in another order
    QStringList taxTariffFiles;     // --import-tax-tariffs FILE...
    int taxSettlementMonth = 0;     // --print-tax-settlement MONTHCODE
    QString year;                   // --year YYYY: the year a command works on (server mode)
    QString language;               // --lang de|fr: this run's language
    bool help = false;              // --help, -h
    bool version = false;           // --version
    bool headless = false;          // a command or the help: no window
    QString error;                  // a missing or empty value, a bad value, an unknown option
    bool unknownOption = false;     // the error names an option the program does not know
};

// The command line after Qt took its own arguments (-platform ...) out; args[0] is the program.
StartOptions parseOptions(const QStringList& args);
// On the command line as the program got it, before the application exists: whether it ends without a
// window (a command, the help or version, a missing or bad value), so the window system is not needed.
bool runsWithoutWindow(const QStringList& rawArgs);
QString usageText();

// The program folder when none is given: beside the executable (a build tree), else
// ../share/lohnprogramm relative to it (an installed program); the executable's folder when neither
// holds the shipped files.
QString findProgramDir(const QString& executableDir);

// A logout or shutdown (SIGTERM, SIGINT, SIGHUP): a command stops at its next step with the step
// under way rolled back; the window part ends as if its windows were closed (the main window saves
// the working file into its year) and the event loop ends with 128 + the signal.
void endOnStopRequest(bool headless);

// Holds the lock that keeps a second instance out; released when the process ends.
class SingleInstance {
public:
    explicit SingleInstance(const QString& dataRoot);
    ~SingleInstance();
    bool acquired() const { return m_fd >= 0; }
    // Why the lock was not acquired: "läuft schon" only when another instance holds it.
    QString refusal() const;

private:
    int m_fd = -1;
    QString m_error;
};

// At start, with the lock held: saves the working file of a session that ended without closing into
// its year folder. False with the user message when that failed.
bool finishInterruptedSession(const QString& dataRoot, QString* message);

// The refusal of "--year" where it has no meaning (embedded: the working file decides the year);
// empty when it may stand.
QString yearOptionRefusal(const StartOptions& options);

// "Los geht's" on the year's database without windows: create or upgrade, open, seed; one line
// per table with its row count. With a database server it works on year (empty: the default year of
// YearSession). Returns the exit status.
int initDatabaseHeadless(QTextStream& out, QTextStream& err, const QString& year = QString());
// Brings the year's database up without windows for a command-line job (year as for
// initDatabaseHeadless); false (message on err) on failure.
bool openDatabaseHeadless(QTextStream& err, const QString& year = QString());
// Runs a command-line job on the year's database. Embedded, on the working file as a session of the
// year its employments were carried into: the session marker first (a crash is saved at the next
// start), the copy back into the year's folder at the end, so that the next "Los geht's" finds the
// job's work. With a database server, on the year's database there (year as for
// initDatabaseHeadless). Returns the job's exit status, 1 when the database or the copy back failed.
int runYearJob(QTextStream& err, const std::function<int()>& job, const QString& year = QString());

} // namespace lp
