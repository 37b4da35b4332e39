#pragma once
// The year in one run: every salary certificate and employee statement, the company statement,
// each as PDF with a CSV twin in the PDF folder, then the year's reconciliation findings.

#include <QTextStream>

namespace lp {

// For the payroll year of the working database (the started year), without preview. One output line
// per file written or failed, then one "Hinweis:" line per finding. 0 when every file was written.
int printYearDocuments(QTextStream& out);

} // namespace lp
