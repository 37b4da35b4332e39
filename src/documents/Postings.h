#pragma once
// Postings of the printed payroll months to the company's accounts, by the year's posting plan:
// "Buchungen_<YYYY>_<MM>.csv" for a month and "Buchungen_<YYYY>.csv" for the year, with the columns
// Datum;Beleg;Soll;Haben;Betrag;Text that accounting programs import.

#include "core/Decimal.h"
#include "core/Outcome.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace lp {

struct PostingsOptions {
    bool perEmployee = false; // one booking per employee instead of the sum per account pair
};

struct Posting {
    QDate datum;   // last day of the month
    QString beleg; // "L<YYYY><MM>"
    QString soll, haben;
    Decimal betrag; // always positive
    QString text;   // articles and month
};

// Fails with every account missing, every month that does not balance, or the file not written.
struct PostingsResult : Outcome {
    QString fileName;
    QString path; // the written file, empty when nothing was written
    std::vector<Posting> postings;
    QByteArray csv() const;
};

// The bookings of one month (1..12) or of every month of the year (0), nothing written. Fails with
// the reasons when a line's key has no accounts or a month's debits and credits differ.
PostingsResult makePostings(int month, const PostingsOptions& options);
// The same, written owner-only and atomically into the PDF folder only when it did not fail.
PostingsResult exportPostings(int month, const PostingsOptions& options);

} // namespace lp
