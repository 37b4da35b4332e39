/*
 * Keeps a table in memory, per record set and field, that maps a shown (translated) text back to
 * its German original. CSV output calls csvText to write the German. Entries must be registered
 * with keepGermanInCsv before the CSV is written.
 */
#include "core/CsvWords.h"

#include <QHash>

namespace lp {

namespace {
// set -> field -> shown text -> German text
QHash<const RecordSet*, QHash<QString, QHash<QString, QString>>>& germanTexts() {
    // A function-local static, so it lives for the whole run; record sets are keyed by address.
    static QHash<const RecordSet*, QHash<QString, QHash<QString, QString>>> texts;
    return texts;
}
} // namespace

void keepGermanInCsv(const RecordSet* set, const QString& field, const QString& shown,
                     const QString& german) {
    // Both texts are trimmed before storing. A later call with the same shown text replaces the
    // earlier German.
    if (shown.trimmed() != german.trimmed())
        germanTexts()[set][field].insert(shown.trimmed(), german.trimmed());
}

QString csvText(const RecordSet* set, const QString& field, const QString& value) {
    const auto s = germanTexts().constFind(set);
    if (s == germanTexts().constEnd())
        return value;
    const auto f = s->constFind(field);
    // A missing set, field or text gives back the value unchanged.
    return f == s->constEnd() ? value : f->value(value, value);
}

} // namespace lp
