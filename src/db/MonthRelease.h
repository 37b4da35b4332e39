#pragma once
// Named operations of the release of closed months.

#include <QString>
#include <QVariant>

namespace lp {

class TDBModule;

// Whether the employment has a payroll row for the year and month (month name as stored in MONAT).
bool payrollRowExists(const QVariant& anstellungId, const QString& year, const QString& monthName);

// Opens the employment alone on the auxiliary query (FDHilfsQuery), ready to be edited.
void openEmploymentOnAuxiliary(TDBModule* db, const QVariant& anstellungId);

} // namespace lp
