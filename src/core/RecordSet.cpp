/*
 * Implements an in-memory table that also serves as a Qt item model. m_rows holds the stored rows,
 * m_view lists the storage indices that pass the filter in sort order, and the cursor is a
 * position in m_view. Edits go through the states Inactive, Browse, Edit and Insert using a
 * separate row buffer, which post() hands to doPost and then writes back; navigation and view
 * changes first post any pending edit. Field is a light handle of set and column that reads the
 * buffer or the cursor row and converts Decimal cells, which are stored as raw fixed-point
 * integers. disableControls suppresses model signals until the matching enableControls.
 */
#include "core/RecordSet.h"

#include "core/DisplayWords.h"
#include "core/Format.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

namespace lp {

// ---------------------------------------------------------------- Field

const QString& Field::name() const {
    return m_set->m_fields.at(m_index).name;
}
const FieldDef& Field::def() const {
    return m_set->m_fields.at(m_index);
}
// Decimal cells are kept as raw scaled integers; callers receive a Decimal variant instead.
QVariant Field::value() const {
    const QVariant v = m_set->currentValue(m_index);
    if (def().type == FieldType::Decimal && !v.isNull())
        return Decimal::fromRaw(v.toLongLong()).toVariant();
    return v;
}
// While editing this reads the buffer, so a field cleared but not yet posted is already null.
bool Field::isNull() const {
    return m_set->currentValue(m_index).isNull();
}
namespace {
// A stored value as text, without a display format.
QString plainText(const QVariant& v, FieldType type) {
    // Null gives an empty string for every type. Dates go through formatDate and timestamps use a
    // fixed day-first format.
    if (v.isNull())
        return {};
    switch (type) {
    case FieldType::Decimal:
        return Decimal::fromRaw(v.toLongLong()).toString();
    case FieldType::Date:
        return formatDate(v.toDate());
    case FieldType::DateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    default:
        return v.toString();
    }
}
} // namespace

QString Field::asString() const {
    return plainText(m_set->currentValue(m_index), def().type);
}
int Field::asInt() const {
    return int(asLongLong());
}
qlonglong Field::asLongLong() const {
    const QVariant v = m_set->currentValue(m_index);
    if (v.isNull())
        return 0;
    // Decimals are rounded to whole units by Decimal::round(0) and the scale is divided out. Text
    // that is not a plain integer is parsed as a Decimal in the same way, and unreadable text
    // gives 0.
    if (def().type == FieldType::Decimal)
        return Decimal::fromRaw(v.toLongLong()).round(0).raw() / Decimal::Scale;
    bool ok = false;
    const qlonglong r = v.toLongLong(&ok);
    if (ok)
        return r;
    const auto d = Decimal::parse(v.toString());
    return d ? d->round(0).raw() / Decimal::Scale : 0;
}
Decimal Field::asDecimal() const {
    const QVariant v = m_set->currentValue(m_index);
    if (v.isNull())
        return Decimal();
    if (def().type == FieldType::Decimal)
        return Decimal::fromRaw(v.toLongLong());
    return Decimal::fromVariant(v);
}
QDate Field::asDate() const {
    const QVariant v = m_set->currentValue(m_index);
    // Timestamps give their date part and strings go through parseDate; other types use QVariant's
    // own conversion.
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QString)
        return parseDate(v.toString());
    return v.toDate();
}
QString Field::displayText() const {
    return m_set->formatValue(m_set->currentValue(m_index), def());
}
void Field::setValue(const QVariant& v) {
    m_set->setCurrentValue(m_index, v);
}
void Field::setDecimal(const Decimal& v) {
    setValue(v.toVariant());
}
void Field::setDisplayFormat(const QString& f) {
    // Only bumps the data version; unlike RecordSet::setDisplayFormat it emits no dataChanged for
    // attached views.
    m_set->m_fields.at(m_index).displayFormat = f;
    m_set->touchData();
}

// ---------------------------------------------------------------- RecordSet

RecordSet::RecordSet(QObject* parent) : QAbstractTableModel(parent) {}
RecordSet::~RecordSet() = default;

void RecordSet::open() {
    // Opening a set that is already open does nothing.
    if (isActive())
        return;
    beginResetModel();
    // If doOpen throws, the set is emptied and marked inactive, and the model reset is finished
    // before the exception continues, so attached views are not left inside a reset.
    try {
        doOpen();
    } catch (...) {
        m_rows.clear();
        m_view.clear();
        m_state = State::Inactive;
        endResetModel();
        throw;
    }
    // The state becomes Browse before the view is built and the cursor placed, so afterOpen sees
    // the first row as current.
    m_state = State::Browse;
    rebuildView();
    resetCursor();
    endResetModel();
    if (afterOpen)
        afterOpen(*this);
    emit stateChanged();
    notifyCurrent();
}

void RecordSet::close() {
    if (!isActive())
        return;
    beginResetModel();
    m_rows.clear();
    m_view.clear();
    touchData();
    m_buffer.clear();
    m_cursor = -1;
    m_eof = m_bof = true;
    m_state = State::Inactive;
    m_modified = false;
    endResetModel();
    emit stateChanged();
    notifyCurrent();
}

void RecordSet::refresh() {
    // Pending edits are discarded here, not posted.
    if (m_state == State::Edit || m_state == State::Insert)
        cancel();
    beginResetModel();
    rebuildView();
    // The cursor keeps its position while that position still exists; otherwise it moves to the
    // last row. With 5 rows left, cursor 7 becomes 4, and cursor -1 also becomes 4.
    if (m_cursor >= int(m_view.size()) || (m_cursor < 0 && !m_view.empty()))
        m_cursor = int(m_view.size()) - 1;
    m_eof = m_bof = m_view.empty();
    endResetModel();
    notifyCurrent();
}

int RecordSet::fieldIndex(const QString& name) const {
    // Names are stored upper-cased, so the lookup ignores case; an unknown name gives -1.
    auto it = m_fieldIndex.constFind(name.toUpper());
    if (it != m_fieldIndex.constEnd())
        return *it;
    it = m_fieldIndex.constFind(name);
    return it == m_fieldIndex.constEnd() ? -1 : *it;
}

Field RecordSet::fieldByName(const QString& name) {
    const int i = fieldIndex(name);
    if (i < 0)
        throw RecordSetError(
            QCoreApplication::translate("RecordSet", "Feld '%1' nicht gefunden").arg(name).toStdString());
    return Field(this, i);
}

void RecordSet::setDisplayFormat(const QString& fieldName, const QString& format) {
    const int i = fieldIndex(fieldName);
    if (i < 0)
        return;
    // An unknown field is ignored; a known one repaints its whole column.
    m_fields[i].displayFormat = format;
    touchData();
    if (!m_view.empty())
        emit dataChanged(index(0, i), index(int(m_view.size()) - 1, i));
}

void RecordSet::setDisplayLabel(const QString& fieldName, const QString& label) {
    const int i = fieldIndex(fieldName);
    if (i >= 0)
        m_fields[i].displayLabel = label;
}

void RecordSet::setRecNo(int row) {
    // Any pending edit is posted first. The row is clamped (10 with 3 rows gives 2), and both
    // flags are cleared.
    checkBrowseMode();
    if (m_view.empty())
        return;
    moveTo(std::clamp(row, 0, int(m_view.size()) - 1));
    m_eof = m_bof = false;
    notifyCurrent();
}

void RecordSet::first() {
    checkBrowseMode();
    moveTo(m_view.empty() ? -1 : 0);
    // bof marks arriving at the start; eof is set only when there are no rows.
    m_bof = true;
    m_eof = m_view.empty();
    notifyCurrent();
}

void RecordSet::last() {
    checkBrowseMode();
    moveTo(int(m_view.size()) - 1);
    m_eof = true;
    m_bof = m_view.empty();
    notifyCurrent();
}

void RecordSet::next() {
    checkBrowseMode();
    // At the last row next() does not move but sets eof, which ends a loop of the form first();
    // while (!eof) next(); after the last row.
    if (m_cursor + 1 < int(m_view.size())) {
        moveTo(m_cursor + 1);
        m_eof = false;
    } else {
        m_eof = true;
    }
    m_bof = false;
    notifyCurrent();
}

void RecordSet::prior() {
    checkBrowseMode();
    // Mirrors next(): at the first row it only sets bof.
    if (m_cursor > 0) {
        moveTo(m_cursor - 1);
        m_bof = false;
    } else {
        m_bof = true;
    }
    m_eof = false;
    notifyCurrent();
}

bool RecordSet::locate(const QString& fieldName, const QVariant& value) {
    checkBrowseMode();
    const int fi = fieldIndex(fieldName);
    if (fi < 0)
        return false;
    const FieldDef& def = m_fields[fi];
    // The search value is converted to the field's type, so "12" finds an Integer 12. Text fields
    // also compare nullness, so null and an empty string differ. The first match in view order
    // becomes current; without a match the cursor stays where it is.
    const QVariant wanted = normalize(value, def.type);
    for (int r = 0; r < int(m_view.size()); ++r) {
        const QVariant& v = m_rows[m_view[r]][fi];
        const bool equal = def.type == FieldType::String || def.type == FieldType::Memo
                               ? v.toString() == wanted.toString() && v.isNull() == wanted.isNull()
                               : v == wanted;
        if (equal) {
            moveTo(r);
            m_eof = m_bof = false;
            notifyCurrent();
            return true;
        }
    }
    return false;
}

void RecordSet::edit() {
    if (!isActive())
        throw RecordSetError(
            QCoreApplication::translate("RecordSet", "Datenmenge ist geschlossen").toStdString());
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    // Editing an empty set starts an insert instead.
    if (m_view.empty()) {
        append();
        return;
    }
    // The buffer is a copy of the current row; the stored row stays untouched until post().
    m_buffer = m_rows[m_view[m_cursor]];
    m_modified = false;
    setState(State::Edit);
}

void RecordSet::append() {
    if (!isActive())
        throw RecordSetError(
            QCoreApplication::translate("RecordSet", "Datenmenge ist geschlossen").toStdString());
    // A pending edit is posted before the insert begins.
    checkBrowseMode();
    m_buffer = Row(fieldCount());
    setState(State::Insert);
    if (onNewRecord)
        onNewRecord(*this);
    // Reset after onNewRecord, so defaults it fills in do not count as user changes.
    m_modified = false;
    notifyCurrent();
}

void RecordSet::post() {
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    // beforePost and doPost run before any local change, so an exception from either leaves the
    // set in Edit or Insert with the buffer intact.
    if (beforePost)
        beforePost(*this);
    // doPost receives the row as stored before the edit, or an empty row for an insert.
    const Row original = m_state == State::Edit ? m_rows[m_view[m_cursor]] : Row();
    doPost(m_state, m_buffer, original);
    if (m_state == State::Insert) {
        // An inserted row goes to the end of storage. After the rebuild the cursor follows it, or,
        // when the filter hides it, stays where it was, clamped to the last row.
        m_rows.push_back(m_buffer);
        const int storage = int(m_rows.size()) - 1;
        beginResetModel();
        rebuildView();
        auto it = std::find(m_view.begin(), m_view.end(), storage);
        m_cursor = it == m_view.end() ? std::min(m_cursor, int(m_view.size()) - 1) : int(it - m_view.begin());
        endResetModel();
    } else {
        const int storage = m_view[m_cursor];
        m_rows[storage] = m_buffer;
        touchData();
        // Only a sort or a filter can move or hide the edited row; otherwise repainting that row
        // is enough.
        if (!m_indexFields.isEmpty() || m_filter) {
            beginResetModel();
            rebuildView();
            auto it = std::find(m_view.begin(), m_view.end(), storage);
            m_cursor =
                it == m_view.end() ? std::min(m_cursor, int(m_view.size()) - 1) : int(it - m_view.begin());
            endResetModel();
        } else if (!controlsDisabled()) {
            emit dataChanged(index(m_cursor, 0), index(m_cursor, fieldCount() - 1));
        }
    }
    m_buffer.clear();
    m_modified = false;
    m_eof = m_bof = m_view.empty();
    setState(State::Browse);
    notifyCurrent();
}

void RecordSet::cancel() {
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    const bool wasInsert = m_state == State::Insert;
    m_buffer.clear();
    m_modified = false;
    setState(State::Browse);
    // Only an edited row needs repainting, because valueAt showed the buffer there; an inserted
    // row was never in the view.
    if (!wasInsert && m_cursor >= 0 && !controlsDisabled())
        emit dataChanged(index(m_cursor, 0), index(m_cursor, fieldCount() - 1));
    notifyCurrent();
}

void RecordSet::remove() {
    // Removing during an insert just discards the new row.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_state == State::Edit)
        cancel();
    if (m_view.empty() || m_cursor < 0)
        throw RecordSetError(
            QCoreApplication::translate("RecordSet", "Keine Daten zum Löschen vorhanden").toStdString());
    const int storage = m_view[m_cursor];
    // doRemove runs before the row is erased, so an exception from it leaves the set unchanged.
    doRemove(m_rows[storage]);
    beginResetModel();
    // Erasing shifts later storage indices, so the view must be rebuilt. The cursor keeps its
    // position and so lands on the following row, or on the new last row when the last one was
    // removed.
    m_rows.erase(m_rows.begin() + storage);
    rebuildView();
    if (m_cursor >= int(m_view.size()))
        m_cursor = int(m_view.size()) - 1;
    endResetModel();
    m_eof = m_bof = m_view.empty();
    notifyCurrent();
}

void RecordSet::checkBrowseMode() {
    // Navigation and view changes call this, so leaving a record saves it rather than dropping it.
    if (m_state == State::Edit || m_state == State::Insert)
        post();
}

void RecordSet::disableControls() {
    // Calls nest, and each needs a matching enableControls.
    ++m_disableCount;
}

void RecordSet::enableControls() {
    // Only the outermost enable resets the model, since rowCount reported no rows in between, and
    // it announces the current row once.
    if (m_disableCount > 0 && --m_disableCount == 0) {
        beginResetModel();
        endResetModel();
        emit currentChanged();
    }
}

void RecordSet::setFilter(RowFilter filter) {
    checkBrowseMode();
    beginResetModel();
    // The filter is called with the set and a storage row index and decides whether that row is
    // shown; the cursor returns to the first shown row.
    m_filter = std::move(filter);
    rebuildView();
    resetCursor();
    endResetModel();
    notifyCurrent();
}

void RecordSet::setIndexFieldNames(const QString& names) {
    checkBrowseMode();
    beginResetModel();
    // Takes semicolon-separated field names such as "A;B"; unknown names are skipped when the view
    // is built.
    m_indexFields = names;
    rebuildView();
    resetCursor();
    endResetModel();
    notifyCurrent();
}

QVariant RecordSet::valueAt(int row, int fieldIndex) const {
    if (row < 0 || row >= int(m_view.size()) || fieldIndex < 0 || fieldIndex >= fieldCount())
        return {};
    // In Edit the cursor row shows the buffer, so views reflect unposted changes; an Insert buffer
    // is not part of any row.
    if (row == m_cursor && (m_state == State::Edit))
        return m_buffer[fieldIndex];
    return m_rows[m_view[row]][fieldIndex];
}

QString RecordSet::displayTextAt(int row, int fieldIndex) const {
    if (fieldIndex < 0 || fieldIndex >= fieldCount())
        return {};
    return formatValue(valueAt(row, fieldIndex), m_fields[fieldIndex]);
}

QVariant RecordSet::storageValue(int storageRow, int fieldIndex) const {
    // Indexes storage directly, ignoring filter and sort, and converts Decimal cells as
    // Field::value does.
    if (storageRow < 0 || storageRow >= int(m_rows.size()) || fieldIndex < 0 || fieldIndex >= fieldCount())
        return {};
    const QVariant& v = m_rows[storageRow][fieldIndex];
    if (m_fields[fieldIndex].type == FieldType::Decimal && !v.isNull())
        return Decimal::fromRaw(v.toLongLong()).toVariant();
    return v;
}

QVariant RecordSet::storageValue(int storageRow, const QString& fieldName) const {
    return storageValue(storageRow, fieldIndex(fieldName));
}

QString RecordSet::formatValue(const QVariant& v, const FieldDef& def) const {
    // Display formats apply only to non-null Decimal and Integer values. Strings go through
    // displayWord, and everything else is plain text.
    if (!v.isNull() && !def.displayFormat.isEmpty()) {
        if (def.type == FieldType::Decimal)
            return formatDecimal(Decimal::fromRaw(v.toLongLong()), def.displayFormat);
        if (def.type == FieldType::Integer)
            return formatInt(v.toLongLong(), def.displayFormat);
    }
    if (def.type == FieldType::String)
        return displayWord(plainText(v, def.type));
    return plainText(v, def.type);
}

int RecordSet::rowCount(const QModelIndex& parent) const {
    // Reports no rows while controls are disabled, so views do not read a set in the middle of a
    // change.
    return parent.isValid() || controlsDisabled() ? 0 : int(m_view.size());
}

int RecordSet::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fieldCount();
}

QVariant RecordSet::data(const QModelIndex& idx, int role) const {
    if (!idx.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return displayTextAt(idx.row(), idx.column());
    if (role == Qt::EditRole) {
        const QVariant v = valueAt(idx.row(), idx.column());
        // Decimals are handed to editors as text.
        if (m_fields[idx.column()].type == FieldType::Decimal && !v.isNull())
            return Decimal::fromRaw(v.toLongLong()).toString();
        return v;
    }
    if (role == Qt::TextAlignmentRole) {
        const FieldType t = m_fields[idx.column()].type;
        if (t == FieldType::Decimal || t == FieldType::Integer)
            return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

bool RecordSet::setData(const QModelIndex& idx, const QVariant& value, int role) {
    if (!idx.isValid() || role != Qt::EditRole || m_fields[idx.column()].readOnly)
        return false;
    // Moves the cursor, posting any edit of another row, then leaves the new value in the buffer
    // until post(). Text the field type cannot read makes normalize throw RecordSetError.
    if (idx.row() != m_cursor)
        setRecNo(idx.row());
    edit();
    field(idx.column()).setValue(value);
    return true;
}

QVariant RecordSet::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Row headers count from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= fieldCount())
        return {};
    const FieldDef& d = m_fields[section];
    return d.displayLabel.isEmpty() ? d.name : d.displayLabel;
}

Qt::ItemFlags RecordSet::flags(const QModelIndex& idx) const {
    if (!idx.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!m_fields[idx.column()].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

void RecordSet::setFieldDefs(std::vector<FieldDef> defs) {
    m_fields = std::move(defs);
    touchData();
    m_fieldIndex.clear();
    for (int i = 0; i < int(m_fields.size()); ++i) {
        const QString key = m_fields[i].name.toUpper();
        // For duplicate names the first field wins.
        if (!m_fieldIndex.contains(key))
            m_fieldIndex.insert(key, i);
    }
}

void RecordSet::setRows(std::vector<Row> rows) {
    // Decimal cells arrive as raw fixed-point values already; the rest is brought to its field type.
    for (Row& r : rows)
        for (int i = 0; i < int(m_fields.size()) && i < r.size(); ++i)
            if (m_fields[i].type != FieldType::Decimal)
                r[i] = normalize(r[i], m_fields[i].type);
    // Neither resets the model nor pads rows; resetRows does that. If normalize throws on
    // unreadable text, m_rows is left unchanged.
    m_rows = std::move(rows);
    touchData();
}

void RecordSet::touchData() {
    // One counter serves all sets, so a version number identifies a data state across every set.
    static quint64 counter = 0;
    m_dataVersion = ++counter;
}

void RecordSet::resetRows(std::vector<Row> rows) {
    if (m_state == State::Edit || m_state == State::Insert)
        cancel();
    beginResetModel();
    setRows(std::move(rows));
    // Rows are padded or cut to the field count, so reading any field index stays within the row.
    for (Row& r : m_rows)
        r.resize(fieldCount());
    rebuildView();
    resetCursor();
    endResetModel();
    notifyCurrent();
}

void RecordSet::resetCursor() {
    m_cursor = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
}

QVariant RecordSet::normalize(const QVariant& v, FieldType type) {
    // Invalid and null values become a null QVariant for every type.
    if (!v.isValid() || v.isNull())
        return {};
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        if (v.metaType().id() == QMetaType::QByteArray)
            return QString::fromUtf8(v.toByteArray());
        return v.toString();
    case FieldType::Integer: {
        // Blank text is null. Text such as "12.6" is read as a Decimal and rounded by
        // Decimal::round(0), and unreadable text throws.
        if (v.metaType().id() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return {};
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (ok)
            return int(n);
        const auto d = Decimal::parse(v.toString());
        if (!d)
            throw RecordSetError(QCoreApplication::translate("RecordSet", "'%1' ist keine gültige Ganzzahl")
                                     .arg(v.toString())
                                     .toStdString());
        return int(d->round(0).raw() / Decimal::Scale);
    }
    case FieldType::Decimal: {
        if (v.metaType().id() == QMetaType::QString) {
            // An amount as shown (1'234.50) reads back as typed.
            const QString s = v.toString().trimmed().remove(QLatin1Char('\''));
            if (s.isEmpty())
                return {};
            const auto d = Decimal::parse(s);
            if (d)
                return qlonglong(d->raw());
            bool ok = false;
            s.toDouble(&ok); // exponent form as drivers write it
            if (!ok)
                throw RecordSetError(QCoreApplication::translate("RecordSet", "'%1' ist keine gültige Zahl")
                                         .arg(s)
                                         .toStdString());
        }
        return qlonglong(Decimal::fromVariant(v).raw());
    }
    case FieldType::Date:
        if (v.metaType().id() == QMetaType::QDateTime)
            return v.toDateTime().date();
        if (v.metaType().id() == QMetaType::QString) {
            if (v.toString().trimmed().isEmpty())
                return {};
            // Text is tried in the program's date form, then as ISO; an unreadable date becomes
            // null rather than an error.
            QDate d = parseDate(v.toString());
            if (!d.isValid())
                d = QDate::fromString(v.toString(), Qt::ISODate);
            return d.isValid() ? QVariant(d) : QVariant();
        }
        return v.toDate();
    case FieldType::DateTime:
        return v.toDateTime();
    }
    return v;
}

QVariant RecordSet::currentValue(int fieldIndex) const {
    if (fieldIndex < 0 || fieldIndex >= fieldCount())
        return {};
    // While editing or inserting every read goes to the buffer; in Browse a cursor outside the
    // view gives null.
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.value(fieldIndex);
    if (m_cursor < 0 || m_cursor >= int(m_view.size()))
        return {};
    return m_rows[m_view[m_cursor]][fieldIndex];
}

void RecordSet::setCurrentValue(int fieldIndex, const QVariant& v) {
    // Writes are allowed only in Edit or Insert.
    if (m_state != State::Edit && m_state != State::Insert)
        throw RecordSetError(
            QCoreApplication::translate("RecordSet", "Datenmenge ist nicht im Bearbeitungsmodus (%1)")
                .arg(m_fields[fieldIndex].name)
                .toStdString());
    const QVariant n = normalize(v, m_fields[fieldIndex].type);
    // A value counts as unchanged only when it is equal and has the same nullness; then no flag is
    // set and no signal is sent.
    if (m_buffer[fieldIndex] == n && m_buffer[fieldIndex].isNull() == n.isNull())
        return;
    m_buffer[fieldIndex] = n;
    m_modified = true;
    // In Edit only this one cell is repainted. fieldChanged is emitted in both states, even while
    // controls are disabled.
    if (m_state == State::Edit && m_cursor >= 0 && !controlsDisabled())
        emit dataChanged(index(m_cursor, fieldIndex), index(m_cursor, fieldIndex));
    emit fieldChanged(fieldIndex);
}

void RecordSet::rebuildView() {
    // Bumps the version first, because the filter and sort decide what the view shows.
    touchData();
    m_view.clear();
    m_view.reserve(m_rows.size());
    // The filter sees storage indices, so it can read cells through storageValue.
    for (int r = 0; r < int(m_rows.size()); ++r)
        if (!m_filter || m_filter(*this, r))
            m_view.push_back(r);
    if (m_indexFields.isEmpty())
        return;
    QVector<int> keys;
    for (const QString& n : m_indexFields.split(';', Qt::SkipEmptyParts)) {
        const int i = fieldIndex(n.trimmed());
        if (i >= 0)
            keys.push_back(i);
    }
    // The stable sort keeps storage order among equal keys. Nulls sort before all values, and keys
    // that QVariant cannot order fall through to the next key.
    std::stable_sort(m_view.begin(), m_view.end(), [&](int a, int b) {
        for (int k : keys) {
            const QVariant& va = m_rows[a][k];
            const QVariant& vb = m_rows[b][k];
            if (va.isNull() != vb.isNull())
                return va.isNull();
            if (va.isNull())
                continue;
            const auto c = QVariant::compare(va, vb);
            if (c == QPartialOrdering::Less)
                return true;
            if (c == QPartialOrdering::Greater)
                return false;
        }
        return false;
    });
}

void RecordSet::moveTo(int row) {
    // afterScroll fires only on a real move to a row, never for the same row or for -1.
    if (row == m_cursor)
        return;
    m_cursor = row;
    if (afterScroll && row >= 0)
        afterScroll(*this);
}

void RecordSet::notifyCurrent() {
    if (!controlsDisabled())
        emit currentChanged();
}

void RecordSet::setState(State s) {
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

// ---------------------------------------------------------------- MemDataset

void MemDataset::addField(const QString& name, FieldType type, int size, const QString& displayFormat) {
    // The field list is rebuilt from a copy so the name index is regenerated; existing rows get a
    // null cell for the new field.
    std::vector<FieldDef> defs = m_fields;
    FieldDef d;
    d.name = name;
    d.type = type;
    d.size = size;
    d.displayFormat = displayFormat;
    defs.push_back(d);
    setFieldDefs(std::move(defs));
    for (Row& r : m_rows)
        r.resize(fieldCount());
}

void MemDataset::clearFields() {
    // The set is closed before its fields are removed, so no row outlives its definitions.
    close();
    setFieldDefs({});
}

void MemDataset::emptyDataSet() {
    // Pending edits are discarded. refresh() then rebuilds the empty view, setting the cursor to
    // -1 and both flags.
    cancel();
    beginResetModel();
    m_rows.clear();
    touchData();
    endResetModel();
    refresh();
}

} // namespace lp
