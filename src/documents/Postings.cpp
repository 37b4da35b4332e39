/*
 * Builds the accounting bookings of one payroll month, or of every month of the year, and writes
 * them as CSV. makePostings loads the posting plan into a hash by key. A local lambda then books
 * each employer contribution of every journal month and each journal line: it looks up the key's
 * accounts, swaps them for negative amounts, and sums the absolute amounts per month, account pair
 * and (when asked) person. Keys without accounts become failure messages and stop the run before
 * any posting is built. exportPostings writes the CSV into the PDF folder only when makePostings
 * did not fail.
 */
#include "documents/Postings.h"

#include "core/PrivateFile.h"
#include "db/DocumentQueries.h"
#include "db/EmployerQueries.h"
#include "documents/Csv.h"
#include "documents/FileNames.h"
#include "documents/PayrollJournal.h"
#include "documents/StatementTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <map>
#include <tuple>

namespace lp {

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Sums per month, account pair (and employee when asked), keeping the texts of what went in.
struct PairKey {
    int month;
    QString soll, haben;
    // The employee number, or the negated employment id when the month has none; it stays 0 unless
    // perEmployee, so then every person falls into one sum per pair.
    int person;
    // Orders by month first, so walking the map yields the postings month by month, and within a
    // month by debit, credit and person.
    bool operator<(const PairKey& o) const {
        return std::tie(month, soll, haben, person) < std::tie(o.month, o.soll, o.haben, o.person);
    }
};
// betrag sums absolute amounts; texts keeps each distinct text once, in first-seen order; name is
// overwritten by each booking and is printed only per employee.
struct PairSum {
    Decimal betrag;
    QStringList texts;
    QString name;
};

} // namespace

// A header row, then one row per posting, with the date as dd.MM.yyyy and the amount formatted by
// CsvText::amount.
QByteArray PostingsResult::csv() const {
    CsvText t;
    t.row({S("Datum"), S("Beleg"), S("Soll"), S("Haben"), S("Betrag"), S("Text")});
    for (const Posting& p : postings)
        t.row({p.datum.toString(QStringLiteral("dd.MM.yyyy")), p.beleg, p.soll, p.haben,
               CsvText::amount(p.betrag), p.text});
    return t.bytes();
}

PostingsResult makePostings(int month, const PostingsOptions& options) {
    PostingsResult r;
    const QString year = selectedYear().trimmed();
    const int y = year.toInt();
    const QString safeYear = safeFileNamePart(year);
    // Month 0 names the year file; otherwise the month is zero-padded, so month 3 gives
    // "Buchungen_<year>_03.csv".
    r.fileName = month > 0 ? S("Buchungen_%1_%2.csv").arg(safeYear).arg(month, 2, 10, QLatin1Char('0'))
                           : S("Buchungen_%1.csv").arg(safeYear);

    QHash<QString, employersql::PostingAccount> plan;
    for (const employersql::PostingAccount& a : employersql::postingPlan())
        plan.insert(a.key, a);

    std::map<PairKey, PairSum> sums;
    QStringList missing;
    const auto book = [&](int m, int person, const QString& name, const QString& key, const QString& text,
                          const Decimal& amount) {
        // Zero amounts return before the plan lookup, so a key without accounts fails only when it
        // carries money.
        if (amount.isZero())
            return;
        const auto it = plan.constFind(key);
        if (it == plan.constEnd() || it->konto.isEmpty() || it->gegenkonto.isEmpty()) {
            const QString what =
                QCoreApplication::translate("Postings", "\"%1\" hat kein Konto in der Kontierung").arg(text);
            // Each missing key is reported once, however many lines carry it.
            if (!missing.contains(what))
                missing << what;
            return;
        }
        // A negative amount (a deduction, or anything in a correction month) books the other way.
        const bool positive = amount > Decimal();
        PairKey k{m, positive ? it->konto : it->gegenkonto, positive ? it->gegenkonto : it->konto,
                  options.perEmployee ? person : 0};
        PairSum& s = sums[k];
        s.betrag += amount.abs();
        if (!s.texts.contains(text))
            s.texts << text;
        s.name = name;
    };

    // Holds pointers into months, which lives unchanged until the function returns.
    QHash<int, const employersql::JournalMonth*> byBasis;
    const std::vector<employersql::JournalMonth> months = employersql::journalMonths(month);
    for (const employersql::JournalMonth& m : months) {
        byBasis.insert(m.basisId, &m);
        const int person = m.mitarbeiterId ? m.mitarbeiterId : -m.anstellungId;
        for (const EmployerKindInfo& k : employerKinds())
            book(m.month, person, m.name, S("AG_") + QString::fromLatin1(k.basisColumn).mid(2), S(k.heading),
                 m.employer[size_t(k.kind)]);
    }
    for (const employersql::JournalLine& l : employersql::journalLines(month)) {
        // A line whose BASIS row is not among the selected months has no month and is skipped.
        const employersql::JournalMonth* m = byBasis.value(l.basisId);
        // A benefit in kind's take-off after the net (negative article) is no money moved: the benefit
        // itself was booked against its income account, never against the payout.
        if (!m || l.article < 0)
            continue;
        const int person = m->mitarbeiterId ? m->mitarbeiterId : -m->anstellungId;
        // Article 0 books under key "LOHN", any positive article under "LA<article>".
        book(m->month, person, m->name, l.article == 0 ? S("LOHN") : S("LA%1").arg(l.article), l.text,
             l.amount);
    }
    // Any missing account ends the run here, with no postings built.
    if (!missing.isEmpty()) {
        for (const QString& what : missing)
            r.fail(what);
        return r;
    }

    std::map<int, std::pair<Decimal, Decimal>> balance; // month -> debit, credit
    for (const auto& [k, s] : sums) {
        const QDate first(y, k.month, 1);
        Posting p;
        // A year that does not parse gives an invalid first day, and the posting is then left
        // without a date.
        p.datum = first.isValid() ? QDate(y, k.month, first.daysInMonth()) : QDate();
        p.beleg = S("L%1%2").arg(year).arg(k.month, 2, 10, QLatin1Char('0'));
        p.soll = k.soll;
        p.haben = k.haben;
        p.betrag = s.betrag;
        // Distinct texts joined by ", ", then the month name and the year; per employee, the name
        // is appended.
        p.text = s.texts.join(S(", ")) + S(" ") + journalMonthName(k.month) + S(" ") + year;
        if (options.perEmployee && !s.name.isEmpty())
            p.text += S(", ") + s.name;
        balance[k.month].first += p.betrag;
        balance[k.month].second += p.betrag;
        r.postings.push_back(p);
    }
    // Every booking has both sides; a month whose sides differ is refused, not written half.
    for (const auto& [m, b] : balance)
        if (b.first != b.second)
            r.fail(QCoreApplication::translate(
                       "Postings", "Die Buchungen des Monats %1 sind nicht ausgeglichen (Soll %2, Haben %3)")
                       .arg(m)
                       .arg(b.first.toFixed(2), b.second.toFixed(2)));
    return r;
}

// A failure of makePostings is returned unchanged. A missing folder setting or a folder that
// cannot be created fails before writing. path is set only when the write succeeded, and a write
// error is prefixed with the file name.
PostingsResult exportPostings(int month, const PostingsOptions& options) {
    PostingsResult r = makePostings(month, options);
    if (!r)
        return r;
    const QString folder = documentsql::pdfFolder();
    if (folder.isEmpty()) {
        r.fail(QCoreApplication::translate("Postings", "Kein Ordner für die Dateien eingestellt"));
        return r;
    }
    QString error;
    if (!makePrivateDir(folder)) {
        r.fail(QCoreApplication::translate("Postings", "Der Ordner \"%1\" kann nicht angelegt werden")
                   .arg(folder));
        return r;
    }
    const QString path = QDir(folder).filePath(r.fileName);
    if (writePrivateFile(path, r.csv(), &error))
        r.path = path;
    else
        r.fail(S("%1: %2").arg(r.fileName, error));
    return r;
}

} // namespace lp
