#pragma once
// The window infrastructure every window uses: the dialog base with the close protocol, guarded
// handlers, key and exit hooks on single controls, the button and label factories, the character
// sets of typed fields and the text-length guard.

#include "core/RecordSet.h"

#include "widgets/DataWidgets.h"

#include <QDialog>
#include <QGridLayout>
#include <QString>
#include <functional>
#include <initializer_list>

class QAbstractItemView;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace lp {

class Dataset;
class DBEdit;

// Base of every edit and list window. closeForm() is the program's "Close": it asks FormCloseQuery,
// runs FormClose and ends the window. The title-bar button and Escape go the same way.
class MasterDialog : public QDialog {
    Q_OBJECT
public:
    explicit MasterDialog(QWidget* parent = nullptr);

    void closeForm();
    bool isClosed() const { return m_closed; }
    // Object name of the control that received the focus last through a check or handler.
    QString focusTarget() const { return m_focusTarget; }

    virtual void FormActivate();
    // false refuses the closing.
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}
    // Key code 27 is Escape; windows without Escape handling keep the default (nothing).
    virtual void FormKeyDown(int key);

    void focusControl(QWidget* w);

protected:
    // Closing an edit window: with unsaved changes ask `question` (Yes saves, No focuses the abort
    // button); whatever is still unsaved afterwards is discarded and, with refresh, re-read.
    bool closeEditWindow(RecordSet* set, const QString& question, const std::function<void()>& save,
                         QWidget* abortButton, bool refresh = true);
    // The "Speichern"/"Abbrechen" row at the bottom of an edit window, wired to the given handlers.
    void addSaveAbortRow(QBoxLayout* root, QPushButton*& save, QPushButton*& abort,
                         std::function<void()> onSave, std::function<void()> onAbort);
    // "Abbrechen": discard the unsaved row and close.
    void abortEdit(RecordSet* set, bool refresh = true);

    void setEscapeCloses(bool on) { m_escapeCloses = on; }
    bool closing() const { return m_closing; }

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

public slots:
    void reject() override;

private:
    bool m_closing = false;
    bool m_closed = false;
    bool m_escapeCloses = true;
    QString m_focusTarget;
};

// Control hooks, called like the events of the window definition.
void onKeyPress(QWidget* w, std::function<void(QChar& key)> handler); // key set to null = discarded
void onKeyUp(QWidget* w, std::function<void()> handler);
void onExit(QWidget* w, std::function<void()> handler);

bool isEditing(const RecordSet* set);

// Runs a handler; an unexpected failure becomes a message instead of leaving the event loop.
void runGuarded(const std::function<void()>& f);
template <typename F> auto guarded(F f) {
    return [f] { runGuarded(f); };
}

// Refuses a save: shows message and puts the focus on control (a MasterDialog remembers it).
void refuseEntry(QWidget* form, const QString& message, QWidget* control);

struct CompulsoryField {
    const char* field; // column of the current record
    QString message;   // shown when it is empty (null or no text)
    QWidget* control;  // gets the focus
};
// Refuses the first empty field in list order; true when every one holds a value.
bool checkCompulsory(QWidget* form, RecordSet* set, std::initializer_list<CompulsoryField> fields);

// The same for typed values that are not bound to a record (empty after trimming counts as empty).
struct CompulsoryText {
    QString value;
    QString message;
    QWidget* control;
};
bool checkCompulsory(QWidget* form, std::initializer_list<CompulsoryText> fields);

// Characters refused in postcode fields (with "Sonderzeichen nicht erlaubt!").
bool isPostcodeSpecialChar(QChar c);
// Characters refused in rate and amount fields (with "Sonder- oder Minuszeichen nicht erlaubt!").
bool isAmountSpecialChar(QChar c);

// Text fields of the set's current record that exceed their column; the first one found, or an
// empty name. maxLength receives the column's length.
QString firstTooLongField(RecordSet* set, int* maxLength = nullptr);
// The data-aware control under root bound to set.field, or nullptr.
QWidget* boundControl(QWidget* root, const RecordSet* set, const QString& field);
// Stops typing beyond the column length in every bound line edit under root.
void applyMaxLengths(QWidget* root);
// Refuses an over-long text with a message and the focus on its control; true when all fit.
bool checkTextLengths(MasterDialog* form, RecordSet* set);

// Form-building helpers.
void alignGridColumn(QAbstractItemView* grid, int column, Qt::Alignment alignment);
QLabel* makeLabel(const QString& text, QWidget* parent, bool compulsory = false);
// The Tab key visits the widgets in this order (down one column of fields before the next).
void setTabSequence(std::initializer_list<QWidget*> widgets);

// A bound control of type W with its label, at (row, col) and (row, col + 1) of the grid.
template <typename W>
W* placeField(QGridLayout* g, int row, int col, const QString& name, const QString& label, RecordSet* set,
              const QString& field, bool compulsory, QWidget* parent) {
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setDataField(set, field);
    if (compulsory)
        markCompulsory(w);
    if (!label.isEmpty())
        g->addWidget(makeLabel(label, parent, compulsory), row, col);
    g->addWidget(w, row, col + 1);
    return w;
}

// The compulsory address rows (street + number, postcode + place) bound to prefix + "STRASSE",
// "STRASSENR", "PLZ", "ORT"; placed at row and row + 1 of the grid.
struct AddressEdits {
    DBEdit* street;
    DBEdit* number;
    DBEdit* postcode;
    DBEdit* place;
};
AddressEdits addAddressRows(QGridLayout* g, int row, QWidget* parent, RecordSet* set, const QString& prefix,
                            const QString& streetLabel, const QString& placeLabel);
QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent);
QLabel* makeTitle(const QString& name, const QString& text, QWidget* parent);

// Shared texts.
QString tooLongMessage(int maxLength);
// Untranslated: shown through QCoreApplication::translate("FormKit", kSpecialChars).
extern const char* const kSpecialChars;
extern const char* const kSpecialOrMinus;

} // namespace lp
