#pragma once
// The in-memory record sets of time recording: CalendarDataSet (one row per day of the year) and
// ZeitDataSet (one row per month with the month sums). Created empty on first use and kept for the
// program's life, like the other in-memory sets.

#include "core/RecordSet.h"

#include <QObject>

namespace lp {

class CalendarSets : public QObject {
    Q_OBJECT
public:
    explicit CalendarSets(QObject* parent = nullptr);

    MemDataset* CalendarDataSet;
    MemDataset* ZeitDataSet;

    // Display formats, set whenever a set is opened.
    static void CalendarDataSetAfterOpen(RecordSet& set);
    static void ZeitDataSetAfterOpen(RecordSet& set);
};

CalendarSets* calendarSets();

// German weekday name ("Montag" ... "Sonntag") and month name ("Januar" ... "Dezember"): the
// calendar keeps and compares these.
QString germanWeekday(const QDate& d);
QString germanMonth(int month);
// A German weekday name as shown, in the run's language.
QString weekdayCaption(const QString& germanName);

} // namespace lp
