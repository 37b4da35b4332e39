#pragma once
// The one date entry of the program: a single line (one Tab stop) that takes a typed date and keeps a
// calendar popup for the mouse. An empty field holds no date.

#include <QDate>
#include <QLineEdit>
#include <QPointer>

class QCalendarWidget;

namespace lp {

class FieldLink;

// Reads what a clerk types: "dd.MM.yyyy", "d.M.yyyy", "d.M.yy", "ddMMyyyy" or "ddMMyy". A two-digit
// year is this century unless that lies more than ten years ahead (a birth year "65" is 1965).
// Anything else, or a day that does not exist, gives an invalid date.
QDate parseTypedDate(const QString& text, const QDate& today = QDate::currentDate());

class DateField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);
    explicit DateField(const QDate& date, QWidget* parent = nullptr);

    // Invalid when the field is empty.
    QDate date() const { return m_date; }
    // An invalid date empties the field.
    void setDate(const QDate& date);
    // The popup, shown by the calendar button inside the field.
    QCalendarWidget* calendar();
    void showCalendar();

signals:
    // Every change of the held date: typed, picked or set.
    void dateChanged(const QDate& date);

protected:
    // Text that is no date: tells the user and shows the held date again.
    virtual void refuseText();
    void showDate();
    bool m_invalid = false;

private:
    void takeText(const QString& text);
    void pick(const QDate& date);
    QDate m_date;
    bool m_showing = false;
    QPointer<QCalendarWidget> m_calendar;
};

// A date field bound to a date field of a record set's current record.
class DBDateField : public DateField {
    Q_OBJECT
public:
    explicit DBDateField(QWidget* parent = nullptr);
    void setDataField(class RecordSet* set, const QString& field);
    FieldLink* link;
};

} // namespace lp
