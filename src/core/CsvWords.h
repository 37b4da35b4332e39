#pragma once
// The German behind the texts of the program's own that a report set holds in the run's language:
// documents show the translation, their CSV the German (other programs read the CSV, which reads the
// same in every language).

#include <QString>

namespace lp {

class RecordSet;

// Remembers that `shown` in that set's field stands for `german`. Nothing to do when both are the same.
void keepGermanInCsv(const RecordSet* set, const QString& field, const QString& shown, const QString& german);
// The text a CSV writes for a value of that field: the German of a text kept above, else the value.
QString csvText(const RecordSet* set, const QString& field, const QString& value);

} // namespace lp
