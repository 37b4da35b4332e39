#pragma once
// The list of payroll years ("Jahr.txt"), adding and deleting a year with its folders, and the
// carry-over that turns the copied database of the previous year into the added year.

#include "core/Language.h"
#include "core/Outcome.h"
#include "core/RecordSet.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace lp {

class YearList : public QObject {
    Q_OBJECT
public:
    // dataRoot: LocalPath with trailing slash; "Jahr.txt" and the year folders live there.
    explicit YearList(const QString& dataRoot, QObject* parent = nullptr);

    MemDataset* GJahrDataSet; // fields Jahr (4) and JahrText; current row = selected year
    QStringList JahrMemo;     // the year list as text, mirrored to "Jahr.txt"
    int NewYear = 0;          // 1 after a year was added, until the carry-over ran
    QString addedYear;        // the year that was added (the carry-over's target)

    QString LocalPath;
    QString filePath() const { return LocalPath + QStringLiteral("Jahr.txt"); }

    // Reads the year list (listedYears): blank and non-year lines are skipped, each year appears once.
    void load();
    // Writes JahrMemo to "Jahr.txt".
    void save();
    // Rebuilds JahrMemo from the rows in list order.
    void rebuildMemo();

    QString selectedYear() const;
    bool isEmpty() const { return GJahrDataSet->isEmpty(); }

    // "Neu": appends the row the year dialog fills in (TBuchjahrMut::addYear runs both).
    void appendNewRow();
    // "Löschen" once the caller asked: removes the selected year's saved database file (on a server:
    // the year's registry entry and database, refused while a clerk is attached), the row, and
    // rewrites "Jahr.txt". Fails without a message when the list is empty.
    Outcome deleteSelected();

    // Once the new row is posted: duplicate check, folders, flag. A year already in the list fails
    // with the warning the dialog shows, and its row goes again.
    Outcome acceptNewRow(const QString& year);

    // "Programm Starten" step 1 for the selected year: when a year was added, writes "Jahr.txt" and,
    // when the started year is the added one, runs the carry-over (on a server the year was carried
    // over before it became the year's database, see prepareServerYear). Fails with the message to
    // show when the carry-over failed (nothing changed then).
    Outcome runPendingCarryOver(const QString& startedYear);

    static bool isYear(const QString& text); // four digits
    // The years of a "Jahr.txt" text in order, each once; every other non-blank line is left out with
    // a log line (source names the file in it).
    static QStringList parseYears(const QByteArray& text, const QString& source);
    // The years of the data root's "Jahr.txt" (empty when it is missing).
    static QStringList readYears(const QString& dataRoot);
    // The year list: "Jahr.txt", or with a database server the years of its registry (every
    // workstation's), followed by the years added here and not made yet.
    static QStringList listedYears(const QString& dataRoot);

    static constexpr Translatable kJahrText{"lp::YearList",
                                            QT_TRANSLATE_NOOP("lp::YearList", "Abrechnungsjahr")};
};

// Carry-over of the working database (a copy of the previous year) into a new payroll year:
// removes every monthly payroll with its lines, hours, supplements and snapshots, empties the
// month columns of all employments, sets their year and carries the holiday and hour balances.
// A database that already holds payrolls of the new year is left untouched.
class YearCarryOver {
public:
    enum class Result { Done, SkippedOwnPayrolls };
    // Runs in one transaction on the connection (the payroll connection unless another is named);
    // throws DbError (rolled back) on failure.
    static Result run(const QString& newYear, const QString& conn = QStringLiteral("lohn"));
};

} // namespace lp
