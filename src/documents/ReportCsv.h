#pragma once
// The CSV of any previewed document: the fields its template prints, read from the bound record sets.

#include "core/CsvWords.h"
#include "documents/report/Report.h"

#include <QByteArray>
#include <QString>

namespace lp {

class RecordSet;

// For each record set the template prints from, in the order of its bands: a set of one row as
// "field;value" lines, a set of several rows as a table with the fields as header. Amounts with two
// decimals and no separator, dates dd.MM.yyyy, texts as stored.
QByteArray reportCsv(const report::Report& rep);

} // namespace lp
