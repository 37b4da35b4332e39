/*
 * Keeps the list of payroll years as an in-memory dataset, mirrored in JahrMemo and written to
 * "Jahr.txt", and runs the year carry-over. load fills both from listedYears, which reads the file
 * and, with a database server, merges in the years of the server's registry. A year is added
 * through appendNewRow and then acceptNewRow, which rejects a duplicate, makes the year's folders
 * and sets NewYear and addedYear. runPendingCarryOver later saves the list and, for the added year
 * on a local installation, runs YearCarryOver::run, which deletes the copied payrolls and resets
 * the employment rows in one transaction.
 */
#include "db/YearList.h"

#include "core/Log.h"
#include "core/MonthKeys.h"
#include "core/PrivateFile.h"
#include "db/DatabaseAddress.h"
#include "db/Sql.h"
#include "db/YearRegistry.h"
#include "db/uDBModule.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace lp {

YearList::YearList(const QString& dataRoot, QObject* parent)
    : QObject(parent), GJahrDataSet(new MemDataset(this)), LocalPath(dataRoot) {
    // An empty root stays empty rather than becoming "/", so filePath is then the relative name
    // "Jahr.txt".
    if (!LocalPath.isEmpty() && !LocalPath.endsWith(QLatin1Char('/')))
        LocalPath += QLatin1Char('/');
    GJahrDataSet->setObjectName(QStringLiteral("GJahrDataSet"));
    GJahrDataSet->addField(QStringLiteral("Jahr"), FieldType::String, 4);
    GJahrDataSet->addField(QStringLiteral("JahrText"), FieldType::String);
    GJahrDataSet->open();
}

bool YearList::isYear(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\d{4}$"));
    return re.match(text).hasMatch();
}

QStringList YearList::parseYears(const QByteArray& text, const QString& source) {
    QStringList years;
    // lineNo counts every line, including blank and repeated ones, so the logged number matches
    // the line in the file.
    int lineNo = 0;
    for (const QString& raw : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        ++lineNo;
        const QString year = raw.trimmed();
        // A hand-edited file may hold blank lines, repeated years or other text; only a year names a
        // folder of the data root.
        if (year.isEmpty() || years.contains(year))
            continue;
        if (!isYear(year)) {
            logfile::write(QStringLiteral("%1, Zeile %2: kein Jahr, nicht beachtet").arg(source).arg(lineNo));
            continue;
        }
        years << year;
    }
    return years;
}

QStringList YearList::readYears(const QString& dataRoot) {
    QFile f(QDir(dataRoot).filePath(QStringLiteral("Jahr.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parseYears(f.readAll(), f.fileName());
}

QStringList YearList::listedYears(const QString& dataRoot) {
    const QStringList local = readYears(dataRoot);
    if (!serverMode())
        return local;
    // The server's registry lists the years of every workstation; a year added here and not made yet
    // follows them.
    QStringList years = serverYears(local);
    // Years compare as strings, which for four digits is numeric order. A local year is appended
    // only when it is later than the newest server year: server years 1001 and 1002 with local
    // years 1000 and 1003 give 1001, 1002, 1003.
    const QString newest = years.isEmpty() ? QString() : years.last();
    for (const QString& y : local)
        if (y > newest && !years.contains(y))
            years << y;
    return years;
}

void YearList::load() {
    // Both mirrors are emptied so that a reload reflects only the current list.
    GJahrDataSet->emptyDataSet();
    JahrMemo.clear();
    for (const QString& year : listedYears(LocalPath)) {
        JahrMemo << year;
        GJahrDataSet->append();
        GJahrDataSet->fieldByName(QStringLiteral("Jahr")).setValue(year);
        GJahrDataSet->fieldByName(QStringLiteral("JahrText")).setValue(kJahrText.str());
        GJahrDataSet->post();
    }
    // Leaves the first year selected, because selectedYear reads the current row.
    GJahrDataSet->first();
}

void YearList::save() {
    QByteArray out;
    // One year per line, in JahrMemo order: the format parseYears reads back.
    for (const QString& y : JahrMemo)
        out += y.toUtf8() + "\n";
    writePrivateFile(filePath(), out);
}

void YearList::rebuildMemo() {
    JahrMemo.clear();
    // Rows are read by index in dataset order, so JahrMemo and the next save also include a row
    // that was just appended.
    const int jahr = GJahrDataSet->fieldIndex(QStringLiteral("Jahr"));
    for (int r = 0; r < GJahrDataSet->recordCount(); ++r)
        JahrMemo << GJahrDataSet->valueAt(r, jahr).toString();
}

QString YearList::selectedYear() const {
    if (GJahrDataSet->isEmpty())
        return {};
    return GJahrDataSet->valueAt(GJahrDataSet->recNo(), GJahrDataSet->fieldIndex(QStringLiteral("Jahr")))
        .toString();
}

void YearList::appendNewRow() {
    GJahrDataSet->append();
    GJahrDataSet->fieldByName(QStringLiteral("JahrText")).setValue(kJahrText.str());
}

Outcome YearList::acceptNewRow(const QString& year) {
    const int jahr = GJahrDataSet->fieldIndex(QStringLiteral("Jahr"));
    // Filters to the rows whose Jahr equals year. The count includes the newly posted row itself,
    // so 1 means the year is unique and 2 or more means a duplicate.
    GJahrDataSet->setFilter([year, jahr](const RecordSet& s, int storageRow) {
        return s.storageValue(storageRow, jahr).toString() == year;
    });
    const int matches = GJahrDataSet->recordCount();
    GJahrDataSet->clearFilter();
    if (matches < 2) {
        rebuildMemo();
        // The new row was appended, so the last row is the added year; its folders "Data_<year>"
        // and "<year>" are made under the root.
        GJahrDataSet->last();
        const QString newYear = selectedYear();
        makePrivateDir(LocalPath + QStringLiteral("Data_") + newYear);
        makePrivateDir(LocalPath + newYear);
        NewYear = 1;
        addedYear = newYear;
        return {};
    }
    // The duplicate removed is the last row, the one just appended.
    GJahrDataSet->last();
    GJahrDataSet->remove();
    return Outcome::failed(tr("Mehrere gleiche Jahre sind ungültig, Abbruch!"));
}

Outcome YearList::deleteSelected() {
    if (GJahrDataSet->isEmpty())
        return Outcome::failed(QString());
    const QString year = selectedYear();
    // On a server, the registry entry and its database go first; a refusal returns before the
    // local file or the row is touched.
    if (serverMode()) {
        YearRegistry registry;
        QString why;
        if (!registry.open(JahrMemo, &why))
            return Outcome::failed(why);
        if (const Outcome removed = registry.remove(year); !removed)
            return removed;
    }
    // Only a real year names a folder below the data root.
    if (isYear(year) && QDir(LocalPath + year).exists())
        QFile::remove(LocalPath + year + QStringLiteral("/MAROLIND.FDB"));
    // The row goes first, then JahrMemo is rebuilt and written, so "Jahr.txt" no longer lists the
    // year.
    GJahrDataSet->remove();
    rebuildMemo();
    save();
    // Deleting the year that was just added also cancels its pending carry-over.
    if (year == addedYear) {
        NewYear = 0;
        addedYear.clear();
    }
    return {};
}

Outcome YearList::runPendingCarryOver(const QString& startedYear) {
    // There is nothing to do unless a year was added.
    if (NewYear != 1)
        return {};
    // Saved before the started-year check, so the added year reaches "Jahr.txt" even when another
    // year is started.
    save();
    // Starting another year first leaves its data alone; the added year keeps its pending carry-over.
    if (startedYear != addedYear)
        return {};
    // On a server the year was carried over before it became the year's database (prepareServerYear).
    if (serverMode()) {
        NewYear = 0;
        addedYear.clear();
        return {};
    }
    // Any std::exception becomes the failure message; NewYear stays 1, so the carry-over is still
    // pending.
    try {
        YearCarryOver::run(startedYear);
    } catch (const std::exception&) {
        return Outcome::failed(
            tr("Fehler in der Verarbeitung Jahreswechsel, Daten werden rückgängig gemacht!"));
    }
    NewYear = 0;
    addedYear.clear();
    return {};
}

YearCarryOver::Result YearCarryOver::run(const QString& newYear, const QString& conn) {
    {
        Transaction t(conn);
        // A database with payrolls of the new year is that year's own data, never a copy to reset.
        if (scalarSql(QStringLiteral("SELECT COUNT(*) FROM BASIS WHERE YAER = ?"), {newYear}, conn).toInt() >
            0)
            return Result::SkippedOwnPayrolls;
        // The copied payrolls go whether or not snapshots exist: their month keys would block the
        // new year's payrolls of the same months.
        for (const char* child : {"ABZUG", "STUNDEN", "LOHNZUSCHLAG", "BASISDETAIL"})
            execSql(QStringLiteral("DELETE FROM %1 WHERE BASISID IN (SELECT BASIS_ID FROM BASIS)")
                        .arg(QLatin1String(child)),
                    {}, conn);
        // BASIS is emptied after its child tables, because their rows are found through BASIS_ID.
        execSql(QStringLiteral("DELETE FROM BASIS"), {}, conn);
        QStringList sets;
        // For each month key, the state column is set to NULL and the sum column to 0. Together
        // with YAER and the two balance carries, this forms one UPDATE over every ANSTELLUNG row,
        // so FERIENVORJAHR takes the value of FERIENHABEN.
        for (const MonthKey& m : monthKeys())
            sets << m.stateColumn + QStringLiteral(" = NULL") << m.sumColumn + QStringLiteral(" = 0");
        sets << QStringLiteral("YAER = ?") << QStringLiteral("FERIENVORJAHR = FERIENHABEN")
             << QStringLiteral("STUNDENVORJAHR = STUNDENHABEN");
        execSql(QStringLiteral("UPDATE ANSTELLUNG SET ") + sets.join(QStringLiteral(", ")), {newYear}, conn);
        t.commit();
    }
    // Open datasets are refreshed only when the carry-over ran on the payroll connection and a
    // database module exists, so they show the emptied tables.
    if (TDBModule* d = DBModule(); d && conn == kLohnConnection) {
        for (Dataset* q : {d->FDAnstellungQuery, d->FDLohnBasisQuery, d->FDLohnAbzugQuery,
                           d->FDLohnStundenQuery, d->FDZuschlagQuery, d->FDBasisDetailQuery})
            if (q->isActive())
                q->refresh();
    }
    return Result::Done;
}

} // namespace lp
