#include "time/CalendarSets.h"

#include <QCoreApplication>
#include <QPointer>

namespace lp {

namespace {
QPointer<CalendarSets> g_sets;
} // namespace

CalendarSets* calendarSets() {
    if (!g_sets)
        g_sets = new CalendarSets(QCoreApplication::instance());
    return g_sets;
}

QString germanWeekday(const QDate& d) {
    static const char* const names[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                        "Freitag", "Samstag",  "Sonntag"};
    return QString::fromLatin1(names[d.dayOfWeek() - 1]);
}

QString germanMonth(int month) {
    static const char* const names[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    return QString::fromUtf8(names[month - 1]);
}

CalendarSets::CalendarSets(QObject* parent) : QObject(parent) {
    CalendarDataSet = new MemDataset(this);
    CalendarDataSet->setObjectName(QStringLiteral("CalendarDataSet"));
    CalendarDataSet->addField(QStringLiteral("Status"), FieldType::Integer);
    CalendarDataSet->addField(QStringLiteral("Monat"), FieldType::Integer);
    CalendarDataSet->addField(QStringLiteral("WochenTag"), FieldType::String, 10);
    CalendarDataSet->addField(QStringLiteral("Datum"), FieldType::String, 10);
    CalendarDataSet->addField(QStringLiteral("Arbeitszeit"), FieldType::String, 20);
    CalendarDataSet->addField(QStringLiteral("Stunden"), FieldType::Decimal);
    CalendarDataSet->addField(QStringLiteral("ExtraStunden"), FieldType::Decimal);
    CalendarDataSet->addField(QStringLiteral("Ferien"), FieldType::Decimal);
    CalendarDataSet->addField(QStringLiteral("Bemerkungen"), FieldType::String, 150);
    CalendarDataSet->setDisplayLabel(QStringLiteral("ExtraStunden"), QStringLiteral("Überstunden"));
    CalendarDataSet->afterOpen = &CalendarSets::CalendarDataSetAfterOpen;

    ZeitDataSet = new MemDataset(this);
    ZeitDataSet->setObjectName(QStringLiteral("ZeitDataSet"));
    ZeitDataSet->addField(QStringLiteral("Monat"), FieldType::String, 10);
    ZeitDataSet->addField(QStringLiteral("Stunden"), FieldType::Decimal);
    ZeitDataSet->addField(QStringLiteral("ExtraStunden"), FieldType::Decimal);
    ZeitDataSet->addField(QStringLiteral("Ferientage"), FieldType::Decimal);
    ZeitDataSet->setDisplayLabel(QStringLiteral("ExtraStunden"), QStringLiteral("Überstunden"));
    ZeitDataSet->afterOpen = &CalendarSets::ZeitDataSetAfterOpen;

    CalendarDataSet->open();
    ZeitDataSet->open();
}

void CalendarSets::CalendarDataSetAfterOpen(RecordSet& set) {
    set.setDisplayFormat(QStringLiteral("Stunden"), QStringLiteral("0.00"));
    set.setDisplayFormat(QStringLiteral("ExtraStunden"), QStringLiteral("0.00"));
    set.setDisplayFormat(QStringLiteral("Ferien"), QStringLiteral("0.0"));
}

void CalendarSets::ZeitDataSetAfterOpen(RecordSet& set) {
    set.setDisplayFormat(QStringLiteral("Stunden"), QStringLiteral("0.00"));
    set.setDisplayFormat(QStringLiteral("ExtraStunden"), QStringLiteral("0.00"));
    set.setDisplayFormat(QStringLiteral("Ferientage"), QStringLiteral("0.0"));
}

} // namespace lp
