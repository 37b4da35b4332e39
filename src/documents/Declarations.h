#pragma once
// The year's declarations to the authorities: the AHV salary declaration (compensation office), the
// UVG salary totals (accident insurer) and the withholding-tax list (tax office), each as PDF with
// a CSV twin, from the printed months only, with the checks that belong to them.

#include "core/Decimal.h"
#include "documents/DocumentOutput.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace lp {

class MemDataset;

struct DeclarationList {
    QString title;        // printed in the head, e.g. "AHV-Lohnbescheinigung 2026"
    QString templateFile; // report template
    QString pdfName;      // in the PDF folder; the CSV twin has the same name with ".csv"
    QStringList header;
    QList<int> amountColumns;   // columns holding amounts (two decimals with ".")
    QList<QStringList> rows;    // CSV field texts, in print order
    QStringList total;          // the row after the rows
    QList<QStringList> closing; // rows after the total (a settlement's commission and amount due)
    QList<int> wordColumns;     // columns holding the program's own words (positions, "Total", "Ja")
    QByteArray csv() const;     // header, rows, total, closing
    // The PDF and the window show the header and the words in the run's language; the CSV keeps
    // the German.
    QStringList shownHeader() const;
    QStringList shown(const QStringList& fields) const;
};

struct Declarations {
    QString year;
    bool noData = false;                // no employment in the year: nothing to declare
    std::vector<DeclarationList> lists; // AHV, UVG, withholding tax, AHV settlement
    QStringList findings;               // "Hinweis: …" lines, "Hinweis: keine Abweichungen" when none
};

// The year's settlement with the compensation office: AHV and ALV wages, the contributions of both
// sides, FAK and administration costs, the advance payments and the balance (positive: to pay).
struct Settlement {
    DeclarationList list;
    Decimal ahvWages;
    Decimal balance;
    Decimal fakRate;
};
Settlement makeSettlement(const QString& year, const QString& safeYear);

// Reads the payroll year of the working database (throws on a database error).
Declarations makeDeclarations();

// Puts the company head and the list into the report sets its template reads.
void fillDeclarationSets(const DeclarationList& list);
// The report sets of the lists ("frxDBDataset13" rows, "frxDBDataset14" the total row).
MemDataset* declarationRowSet();
MemDataset* declarationTotalSet();

// One file of a run: its path, or the reason it could not be written.
using DeclarationFile = WrittenFile;
// Writes each list as PDF and, beside a written PDF only, its CSV twin into the PDF folder
// (owner-only, replaced atomically).
std::vector<DeclarationFile> writeDeclarations(const Declarations& d);

// The command: for the working database's year, one line per file, then the findings. 0 when every
// file was written (also for a year without employments, which writes nothing).
int printDeclarations(QTextStream& out);

} // namespace lp
