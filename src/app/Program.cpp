/*
 * Turns the command line into StartOptions. readOptions checks the options and keeps only the
 * first error; parseOptions adds the folder defaults and makes both folders absolute with a
 * trailing slash. runsWithoutWindow decides from the raw arguments whether a window is needed.
 * SingleInstance holds an exclusive lock file in the data root for the object's lifetime. Headless
 * commands open the database through openDatabaseHeadless: runYearJob works on the server year
 * directly, or else marks the latest employment year, runs the job and closes the session again.
 */
#include "app/Program.h"
#include "app/RunLanguage.h"

#include "app/YearSession.h"
#include "core/Log.h"
#include "core/Stop.h"
#include "core/Text.h"
#include "db/Context.h"
#include "db/DatabaseAddress.h"
#include "db/DatabaseSetup.h"
#include "db/WorkingFile.h"
#include "db/YearList.h"
#include "db/uDBModule.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lp {

namespace {

// Every option once: its names, whether it takes a value, and whether it runs without a window.
struct OptionDef {
    const char* name;
    const char* valueName; // nullptr: a switch
    // True when setting this option alone makes the run headless.
    bool headless;
    const char* help;
};

// Each entry is registered by defineOptions. readOptions uses valueName to detect a value option
// left at the end, and headless to decide headlessness. The help texts are only marked here and
// are translated when registered.
const OptionDef kOptions[] = {
    {"data-root", "DIR", false,
     QT_TRANSLATE_NOOP("Program", "Datenverzeichnis (sonst MAROLIND_DATA_ROOT oder ~/FBMarolind)")},
    {"program-dir", "DIR", false,
     QT_TRANSLATE_NOOP("Program", "Programmordner mit den mitgelieferten Dateien")},
    {"init-database", nullptr, true,
     QT_TRANSLATE_NOOP("Program", "Arbeitsdatenbank anlegen oder nachführen, eine Zeile je Tabelle")},
    {"print-payslips", "MONTHCODE", true,
     QT_TRANSLATE_NOOP("Program", "Lohnabrechnungen des Monats 1 bis 12 als PDF")},
    {"print-year-documents", nullptr, true,
     QT_TRANSLATE_NOOP("Program", "Lohnausweise und Lohnkonten des Jahres als PDF und CSV")},
    {"print-declarations", nullptr, true,
     QT_TRANSLATE_NOOP("Program", "AHV-, UVG- und Quellensteuer-Meldungen des Jahres als PDF und CSV")},
    {"print-journal", nullptr, true,
     QT_TRANSLATE_NOOP("Program", "Lohnjournal des Jahres oder des Monats MONTHCODE als PDF und CSV")},
    {"postings", nullptr, false,
     QT_TRANSLATE_NOOP("Program", "mit --print-journal: die Buchungen für die Buchhaltung als CSV")},
    {"pay-month", "MONTHCODE", true,
     QT_TRANSLATE_NOOP("Program", "Löhne des Monats 1 bis 12 als Zahlungsdatei (mit --out)")},
    {"out", "FILE", false, QT_TRANSLATE_NOOP("Program", "Zahlungsdatei von --pay-month")},
    {"format", "09|03", false, QT_TRANSLATE_NOOP("Program", "Version der Zahlungsdatei")},
    {"execution-date", "YYYY-MM-DD", false, QT_TRANSLATE_NOOP("Program", "Ausführungsdatum der Zahlungen")},
    {"again", nullptr, false,
     QT_TRANSLATE_NOOP("Program", "Monate auch zahlen, die schon in einem Zahlungsauftrag stehen")},
    {"import-tax-tariffs", "FILE", true,
     QT_TRANSLATE_NOOP("Program", "Quellensteuertarife der Kantone einlesen (eine oder mehrere Dateien)")},
    {"print-tax-settlement", "MONTHCODE", true,
     QT_TRANSLATE_NOOP("Program", "Quellensteuer-Abrechnung des Monats 1 bis 12 je Kanton als PDF und CSV")},
    {"backup", "FOLDER", true, QT_TRANSLATE_NOOP("Program", "Datenverzeichnis in FOLDER sichern")},
    {"restore", "ARCHIVE", true,
     QT_TRANSLATE_NOOP("Program", "Datenverzeichnis aus ARCHIVE wiederherstellen")},
    {"year", "YYYY", false,
     QT_TRANSLATE_NOOP("Program", "Jahr, auf dem ein Befehl arbeitet (nur mit Datenbankserver)")},
    {"lang", "de|fr", false,
     QT_TRANSLATE_NOOP("Program", "Sprache dieses Laufs (sonst Einstellung Sprache oder die des Systems)")},
    {"version", nullptr, true, QT_TRANSLATE_NOOP("Program", "Version ausgeben")},
};

// The parser with every option; "-platform" and Qt's other single-dash arguments read as long names.
void defineOptions(QCommandLineParser& parser) {
    // With this mode, "-platform xcb" is read as the long option "platform" rather than as single
    // letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "lohnprogramm [--data-root DIR] [--program-dir DIR] [--init-database] "
        "[--print-payslips MONTHCODE] [--print-year-documents]\n"
        "             [--print-declarations] [--print-journal [MONTHCODE] [--postings]]\n"
        "             [--pay-month MONTHCODE --out FILE [--format 09|03] "
        "[--execution-date YYYY-MM-DD] [--again]]\n"
        "             [--import-tax-tariffs FILE...] [--print-tax-settlement MONTHCODE]\n"
        "             [--backup FOLDER] [--restore ARCHIVE] [--year YYYY] [--lang de|fr] [--help] "
        "[--version]"));
    // Help is registered apart from kOptions with both "-h" and "--help". readOptions reads it
    // through set("help") and counts it as headless.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QCoreApplication::translate("Program", "Diese Hilfe ausgeben")));
    // A null valueName gives an empty value name, which registers the option as a switch.
    for (const OptionDef& o : kOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(o.name),
                                            QCoreApplication::translate("Program", o.help),
                                            o.valueName ? QString::fromLatin1(o.valueName) : QString()));
}

// The value of an option that needs one: error set when it is missing or empty.
QString valueOf(const QCommandLineParser& parser, const char* name, QString& error) {
    const QString v = parser.value(QString::fromLatin1(name));
    // The message is set only while error is still empty, so the first faulty option checked in
    // readOptions keeps its message.
    if (v.isEmpty() && error.isEmpty())
        error =
            QCoreApplication::translate("Program", "Option --%1 braucht einen Wert").arg(QLatin1String(name));
    return v;
}

// A month code 1..12, else the option's own message.
int monthOf(const QCommandLineParser& parser, const char* name, QString& error) {
    bool ok = false;
    const int m = parser.value(QString::fromLatin1(name)).toInt(&ok);
    // "13" and "x" both set the message. The parsed number is returned anyway: 13 stays 13, and a
    // non-number gives 0.
    if ((!ok || m < 1 || m > 12) && error.isEmpty())
        error = QCoreApplication::translate("Program", "--%1 braucht einen Monat 1 bis 12")
                    .arg(QLatin1String(name));
    return m;
}

// The options as given, without the defaults of the folders.
StartOptions readOptions(const QStringList& args) {
    StartOptions o;
    QCommandLineParser parser;
    defineOptions(parser);
    // The parser treats the first argument as the program name, so an empty list gets a
    // placeholder name.
    const bool parsed = parser.parse(args.isEmpty() ? QStringList{QStringLiteral("lohnprogramm")} : args);
    const auto set = [&](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
    // The parser takes the next argument as the value, whatever it is: a value option at the end has none.
    if (!parsed && args.size() > 1) {
        const QString last = args.last();
        for (const OptionDef& d : kOptions)
            if (d.valueName && (last == QLatin1String("--") + QLatin1String(d.name) ||
                                last == QLatin1String("-") + QLatin1String(d.name)))
                o.error = QCoreApplication::translate("Program", "Option --%1 braucht einen Wert")
                              .arg(QLatin1String(d.name));
    }
    o.help = set("help");
    o.version = set("version");
    o.initDatabase = set("init-database");
    o.printYearDocuments = set("print-year-documents");
    o.printDeclarations = set("print-declarations");
    o.payAgain = set("again");
    o.printJournal = set("print-journal");
    o.postings = set("postings");
    // The journal's month is optional: it stands as the one argument after the options.
    const QStringList positional = parser.positionalArguments();
    // Exactly one positional argument is the journal month: "--print-journal 3" gives 3, and "13"
    // or "x" gives the error. More than one positional argument is also an error.
    if (o.printJournal && positional.size() == 1) {
        bool ok = false;
        o.journalMonth = positional.first().toInt(&ok);
        if (!ok || o.journalMonth < 1 || o.journalMonth > 12)
            o.error = QCoreApplication::translate("Program",
                                                  "--print-journal braucht einen Monat 1 bis 12 oder keinen");
    } else if (o.printJournal && positional.size() > 1) {
        o.error = QCoreApplication::translate("Program",
                                              "--print-journal braucht einen Monat 1 bis 12 oder keinen");
    }
    // --postings on its own is refused; it only modifies --print-journal.
    if (o.error.isEmpty() && o.postings && !o.printJournal)
        o.error = QCoreApplication::translate("Program", "--postings gilt nur zusammen mit --print-journal");
    // Setting any option marked headless in kOptions makes the whole run headless.
    for (const OptionDef& d : kOptions)
        o.headless = o.headless || (d.headless && set(d.name));
    o.headless = o.headless || o.help;
    if (set("data-root"))
        o.dataRoot = valueOf(parser, "data-root", o.error);
    if (set("program-dir"))
        o.programDir = valueOf(parser, "program-dir", o.error);
    if (set("print-payslips"))
        o.printPayslipsMonth = monthOf(parser, "print-payslips", o.error);
    if (set("import-tax-tariffs")) {
        // The first file is the option's value, the others follow it.
        o.taxTariffFiles << valueOf(parser, "import-tax-tariffs", o.error);
        // "--import-tax-tariffs a.txt b.txt" gives a.txt as the option's value and b.txt as a
        // positional argument, so both end up in the list.
        o.taxTariffFiles << parser.positionalArguments();
    }
    if (set("print-tax-settlement"))
        o.taxSettlementMonth = monthOf(parser, "print-tax-settlement", o.error);
    if (set("backup"))
        o.backupFolder = valueOf(parser, "backup", o.error);
    if (set("restore"))
        o.restoreArchive = valueOf(parser, "restore", o.error);
    if (set("pay-month"))
        o.payMonth = monthOf(parser, "pay-month", o.error);
    if (set("out"))
        o.payOut = valueOf(parser, "out", o.error);
    if (set("format")) {
        o.payFormat = valueOf(parser, "format", o.error);
        // Only the exact texts "09" and "03" are accepted.
        if (o.error.isEmpty() && o.payFormat != QLatin1String("09") && o.payFormat != QLatin1String("03"))
            o.error = QCoreApplication::translate("Program", "--format braucht 09 oder 03");
    }
    if (set("execution-date")) {
        o.payExecutionDate = valueOf(parser, "execution-date", o.error);
        // The date must parse as ISO, for example YYYY-MM-DD with a valid day.
        if (o.error.isEmpty() && !QDate::fromString(o.payExecutionDate, Qt::ISODate).isValid())
            o.error = QCoreApplication::translate("Program", "--execution-date braucht ein Datum JJJJ-MM-TT");
    }
    if (set("year")) {
        o.year = valueOf(parser, "year", o.error);
        // The value must pass YearList::isYear.
        if (o.error.isEmpty() && !YearList::isYear(o.year))
            o.error = QCoreApplication::translate("Program", "--year braucht ein Jahr JJJJ");
    }
    if (set("lang")) {
        o.language = valueOf(parser, "lang", o.error);
        // The code must be one that languageFromCode accepts.
        if (o.error.isEmpty() && !languageFromCode(o.language))
            o.error = QCoreApplication::translate("Program", "--lang braucht de oder fr");
    }
    // The year a command works on; a window picks its year in the list.
    if (o.error.isEmpty() && !o.year.isEmpty() && !o.headless)
        o.error = QCoreApplication::translate("Program", "--year gilt nur zusammen mit einem Befehl");
    // Checked only after the month itself was accepted: a pay month with no --out file is refused.
    if (o.error.isEmpty() && o.payMonth > 0 && o.payOut.isEmpty())
        o.error = QCoreApplication::translate("Program", "--pay-month braucht --out DATEI");
    // Named as given (the parser keeps the name without dashes and value).
    if (o.error.isEmpty() && !parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        QString given = QStringLiteral("--") + name;
        // The raw arguments are searched for the same name with dashes and any "=value" removed,
        // so "-foo=1" is reported as "-foo" rather than "--foo".
        for (const QString& a : args)
            if (a.startsWith(QLatin1Char('-')) &&
                a.section(QLatin1Char('='), 0, 0).remove(QLatin1Char('-')) ==
                    QString(name).remove(QLatin1Char('-')))
                given = a.section(QLatin1Char('='), 0, 0);
        o.error = QCoreApplication::translate("Program", "Unbekannte Option: %1").arg(given);
        // Lets runsWithoutWindow tell an unknown option, possibly one of Qt's own arguments, from
        // other faults.
        o.unknownOption = true;
    }
    return o;
}

} // namespace

// The data root is taken from the option, else from MAROLIND_DATA_ROOT, else from ~/FBMarolind.
// Both folders end with '/', so callers append file names directly, as SingleInstance does with
// ".Marolind.lock".
StartOptions parseOptions(const QStringList& args) {
    StartOptions o = readOptions(args);
    if (o.dataRoot.isEmpty())
        o.dataRoot = qEnvironmentVariable("MAROLIND_DATA_ROOT");
    if (o.dataRoot.isEmpty())
        o.dataRoot = QDir::homePath() + QStringLiteral("/FBMarolind");
    if (o.programDir.isEmpty())
        o.programDir = findProgramDir(QCoreApplication::applicationDirPath());
    o.dataRoot = QDir(o.dataRoot).absolutePath() + QLatin1Char('/');
    o.programDir = QDir(o.programDir).absolutePath() + QLatin1Char('/');
    return o;
}

bool runsWithoutWindow(const QStringList& rawArgs) {
    const StartOptions o = readOptions(rawArgs);
    // Qt's own arguments are still in the list here; any other fault ends before a window is needed.
    return o.headless || (!o.error.isEmpty() && !o.unknownOption);
}

// Built from the same definitions as parsing, so the usage text and the accepted options cannot
// differ.
QString usageText() {
    QCommandLineParser parser;
    defineOptions(parser);
    return parser.helpText();
}

// The marker file is looked for beside the executable, then in ../share/lohnprogramm. If neither
// has it, the executable's folder is returned anyway.
QString findProgramDir(const QString& executableDir) {
    // Every program folder holds the table scripts; this one is read at the first start.
    const QString marker = QStringLiteral("MandantTbl.sql");
    const QDir beside(executableDir);
    if (beside.exists(marker))
        return beside.absolutePath();
    const QString shared = QDir::cleanPath(beside.absoluteFilePath(QStringLiteral("../share/lohnprogramm")));
    if (QDir(shared).exists(marker))
        return shared;
    return beside.absolutePath();
}

SingleInstance::SingleInstance(const QString& dataRoot) {
    const QString file = dataRoot + QStringLiteral(".Marolind.lock");
    const QByteArray path = QFile::encodeName(file);
    // The lock file is created with mode 0600 if missing. O_CLOEXEC keeps child processes from
    // inheriting the descriptor and, with it, the lock.
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        // Not another instance: the lock itself is unusable, and the user must learn why.
        m_error =
            QCoreApplication::translate("Program", "Die Sperrdatei \"%1\" kann nicht geöffnet werden: %2")
                .arg(file, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // A non-blocking exclusive flock. While m_fd stays open the lock is held, and the destructor's
    // close releases it.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means another process holds the lock, so m_error stays empty. Every failure
        // leaves m_fd at -1.
        if (errno != EWOULDBLOCK)
            m_error =
                QCoreApplication::translate("Program", "Die Sperrdatei \"%1\" kann nicht gesperrt werden: %2")
                    .arg(file, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(m_fd);
        m_fd = -1;
    }
}

QString SingleInstance::refusal() const {
    // An empty m_error means another instance holds the lock; otherwise the lock file's own error
    // is reported.
    return m_error.isEmpty() ? QCoreApplication::translate("Program", "Tavo - Lohn läuft schon!") : m_error;
}

bool finishInterruptedSession(const QString& dataRoot, QString* message) {
    QString year, why;
    bool damaged = false;
    // True when WorkingFile reports the interrupted session finished, or none to finish. Otherwise
    // the message depends on whether the working file was found damaged or could not be saved into
    // the year's folder.
    if (WorkingFile(dataRoot).finishInterruptedSession(&year, &why, &damaged))
        return true;
    if (message)
        *message = damaged ? QCoreApplication::translate(
                                 "Program", "Die Sitzung des Jahres %1 wurde nicht ordentlich beendet. %2")
                                 .arg(year, why)
                           : QCoreApplication::translate(
                                 "Program",
                                 "Die Sitzung des Jahres %1 wurde nicht ordentlich beendet, und die "
                                 "Arbeitsdatei kann nicht in den Ordner des Jahres gesichert werden: %2\n\n"
                                 "Bitte Speicherplatz und Rechte des Datenverzeichnisses prüfen; die "
                                 "Sicherung wird beim nächsten \"Los geht's\" erneut versucht.")
                                 .arg(year, why);
    return false;
}

SingleInstance::~SingleInstance() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QString yearOptionRefusal(const StartOptions& options) {
    // No refusal without --year, or in server mode, where a command may choose its year.
    if (options.year.isEmpty() || serverMode())
        return {};
    return QCoreApplication::translate(
        "Program", "--year gilt nur mit einem Datenbankserver (Einstellung DatabaseServer); "
                   "ohne ihn arbeitet ein Befehl auf der Arbeitsdatenbank");
}

namespace {
// The year a command works on with a database server.
QString commandYear(const QString& given) {
    TDBModule* db = DBModule();
    // Without --year, the command uses the default year that YearSession derives from the master
    // folder.
    return given.isEmpty() ? YearSession::defaultYear(db->Stammverzeichnis) : given;
}
} // namespace

bool openDatabaseHeadless(QTextStream& err, const QString& year) {
    TDBModule* db = DBModule();
    TDatenbank d(db);
    // FirebirdAbfragen fills db->Firebird. If it is still empty afterwards, no database client was
    // found and nothing is attached.
    d.FirebirdAbfragen();
    if (db->Firebird.isEmpty()) {
        err << QCoreApplication::translate(
                   "Program", "Datenbank anlegen ist fehlgeschlagen! (kein Datenbank-Client gefunden)")
            << '\n';
        return false;
    }
    const Outcome opened =
        YearSession(db->Stammverzeichnis).attach(serverMode() ? commandYear(year) : QString());
    for (const QString& m : opened.messages)
        err << cleanLine(m) << '\n';
    return opened.ok;
}

int runYearJob(QTextStream& err, const std::function<int()>& job, const QString& givenYear) {
    TDBModule* db = DBModule();
    // In server mode the job runs between attach and disconnect, with openYear set to the
    // command's year.
    if (serverMode()) {
        // No working file: the job works on the year's database on the server, and nothing is copied.
        const QString year = commandYear(givenYear);
        if (!openDatabaseHeadless(err, year))
            return 1;
        if (ctx().state)
            ctx().state->openYear = year;
        const int rc = job();
        db->disconnect();
        return rc;
    }
    if (!openDatabaseHeadless(err))
        return 1;
    QString year;
    try {
        // The year of the latest employment decides which year's session is marked. A database
        // error is printed masked and ends with 1.
        year = db->latestEmploymentYear().toString();
    } catch (const std::exception& e) {
        err << cleanLine(logfile::mask(QString::fromUtf8(e.what()))) << '\n';
        db->disconnect();
        return 1;
    }
    if (ctx().state)
        ctx().state->openYear = year;
    // One line on the console for each message.
    const auto print = [&err](const Outcome& o) {
        for (const QString& m : o.messages)
            err << QString(m).replace(QStringLiteral("\n\n"), QStringLiteral(" ")) << '\n';
        return o.ok;
    };
    const YearSession session(db->Stammverzeichnis);
    // The year is marked before the job. If marking fails, the job does not run.
    if (!year.isEmpty() && !print(session.mark(year))) {
        db->disconnect();
        return 1;
    }
    int rc = job();
    // With no employment year there is no session to close, so only the connection ends. A failed
    // close turns rc into 1 even when the job succeeded.
    if (year.isEmpty())
        db->disconnect();
    else if (!print(session.close(year)))
        rc = 1;
    return rc;
}

int initDatabaseHeadless(QTextStream& out, QTextStream& err, const QString& year) {
    TDBModule* db = DBModule();
    if (!openDatabaseHeadless(err, year))
        return 1;
    try {
        for (const QString& table : db->tableNames()) {
            // One line per table: its cleaned name, a space and its row count.
            out << cleanLine(table) << ' ' << db->rowCount(table) << '\n';
        }
    } catch (const std::exception& e) {
        err << cleanLine(logfile::mask(QString::fromUtf8(e.what()))) << '\n';
        db->disconnect();
        return 1;
    }
    db->disconnect();
    return 0;
}

void endOnStopRequest(bool headless) {
    stop::setCommand(headless);
    // A headless command gets stop::install's default handling. With a window, a stop request
    // closes all windows and leaves the event loop with stop::exitCode().
    if (headless) {
        stop::install();
        return;
    }
    stop::install([] {
        QApplication::closeAllWindows();
        QCoreApplication::exit(stop::exitCode());
    });
}

} // namespace lp
