#include "app/Program.h"

#include "core/Log.h"
#include "core/Text.h"
#include "db/Context.h"
#include "db/WorkingFile.h"
#include "db/uDBModule.h"
#include "db/uDatenbank.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lp {

StartOptions parseOptions(const QStringList& args) {
    StartOptions o;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        auto next = [&](QString& target) {
            if (i + 1 >= args.size()) {
                o.error = QStringLiteral("Option %1 braucht einen Wert").arg(a);
                return;
            }
            target = args[++i];
        };
        if (a == QLatin1String("--data-root")) {
            next(o.dataRoot);
        } else if (a == QLatin1String("--program-dir")) {
            next(o.programDir);
        } else if (a == QLatin1String("--init-database")) {
            o.initDatabase = true;
        } else if (a == QLatin1String("--print-payslips")) {
            QString m;
            next(m);
            bool ok = false;
            o.printPayslipsMonth = m.toInt(&ok);
            if (!ok || o.printPayslipsMonth < 1 || o.printPayslipsMonth > 12)
                o.error = QStringLiteral("--print-payslips braucht einen Monat 1 bis 12");
        } else if (a == QLatin1String("--print-year-documents")) {
            o.printYearDocuments = true;
        } else if (a == QLatin1String("--backup")) {
            next(o.backupFolder);
        } else if (a == QLatin1String("--restore")) {
            next(o.restoreArchive);
        } else if (a == QLatin1String("--pay-month")) {
            QString m;
            next(m);
            bool ok = false;
            o.payMonth = m.toInt(&ok);
            if (!ok || o.payMonth < 1 || o.payMonth > 12)
                o.error = QStringLiteral("--pay-month braucht einen Monat 1 bis 12");
        } else if (a == QLatin1String("--out")) {
            next(o.payOut);
        } else if (a == QLatin1String("--format")) {
            next(o.payFormat);
            if (o.error.isEmpty() && o.payFormat != QLatin1String("09") && o.payFormat != QLatin1String("03"))
                o.error = QStringLiteral("--format braucht 09 oder 03");
        } else if (a == QLatin1String("--execution-date")) {
            next(o.payExecutionDate);
            if (o.error.isEmpty() && !QDate::fromString(o.payExecutionDate, Qt::ISODate).isValid())
                o.error = QStringLiteral("--execution-date braucht ein Datum JJJJ-MM-TT");
        } else if (a == QLatin1String("--again")) {
            o.payAgain = true;
        } else if (a == QLatin1String("--version")) {
            o.version = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (!a.startsWith(QLatin1String("-platform")) && a.startsWith(QLatin1String("--"))) {
            o.error = QStringLiteral("Unbekannte Option: %1").arg(a);
        }
    }
    if (o.error.isEmpty() && o.payMonth > 0 && o.payOut.isEmpty())
        o.error = QStringLiteral("--pay-month braucht --out DATEI");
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

QString usageText() {
    return QStringLiteral("lohnprogramm [--data-root DIR] [--program-dir DIR] [--init-database] "
                          "[--print-payslips MONTHCODE] [--print-year-documents]\n"
                          "             [--pay-month MONTHCODE --out FILE [--format 09|03] "
                          "[--execution-date YYYY-MM-DD] [--again]]\n"
                          "             [--backup FOLDER] [--restore ARCHIVE]\n");
}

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

bool installQtTranslations() {
    static QTranslator translator;
    if (!translator.isEmpty())
        return true;
    if (!translator.load(QLocale(QLocale::German, QLocale::Switzerland), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

SingleInstance::SingleInstance(const QString& dataRoot) {
    const QString file = dataRoot + QStringLiteral(".Marolind.lock");
    const QByteArray path = QFile::encodeName(file);
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        // Not another instance: the lock itself is unusable, and the user must learn why.
        m_error = QStringLiteral("Die Sperrdatei \"%1\" kann nicht geöffnet werden: %2")
                      .arg(file, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            m_error = QStringLiteral("Die Sperrdatei \"%1\" kann nicht gesperrt werden: %2")
                          .arg(file, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(m_fd);
        m_fd = -1;
    }
}

QString SingleInstance::refusal() const {
    return m_error.isEmpty() ? QStringLiteral("Tavo - Lohn läuft schon!") : m_error;
}

bool finishInterruptedSession(const QString& dataRoot, QString* message) {
    QString year, why;
    bool damaged = false;
    if (WorkingFile(dataRoot).finishInterruptedSession(&year, &why, &damaged))
        return true;
    if (message)
        *message = damaged ? QStringLiteral("Die Sitzung des Jahres %1 wurde nicht ordentlich beendet. %2")
                                 .arg(year, why)
                           : QStringLiteral(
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

bool openDatabaseHeadless(QTextStream& err) {
    TDBModule* db = DBModule();
    TDatenbank d(db);
    d.FirebirdAbfragen();
    if (db->Firebird.isEmpty()) {
        err << "Datenbank anlegen ist fehlgeschlagen! (kein Datenbank-Client gefunden)\n";
        return false;
    }
    try {
        d.bringUp();
    } catch (const std::exception& e) {
        err << databaseFailureMessage(d.databasePath(), e).replace(QLatin1Char('\n'), QLatin1Char(' '))
            << '\n';
        db->disconnect();
        return false;
    }
    return true;
}

int runYearJob(QTextStream& err, const std::function<int()>& job) {
    TDBModule* db = DBModule();
    if (!openDatabaseHeadless(err))
        return 1;
    QString year;
    try {
        year = db->latestEmploymentYear().toString();
    } catch (const std::exception& e) {
        err << logfile::mask(QString::fromUtf8(e.what())).replace(QLatin1Char('\n'), QLatin1Char(' '))
            << '\n';
        db->disconnect();
        return 1;
    }
    if (ctx().state)
        ctx().state->openYear = year;
    const WorkingFile files(db->Stammverzeichnis);
    QString why;
    if (!year.isEmpty() && !files.beginSession(year, &why)) {
        err << QStringLiteral("Die Sitzung des Jahres %1 kann nicht vermerkt werden: %2").arg(year, why)
            << '\n';
        db->disconnect();
        return 1;
    }
    int rc = job();
    // The working file is complete only once the connection is closed.
    db->disconnect();
    if (!year.isEmpty() && !files.copyBack(year, nullptr, &why)) {
        err << QStringLiteral("Die Arbeitsdatei kann nicht in den Ordner des Jahres %1 gesichert werden: %2 "
                              "Sie bleibt erhalten und wird beim nächsten Start gesichert.")
                   .arg(year, why)
            << '\n';
        rc = 1;
    }
    return rc;
}

int initDatabaseHeadless(QTextStream& out, QTextStream& err) {
    TDBModule* db = DBModule();
    if (!openDatabaseHeadless(err))
        return 1;
    try {
        for (const QString& table : db->tableNames()) {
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

} // namespace lp
