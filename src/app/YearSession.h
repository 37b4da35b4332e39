#pragma once
// The working file's session of a payroll year, as "Los geht's", leaving the program and the
// command-line jobs run it: the payroll connection is closed before any copy, the session marker
// records the year the working file holds, and leaving copies the working file back into the year's
// folder. Reports through its outcome; the window shows it, a command prints it.

#include "core/Outcome.h"

#include <QString>

namespace lp {

// What opening a year did, beside its outcome.
struct YearOpening : Outcome {
    bool savedStillOpen = false; // the session that was still open is saved and ended
    bool copiedIn = false;       // the year's saved database replaced the working file
};

class YearSession {
public:
    explicit YearSession(const QString& dataRoot); // with trailing slash

    // "Los geht's": saves the session still open (stillOpen, empty when none) into its year, copies
    // the year's saved database over the working file (when there is one) and marks the session.
    // Stops at the first failure, so nothing of an unsaved year is overwritten.
    YearOpening open(const QString& year, const QString& stillOpen) const;
    // Marks the working file as the year's without copying (a job works on the working file as is).
    Outcome mark(const QString& year) const;
    // Copies the working file back into the year's folder and ends the session; copied says whether a
    // copy was made. On failure the working file stays and the next start saves it.
    Outcome close(const QString& year, bool* copied = nullptr) const;
    // Ends the session without copying (a year no longer in the list).
    void drop() const;

private:
    QString m_root;
};

} // namespace lp
