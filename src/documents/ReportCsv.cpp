/*
 * Turns a prepared report into CSV. It scans the template's texts for [set."Field"] references and
 * keeps each set and field once, in first-seen order. It then writes one block per set that is
 * active, not empty and has a known field. A set with one record becomes name/value rows; any
 * other gets a header row plus one row per record.
 */
#include "documents/ReportCsv.h"

#include "core/RecordSet.h"
#include "documents/Csv.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

namespace lp {

namespace {

// A null value gives an empty cell. Decimal fields hold raw integers turned back into amounts;
// dates print as dd.MM.yyyy; everything else is trimmed and passed through csvText with its set
// and field name.
QString csvValue(const RecordSet& set, int row, int field) {
    const QVariant v = set.valueAt(row, field);
    if (v.isNull())
        return QString();
    switch (set.fieldDefs()[size_t(field)].type) {
    case FieldType::Decimal:
        return CsvText::amount(Decimal::fromRaw(v.toLongLong()));
    case FieldType::Date:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    default:
        return csvText(&set, set.fieldDefs()[size_t(field)].name, v.toString().trimmed());
    }
}

} // namespace

QByteArray reportCsv(const report::Report& rep) {
    // [set."Field"] in the template's texts, in band order.
    static const QRegularExpression ref(QStringLiteral("\\[([A-Za-z0-9_]+)\\.\"([^\"]+)\"\\]"));
    std::vector<std::pair<QString, QStringList>> printed;
    for (const report::Band& band : rep.templ().bands)
        for (const report::Item& item : band.items)
            for (auto it = ref.globalMatch(item.text); it.hasNext();) {
                const auto m = it.next();
                auto set = std::find_if(printed.begin(), printed.end(),
                                        [&](const auto& p) { return p.first == m.captured(1); });
                if (set == printed.end())
                    set = printed.insert(printed.end(), {m.captured(1), {}});
                if (!set->second.contains(m.captured(2)))
                    set->second << m.captured(2);
            }
    CsvText csv;
    bool first = true;
    for (const auto& [name, fields] : printed) {
        const RecordSet* set = rep.dataSet(name);
        if (!set || !set->isActive() || set->isEmpty())
            continue;
        std::vector<int> index;
        QStringList known;
        // Fields the set does not have are dropped, keeping index and known in step.
        for (const QString& f : fields)
            if (set->fieldIndex(f) >= 0) {
                index.push_back(set->fieldIndex(f));
                known << f;
            }
        if (index.empty())
            continue;
        // An empty row separates each block from the one before.
        if (!first)
            csv.row({});
        first = false;
        // A single record is written vertically as name and value pairs.
        if (set->recordCount() == 1) {
            for (size_t i = 0; i < index.size(); ++i)
                csv.row({known[int(i)], csvValue(*set, 0, index[i])});
            continue;
        }
        csv.row(known);
        for (int row = 0; row < set->recordCount(); ++row) {
            QStringList line;
            for (int f : index)
                line << csvValue(*set, row, f);
            csv.row(line);
        }
    }
    return csv.bytes();
}

} // namespace lp
