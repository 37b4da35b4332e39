#pragma once
// The CSV of any previewed document: the fields its template prints, read from the bound record sets.

#include "documents/report/Report.h"

#include <QByteArray>
#include <QString>

namespace lp {

class RecordSet;

// For each record set the template prints from, in the order of its bands: a set of one row as
// "field;value" lines, a set of several rows as a table with the fields as header. Amounts with two
// decimals and no separator, dates dd.MM.yyyy, texts as stored.
QByteArray reportCsv(const report::Report& rep);

// A text of the program's own that code put into a field of a report set in the run's language:
// the document shows it, its CSV writes the German text in its place (other programs read the CSV,
// which reads the same in every language). Nothing to do when both are the same.
void keepGermanInCsv(const RecordSet* set, const QString& field, const QString& shown, const QString& german);
// The text reportCsv writes for a value of that field: the German of a text kept above, else the value.
QString csvText(const RecordSet* set, const QString& field, const QString& value);

} // namespace lp
