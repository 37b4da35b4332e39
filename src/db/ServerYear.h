#pragma once
// A new payroll year on the database server: made as a copy of the year worked on last by the
// engine's online backup and restore, carried over, and only then placed as the year's database.

#include "core/Outcome.h"

#include <QString>
#include <QStringList>

namespace lp {

struct ServerYearOutcome : Outcome {
    bool made = false; // the year's database was made here as a copy
    QString source;    // the year it was copied from
};

// For a year opened in server mode. The year worked on last is the newest year of listedYears
// before year whose database the server holds. When the server has no finished database of year and
// there is such a year, its online backup is restored into a local copy, the carry-over runs on that
// copy, and the carried copy is restored onto the server as the year's database; a failure on the way
// leaves no database of year behind. A database of year that an interrupted restore left unfinished
// is removed and made again. Nothing is done when the server holds the year already, or when no
// earlier year is there (the creation path makes the year's database then).
ServerYearOutcome prepareServerYear(const QString& year, const QStringList& listedYears);

} // namespace lp
