/*
 * Data-aware widgets. Each editor owns a FieldLink that binds it to one field of a RecordSet. The
 * link reloads the widget through a callback when the set's current row, state or model changes,
 * or when that one field changes, and it writes user edits back. The m_loading flag breaks the
 * loop between a reload that sets widget content and the change signal that would write it back.
 * DBGrid shows a RecordSet through GridModel, which forwards resets and changes and lets
 * onDrawCell restyle cells. Under m_syncing, DBGrid keeps the view's current row and the set's
 * recNo in step both ways.
 */
#include "widgets/DataWidgets.h"

#include "core/DisplayWords.h"
#include "widgets/Dialogs.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace lp {

// The low byte is red and the third byte is blue; anything above 24 bits is dropped. For example,
// 0x0000FF gives red 255, green 0, blue 0.
QColor delphiColor(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
QColor compulsoryColor() {
    return delphiColor(9890215);
}
void markCompulsory(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, compulsoryColor());
    w->setPalette(p);
    // Without auto-fill, the changed Base colour might not be painted.
    w->setAutoFillBackground(true);
}

// ---------------------------------------------------------------- FieldLink

FieldLink::FieldLink(QObject* owner, std::function<void()> reload)
    : QObject(owner), m_reload(std::move(reload)) {}

// The old connections are dropped first, so a rebound widget no longer reloads on its previous
// set. A null set leaves the widget loaded with empty values.
void FieldLink::bind(RecordSet* set, const QString& field) {
    for (const auto& c : m_conns)
        QObject::disconnect(c);
    m_conns.clear();
    m_set = set;
    m_field = field;
    if (set) {
        m_conns << connect(set, &RecordSet::currentChanged, this, &FieldLink::load);
        m_conns << connect(set, &RecordSet::stateChanged, this, &FieldLink::load);
        m_conns << connect(set, &QAbstractItemModel::modelReset, this, &FieldLink::load);
        m_conns << connect(set, &RecordSet::fieldChanged, this, [this](int i) {
            // The index is looked up on every change, so it matches the field by name even after
            // the set's fields change.
            if (m_set && m_set->fieldIndex(m_field) == i)
                load();
        });
    }
    load();
}

bool FieldLink::bound() const {
    // When the link is unbound (inactive set or missing field), every read gives an empty value,
    // and write does nothing but reports success.
    return m_set && m_set->isActive() && m_set->hasField(m_field);
}

QVariant FieldLink::value() const {
    return bound() ? m_set->fieldByName(m_field).value() : QVariant();
}
QString FieldLink::displayText() const {
    return bound() ? m_set->fieldByName(m_field).displayText() : QString();
}
QString FieldLink::text() const {
    return bound() ? m_set->fieldByName(m_field).asString() : QString();
}

bool FieldLink::write(const QVariant& v) {
    // While a load is running, writes are ignored, so a reload's own setText never writes back.
    // While writing, m_loading stops the signals from edit() and setValue from reloading the
    // widget mid-typing. It returns false only when one of them throws, and DBEdit uses that to
    // mark its text invalid.
    if (m_loading || !bound())
        return true;
    m_loading = true;
    try {
        if (m_set->state() == RecordSet::State::Browse)
            m_set->edit();
        m_set->fieldByName(m_field).setValue(v);
    } catch (const std::exception&) {
        m_loading = false;
        return false;
    }
    m_loading = false;
    return true;
}

void FieldLink::load() {
    if (m_loading)
        return;
    m_loading = true;
    // The callback runs under m_loading, so any change signal it triggers sees loading() and does
    // not write back.
    m_reload();
    m_loading = false;
}

// ---------------------------------------------------------------- DBEdit

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), link(this, [this] { reload(); }) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (link.loading())
            return;
        // Every keystroke is written. A failed write is remembered until editing finishes.
        m_invalid = !link.write(t);
    });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        // For example, typing letters into a numeric field makes the write fail. When editing
        // finishes, the text is reported once and then replaced by the field's value.
        if (m_invalid && link.bound()) {
            m_invalid = false;
            info(tr("'%1' ist kein gültiger Wert.").arg(text()));
            reload();
        }
    });
}

void DBEdit::reload() {
    const bool focused = hasFocus();
    // With focus, the raw value is shown for editing; without focus, the formatted display text is
    // shown.
    const QString t = focused ? link.text() : link.displayText();
    if (t != text())
        setText(t);
    m_invalid = false;
    setReadOnly(isReadOnly());
}

void DBEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Gaining or losing focus swaps between the two text forms. This is skipped while the text is
    // invalid, so the bad input stays until editingFinished reports it.
    if (!m_invalid)
        link.load();
}

void DBEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (!m_invalid)
        link.load();
}

// ---------------------------------------------------------------- DBComboBox

DBComboBox::DBComboBox(QWidget* parent)
    : QComboBox(parent), link(this, [this] {
          const QString t = link.text();
          // The stored value is looked up in the item data first, then in the visible texts. An
          // unknown value becomes translated edit text if the box is editable, and no selection
          // otherwise.
          int i = findData(t);
          if (i < 0)
              i = findText(t);
          if (i >= 0)
              setCurrentIndex(i);
          else if (isEditable())
              setEditText(displayWord(t));
          else
              setCurrentIndex(-1);
      }) {
    // Items are the stored values; a stored code word shows in German and keeps its value as data.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int i = first; i <= last; ++i)
                    if (!itemData(i).isValid()) {
                        const QString stored = itemText(i);
                        setItemData(i, stored);
                        setItemText(i, displayWord(stored));
                    }
            });
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (link.loading())
            return;
        const int i = findText(t);
        // A known item writes its stored value; typed text that matches no item is written as
        // typed.
        link.write(i >= 0 && itemData(i).isValid() ? itemData(i).toString() : t);
    });
}

// ---------------------------------------------------------------- DBCheckBox

DBCheckBox::DBCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), link(this, [this] { setChecked(link.text() == valueChecked); }) {
    connect(this, &QCheckBox::toggled, this, [this](bool on) {
        if (!link.loading())
            link.write(on ? valueChecked : valueUnchecked);
    });
}

// ---------------------------------------------------------------- DBMemo

DBMemo::DBMemo(QWidget* parent)
    : QPlainTextEdit(parent), link(this, [this] {
          const QString t = link.text();
          // The comparison matters because setPlainText resets the cursor and undo history, even
          // when the text is the same.
          if (t != toPlainText())
              setPlainText(t);
      }) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!link.loading())
            link.write(toPlainText());
    });
}

// ---------------------------------------------------------------- DBDateEdit

DBDateEdit::DBDateEdit(QWidget* parent)
    : QDateEdit(parent), link(this, [this] {
          const QDate d = link.bound() ? link.dataSet()->fieldByName(link.fieldName()).asDate() : QDate();
          // An empty or invalid date shows minimumDate, which displays as the blank special value
          // text.
          setDate(d.isValid() ? d : minimumDate());
      }) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setMinimumDate(QDate(1900, 1, 1));
    setSpecialValueText(QStringLiteral(" "));
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        // Picking the minimum date writes null, so 1900-01-01 itself cannot be stored.
        if (!link.loading())
            link.write(d == minimumDate() ? QVariant() : QVariant(d));
    });
}

// ---------------------------------------------------------------- DBText

DBText::DBText(QWidget* parent) : QLabel(parent), link(this, [this] { setText(link.displayText()); }) {}

// ---------------------------------------------------------------- DBGrid

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(DBGrid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

    void setSource(RecordSet* set) {
        beginResetModel();
        for (const auto& c : m_conns)
            disconnect(c);
        m_conns.clear();
        m_set = set;
        if (set) {
            m_conns << connect(set, &QAbstractItemModel::modelAboutToBeReset, this,
                               [this] { beginResetModel(); });
            m_conns << connect(set, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
            m_conns << connect(set, &QAbstractItemModel::dataChanged, this,
                               [this](const QModelIndex& a, const QModelIndex& b) {
                                   // Grid columns are mapped by field name, not by position, so
                                   // the change is widened to the whole rows.
                                   if (columnCount() > 0)
                                       emit dataChanged(index(a.row(), 0), index(b.row(), columnCount() - 1));
                               });
        }
        endResetModel();
    }
    void setColumns(const QList<GridColumn>& cols) {
        beginResetModel();
        m_columns = cols;
        endResetModel();
    }
    QList<GridColumn> effectiveColumns() const {
        // An empty column list means every field of the set, in order, with width 100 and the
        // display label, or the field name when the label is empty.
        if (!m_columns.isEmpty() || !m_set)
            return m_columns;
        QList<GridColumn> all;
        for (const FieldDef& d : m_set->fieldDefs())
            all << GridColumn{d.name, d.displayLabel.isEmpty() ? d.name : d.displayLabel, 100, d.readOnly};
        return all;
    }
    int fieldAt(int column) const {
        const auto cols = effectiveColumns();
        // Gives -1 for a column out of range or a field name the set lacks.
        return m_set && column >= 0 && column < cols.size() ? m_set->fieldIndex(cols[column].field) : -1;
    }
    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() || !m_set || !m_set->isActive() ? 0 : m_set->rowCount();
    }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : int(effectiveColumns().size());
    }
    QVariant data(const QModelIndex& idx, int role) const override {
        const int fi = fieldAt(idx.column());
        if (!m_set || fi < 0)
            return {};
        const QModelIndex src = m_set->index(idx.row(), fi);
        if (role == Qt::DisplayRole || role == Qt::BackgroundRole || role == Qt::ForegroundRole ||
            role == Qt::FontRole) {
            // The handler runs once for each of these roles, so up to four times per cell per
            // paint, each time with a fresh CellStyle. Empty text falls back to the set's data.
            // Style roles without a value return nothing, so the set's own styling is never used.
            if (m_grid->onDrawCell) {
                CellStyle st;
                m_grid->onDrawCell(st, idx.row(), m_set->fieldDefs()[fi].name);
                if (role == Qt::DisplayRole && !st.text.isEmpty())
                    return st.text;
                if (role == Qt::BackgroundRole && st.background.isValid())
                    return st.background;
                if (role == Qt::ForegroundRole && st.foreground.isValid())
                    return st.foreground;
                if (role == Qt::FontRole && st.bold) {
                    QFont f = m_grid->font();
                    f.setBold(true);
                    return f;
                }
            }
            if (role != Qt::DisplayRole)
                return {};
        }
        return m_set->data(src, role);
    }
    bool setData(const QModelIndex& idx, const QVariant& v, int role) override {
        const int fi = fieldAt(idx.column());
        return m_set && fi >= 0 && m_set->setData(m_set->index(idx.row(), fi), v, role);
    }
    Qt::ItemFlags flags(const QModelIndex& idx) const override {
        const int fi = fieldAt(idx.column());
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        // A cell is editable only when the grid, the field definition and the grid column all
        // allow it.
        if (m_set && fi >= 0 && !m_grid->isReadOnly() && !m_set->fieldDefs()[fi].readOnly &&
            !effectiveColumns()[idx.column()].readOnly)
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        if (o == Qt::Vertical)
            return {};
        const auto cols = effectiveColumns();
        return section >= 0 && section < cols.size() ? cols[section].title : QVariant();
    }
    RecordSet* set() const { return m_set; }

private:
    DBGrid* m_grid;
    QPointer<RecordSet> m_set;
    QList<GridColumn> m_columns;
    QList<QMetaObject::Connection> m_conns;
};

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), m_model(new GridModel(this)) {
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setAlternatingRowColors(true);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& cur) {
        // View to set: moving the selected row moves recNo. If the set refuses the move, its
        // message is shown. m_syncing stops the set's currentChanged from echoing back.
        if (m_syncing || !dataSet() || !cur.isValid())
            return;
        m_syncing = true;
        try {
            if (dataSet()->recNo() != cur.row())
                dataSet()->setRecNo(cur.row());
        } catch (const std::exception& e) {
            info(QString::fromUtf8(e.what()));
        }
        m_syncing = false;
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& idx) {
        const auto cols = m_model->effectiveColumns();
        if (idx.isValid() && idx.column() < cols.size())
            emit cellDoubleClicked(idx.row(), cols[idx.column()].field);
    });
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataSet(RecordSet* set) {
    if (auto* old = m_model->set())
        disconnect(old, nullptr, this, nullptr);
    m_model->setSource(set);
    if (set) {
        auto sync = [this] {
            if (m_syncing || !dataSet())
                return;
            m_syncing = true;
            const int r = dataSet()->recNo();
            // Set to view: the current column is kept. A recNo outside the rows, such as -1 on an
            // empty set, clears the selection.
            if (r >= 0 && r < m_model->rowCount())
                selectionModel()->setCurrentIndex(m_model->index(r, std::max(0, currentIndex().column())),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
            else
                selectionModel()->clearSelection();
            m_syncing = false;
        };
        connect(set, &RecordSet::currentChanged, this, sync);
        connect(set, &QAbstractItemModel::modelReset, this, sync);
        sync();
    }
    // Re-applies the widths. Without explicit columns, the new set's fields each get width 100.
    setColumns(columns());
}

RecordSet* DBGrid::dataSet() const {
    return m_model->set();
}

void DBGrid::setColumns(const QList<GridColumn>& cols) {
    m_model->setColumns(cols);
    for (int i = 0; i < cols.size(); ++i)
        setColumnWidth(i, cols[i].width);
}

QList<GridColumn> DBGrid::columns() const {
    return m_model->effectiveColumns();
}

void DBGrid::setReadOnly(bool ro) {
    m_readOnly = ro;
    setEditTriggers(ro ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
}

int DBGrid::columnOf(const QString& field) const {
    const auto cols = columns();
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString DBGrid::cellText(int row, const QString& field) const {
    const int c = columnOf(field);
    // This reads through data(), so a text set by onDrawCell is what is returned.
    return c < 0 ? QString() : m_model->data(m_model->index(row, c), Qt::DisplayRole).toString();
}

void DBGrid::refreshView() {
    // Only repaints. Cell styles are asked for again, but the model is not reset.
    viewport()->update();
}

} // namespace lp
