#pragma once
// Positions the module's payroll record sets (the payslip print and the payroll dialogs read them) on
// one employment and its month. Reading only: every change goes through PayrollMonth.

namespace lp {

class TDBModule;

// Re-opens the lines, hours and supplements of the current month of FDLohnBasisQuery.
void openMonthSets(TDBModule* db, bool linesByArticle = true);
// Opens the month of the employment on FDLohnBasisQuery and its sets; false when it is gone.
bool openMonthOf(TDBModule* db, int anstellungId, int basisId);
// Opens FDAnstellungQuery (joined with the employee) and moves to the employment.
bool openEmployment(TDBModule* db, int anstellungId);
// The same, reading the employments only when FDAnstellungQuery does not already hold them (a batch
// that changes no employment moves through them once).
bool moveToEmployment(TDBModule* db, int anstellungId);

} // namespace lp
