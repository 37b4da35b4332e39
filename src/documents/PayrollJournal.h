#pragma once
// The payroll journal of a month or of the year: one row per employee with every wage article that
// occurs, the gross and net wage, the payout and the employer's contributions, and a total row; from
// the printed months only. As CSV and as a landscape PDF whose columns run in blocks.

#include "documents/DocumentOutput.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace lp {

struct PayrollJournal {
    QString year;
    int month = 0;           // 1..12, 0 for the year
    bool noData = false;     // no printed month in the period
    QString title;           // "Lohnjournal Januar 2026" / "Lohnjournal 2026"
    QString pdfName;         // Lohnjournal_2026_01.pdf / Lohnjournal_2026.pdf; the CSV beside it
    QStringList header;      // "Name" first, then amounts
    QStringList shownHeader; // the header as the PDF and the window show it, in the run's language
    QList<QStringList> rows; // CSV field texts, by name
    QStringList total;       // "Total" and the column sums
    QByteArray csv() const;
};

// A month's name as a title word ("Januar", "März"); the number when the code is unknown. German in
// every language: the postings' texts use it.
QString journalMonthName(int month);
// A month's name where the German shows it as stored ("JANUAR"): as stored in German, the month's
// own name in another language ("janvier"); the number when the code is unknown.
QString shownStoredMonth(int month);

// Reads the printed months of the working database's year (month 0) or of one month (throws on a
// database error).
PayrollJournal makePayrollJournal(int month);

// Fills the report sets of the journal template: the amount columns in blocks beside the name.
void fillJournalSets(const PayrollJournal& j);
inline const QString kJournalTemplate = QStringLiteral("Lohnjournal.fr3");
// Amount columns one block of the PDF holds beside the name, and the blocks the template has.
inline constexpr int kJournalBlockColumns = 10;
inline constexpr int kJournalBlocks = 4;

using JournalFile = WrittenFile;
// The PDF and, beside a written PDF only, its CSV twin into the PDF folder (owner-only, atomic).
std::vector<JournalFile> writePayrollJournal(const PayrollJournal& j);

// The command: journal of a month (1..12) or of the year (0), one line per file; with postings the
// month's (or every month's) bookings as well. 0 when everything was written.
int printJournal(QTextStream& out, int month, bool postings);

} // namespace lp
