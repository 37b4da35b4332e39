#pragma once
// The two address lists: employees (employee window) and the employments of the payroll year
// (payroll overview), each shown in preview from its template.

#include "core/Outcome.h"

namespace lp {

// Fill cdsKopf and cdsRumpf from the employee query / the employment query; fails with "Keine
// Mitarbeiter vorhanden!" / "Keine Lohnliste vorhanden!" when the query has no rows.
Outcome fillEmployeeList();
Outcome fillPayrollList();

// "Drucken     " of the two windows: fill and preview, showing what failed.
void printEmployeeList();
void printPayrollList();

} // namespace lp
