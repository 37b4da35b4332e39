#pragma once
// Record sets: rows of typed fields with a cursor, an edit buffer and grid-model access.
// Dataset (SQL-backed, src/db) and MemDataset (in memory) share this record API.

#include "core/Decimal.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <stdexcept>
#include <vector>

namespace lp {

enum class FieldType { String, Integer, Decimal, Date, DateTime, Memo };

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;          // characters for strings, 0 = unlimited
    bool readOnly = false; // joined or computed columns are never written back
    QString displayFormat; // "0.00", "#,##0.00", "0.000", "M00000", ...
    QString displayLabel;  // column title in grids; the name when empty
};

class RecordSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RecordSet;

// A handle on one field of the current record (or of the edit buffer while editing).
class Field {
public:
    Field(RecordSet* set, int index) : m_set(set), m_index(index) {}
    const QString& name() const;
    const FieldDef& def() const;
    int index() const { return m_index; }

    QVariant value() const;
    bool isNull() const;
    QString asString() const;
    int asInt() const;
    qlonglong asLongLong() const;
    Decimal asDecimal() const;
    QDate asDate() const;
    QString displayText() const;

    void setValue(const QVariant& v);
    void setString(const QString& v) { setValue(v); }
    void setInt(int v) { setValue(v); }
    void setDecimal(const Decimal& v);
    void setDate(const QDate& v) { setValue(v); }
    void clear() { setValue(QVariant()); }
    void setDisplayFormat(const QString& f);

private:
    RecordSet* m_set;
    int m_index;
};

class RecordSet : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using RecordHook = std::function<void(RecordSet&)>;
    using RowFilter = std::function<bool(const RecordSet&, int storageRow)>;

    explicit RecordSet(QObject* parent = nullptr);
    ~RecordSet() override;

    // Name under which reports address this set ("frxDBDataset1").
    QString reportName;

    virtual void open();
    virtual void close();
    virtual void refresh();
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // Fields
    int fieldCount() const { return int(m_fields.size()); }
    const std::vector<FieldDef>& fieldDefs() const { return m_fields; }
    int fieldIndex(const QString& name) const; // -1 when unknown
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    Field fieldByName(const QString& name);
    Field field(int index) { return Field(this, index); }
    void setDisplayFormat(const QString& fieldName, const QString& format);
    void setDisplayLabel(const QString& fieldName, const QString& label);

    // Navigation over the visible (filtered, ordered) rows
    int recordCount() const { return int(m_view.size()); }
    bool isEmpty() const { return m_view.empty(); }
    int recNo() const { return m_cursor; } // 0-based, -1 when empty
    void setRecNo(int row);
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool locate(const QString& fieldName, const QVariant& value);

    // Editing
    void edit();
    void append();
    void post();
    void cancel();
    void remove();
    void checkBrowseMode(); // posts a pending edit, as moving the cursor does
    bool isModified() const { return m_modified; }
    // Changes on every change of rows, fields or display formats (never on cursor moves); unique
    // across all sets, so a closed and re-filled set never repeats an earlier value.
    quint64 dataVersion() const { return m_dataVersion; }

    RecordHook onNewRecord; // insert rules
    RecordHook beforePost;
    RecordHook afterOpen; // open rules
    RecordHook afterScroll;

    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // Filter and ordering (MemDataset uses them; SQL sets order in their SQL)
    void setFilter(RowFilter filter);
    void clearFilter() { setFilter(nullptr); }
    bool filtered() const { return bool(m_filter); }
    void setIndexFieldNames(const QString& names); // "Jahr" or "A;B"; empty = insertion order
    QString indexFieldNames() const { return m_indexFields; }

    // Raw access by visible row (grids, reports)
    QVariant valueAt(int row, int fieldIndex) const;
    QString displayTextAt(int row, int fieldIndex) const;
    QVariant storageValue(int storageRow, int fieldIndex) const;
    QVariant storageValue(int storageRow, const QString& fieldName) const;

    QString formatValue(const QVariant& v, const FieldDef& def) const;

    // Model
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void currentChanged(); // cursor moved or the set was reopened
    void stateChanged();
    void fieldChanged(int fieldIndex);

protected:
    using Row = QVector<QVariant>;
    // Subclasses fill fields and rows when opening and write through on post/remove.
    virtual void doOpen() {}
    virtual void doPost(State state, Row& buffer, const Row& original) {
        Q_UNUSED(state);
        Q_UNUSED(buffer);
        Q_UNUSED(original);
    }
    virtual void doRemove(const Row& row) { Q_UNUSED(row); }

    void setFieldDefs(std::vector<FieldDef> defs);
    void setRows(std::vector<Row> rows); // Decimal cells as raw fixed-point (qlonglong)
    // setRows on an open set with one model reset; the cursor goes to the first visible row.
    void resetRows(std::vector<Row> rows);
    void resetCursor();
    static QVariant normalize(const QVariant& v, FieldType type);
    void touchData();

    std::vector<FieldDef> m_fields;
    std::vector<Row> m_rows;

private:
    friend class Field;
    QVariant currentValue(int fieldIndex) const;
    void setCurrentValue(int fieldIndex, const QVariant& v);
    void rebuildView();
    void moveTo(int row);
    void notifyCurrent();
    void setState(State s);

    QHash<QString, int> m_fieldIndex;
    std::vector<int> m_view; // visible row -> storage row
    int m_cursor = -1;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    Row m_buffer;
    bool m_modified = false;
    int m_disableCount = 0;
    bool m_pendingReset = false;
    RowFilter m_filter;
    QString m_indexFields;
    quint64 m_dataVersion = 0;
};

// An in-memory record set with declared fields (year list, report sets).
class MemDataset : public RecordSet {
    Q_OBJECT
public:
    explicit MemDataset(QObject* parent = nullptr) : RecordSet(parent) {}
    void addField(const QString& name, FieldType type, int size = 0, const QString& displayFormat = {});
    void clearFields();
    void emptyDataSet(); // removes every row, keeps the set open
    // Replaces every row at once (one model reset instead of one per appended row); Decimal cells as
    // raw fixed-point values (Decimal::raw()).
    void loadRows(std::vector<QVector<QVariant>> rows) { resetRows(std::move(rows)); }

protected:
    void doOpen() override {}
};

// Keeps the bound controls of a set quiet while a loop moves through it; on every path out.
class ControlsOff {
public:
    explicit ControlsOff(RecordSet* set) : m_set(set) { m_set->disableControls(); }
    ~ControlsOff() { m_set->enableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    RecordSet* m_set;
};

} // namespace lp
