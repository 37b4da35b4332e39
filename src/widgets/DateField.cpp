/*
 * Turns typed text into dates and implements the single-line date field with its calendar popup,
 * plus a variant bound to a record field. Typing runs takeText on each text change: a valid or
 * empty text updates the held date and emits dateChanged, while an invalid one only sets
 * m_invalid. When editing finishes, invalid text is refused, and otherwise the held date is shown
 * again in dd.MM.yyyy form. setDate and pick set the date from code or from the popup. showDate
 * writes the text with m_showing set, so that the change is not parsed a second time.
 */
#include "widgets/DateField.h"

#include "core/Language.h"
#include "core/RecordSet.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"

#include <QAction>
#include <QCalendarWidget>
#include <QRegularExpression>
#include <QStyle>

namespace lp {

QDate parseTypedDate(const QString& text, const QDate& today) {
    // Day and month take one or two digits, separated by dots, e.g. "1.2.24" or "01.02.2024".
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    // Without dots, day and month need exactly two digits each. "010265" gives day 01, month 02,
    // year 65, and "01022024" takes the four-digit branch after the two-digit one fails at the end
    // anchor.
    static const QRegularExpression digits(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
    const QString t = text.trimmed();
    QRegularExpressionMatch m = dotted.match(t);
    if (!m.hasMatch())
        m = digits.match(t);
    if (!m.hasMatch())
        return {};
    int year = m.captured(3).toInt();
    // Example with today in 2024: "65" becomes 2065, which is later than 2034, so it drops to
    // 1965; "30" stays 2030.
    if (m.captured(3).size() == 2) {
        year += 2000;
        if (year > today.year() + 10)
            year -= 100;
    }
    // QDate checks the day against the month, so "31.02.2024" matches a pattern but still yields
    // an invalid date.
    return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
}

DateField::DateField(QWidget* parent) : QLineEdit(parent) {
    setPlaceholderText(tr("TT.MM.JJJJ"));
    setMaxLength(10);
    auto* open =
        addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QLineEdit::TrailingPosition);
    open->setObjectName(QStringLiteral("calendarAction"));
    open->setToolTip(tr("Kalender"));
    connect(open, &QAction::triggered, this, &DateField::showCalendar);
    // Guarded so that text written by showDate is not fed back through takeText.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_showing)
            takeText(t);
    });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (m_invalid)
            refuseText();
        else
            showDate();
    });
}

DateField::DateField(const QDate& date, QWidget* parent) : DateField(parent) {
    setDate(date);
}

void DateField::takeText(const QString& t) {
    // An empty or blank field is a deliberate "no date", not an invalid entry.
    const QDate d = t.trimmed().isEmpty() ? QDate() : parseTypedDate(t);
    m_invalid = !t.trimmed().isEmpty() && !d.isValid();
    // Invalid text leaves m_date at the last good date, which refuseText can then restore. An
    // equal date emits nothing, so "1.2.2024" and "01.02.2024" count as one change.
    if (m_invalid || d == m_date)
        return;
    m_date = d;
    emit dateChanged(m_date);
}

void DateField::setDate(const QDate& date) {
    // Any invalid input is normalised to a null QDate, so the comparison with m_date treats all
    // empty states as equal.
    const QDate d = date.isValid() ? date : QDate();
    m_invalid = false;
    const bool changed = d != m_date;
    m_date = d;
    showDate();
    if (changed)
        emit dateChanged(m_date);
}

void DateField::showDate() {
    const QString t = m_date.isValid() ? m_date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    // Skipping identical text avoids a needless textChanged and a reset of the cursor while the
    // user is typing.
    if (t == text())
        return;
    m_showing = true;
    setText(t);
    m_showing = false;
}

void DateField::refuseText() {
    // The rejected text is quoted as typed. The flag is cleared before showDate, so the next
    // editingFinished does not complain again.
    info(tr("'%1' ist kein gültiger Wert.").arg(text()));
    m_invalid = false;
    showDate();
}

QCalendarWidget* DateField::calendar() {
    // Created on first use; because m_calendar is a QPointer, a deleted popup is simply rebuilt on
    // the next call.
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setObjectName(QStringLiteral("calendarPopup"));
        // Qt::Popup makes the child a top-level popup that closes when the user clicks outside it.
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setGridVisible(true);
        // Month and day names in the run's language; the program's default locale stays Swiss German.
        if (runLanguage() == Language::French)
            m_calendar->setLocale(QLocale(QLocale::French, QLocale::Switzerland));
        // A mouse click and Enter or a double click both choose a date.
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateField::pick);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateField::pick);
    }
    return m_calendar;
}

void DateField::showCalendar() {
    QCalendarWidget* c = calendar();
    // An empty field opens the calendar on today.
    c->setSelectedDate(m_date.isValid() ? m_date : QDate::currentDate());
    // Placed just below the field's bottom-left corner, in screen coordinates.
    c->move(mapToGlobal(QPoint(0, height())));
    c->show();
    c->setFocus();
}

void DateField::pick(const QDate& date) {
    if (m_calendar)
        m_calendar->hide();
    setDate(date);
    // Focus goes back to the field, so the Tab order continues from it.
    setFocus();
}

DBDateField::DBDateField(QWidget* parent)
    : DateField(parent), link(new FieldLink(this, [this] {
          const QDate d = link->bound() ? link->dataSet()->fieldByName(link->fieldName()).asDate() : QDate();
          setDate(d);
      })) {
    connect(this, &DateField::dateChanged, this, [this](const QDate& d) {
        // While the link is loading, the setDate from reload must not be written back, or showing
        // a record would put the set into edit state. An empty date is written as a null value.
        if (!link->loading())
            link->write(d.isValid() ? QVariant(d) : QVariant());
    });
}

void DBDateField::setDataField(RecordSet* set, const QString& field) {
    link->bind(set, field);
}

} // namespace lp
