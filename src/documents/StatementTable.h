#pragma once
// Account statements: a payroll year as one row per wage article and a column per month, in the
// seven statement sets of the report data module, for one employment or for the whole company.

#include <QByteArray>
#include <QString>

namespace lp {

class MemDataset;

// Empties the seven statement sets and builds the table with every row at zero: "Lohn" and the
// section-1 articles, "Bruttolohn", the section-2 articles, "Nettolohn", the section-3 articles,
// "Auszahlung", then "AHV-Basis" and "UVG-Basis". Articles come in the order of the article query.
void GrundTabellenErstellen();

// Label of the row that takes a snapshot amount whose article has no row in its block (its
// section was changed afterwards or the article was removed).
QString otherArticlesLabel();

// The payroll year the documents are for: the year list's current entry, else the started year.
QString selectedYear();

// Header record of a statement or list: date, title, company name and address blocks.
void fillDocumentHeader(const QString& title);

// Fills header and table from the printed payslips of one employment (its months by MONATSCODE)
// or of the whole company. mitName1 and year only go into the title.
void fillEmployeeStatement(int anstellungId, const QString& mitName1, const QString& year);
void fillCompanyStatement(const QString& year);

QString employeeStatementPdfName(const QString& mitName1, const QString& year);
QString companyStatementPdfName(const QString& year);

// The statement now in the sets as CSV text (UTF-8 with byte-order mark, ";", CRLF): a header row,
// then every row in print order.
QByteArray statementCsv();

// The statement sets in print order (detail 1, total 1, detail 2, total 2, detail 3, total 3, bases).
QList<MemDataset*> statementSets();

} // namespace lp
