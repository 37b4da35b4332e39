#pragma once
// The withholding-tax settlement of a month with each canton (one PDF with its CSV twin per canton
// with tax in that month) and the year's withholding-tax checks.

#include "documents/Declarations.h"

#include <QStringList>
#include <vector>

class QTextStream;

namespace lp {

struct TaxSettlement {
    int month = 0;
    QString year;
    std::vector<DeclarationList> lists; // one per canton, by canton
};

// The printed months of monthCode whose tax was computed by a canton's tariff, per canton: a row
// per employee by name, the total, the collection commission (rounded to 5 Rappen) and the amount due.
TaxSettlement makeTaxSettlement(int monthCode);

// What is said when the month has nothing to settle.
QString nothingToSettle(int monthCode);
// Writes each canton's PDF and, beside it, its CSV twin into the PDF folder.
std::vector<DeclarationFile> writeTaxSettlement(const TaxSettlement& s);

// The command: one line per file written, or a line saying there is nothing to settle; 0 when every
// file was written, 2 for a month outside 1..12.
int printTaxSettlement(int monthCode, QTextStream& out);

// "Hinweis: …" lines: an employee on the tariff without canton, code or municipality, a canton that
// settles in the annual model, a tariff code that changed during the year (with its months), a closed
// month computed with a tariff that has since been replaced.
QStringList taxFindings();

} // namespace lp
