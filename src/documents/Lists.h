#pragma once
// The two address lists: employees (employee window) and the employments of the payroll year
// (payroll overview), each shown in preview from its template.

namespace lp {

// Fill cdsKopf and cdsRumpf from the employee query / the employment query; false (message shown)
// when the query has no rows.
bool fillEmployeeList();
bool fillPayrollList();

// "Drucken     " of the two windows: fill and show.
void printEmployeeList();
void printPayrollList();

} // namespace lp
