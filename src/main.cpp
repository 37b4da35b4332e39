/*
 * Starts the payroll program either as a one-shot command without a window or as the main window.
 * Options are parsed twice: the first pass only picks the language, the second yields the options
 * used. The data root is checked, one instance per data root is claimed, an interrupted restore or
 * session is finished and all modules are registered before the first command asked for runs. Help
 * and version exit with 0, bad options or a refused year with 2, an unusable data root or a second
 * instance with 1.
 */
#include "app/Program.h"
#include "app/RunLanguage.h"
#include "app/uInternForm.h"
#include "app/uMasterForm.h"
#include "core/PrivateFile.h"
#include "core/Stop.h"
#include "core/SwissLocale.h"
#include "core/Text.h"
#include "core/Version.h"
#include "db/AccountStore.h"
#include "db/Config.h"
#include "db/Context.h"
#include "db/DatabaseAddress.h"
#include "db/uDBModule.h"
#include "documents/Declarations.h"
#include "documents/PayrollJournal.h"
#include "documents/PayslipPrint.h"
#include "documents/PrintModule.h"
#include "documents/Register.h"
#include "documents/TaxSettlement.h"
#include "documents/YearDocuments.h"
#include "maintenance/Archive.h"
#include "maintenance/CommandLine.h"
#include "maintenance/Register.h"
#include "masterdata/Register.h"
#include "masterdata/TaxTariffImport.h"
#include "payments/PayMonth.h"
#include "payments/Register.h"
#include "payroll/Register.h"
#include "payroll/ReportRecordSets.h"
#include "time/Register.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

using namespace lp;

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Decided from the raw arguments, because the platform plugin must be chosen before
    // QApplication exists; a platform set in the environment is left alone.
    const bool headless = runsWithoutWindow(args);
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set before QApplication is constructed, so the application starts with the Swiss German
    // locale.
    useSwissGermanLocale();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lohnprogramm"));
    QTextStream out(stdout), err(stderr);

    // Qt has taken its own arguments (-platform ...) out by now. The language comes first, so that
    // every message after it (the options' own included, read again) speaks it.
    const StartOptions given = parseOptions(QCoreApplication::arguments());
    // The option comes first, then the language stored in this data root's settings, then the
    // system's.
    installTranslations(chooseLanguage(given.language,
                                       Config::storedValue(given.dataRoot, QStringLiteral("Sprache")),
                                       systemLanguage()),
                        given.programDir);
    const StartOptions opt = parseOptions(QCoreApplication::arguments());
    if (opt.help) {
        out << usageText();
        return 0;
    }
    if (opt.version) {
        out << "lohnprogramm " << kProgramVersion << '\n';
        return 0;
    }
    if (!opt.error.isEmpty()) {
        err << opt.error << '\n' << usageText();
        return 2;
    }

    // Data root and its PDF folder must exist and be writable before anything else.
    if (!makePrivateDir(opt.dataRoot) || !QFileInfo(opt.dataRoot).isWritable()) {
        // A headless run has no window for a dialog, so the message goes to stderr.
        const QString msg =
            QCoreApplication::translate(
                "Program", "Das Datenverzeichnis \"%1\" kann nicht angelegt oder beschrieben werden!")
                .arg(opt.dataRoot);
        if (headless)
            err << msg << '\n';
        else
            dialogs().error(msg);
        return 1;
    }

    Config config(opt.dataRoot);
    ProgramState state;
    ctx().config = &config;
    ctx().state = &state;
    // Needs the config and state registered just above; a refusal ends the run with the same code
    // as a bad option.
    if (const QString refusal = yearOptionRefusal(opt); !refusal.isEmpty()) {
        err << refusal << '\n';
        return 2;
    }
    TDBModule dbModule(opt.dataRoot, opt.programDir);
    dbModule.DataModuleCreate();

    // A second program on the same data root stops here, before any restore or session is touched.
    SingleInstance instance(opt.dataRoot);
    if (!instance.acquired()) {
        if (headless)
            err << instance.refusal() << '\n';
        else
            dialogs().information(instance.refusal());
        return 1;
    }
    // Runs before the session check, so that any saved working file is looked at only after the
    // restored files have been moved in.
    finishInterruptedRestore(opt.dataRoot);
    // With a database server there is no working file to save.
    if (QString msg; !serverMode() && !finishInterruptedSession(opt.dataRoot, &msg)) {
        if (headless)
            err << cleanLine(msg) << '\n';
        else
            dialogs().error(msg);
    }

    TDMClients clients(opt.dataRoot, opt.programDir);
    TCDSModule cds;
    setCDSModule(&cds);
    TPrtModule prt;
    setPrtModule(&prt);
    registerMasterdata();
    registerPayroll();
    registerTime();
    registerDocuments();
    registerPayments();
    registerMaintenance();
    InternFormCreate(opt.dataRoot, QString::fromLatin1(kProgramVersion), state);

    // A logout or shutdown ends a command at its next step, the window as if it were closed.
    endOnStopRequest(headless);
    // The checks run in this order and only the first requested command runs: backup, restore,
    // database setup, printing, tax, payment.
    if (!opt.backupFolder.isEmpty())
        return stop::commandStatus(backupCommand(opt.dataRoot, opt.backupFolder, out, err, opt.year));
    if (!opt.restoreArchive.isEmpty())
        return stop::commandStatus(restoreCommand(opt.dataRoot, opt.restoreArchive, out, err));
    if (opt.initDatabase)
        return stop::commandStatus(initDatabaseHeadless(out, err, opt.year));
    if (opt.printPayslipsMonth > 0 || opt.printYearDocuments || opt.printDeclarations || opt.printJournal) {
        const int rc = runYearJob(
            err,
            [&] {
                // When several print options are given, the journal wins, then declarations, then
                // year documents, and payslips come last.
                return opt.printJournal         ? printJournal(out, opt.journalMonth, opt.postings)
                       : opt.printDeclarations  ? printDeclarations(out)
                       : opt.printYearDocuments ? printYearDocuments(out)
                                                : printPayslipsBatch(opt.printPayslipsMonth, out);
            },
            opt.year);
        out.flush();
        err.flush();
        return stop::commandStatus(rc);
    }

    if (!opt.taxTariffFiles.isEmpty() || opt.taxSettlementMonth > 0) {
        const int rc = runYearJob(
            err,
            [&] {
                // Tariff files take precedence over a settlement month when both are given.
                return opt.taxTariffFiles.isEmpty() ? printTaxSettlement(opt.taxSettlementMonth, out)
                                                    : importTaxTariffs(opt.taxTariffFiles, out);
            },
            opt.year);
        out.flush();
        err.flush();
        return rc;
    }

    if (opt.payMonth > 0) {
        PayMonthRequest rq;
        rq.monthCode = opt.payMonth;
        rq.outFile = QFileInfo(opt.payOut).absoluteFilePath();
        rq.format =
            opt.payFormat.isEmpty() ? configuredPaymentFormat() : paymentFormatFromText(opt.payFormat);
        // The date must be in ISO form (yyyy-MM-dd); any other text yields an invalid QDate.
        rq.executionDate = QDate::fromString(opt.payExecutionDate, Qt::ISODate);
        rq.again = opt.payAgain;
        const int rc = runYearJob(
            err, [&] { return payMonthBatch(rq, out, err); }, opt.year);
        out.flush();
        err.flush();
        return stop::commandStatus(rc);
    }

    // Reached only when no command option was given.
    TMasterForm master;
    master.show();
    return app.exec();
}
