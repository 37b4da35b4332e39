#pragma once
// Moving the working database between a year folder and the data root, with a session marker
// ("Sitzung.txt", the year the working file holds) so that a start after a crash first finishes the
// copy-back of the interrupted session. Every copy goes through a temporary name and a rename.
// The caller closes the payroll connection before any copy.

#include <QString>

namespace lp {

class WorkingFile {
public:
    explicit WorkingFile(const QString& dataRoot); // with trailing slash

    QString workingPath() const;                  // data root + "MAROLIND.FDB"
    QString savedPath(const QString& year) const; // data root + year + "/MAROLIND.FDB"
    QString markerPath() const;                   // data root + "Sitzung.txt"

    // The year of a session that was opened and not yet copied back; empty when none.
    QString openSession() const;

    // Copies the year's saved database over the working file when it exists. True when nothing had
    // to be copied or the copy succeeded; false with the reason in error.
    bool copyIn(const QString& year, bool* copied = nullptr, QString* error = nullptr) const;
    // Records that the working file now holds year.
    bool beginSession(const QString& year, QString* error = nullptr) const;
    // Copies the working file into the year's folder (when the folder and the working file exist) and
    // then ends the session. False with the reason when the copy failed; the session stays open then.
    bool copyBack(const QString& year, bool* copied = nullptr, QString* error = nullptr) const;
    // At start: finishes the copy-back of a session that was not closed cleanly. Returns false with the
    // reason when it could not; recoveredYear receives the year that was saved.
    bool finishInterruptedSession(QString* recoveredYear = nullptr, QString* error = nullptr) const;

private:
    QString m_root;
};

} // namespace lp
