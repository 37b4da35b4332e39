#pragma once
// Moving the working database between a year folder and the data root, with a session marker
// ("Sitzung.txt", the year the working file holds) so that a start after a crash first finishes the
// copy-back of the interrupted session. Every copy goes through a temporary name and a rename, and
// only a readable database of this program is ever copied over another file.
// The caller closes the payroll connection before any copy.

#include <QString>

namespace lp {

class WorkingFile {
public:
    explicit WorkingFile(const QString& dataRoot); // with trailing slash

    QString workingPath() const;                  // data root + "MAROLIND.FDB"
    QString savedPath(const QString& year) const; // data root + year + "/MAROLIND.FDB"
    QString markerPath() const;                   // data root + "Sitzung.txt"
    // The year's file as it was before the last copy-back replaced it (one generation).
    QString previousPath(const QString& year) const; // data root + year + "/MAROLIND.vorher.FDB"

    // The year of a session that was opened and not yet copied back; empty when none. A marker that
    // holds anything but a year of "Jahr.txt" is not followed (a log line says so).
    QString openSession() const;

    // Copies the year's saved database over the working file when it exists. True when nothing had
    // to be copied or the copy succeeded; false with the reason in error (a damaged saved file is
    // not copied, the working file stays as it is).
    bool copyIn(const QString& year, bool* copied = nullptr, QString* error = nullptr,
                bool* damaged = nullptr) const;
    // Records that the working file now holds year.
    bool beginSession(const QString& year, QString* error = nullptr) const;
    // Copies the working file into the year's folder (when the folder and the working file exist) and
    // then ends the session. False with the reason when the copy failed or the working file is no
    // readable database (nothing is copied then); the session stays open.
    bool copyBack(const QString& year, bool* copied = nullptr, QString* error = nullptr,
                  bool* damaged = nullptr) const;
    // At start: finishes the copy-back of a session that was not closed cleanly. Returns false with the
    // reason when it could not; recoveredYear receives the year that was saved.
    bool finishInterruptedSession(QString* recoveredYear = nullptr, QString* error = nullptr,
                                  bool* damaged = nullptr) const;

    // The text for a database file that must not replace another.
    static QString damagedText(const QString& file, const QString& reason);

private:
    // Keeps the year's saved file as previousPath before a copy-back replaces it.
    bool keepPrevious(const QString& year, QString* error) const;
    QString m_root;
};

} // namespace lp
