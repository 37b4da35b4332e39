#include "db/WorkingFile.h"

#include "core/Log.h"
#include "core/PrivateFile.h"

#include <QDir>
#include <QFile>

namespace lp {

WorkingFile::WorkingFile(const QString& dataRoot)
    : m_root(dataRoot.endsWith(QLatin1Char('/')) ? dataRoot : dataRoot + QLatin1Char('/')) {}

QString WorkingFile::workingPath() const {
    return m_root + QStringLiteral("MAROLIND.FDB");
}
QString WorkingFile::savedPath(const QString& year) const {
    return m_root + year + QStringLiteral("/MAROLIND.FDB");
}
QString WorkingFile::markerPath() const {
    return m_root + QStringLiteral("Sitzung.txt");
}

QString WorkingFile::openSession() const {
    QFile f(markerPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}

bool WorkingFile::copyIn(const QString& year, bool* copied, QString* error) const {
    if (copied)
        *copied = false;
    const QString saved = savedPath(year);
    if (!QFile::exists(saved))
        return true;
    QString why;
    if (!copyPrivateFile(saved, workingPath(), &why)) {
        logfile::write(QStringLiteral("Kopie %1 -> %2 fehlgeschlagen: %3").arg(saved, workingPath(), why));
        if (error)
            *error = why;
        return false;
    }
    if (copied)
        *copied = true;
    return true;
}

bool WorkingFile::beginSession(const QString& year, QString* error) const {
    QString why;
    if (!writePrivateFile(markerPath(), (year + QLatin1Char('\n')).toUtf8(), &why)) {
        logfile::write(QStringLiteral("Sitzungsmarke kann nicht geschrieben werden: ") + why);
        if (error)
            *error = why;
        return false;
    }
    return true;
}

bool WorkingFile::copyBack(const QString& year, bool* copied, QString* error) const {
    if (copied)
        *copied = false;
    if (!year.isEmpty() && QDir(m_root + year).exists() && QFile::exists(workingPath())) {
        QString why;
        if (!copyPrivateFile(workingPath(), savedPath(year), &why)) {
            logfile::write(QStringLiteral("Sicherung des Jahres %1 fehlgeschlagen: %2").arg(year, why));
            if (error)
                *error = why;
            return false;
        }
        if (copied)
            *copied = true;
    }
    QFile::remove(markerPath());
    return true;
}

bool WorkingFile::finishInterruptedSession(QString* recoveredYear, QString* error) const {
    const QString year = openSession();
    if (recoveredYear)
        *recoveredYear = year;
    if (year.isEmpty()) {
        QFile::remove(markerPath()); // an empty marker records nothing
        return true;
    }
    logfile::write(
        QStringLiteral("Nicht beendete Sitzung des Jahres %1: Arbeitsdatei wird gesichert").arg(year));
    return copyBack(year, nullptr, error);
}

} // namespace lp
