/*
 * Carries out the steps of a year session on the payroll connection and the working file. open
 * saves a still-open session, copies the year in and marks it; attach brings the database up;
 * close copies back; drop ends without copying. open, close and drop close the connection first,
 * because the working file is complete only then. With a database server the working-file steps
 * only close the connection and report success. Failures come back as Outcome messages naming the
 * year.
 */
#include "app/YearSession.h"

#include "db/DatabaseAddress.h"
#include "db/DatabaseSetup.h"
#include "db/ServerYear.h"
#include "db/WorkingFile.h"
#include "db/YearList.h"
#include "db/uDBModule.h"

#include <QCoreApplication>
#include <QDate>

namespace lp {

namespace {
// The working file is complete only once the connection is closed.
void closeConnection() {
    // With no module there is nothing to disconnect.
    if (TDBModule* db = DBModule())
        db->disconnect();
}
} // namespace

YearSession::YearSession(const QString& dataRoot) : m_root(dataRoot) {}

QString YearSession::unsavedYear() const {
    return serverMode() ? QString() : WorkingFile(m_root).openSession();
}

YearOpening YearSession::open(const QString& year, const QString& stillOpen) const {
    closeConnection();
    YearOpening r;
    if (serverMode())
        return r;
    const WorkingFile files(m_root);
    QString why;
    // The unsaved year is saved first; if that fails the new year is not copied over the working
    // file, which still holds the unsaved work.
    if (!stillOpen.isEmpty()) {
        if (!files.copyBack(stillOpen, nullptr, &why)) {
            r.fail(QCoreApplication::translate(
                       "YearSession", "Die Arbeitsdatei des Jahres %1 kann nicht gesichert werden: %2\n\n"
                                      "Das Jahr %3 wird nicht geöffnet, damit nichts verloren geht.")
                       .arg(stillOpen, why, year));
            return r;
        }
        r.savedStillOpen = true;
    }
    bool damaged = false;
    if (!files.copyIn(year, &r.copiedIn, &why, &damaged)) {
        // A damaged database brings its own message from copyIn; any other failure is wrapped with
        // the year.
        r.fail(damaged
                   ? why
                   : QCoreApplication::translate(
                         "YearSession", "Die Datenbank des Jahres %1 kann nicht in die Arbeitsdatei kopiert "
                                        "werden: %2")
                         .arg(year, why));
        return r;
    }
    // Marking comes after the copy, so copiedIn stays true even when the mark fails.
    r.add(mark(year));
    return r;
}

Outcome YearSession::attach(const QString& year, const QStringList& listedYears) const {
    TDBModule* db = DBModule();
    TDatenbank d(db);
    Outcome opened;
    if (serverMode()) {
        // A year the server lacks is first made as a carried copy of the last year there.
        const ServerYearOutcome made =
            prepareServerYear(year, listedYears.isEmpty() ? YearList::readYears(m_root) : listedYears);
        if (!made.ok)
            return made;
        opened.add(made);
    }
    try {
        if (serverMode())
            d.bringUpServerYear(year);
        else
            d.bringUp();
    } catch (const std::exception& e) {
        // A failed bring-up drops the connection so nothing half-open stays attached; the message
        // names the database and carries the exception's text.
        db->disconnect();
        return Outcome::failed(databaseFailureMessage(d.databaseName(), e));
    }
    // What the upgrade found: the year is open all the same, the caller shows or prints it.
    for (const QString& note : d.notes())
        opened.note(note);
    return opened;
}

Outcome YearSession::mark(const QString& year) const {
    if (serverMode())
        return {};
    QString why;
    if (!WorkingFile(m_root).beginSession(year, &why))
        return Outcome::failed(QCoreApplication::translate(
                                   "YearSession", "Die Sitzung des Jahres %1 kann nicht vermerkt werden: %2")
                                   .arg(year, why));
    return {};
}

Outcome YearSession::close(const QString& year, bool* copied) const {
    closeConnection();
    if (serverMode()) {
        // Nothing is copied with a server, so the caller always sees false here.
        if (copied)
            *copied = false;
        return {};
    }
    bool damaged = false;
    QString why;
    if (!WorkingFile(m_root).copyBack(year, copied, &why, &damaged))
        return Outcome::failed(
            damaged ? why
                    : QCoreApplication::translate(
                          "YearSession",
                          "Die Arbeitsdatei kann nicht in den Ordner des Jahres %1 gesichert werden: "
                          "%2\n\nSie bleibt erhalten und wird beim nächsten Start gesichert.")
                          .arg(year, why));
    return {};
}

void YearSession::drop() const {
    closeConnection();
    if (!serverMode())
        WorkingFile(m_root).copyBack(QString());
}

QString YearSession::defaultYear(const QString& dataRoot) {
    const QStringList years = YearList::listedYears(dataRoot);
    // The list's last entry wins, so with 2023 and 2024 listed in that order the result is "2024";
    // an empty list gives the current calendar year.
    return years.isEmpty() ? QString::number(QDate::currentDate().year()) : years.last();
}

} // namespace lp
