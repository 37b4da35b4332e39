/*
 * Shared window helpers. MasterDialog routes Escape, reject and the window's close button into one
 * close sequence: FormCloseQuery decides, FormClose runs, and flags prevent a second run.
 * ControlHooks attaches one event filter per widget, and onKeyPress, onKeyUp and onExit fill its
 * handlers, each wrapped in runGuarded so exceptions become messages. The validation helpers check
 * compulsory values and text lengths, report only the first problem through info and move focus to
 * the matching control. The remaining functions build labels, buttons, titles, grid alignment, tab
 * order and address rows.
 */
#include "widgets/FormKit.h"

#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/WindowLook.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace lp {

// QT_TRANSLATE_NOOP only marks these for extraction; callers must translate them at use with the
// "FormKit" context.
const char* const kSpecialChars = QT_TRANSLATE_NOOP("FormKit", "Sonderzeichen nicht erlaubt!");
const char* const kSpecialOrMinus = QT_TRANSLATE_NOOP("FormKit", "Sonder- oder Minuszeichen nicht erlaubt!");

// ---------------------------------------------------------------- MasterDialog

MasterDialog::MasterDialog(QWidget* parent) : QDialog(parent) {
    setModal(true);
    // The look is applied again on every show through FormActivate.
    applyWindowLook(this);
}

void MasterDialog::FormActivate() {
    applyWindowLook(this);
}

void MasterDialog::FormKeyDown(int key) {
    // 27 is the key code that keyPressEvent passes for Escape; the dialog closes only while
    // m_escapeCloses is set.
    if (key == 27 && m_escapeCloses)
        closeForm();
}

bool MasterDialog::closeEditWindow(RecordSet* set, const QString& question, const std::function<void()>& save,
                                   QWidget* abortButton, bool refresh) {
    // If the set is being edited, the user decides between saving and returning focus to the abort
    // button. Either way the set is then cancelled and, if requested, refreshed, and the function
    // returns true.
    if (isEditing(set)) {
        if (ask(question))
            save();
        else
            focusControl(abortButton);
    }
    set->cancel();
    if (refresh)
        set->refresh();
    return true;
}

void MasterDialog::addSaveAbortRow(QBoxLayout* root, QPushButton*& save, QPushButton*& abort,
                                   std::function<void()> onSave, std::function<void()> onAbort) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Both buttons have autoDefault off, so Enter in a field does not press Save.
    save = makeButton(QStringLiteral("SaveBitBtn"), tr("Speichern"), this);
    abort = makeButton(QStringLiteral("AbortBitBtn"), tr("Abbrechen"), this);
    buttons->addWidget(save);
    buttons->addWidget(abort);
    root->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, guarded(std::move(onSave)));
    connect(abort, &QPushButton::clicked, this, guarded(std::move(onAbort)));
}

void MasterDialog::abortEdit(RecordSet* set, bool refresh) {
    set->cancel();
    if (refresh)
        set->refresh();
    // Goes through closeForm, so FormCloseQuery still runs after the set has been cancelled.
    closeForm();
}

void MasterDialog::focusControl(QWidget* w) {
    if (!w)
        return;
    // A null widget is ignored; otherwise its object name is kept in m_focusTarget before it
    // receives focus.
    m_focusTarget = w->objectName();
    w->setFocus();
}

void MasterDialog::closeForm() {
    // A save started from the close query closes again; the outer close finishes the job.
    if (m_closing || m_closed)
        return;
    m_closing = true;
    const bool ok = FormCloseQuery();
    m_closing = false;
    if (!ok)
        return;
    FormClose();
    m_closed = true;
    // A close through this path ends as Accepted, whereas the close button in closeEvent leaves
    // Rejected.
    done(QDialog::Accepted);
}

void MasterDialog::reject() {
    // Routing reject here means every standard way of dismissing the dialog runs the close query.
    closeForm();
}

void MasterDialog::closeEvent(QCloseEvent* e) {
    // A close event during or after the close sequence is accepted without asking a second time.
    if (m_closed || m_closing) {
        e->accept();
        return;
    }
    m_closing = true;
    const bool ok = FormCloseQuery();
    m_closing = false;
    // Ignoring the event keeps the window open when the query refuses.
    if (!ok) {
        e->ignore();
        return;
    }
    FormClose();
    m_closed = true;
    setResult(QDialog::Rejected);
    e->accept();
}

void MasterDialog::keyPressEvent(QKeyEvent* e) {
    // Escape is handled here so QDialog's own Escape handling is skipped and FormKeyDown decides.
    if (e->key() == Qt::Key_Escape) {
        FormKeyDown(27);
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void MasterDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs after the base class has handled the show.
    FormActivate();
}

// ---------------------------------------------------------------- control hooks

namespace {
// Owned by the widget as a child object, so it is deleted together with the widget.
class ControlHooks : public QObject {
public:
    explicit ControlHooks(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    std::function<void(QChar&)> keyPress;
    std::function<void()> keyUp;
    std::function<void()> exit;

    // The dynamic property ties at most one hook object to each widget, so repeated onKeyPress,
    // onKeyUp and onExit calls share it, and each new handler replaces the previous one of its
    // kind.
    static ControlHooks* of(QWidget* w) {
        if (auto* h = w->property("lpControlHooks").value<QObject*>())
            return static_cast<ControlHooks*>(h);
        auto* h = new ControlHooks(w);
        w->setProperty("lpControlHooks", QVariant::fromValue<QObject*>(h));
        return h;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Only keys whose text begins with a printable character reach the handler.
            if (keyPress && !k->text().isEmpty() && k->text().at(0).isPrint()) {
                QChar c = k->text().at(0);
                runGuarded([&] { keyPress(c); });
                // A handler that sets c to a null QChar swallows the key; otherwise the event
                // continues unchanged.
                if (c.isNull())
                    return true;
            }
            break;
        }
        case QEvent::KeyRelease:
            // Auto-repeat releases are skipped, so keyUp runs once per physical release.
            if (keyUp && !static_cast<QKeyEvent*>(e)->isAutoRepeat())
                runGuarded(keyUp);
            break;
        case QEvent::FocusOut:
            if (exit)
                runGuarded(exit);
            break;
        default:
            break;
        }
        // Returning false lets the widget still process every event it receives.
        return false;
    }
};
} // namespace

void onKeyPress(QWidget* w, std::function<void(QChar&)> handler) {
    ControlHooks::of(w)->keyPress = std::move(handler);
}
void onKeyUp(QWidget* w, std::function<void()> handler) {
    ControlHooks::of(w)->keyUp = std::move(handler);
}
void onExit(QWidget* w, std::function<void()> handler) {
    ControlHooks::of(w)->exit = std::move(handler);
}

void runGuarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // Only std::exception is caught; exceptions of other types propagate.
        info(QString::fromUtf8(e.what()));
    }
}

bool isEditing(const RecordSet* set) {
    // A null set counts as not editing.
    return set && (set->state() == RecordSet::State::Edit || set->state() == RecordSet::State::Insert);
}

bool isPostcodeSpecialChar(QChar c) {
    // Only characters up to 255 are checked against the list. Postcodes reject '.' and ';', which
    // amounts allow, while amounts reject '-', which postcodes allow.
    return c.unicode() <= 255 && QStringLiteral("\"'()*./:;<>?\\|").contains(c);
}

void refuseEntry(QWidget* form, const QString& message, QWidget* control) {
    info(message);
    // MasterDialog goes through focusControl so the target is remembered; a null control gets no
    // focus in either branch.
    if (auto* dialog = qobject_cast<MasterDialog*>(form))
        dialog->focusControl(control);
    else if (control)
        control->setFocus();
}

bool checkCompulsory(QWidget* form, RecordSet* set, std::initializer_list<CompulsoryField> fields) {
    // Fields are checked in the order given, and only the first empty one is reported. Unlike the
    // text overload below, a value made only of spaces counts as filled here.
    for (const CompulsoryField& f : fields) {
        const Field value = set->fieldByName(QString::fromLatin1(f.field));
        if (!value.isNull() && !value.asString().isEmpty())
            continue;
        refuseEntry(form, f.message, f.control);
        return false;
    }
    return true;
}

bool checkCompulsory(QWidget* form, std::initializer_list<CompulsoryText> fields) {
    for (const CompulsoryText& f : fields) {
        if (!f.value.trimmed().isEmpty())
            continue;
        refuseEntry(form, f.message, f.control);
        return false;
    }
    return true;
}

bool isAmountSpecialChar(QChar c) {
    return c.unicode() <= 255 && QStringLiteral("\"'()*-/:<>?\\|").contains(c);
}

// ---------------------------------------------------------------- text lengths

QString tooLongMessage(int maxLength) {
    return QCoreApplication::translate("FormKit",
                                       "Der Eintrag ist zu lang, erlaubt sind höchstens %1 Zeichen!")
        .arg(maxLength);
}

QString firstTooLongField(RecordSet* set, int* maxLength) {
    // An empty result means no field is too long, and also covers a null or inactive set.
    if (!set || !set->isActive())
        return {};
    for (const FieldDef& d : set->fieldDefs()) {
        // Only writable String and Memo fields with a positive size are checked.
        if (d.readOnly || d.size <= 0 || (d.type != FieldType::String && d.type != FieldType::Memo))
            continue;
        // Example: a field of size 30 holding 31 characters returns its name and sets *maxLength
        // to 30. Definition order decides which field is reported first.
        if (set->fieldByName(d.name).asString().size() > d.size) {
            if (maxLength)
                *maxLength = d.size;
            return d.name;
        }
    }
    return {};
}

namespace {
template <typename W> QWidget* findBound(QWidget* root, const RecordSet* set, const QString& field) {
    for (W* w : root->findChildren<W*>())
        if (w->link.dataSet() == set && w->link.fieldName().compare(field, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}
} // namespace

// Only DBEdit, DBComboBox and DBMemo are searched, in that order. A field shown in another widget
// type yields null, and focusControl then does nothing.
QWidget* boundControl(QWidget* root, const RecordSet* set, const QString& field) {
    if (QWidget* w = findBound<DBEdit>(root, set, field))
        return w;
    if (QWidget* w = findBound<DBComboBox>(root, set, field))
        return w;
    if (QWidget* w = findBound<DBMemo>(root, set, field))
        return w;
    return nullptr;
}

void applyMaxLengths(QWidget* root) {
    // Must run after the sets are opened, since inactive sets are skipped. Only DBEdit on String
    // fields gets a limit; memo lengths are caught by checkTextLengths.
    for (DBEdit* e : root->findChildren<DBEdit*>()) {
        RecordSet* s = e->link.dataSet();
        if (!s || !s->isActive())
            continue;
        const int i = s->fieldIndex(e->link.fieldName());
        if (i >= 0 && s->fieldDefs()[i].type == FieldType::String && s->fieldDefs()[i].size > 0)
            e->setMaxLength(s->fieldDefs()[i].size);
    }
}

bool checkTextLengths(MasterDialog* form, RecordSet* set) {
    int max = 0;
    const QString field = firstTooLongField(set, &max);
    if (field.isEmpty())
        return true;
    // Reports the size limit, not the field name, and moves focus to the widget bound to the
    // field.
    info(tooLongMessage(max));
    form->focusControl(boundControl(form, set, field));
    return false;
}

// ---------------------------------------------------------------- building

namespace {
class AlignDelegate : public QStyledItemDelegate {
public:
    AlignDelegate(Qt::Alignment a, QObject* parent) : QStyledItemDelegate(parent), m_align(a) {}
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
        QStyledItemDelegate::initStyleOption(o, i);
        // Overrides any alignment the model supplies for cells in this column.
        o->displayAlignment = m_align;
    }

private:
    Qt::Alignment m_align;
};
} // namespace

void alignGridColumn(QAbstractItemView* grid, int column, Qt::Alignment alignment) {
    // Vertical centring is always added. The delegate is parented to the grid and replaces any
    // earlier delegate for the same column.
    grid->setItemDelegateForColumn(column, new AlignDelegate(alignment | Qt::AlignVCenter, grid));
}

void setTabSequence(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    // Links each widget to the next one; with fewer than two widgets nothing changes.
    for (QWidget* w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

QLabel* makeLabel(const QString& text, QWidget* parent, bool compulsory) {
    auto* l = new QLabel(text, parent);
    // Compulsory fields are marked by a bold label.
    if (compulsory) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel* makeTitle(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    // The title is three points larger than the inherited font.
    f.setPointSize(f.pointSize() + 3);
    l->setFont(f);
    l->setMargin(6);
    return l;
}

AddressEdits addAddressRows(QGridLayout* g, int row, QWidget* parent, RecordSet* set, const QString& prefix,
                            const QString& streetLabel, const QString& placeLabel) {
    // Each edit is bound to prefix plus the field's suffix; with prefix "X" the postcode edit
    // binds to "XPLZ". Each edit is also marked compulsory.
    auto edit = [&](const char* name, const char* field) {
        auto* e = new DBEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setDataField(set, prefix + QLatin1String(field));
        markCompulsory(e);
        return e;
    };
    AddressEdits a{edit("StrasseDBEdit", "STRASSE"), edit("StrasseNrDBEdit", "STRASSENR"),
                   edit("PLZDBEdit", "PLZ"), edit("OrtDBEdit", "ORT")};
    a.number->setFixedWidth(70);
    a.postcode->setFixedWidth(70);
    // The address fills rows row and row + 1 of the grid, labels in column 0 and edits in column
    // 1, with street and place taking the spare width.
    g->addWidget(makeLabel(streetLabel, parent, true), row, 0);
    auto* street = new QHBoxLayout;
    street->addWidget(a.street, 1);
    street->addWidget(a.number);
    g->addLayout(street, row, 1);
    g->addWidget(makeLabel(placeLabel, parent, true), row + 1, 0);
    auto* place = new QHBoxLayout;
    place->addWidget(a.postcode);
    place->addWidget(a.place, 1);
    g->addLayout(place, row + 1, 1);
    return a;
}

} // namespace lp
