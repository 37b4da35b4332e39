#include "app/YearSession.h"

#include "db/WorkingFile.h"
#include "db/uDBModule.h"

namespace lp {

namespace {
// The working file is complete only once the connection is closed.
void closeConnection() {
    if (TDBModule* db = DBModule())
        db->disconnect();
}
} // namespace

YearSession::YearSession(const QString& dataRoot) : m_root(dataRoot) {}

YearOpening YearSession::open(const QString& year, const QString& stillOpen) const {
    closeConnection();
    const WorkingFile files(m_root);
    YearOpening r;
    QString why;
    if (!stillOpen.isEmpty()) {
        if (!files.copyBack(stillOpen, nullptr, &why)) {
            r.fail(QStringLiteral("Die Arbeitsdatei des Jahres %1 kann nicht gesichert werden: %2\n\n"
                                  "Das Jahr %3 wird nicht geöffnet, damit nichts verloren geht.")
                       .arg(stillOpen, why, year));
            return r;
        }
        r.savedStillOpen = true;
    }
    bool damaged = false;
    if (!files.copyIn(year, &r.copiedIn, &why, &damaged)) {
        r.fail(damaged ? why
                       : QStringLiteral("Die Datenbank des Jahres %1 kann nicht in die Arbeitsdatei kopiert "
                                        "werden: %2")
                             .arg(year, why));
        return r;
    }
    r.add(mark(year));
    return r;
}

Outcome YearSession::mark(const QString& year) const {
    QString why;
    if (!WorkingFile(m_root).beginSession(year, &why))
        return Outcome::failed(
            QStringLiteral("Die Sitzung des Jahres %1 kann nicht vermerkt werden: %2").arg(year, why));
    return {};
}

Outcome YearSession::close(const QString& year, bool* copied) const {
    closeConnection();
    bool damaged = false;
    QString why;
    if (!WorkingFile(m_root).copyBack(year, copied, &why, &damaged))
        return Outcome::failed(
            damaged
                ? why
                : QStringLiteral("Die Arbeitsdatei kann nicht in den Ordner des Jahres %1 gesichert werden: "
                                 "%2\n\nSie bleibt erhalten und wird beim nächsten Start gesichert.")
                      .arg(year, why));
    return {};
}

void YearSession::drop() const {
    closeConnection();
    WorkingFile(m_root).copyBack(QString());
}

} // namespace lp
