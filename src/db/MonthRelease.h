#pragma once
// Named operations of the release of closed months.

#include <QDate>
#include <QString>
#include <QVariant>

namespace lp {

class TDBModule;

// Whether the employment has a payroll row for the year and month (month name as stored in MONAT).
bool payrollRowExists(const QVariant& anstellungId, const QString& year, const QString& monthName);

// The date of the latest closed payment order that pays this month of the employment (month name
// as stored in MONAT); invalid when none does.
QDate closedPaymentOrderOfMonth(const QVariant& anstellungId, const QString& monthName);

// Opens the employment alone on the auxiliary query (FDHilfsQuery), ready to be edited.
void openEmploymentOnAuxiliary(TDBModule* db, const QVariant& anstellungId);

} // namespace lp
