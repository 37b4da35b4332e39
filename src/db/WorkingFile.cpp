/*
 * Moves the payroll working database between the data root and a year folder, with a session
 * marker naming the year the working file belongs to. copyIn brings the year's saved file to the
 * root, and beginSession then writes the marker. copyBack checks the working file, keeps the
 * year's saved file under the previous name, copies the working file over it and only then removes
 * the marker. At start, finishInterruptedSession reads the marker through openSession and repeats
 * copyBack, so a crash between beginSession and copyBack still gets the session's work saved.
 */
#include "db/WorkingFile.h"

#include "core/Log.h"
#include "core/PrivateFile.h"
#include "db/DatabaseFile.h"
#include "db/YearList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace lp {

namespace {
// Out-parameters are optional throughout: a null pointer means the caller does not want that
// value.
void setFlag(bool* flag, bool value) {
    if (flag)
        *flag = value;
}
void setText(QString* target, const QString& text) {
    if (target)
        *target = text;
}
} // namespace

// Appends the slash only when it is missing, so the paths below are plain concatenation: "/daten"
// and "/daten/" both give "/daten/MAROLIND.FDB".
WorkingFile::WorkingFile(const QString& dataRoot)
    : m_root(dataRoot.endsWith(QLatin1Char('/')) ? dataRoot : dataRoot + QLatin1Char('/')) {}

QString WorkingFile::workingPath() const {
    return m_root + QStringLiteral("MAROLIND.FDB");
}
QString WorkingFile::savedPath(const QString& year) const {
    return m_root + year + QStringLiteral("/MAROLIND.FDB");
}
QString WorkingFile::previousPath(const QString& year) const {
    return m_root + year + QStringLiteral("/MAROLIND.vorher.FDB");
}
QString WorkingFile::markerPath() const {
    return m_root + QStringLiteral("Sitzung.txt");
}

QString WorkingFile::damagedText(const QString& file, const QString& reason) {
    return QCoreApplication::translate(
               "WorkingFile",
               "Die Datei \"%1\" ist keine lesbare Datenbank des Lohnprogramms (%2). Es wurde "
               "nichts kopiert, beide Dateien bleiben unverändert.\n\nBitte die Daten mit "
               "\"Restore\" aus einer Datensicherung wiederherstellen oder die beschädigte Datei "
               "aus dem Datenverzeichnis entfernen.")
        .arg(file, reason);
}

QString WorkingFile::openSession() const {
    QFile f(markerPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Reads at most 64 bytes and keeps only the first line, trimmed, so a year followed by spaces
    // and "\r\n" still compares equal to the listed year.
    const QString year = QString::fromUtf8(f.read(64)).section(QLatin1Char('\n'), 0, 0).trimmed();
    // The marker names the folder the working file is copied into: only a listed year may do that.
    if (year.isEmpty() || !YearList::isYear(year) || !YearList::readYears(m_root).contains(year)) {
        logfile::write(QStringLiteral("Sitzungsmarke %1 nennt kein Jahr aus \"Jahr.txt\": nicht beachtet")
                           .arg(markerPath()));
        return {};
    }
    return year;
}

bool WorkingFile::copyIn(const QString& year, bool* copied, QString* error, bool* damaged) const {
    setFlag(copied, false);
    setFlag(damaged, false);
    if (!YearList::isYear(year)) {
        setText(error, QCoreApplication::translate("WorkingFile", "kein gültiges Jahr"));
        return false;
    }
    const QString saved = savedPath(year);
    // A year without a saved database is no error: the working file is left as it is and copied
    // stays false.
    if (!QFile::exists(saved))
        return true;
    QString why;
    // The check comes before the copy, so a damaged saved file does not replace the working file;
    // damaged lets the caller tell this case from a failed copy.
    if (!isWholeProgramDatabase(saved, &why)) {
        logfile::write(QStringLiteral("%1 ist beschädigt, nicht kopiert: %2").arg(saved, why));
        setFlag(damaged, true);
        setText(error, damagedText(saved, why));
        return false;
    }
    if (!copyPrivateFile(saved, workingPath(), &why)) {
        logfile::write(QStringLiteral("Kopie %1 -> %2 fehlgeschlagen: %3").arg(saved, workingPath(), why));
        setText(error, why);
        return false;
    }
    setFlag(copied, true);
    return true;
}

bool WorkingFile::keepPrevious(const QString& year, QString* error) const {
    const QString saved = savedPath(year);
    if (!QFile::exists(saved))
        return true;
    // A second name for the saved file: the copy replaces the saved name by a new file, so the old
    // one lives on under this name without being copied.
    const QString previous = previousPath(year);
    const QString tmp = privateTempName(previous);
    // A temporary name left from an earlier run is removed first, because link fails when the
    // target name exists.
    QFile::remove(tmp);
    // When the hard link cannot be made, the saved file is copied to the previous name instead.
    if (::link(QFile::encodeName(saved).constData(), QFile::encodeName(tmp).constData()) != 0)
        return copyPrivateFile(saved, previous, error);
    ::chmod(QFile::encodeName(tmp).constData(), 0600);
    // The rename replaces any older previous file in one step.
    return renameIntoPlace(tmp, previous, error);
}

bool WorkingFile::beginSession(const QString& year, QString* error) const {
    if (!YearList::isYear(year)) {
        setText(error, QCoreApplication::translate("WorkingFile", "kein gültiges Jahr"));
        return false;
    }
    QString why;
    // The marker holds the year and a newline; openSession reads back only the first line.
    if (!writePrivateFile(markerPath(), (year + QLatin1Char('\n')).toUtf8(), &why)) {
        logfile::write(QStringLiteral("Sitzungsmarke kann nicht geschrieben werden: ") + why);
        setText(error, why);
        return false;
    }
    return true;
}

bool WorkingFile::copyBack(const QString& year, bool* copied, QString* error, bool* damaged) const {
    setFlag(copied, false);
    setFlag(damaged, false);
    // With an invalid year, a missing year folder or no working file, nothing is copied, but the
    // marker is still removed and the result is true.
    if (YearList::isYear(year) && QDir(m_root + year).exists() && QFile::exists(workingPath())) {
        QString why;
        if (!isWholeProgramDatabase(workingPath(), &why)) {
            logfile::write(QStringLiteral("%1 ist beschädigt, nicht ins Jahr %2 kopiert: %3")
                               .arg(workingPath(), year, why));
            setFlag(damaged, true);
            setText(error, damagedText(workingPath(), why));
            return false;
        }
        // The saved file is kept first, so after the copy below the last saved version still
        // exists under previousPath.
        if (!keepPrevious(year, &why)) {
            logfile::write(
                QStringLiteral("Vorherige Fassung des Jahres %1 nicht behalten: %2").arg(year, why));
            setText(error, why);
            return false;
        }
        if (!copyPrivateFile(workingPath(), savedPath(year), &why)) {
            logfile::write(QStringLiteral("Sicherung des Jahres %1 fehlgeschlagen: %2").arg(year, why));
            setText(error, why);
            return false;
        }
        setFlag(copied, true);
    }
    // Reached only after a successful copy or when there was nothing to copy. Every failure
    // returns earlier and leaves the marker in place, so the next start retries.
    QFile::remove(markerPath());
    return true;
}

bool WorkingFile::finishInterruptedSession(QString* recoveredYear, QString* error, bool* damaged) const {
    setFlag(damaged, false);
    // openSession already rejects a marker that does not name a listed year, so an empty year
    // covers both a missing marker and an unusable one.
    const QString year = openSession();
    setText(recoveredYear, year);
    if (year.isEmpty()) {
        QFile::remove(markerPath()); // an empty or foreign marker records nothing
        return true;
    }
    logfile::write(
        QStringLiteral("Nicht beendete Sitzung des Jahres %1: Arbeitsdatei wird gesichert").arg(year));
    // recoveredYear was set above, even when this copy-back fails.
    return copyBack(year, nullptr, error, damaged);
}

} // namespace lp
