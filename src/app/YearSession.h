#pragma once
// The session of a payroll year, as "Los geht's", leaving the program and the command-line jobs run
// it. Embedded, the year's work happens on the working file: the payroll connection is closed before
// any copy, the session marker records the year the working file holds, and leaving copies the
// working file back into the year's folder. With a database server ("DatabaseServer") there is no
// working file: the year's database on the server is attached (and created there when missing), and
// leaving only closes the connection. Reports through its outcome; the window shows it, a command
// prints it.

#include "core/Outcome.h"

#include <QString>
#include <QStringList>

namespace lp {

// What opening a year did, beside its outcome.
struct YearOpening : Outcome {
    bool savedStillOpen = false; // the session that was still open is saved and ended
    bool copiedIn = false;       // the year's saved database replaced the working file
};

class YearSession {
public:
    explicit YearSession(const QString& dataRoot); // with trailing slash

    // The year whose work a session that ended without closing left in the working file; always
    // empty with a database server.
    QString unsavedYear() const;
    // "Los geht's": saves the session still open (stillOpen, empty when none) into its year, copies
    // the year's saved database over the working file (when there is one) and marks the session.
    // Stops at the first failure, so nothing of an unsaved year is overwritten. With a database
    // server it only closes the connection of the year opened before.
    YearOpening open(const QString& year, const QString& stillOpen) const;
    // Brings the year's database up for work: the working file (embedded, the year it holds), or the
    // year's database on the server, created there through the program's creation path when the
    // server's year registry does not hold it yet – as a carried copy of the newest earlier year the
    // registry holds, else empty. listedYears (the data root's "Jahr.txt" when none are given) are the
    // years of an installation from before the registry. Messages of a successful opening are notes
    // for the user (the upgrade's, files left by a killed creation).
    Outcome attach(const QString& year, const QStringList& listedYears = {}) const;
    // Marks the working file as the year's without copying (a job works on the working file as is).
    Outcome mark(const QString& year) const;
    // Copies the working file back into the year's folder and ends the session; copied says whether a
    // copy was made. On failure the working file stays and the next start saves it.
    Outcome close(const QString& year, bool* copied = nullptr) const;
    // Ends the session without copying (a year no longer in the list).
    void drop() const;

    // The year a command works on with a database server when none is given: the last year of the
    // year list (the server's registry), else the current year.
    static QString defaultYear(const QString& dataRoot);

private:
    QString m_root;
};

} // namespace lp
