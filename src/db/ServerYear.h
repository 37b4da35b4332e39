#pragma once
// A new payroll year on the database server: made as a copy of the year worked on last by the
// engine's online backup and restore, carried over, and only then entered as the year's database.

#include "core/Outcome.h"

#include <QString>
#include <QStringList>

namespace lp {

struct ServerYearOutcome : Outcome {
    bool made = false; // the year's database was made here as a copy
    QString source;    // the year it was copied from
};

// For a year opened in server mode. When the server's year registry does not hold year and holds an
// earlier year, the newest of those is copied: its online backup is restored into a local copy, the
// carry-over runs on that copy, and the carried copy is restored onto the server under a fresh file
// name, checked, and only then entered in the registry as the year's database. A failure or a kill on
// the way leaves no year; the file it leaves is named when the year is made next. Nothing is done
// when the registry holds the year already, or no earlier year (the creation path makes it then).
// listedYears: the years of an installation from before the registry (see YearRegistry::open).
ServerYearOutcome prepareServerYear(const QString& year, const QStringList& listedYears);

} // namespace lp
