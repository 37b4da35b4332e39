/*
 * Holds the two in-memory record sets of time recording in one object, created on first request
 * and parented to the application object. It also supplies the German weekday and month names that
 * the calendar rows store. The day set's field order fixes the column positions that other code
 * reads by index. An after-open hook, assigned before each set is first opened, applies the
 * display formats.
 */
#include "time/CalendarSets.h"
#include "core/MonthKeys.h"

#include <QCoreApplication>
#include <QPointer>

namespace lp {

namespace {
// A QPointer turns null when the object is destroyed, so calendarSets builds a new one instead of
// returning a dangling pointer.
QPointer<CalendarSets> g_sets;
} // namespace

CalendarSets* calendarSets() {
    if (!g_sets)
        g_sets = new CalendarSets(QCoreApplication::instance());
    return g_sets;
}

namespace {
// QT_TRANSLATE_NOOP only marks the names for translation. The array holds the German text, Monday
// first, to match QDate::dayOfWeek.
const char* const kWeekdays[] = {
    QT_TRANSLATE_NOOP("TZeitForm", "Montag"),   QT_TRANSLATE_NOOP("TZeitForm", "Dienstag"),
    QT_TRANSLATE_NOOP("TZeitForm", "Mittwoch"), QT_TRANSLATE_NOOP("TZeitForm", "Donnerstag"),
    QT_TRANSLATE_NOOP("TZeitForm", "Freitag"),  QT_TRANSLATE_NOOP("TZeitForm", "Samstag"),
    QT_TRANSLATE_NOOP("TZeitForm", "Sonntag")};
// Stored in the calendar's rows and compared there.
const char* const kMonths[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// The remarks the program offers or writes into day rows; they are stored in German.
[[maybe_unused]] const char* const kRemarks[] = {
    QT_TRANSLATE_NOOP("StoredWords", "Normaler Arbeitstag"),
    QT_TRANSLATE_NOOP("StoredWords", "Gesetzlicher Feiertag"),
    QT_TRANSLATE_NOOP("StoredWords", "Bezahlter Freier Tag"),
    QT_TRANSLATE_NOOP("StoredWords", "Verrechnung Überstunden"),
    QT_TRANSLATE_NOOP("StoredWords", "Unbezahlter Ferientag"),
    QT_TRANSLATE_NOOP("StoredWords", "Bezahlter Krankheitstag"),
    QT_TRANSLATE_NOOP("StoredWords", "Bezahlter Ferientag"),
    QT_TRANSLATE_NOOP("StoredWords", "Bezahlter halber Ferientag")};
} // namespace

QString germanWeekday(const QDate& d) {
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Wednesday reads index 2, "Mittwoch". The
    // date must be valid.
    return QString::fromUtf8(kWeekdays[d.dayOfWeek() - 1]);
}

QString germanMonth(int month) {
    // month must be 1 to 12; for example, 3 reads index 2, "März".
    return QString::fromUtf8(kMonths[month - 1]);
}

QString weekdayCaption(const QString& germanName) {
    // The context matches the one kWeekdays marks its names with, so the translation files hold
    // these entries. Qt returns the German name unchanged when no translation exists.
    return QCoreApplication::translate("TZeitForm", germanName.toUtf8().constData());
}

CalendarSets::CalendarSets(QObject* parent) : QObject(parent) {
    CalendarDataSet = new MemDataset(this);
    CalendarDataSet->setObjectName(QStringLiteral("CalendarDataSet"));
    // The order of these fields is the column order that TZeitForm's CalendarColumn positions rely
    // on; inserting a field here shifts them.
    CalendarDataSet->addField(QStringLiteral("Status"), FieldType::Integer);
    CalendarDataSet->addField(QStringLiteral("Monat"), FieldType::Integer);
    CalendarDataSet->addField(QStringLiteral("WochenTag"), FieldType::String, 10);
    CalendarDataSet->addField(QStringLiteral("Datum"), FieldType::String, 10);
    CalendarDataSet->addField(QStringLiteral("Arbeitszeit"), FieldType::String, 20);
    CalendarDataSet->addField(QStringLiteral("Stunden"), FieldType::Decimal);
    CalendarDataSet->addField(QStringLiteral("ExtraStunden"), FieldType::Decimal);
    CalendarDataSet->addField(QStringLiteral("Ferien"), FieldType::Decimal);
    CalendarDataSet->addField(QStringLiteral("Bemerkungen"), FieldType::String, 150);
    CalendarDataSet->setDisplayLabel(QStringLiteral("ExtraStunden"),
                                     QCoreApplication::translate("TZeitForm", "Überstunden"));
    // Set before open() below, so the display formats already apply to the first opening.
    CalendarDataSet->afterOpen = &CalendarSets::CalendarDataSetAfterOpen;

    ZeitDataSet = new MemDataset(this);
    ZeitDataSet->setObjectName(QStringLiteral("ZeitDataSet"));
    ZeitDataSet->addField(QStringLiteral("Monat"), FieldType::String, 10);
    ZeitDataSet->addField(QStringLiteral("Stunden"), FieldType::Decimal);
    ZeitDataSet->addField(QStringLiteral("ExtraStunden"), FieldType::Decimal);
    ZeitDataSet->addField(QStringLiteral("Ferientage"), FieldType::Decimal);
    ZeitDataSet->setDisplayLabel(QStringLiteral("ExtraStunden"),
                                 QCoreApplication::translate("TZeitForm", "Überstunden"));
    ZeitDataSet->afterOpen = &CalendarSets::ZeitDataSetAfterOpen;

    CalendarDataSet->open();
    ZeitDataSet->open();
}

void CalendarSets::CalendarDataSetAfterOpen(RecordSet& set) {
    set.setDisplayFormat(QStringLiteral("Stunden"), QStringLiteral("0.00"));
    set.setDisplayFormat(QStringLiteral("ExtraStunden"), QStringLiteral("0.00"));
    // Hours show two decimals; Ferien shows one, which is enough for half days.
    set.setDisplayFormat(QStringLiteral("Ferien"), QStringLiteral("0.0"));
}

void CalendarSets::ZeitDataSetAfterOpen(RecordSet& set) {
    set.setDisplayFormat(QStringLiteral("Stunden"), QStringLiteral("0.00"));
    set.setDisplayFormat(QStringLiteral("ExtraStunden"), QStringLiteral("0.00"));
    set.setDisplayFormat(QStringLiteral("Ferientage"), QStringLiteral("0.0"));
}

} // namespace lp
