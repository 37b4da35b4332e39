/*
 * Fills a record set from SQL and writes its edits back to one table. doOpen runs the statement
 * through execSql and takes its column definitions from shapes(), a cache keyed by connection,
 * update table and statement text and kept per schema generation; scaled numerics become raw
 * Decimal integers. doPost and doRemove turn those raw values back into Decimal variants and build
 * INSERT, UPDATE or DELETE statements on the update table, keyed by the column primaryKeyOf reads
 * from the catalogue. Updates and deletes also require every writable column to hold its read
 * value, and return the key, so an empty result means another writer got there first.
 */
#include "db/Dataset.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <cmath>
#include <ibase.h>
#include <vector>

namespace lp {

namespace {
// Only the listed value types map to numbers, dates, timestamps or memos; any other type, QTime
// and Bool included, becomes String.
FieldType fieldTypeOf(const QSqlField& f) {
    switch (f.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Decimal;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Memo;
    default:
        return FieldType::String;
    }
}

// Nulls stay null, and non-Decimal values pass through unchanged. With the four places the comment
// names, a value 12.35 that arrives as a double slightly below 12.35 is multiplied by the scale
// and rounded by llround to the raw integer 123500.
QVariant readValue(const QVariant& v, FieldType type) {
    if (v.isNull())
        return {};
    // The driver hands scaled numerics over as text that went through a double; at four places
    // and payroll magnitudes the nearest raw value is exact.
    if (type == FieldType::Decimal)
        return qlonglong(std::llround(v.toDouble() * double(Decimal::Scale)));
    return v;
}
} // namespace

// The cache is static and shared by every dataset, keyed as "connection/TABLE".
QString primaryKeyOf(const QString& table, const QString& conn) {
    static QHash<QString, QString> cache;
    const QString key = conn + QLatin1Char('/') + table;
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        // Every table's key in one read, read again for a table made since.
        QSqlQuery q = execSql(
            QStringLiteral(
                "SELECT TRIM(c.RDB$RELATION_NAME), TRIM(s.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS c "
                "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
                "WHERE c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY 1, s.RDB$FIELD_POSITION"),
            {}, conn);
        while (q.next()) {
            const QString k = conn + QLatin1Char('/') + q.value(0).toString();
            // Segments arrive ordered by field position and only the first per table is stored, so
            // a composite key yields its first column.
            if (!cache.contains(k))
                cache.insert(k, q.value(1).toString());
        }
        // A table with no primary key still misses here, returns an empty string, and the next
        // call reads the catalogue again.
        it = cache.constFind(key);
    }
    return it == cache.constEnd() ? QString() : *it;
}

// The object name is what doOpen names when the set has no statement.
Dataset::Dataset(const QString& name, QObject* parent, const QString& conn)
    : RecordSet(parent), m_conn(conn) {
    setObjectName(name);
}

// The params and the key field are cleared along with the statement, so setParams must come after
// setSql, and the next open derives the key again.
void Dataset::setSql(const QString& sql) {
    close();
    m_sql = sql;
    m_params.clear();
    m_keyField.clear();
}

// A fixed table wins. Otherwise the first identifier after the word FROM is used, upper-cased:
// "select * from anstellungdetail where ..." gives ANSTELLUNGDETAIL.
QString Dataset::updateTable() const {
    if (!m_fixedUpdateTable.isEmpty())
        return m_fixedUpdateTable;
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+([A-Za-z0-9_$]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = from.match(m_sql);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

// System tables (RDB$...) get no key field, so such a set can be read but doPost updates and
// doRemove both throw.
void Dataset::loadKeyField() {
    const QString table = updateTable();
    m_keyField =
        table.isEmpty() || table.startsWith(QLatin1String("RDB$")) ? QString() : primaryKeyOf(table, m_conn);
}

namespace {
// Result columns of a statement, as learned at its first open on the current connection. The driver
// looks up every scaled numeric column in the catalogue when asked for the columns, so asking once
// per statement text keeps repeated opens of the month queries cheap.
struct Shape {
    // The schemaGeneration value at the time the shape was learned; when the connection's
    // generation has moved on, doOpen reads the shape again.
    quint64 generation = 0;
    std::vector<FieldDef> defs;
};
// Process-wide, so every Dataset with the same statement text on the same connection shares one
// entry.
QHash<QString, Shape>& shapes() {
    static QHash<QString, Shape> s;
    return s;
}

// The type the driver gives a column (scaled integers come as doubles).
QMetaType::Type columnType(const XSQLVAR& v) {
    // Masking the low bit drops the API's nullable flag from sqltype. A negative sqlscale marks a
    // scaled numeric: NUMERIC(18,4) is described as SQL_INT64 with scale -4 and reported as
    // Double, the way the driver delivers it.
    const bool scaled = v.sqlscale < 0;
    switch (v.sqltype & ~1) {
    case SQL_VARYING:
    case SQL_TEXT:
        return QMetaType::QString;
    case SQL_SHORT:
    case SQL_LONG:
        return scaled ? QMetaType::Double : QMetaType::Int;
    case SQL_INT64:
        return scaled ? QMetaType::Double : QMetaType::LongLong;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return QMetaType::Double;
    case SQL_TIMESTAMP:
        return QMetaType::QDateTime;
    case SQL_TYPE_TIME:
        return QMetaType::QTime;
    case SQL_TYPE_DATE:
        return QMetaType::QDate;
    case SQL_BLOB:
        return QMetaType::QByteArray;
    case SQL_BOOLEAN:
        return QMetaType::Bool;
    default:
        return QMetaType::UnknownType;
    }
}

// The columns of an executed statement as the engine describes them with the statement. The
// driver's own record() looks every scaled numeric column up in the catalogue (a query per column
// and open) for a length and a precision the record set does not use.
QSqlRecord columnsOf(const QSqlQuery& q) {
    // A result from another driver, with no Firebird statement handle, falls back to the driver's
    // own record.
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (h.metaType() != QMetaType::fromType<isc_stmt_handle>())
        return q.record();
    isc_stmt_handle stmt = *static_cast<const isc_stmt_handle*>(h.constData());
    ISC_STATUS_ARRAY status{};
    std::vector<char> buffer;
    XSQLDA* da = nullptr;
    // The descriptor starts with 16 slots. When the statement has more columns (sqld > sqln), it
    // is described again with exactly sqld slots: 20 columns give a second pass with 20 slots,
    // which then fits.
    for (short n = 16;;) {
        buffer.assign(XSQLDA_LENGTH(n), 0);
        da = reinterpret_cast<XSQLDA*>(buffer.data());
        da->version = SQLDA_VERSION1;
        da->sqln = n;
        // A null handle or a failed describe falls back to q.record(), so the open still gets
        // columns.
        if (!stmt || isc_dsql_describe(status, &stmt, SQLDA_VERSION1, da))
            return q.record();
        if (da->sqld <= da->sqln)
            break;
        n = da->sqld;
    }
    QSqlRecord rec;
    for (int i = 0; i < da->sqld; ++i) {
        const XSQLVAR& v = da->sqlvar[i];
        // The alias is simplified to drop the engine's padding. The relation name becomes the
        // field's table name, which fieldDefsOf compares with the update table.
        QSqlField f(QString::fromLatin1(v.aliasname, v.aliasname_length).simplified(),
                    QMetaType(columnType(v)), QString::fromLatin1(v.relname, v.relname_length));
        f.setLength(v.sqllen);
        // The precision is the number of decimal places, which fieldDefsOf uses to decide between
        // Decimal and Integer.
        f.setPrecision(qAbs(v.sqlscale));
        rec.append(f);
    }
    return rec;
}

// Repeated names are upper-cased and numbered: a join selecting ID twice gives ID and ID_1. The
// numbered columns, and those from any table other than the update table, are read-only, so posts
// never write them.
std::vector<FieldDef> fieldDefsOf(const QSqlRecord& rec, const QString& table) {
    std::vector<FieldDef> defs;
    QHash<QString, int> seen;
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        FieldDef d;
        const QString base = f.name().toUpper();
        const int n = seen.value(base, 0);
        seen[base] = n + 1;
        d.name = n == 0 ? base : base + QStringLiteral("_%1").arg(n);
        d.type = fieldTypeOf(f);
        // Only a non-Double Decimal (a Float from the driver's record) without decimal places
        // becomes Integer; Double columns stay Decimal whatever their scale.
        if (d.type == FieldType::Decimal && f.precision() <= 0 && f.metaType().id() != QMetaType::Double)
            d.type = FieldType::Integer;
        // The byte length is divided by four, so a string column described as 80 bytes gets size
        // 20; other types get size 0.
        d.size = d.type == FieldType::String && f.length() > 0 ? f.length() / 4 : 0;
        d.readOnly = n > 0 || f.tableName().compare(table, Qt::CaseInsensitive) != 0;
        defs.push_back(d);
    }
    return defs;
}
} // namespace

// The key field is derived lazily, once per statement, because setSql clears it. The shape key
// joins connection, table and statement text with newlines, so the same text on two connections
// keeps two entries.
void Dataset::doOpen() {
    if (m_sql.trimmed().isEmpty())
        throw DbError(tr("Keine SQL-Anweisung für %1").arg(objectName()).toStdString());
    if (m_keyField.isEmpty())
        loadKeyField();
    const QString table = updateTable();
    const QString key = m_conn + QLatin1Char('\n') + table + QLatin1Char('\n') + m_sql;
    const quint64 generation = schemaGeneration(m_conn);
    auto it = shapes().find(key);
    const bool known = it != shapes().end() && it->generation == generation;
    // A known shape lets openWithoutRows skip executing the statement entirely. An unknown shape
    // falls through and is executed, its rows read as usual.
    if (m_withoutRows && known) {
        setFieldDefs(it->defs);
        setRows({});
        return;
    }
    QSqlQuery q = execSql(m_sql, m_params, m_conn);
    if (!known) {
        // Everything is dropped once the cache exceeds 1000 entries; the next opens simply
        // describe their statements again.
        if (shapes().size() > 1000)
            shapes().clear(); // statement texts are few; this only bounds a pathological caller
        it = shapes().insert(key, Shape{generation, fieldDefsOf(columnsOf(q), table)});
    }
    setFieldDefs(it->defs);
    // Each row is converted column by column with the types of the shape, so Decimal columns hold
    // raw integers throughout the set.
    const int columns = int(m_fields.size());
    std::vector<Row> rows;
    while (q.next()) {
        Row r(columns);
        for (int i = 0; i < columns; ++i)
            r[i] = readValue(q.value(i), m_fields[i].type);
        rows.push_back(std::move(r));
    }
    setRows(std::move(rows));
}

// The statement text and parameters must match exactly; a difference only in spacing counts as a
// different statement.
bool Dataset::shows(const QString& sql, const QVariantList& params) const {
    return isActive() && state() == State::Browse && !filtered() && m_sql == sql && m_params == params;
}

// The set is closed first so open runs doOpen again. The flag is reset on success and on exception
// alike, so later opens read rows.
void Dataset::openWithoutRows() {
    close();
    m_withoutRows = true;
    try {
        open();
    } catch (...) {
        m_withoutRows = false;
        throw;
    }
    m_withoutRows = false;
}

// A pending edit or insert is discarded. The current row is found again by its key after
// reopening; if that key is gone, the same position is used. Without a key field, the set stays
// where open leaves it.
void Dataset::refresh() {
    if (!isActive())
        return;
    if (state() == State::Edit || state() == State::Insert)
        cancel();
    QVariant key;
    const int ki = m_keyField.isEmpty() ? -1 : fieldIndex(m_keyField);
    const int row = recNo();
    if (ki >= 0 && row >= 0)
        key = valueAt(row, ki);
    close();
    open();
    if (!key.isNull() && !locate(m_keyField, key) && row >= 0)
        setRecNo(row);
}

void Dataset::doPost(State state, Row& buffer, const Row& original) {
    const QString table = updateTable();
    if (table.isEmpty())
        throw DbError(tr("Datenmenge kann nicht gespeichert werden (keine Tabelle)").toStdString());
    const int ki = m_keyField.isEmpty() ? -1 : fieldIndex(m_keyField);
    auto sqlValue = [&](int i) {
        const QVariant& v = buffer[i];
        if (m_fields[i].type == FieldType::Decimal && !v.isNull())
            return Decimal::fromRaw(v.toLongLong()).toVariant();
        return v;
    };
    if (state == State::Insert) {
        QStringList cols, marks, nullCols;
        QVariantList params;
        QList<int> nullIdx;
        for (int i = 0; i < fieldCount(); ++i) {
            // Read-only columns and the key are never inserted; the key comes back through
            // RETURNING.
            if (m_fields[i].readOnly || i == ki)
                continue;
            // Null columns are left out of the INSERT so the table's defaults apply, and they are
            // named in RETURNING to read those defaults back. Setting only NAME gives "INSERT INTO
            // T (NAME) VALUES (?) RETURNING ID, <null columns>".
            if (buffer[i].isNull()) {
                nullCols << m_fields[i].name;
                nullIdx << i;
                continue;
            }
            cols << m_fields[i].name;
            marks << QStringLiteral("?");
            params << sqlValue(i);
        }
        QString sql =
            cols.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlIdentifier(table))
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(sqlIdentifier(table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        QStringList returning;
        if (ki >= 0)
            returning << sqlIdentifier(m_keyField);
        returning << nullCols; // column defaults of the table
        if (!returning.isEmpty())
            sql += QStringLiteral(" RETURNING ") + returning.join(QLatin1Char(','));
        const QVariantList back = execWrite(sql, params, int(returning.size()), m_conn);
        // The returned values are applied only when their count matches the RETURNING list;
        // otherwise the buffer keeps its nulls.
        if (!returning.isEmpty() && back.size() == returning.size()) {
            int c = 0;
            if (ki >= 0)
                buffer[ki] = back[c++];
            // Returned defaults pass through readValue and normalize, so a Decimal default is
            // stored as a raw integer like opened rows.
            for (int i : nullIdx)
                buffer[i] = normalize(readValue(back[c++], m_fields[i].type), m_fields[i].type);
        }
        return;
    }
    if (ki < 0)
        throw DbError(tr("Tabelle %1 hat keinen Primärschlüssel").arg(table).toStdString());
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < fieldCount(); ++i) {
        if (m_fields[i].readOnly || i == ki)
            continue;
        // The nullness check makes a change between values that compare equal, such as a null and
        // an empty string, still count as changed.
        if (buffer[i] == original[i] && buffer[i].isNull() == original[i].isNull())
            continue;
        sets << m_fields[i].name + QStringLiteral(" = ?");
        params << sqlValue(i);
    }
    // An edit that changed no writable column sends no statement.
    if (sets.isEmpty())
        return;
    // The parameter order is the SET values, then the key, then the read values appended by
    // unchangedSince, matching the placeholders in the SQL text.
    params << original[ki];
    const QString unchanged = unchangedSince(original, ki, &params);
    // Table and key names come from the statement and the catalogue: quoted as identifiers.
    const QVariantList back = execWrite(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4 RETURNING %3")
            .arg(sqlIdentifier(table), sets.join(QLatin1Char(',')), sqlIdentifier(m_keyField), unchanged),
        params, 1, m_conn);
    // No returned key means no row matched the key together with every read value: the row was
    // changed or deleted since it was read.
    if (back.isEmpty() || back[0].isNull())
        throw UpdateConflict(
            tr("%1: Zeile %2 geändert oder gelöscht").arg(table, original[ki].toString()).toStdString());
}

// The same guard as an update: a delete needs both an update table and its key field among the
// columns.
void Dataset::doRemove(const Row& row) {
    const QString table = updateTable();
    const int ki = m_keyField.isEmpty() ? -1 : fieldIndex(m_keyField);
    if (table.isEmpty() || ki < 0)
        throw DbError(tr("Datensatz kann nicht gelöscht werden (kein Schlüssel)").toStdString());
    QVariantList params{row[ki]};
    const QString unchanged = unchangedSince(row, ki, &params);
    const QVariantList back = execWrite(QStringLiteral("DELETE FROM %1 WHERE %2 = ?%3 RETURNING %2")
                                            .arg(sqlIdentifier(table), sqlIdentifier(m_keyField), unchanged),
                                        params, 1, m_conn);
    if (back.isEmpty() || back[0].isNull())
        throw UpdateConflict(
            tr("%1: Zeile %2 geändert oder gelöscht").arg(table, row[ki].toString()).toStdString());
}

// IS NOT DISTINCT FROM lets a null read value match a stored null, which a plain "=" never does.
// Read-only columns, including those from joined tables, are not checked.
QString Dataset::unchangedSince(const Row& read, int keyIndex, QVariantList* params) const {
    // Every column of the table the set holds must still have the value it had when read: a row
    // another user changed or removed meanwhile is neither overwritten nor deleted.
    QString where;
    for (int i = 0; i < fieldCount(); ++i) {
        if (m_fields[i].readOnly || i == keyIndex)
            continue;
        where += QStringLiteral(" AND %1 IS NOT DISTINCT FROM ?").arg(sqlIdentifier(m_fields[i].name));
        const QVariant& v = read[i];
        *params << (m_fields[i].type == FieldType::Decimal && !v.isNull()
                        ? Decimal::fromRaw(v.toLongLong()).toVariant()
                        : v);
    }
    return where;
}

} // namespace lp
