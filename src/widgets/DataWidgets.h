#pragma once
// Data-aware widgets: each shows one field of a record set's current record and writes user
// changes back, putting the record set into edit state, like bound controls do.

#include "core/RecordSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTextEdit>
#include <functional>

namespace lp {

// Colour from a Delphi TColor value (0x00BBGGRR).
QColor delphiColor(int bgr);
// Compulsory fields: background 9890215.
QColor compulsoryColor();
void markCompulsory(QWidget* w);

// Binding of one widget to one field; reloads the widget when the record changes.
class FieldLink : public QObject {
    Q_OBJECT
public:
    FieldLink(QObject* owner, std::function<void()> reload);
    void bind(RecordSet* set, const QString& field);
    void unbind() { bind(nullptr, QString()); }
    RecordSet* dataSet() const { return m_set; }
    QString fieldName() const { return m_field; }
    bool bound() const;
    QVariant value() const;
    QString displayText() const;
    QString text() const; // plain value text (edit text)
    // Writes a value, putting the set into edit (or insert when empty); false when the text is invalid.
    bool write(const QVariant& v);
    bool loading() const { return m_loading; }
    void load();

private:
    QPointer<RecordSet> m_set;
    QString m_field;
    std::function<void()> m_reload;
    bool m_loading = false;
    QList<QMetaObject::Connection> m_conns;
};

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    void setDataField(RecordSet* set, const QString& field) { link.bind(set, field); }
    FieldLink link;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void reload();
    bool m_invalid = false;
};

class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    void setDataField(RecordSet* set, const QString& field) { link.bind(set, field); }
    FieldLink link;
};

class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(const QString& text = {}, QWidget* parent = nullptr);
    void setDataField(RecordSet* set, const QString& field) { link.bind(set, field); }
    QString valueChecked = QStringLiteral("Ja");
    QString valueUnchecked = QStringLiteral("Nein");
    FieldLink link;
};

class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    void setDataField(RecordSet* set, const QString& field) { link.bind(set, field); }
    FieldLink link;
};

class DBDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    void setDataField(RecordSet* set, const QString& field) { link.bind(set, field); }
    FieldLink link;
};

class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);
    void setDataField(RecordSet* set, const QString& field) { link.bind(set, field); }
    FieldLink link;
};

// Grid on a record set with column definitions, owner-drawn cells and a current-row link.
struct GridColumn {
    QString field;
    QString title;
    int width = 100;
    bool readOnly = false;
};

struct CellStyle {
    QColor background;
    QColor foreground;
    bool bold = false;
    QString text; // replaces the shown text when not empty
};

class GridModel;

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;
    void setDataSet(RecordSet* set);
    RecordSet* dataSet() const;
    // Columns shown; empty = every field.
    void setColumns(const QList<GridColumn>& columns);
    QList<GridColumn> columns() const;
    void setReadOnly(bool ro);
    bool isReadOnly() const { return m_readOnly; }
    // Owner drawing: called for every cell with the visible row and column's field name.
    std::function<void(CellStyle&, int row, const QString& field)> onDrawCell;
    // Text shown in a cell (row, field) or displayed when empty.
    int columnOf(const QString& field) const;
    QString cellText(int row, const QString& field) const;
    void refreshView();

signals:
    void cellDoubleClicked(int row, const QString& field);

private:
    GridModel* m_model;
    bool m_readOnly = false;
    bool m_syncing = false;
};

} // namespace lp
