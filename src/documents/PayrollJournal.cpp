/*
 * Builds the payroll journal of one month or the whole year, then renders it as CSV and as a
 * block-layout PDF. makePayrollJournal reads the months and wage lines and groups them per
 * employee, or per employment that has no employee. It builds the columns in payslip order and
 * sorts the rows by name. It also fills header, rows and total as text fields. fillJournalSets
 * splits those fields into report blocks of kJournalBlockColumns amounts each, and
 * writePayrollJournal writes the PDF and CSV. printJournal runs this as a command, optionally
 * followed by the postings export.
 */
#include "documents/PayrollJournal.h"

#include "core/Decimal.h"
#include "core/Format.h"
#include "core/Language.h"
#include "core/MonthKeys.h"
#include "core/PrivateFile.h"
#include "core/RecordSet.h"
#include "core/Text.h"
#include "db/DocumentQueries.h"
#include "db/EmployerQueries.h"
#include "documents/Csv.h"
#include "documents/DocumentOutput.h"
#include "documents/FileNames.h"
#include "documents/Postings.h"
#include "documents/StatementTable.h"
#include "payroll/ReportRecordSets.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <map>

namespace lp {

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// A column of wage amounts: the wage line itself goes by its text ("Monatslohn", "Stundenlohn"),
// every other line by its article.
struct ColumnKey {
    int section; // 0 the wage, then the payslip's sections 1..3
    int article;
    QString text;
    // Orders by section, then article; the text only separates wage lines (article 0), so two
    // lines of the same article with different texts share one column.
    bool operator<(const ColumnKey& o) const {
        if (section != o.section)
            return section < o.section;
        if (article != o.article)
            return article < o.article;
        // E.g. {0,0,"Monatslohn"} sorts before {0,0,"Stundenlohn"}, while {2,5,""} and {2,5,""}
        // are equal.
        return article == 0 && text < o.text;
    }
};

struct Person {
    // The employee id, or the negated employment id when the employment has no employee.
    int key = 0;
    QString name;
    std::map<ColumnKey, Decimal> lines;
    Decimal brutto, netto, auszahlung;
    EmployerAmounts employer{};
};

MemDataset* journalSet(const QString& objectName, const QString& reportName) {
    // One column for the name plus the amounts of one block.
    return columnReportSet(objectName, reportName, kJournalBlockColumns + 1);
}

} // namespace

QString journalMonthName(int month) {
    const MonthKey* k = monthByCode(month);
    if (!k)
        return QString::number(month);
    // The stored name is lowered and its first letter raised, e.g. "MÄRZ" becomes "März".
    const QString lower = k->name.toLower();
    return lower.left(1).toUpper() + lower.mid(1);
}

QString shownStoredMonth(int month) {
    const MonthKey* k = monthByCode(month);
    if (!k)
        return QString::number(month);
    // German documents print the stored capitals; another language its own name of the month.
    return runLanguage() == Language::German ? k->name : monthName(month);
}

QByteArray PayrollJournal::csv() const {
    CsvText t;
    t.row(header);
    for (const QStringList& r : rows)
        t.row(r);
    t.row(total);
    return t.bytes();
}

PayrollJournal makePayrollJournal(int month) {
    PayrollJournal j;
    j.year = selectedYear().trimmed();
    j.month = month;
    const QString y = safeFileNamePart(j.year);
    if (month > 0) {
        j.title =
            QCoreApplication::translate("PayrollJournal", "Lohnjournal %1 %2").arg(monthName(month), j.year);
        j.pdfName = S("Lohnjournal_%1_%2.pdf").arg(y).arg(month, 2, 10, QLatin1Char('0'));
    } else {
        j.title = QCoreApplication::translate("PayrollJournal", "Lohnjournal ") + j.year;
        j.pdfName = S("Lohnjournal_%1.pdf").arg(y);
    }

    const std::vector<employersql::JournalMonth> months = employersql::journalMonths(month);
    const std::vector<employersql::JournalLine> lines = employersql::journalLines(month);
    j.noData = months.empty();

    // One row per employee over all their employments; an employment without one stands alone.
    std::map<int, Person> people;
    QHash<int, Person*> byBasis;
    for (const employersql::JournalMonth& m : months) {
        // Negating the employment id gives each employment without an employee its own row.
        const int key = m.mitarbeiterId ? m.mitarbeiterId : -m.anstellungId;
        Person& p = people[key];
        p.key = key;
        // The name comes from the first month read for this key.
        if (p.name.isEmpty())
            p.name = m.mitarbeiterId ? m.name : S("Anstellung %1").arg(m.anstellungId);
        p.brutto += m.brutto;
        p.netto += m.netto;
        p.auszahlung += m.auszahlung;
        for (size_t i = 0; i < p.employer.size(); ++i)
            p.employer[i] += m.employer[i];
        // Pointers into the std::map stay valid as more people are inserted, because map nodes
        // never move.
        byBasis.insert(m.basisId, &p);
    }
    std::map<ColumnKey, QString> columns;
    for (const employersql::JournalLine& l : lines) {
        // A line whose basis is not among the read months is dropped.
        Person* p = byBasis.value(l.basisId);
        if (!p)
            continue;
        // The wage line (article 0) is section 0; every other line uses its PRINTSORT clamped to
        // 1..3. For example, "5" becomes 3, and an empty text (toInt gives 0) becomes 1.
        const int section = l.article == 0 ? 0 : std::clamp(l.printSort.toInt(), 1, 3);
        const ColumnKey key{section, l.article, l.article == 0 ? l.text : QString()};
        // emplace keeps the first text seen for a column; later lines with the same key only add
        // their amounts.
        columns.emplace(key, l.text);
        p->lines[key] += l.amount;
    }

    // Payslip order: wage, additions, gross, social deductions, net, after the net, payout; then
    // what the employer pays on top.
    std::vector<ColumnKey> order;
    j.header << S("Name");
    const auto addSection = [&](int section) {
        for (const auto& [key, text] : columns)
            if (key.section == section) {
                order.push_back(key);
                j.header << text;
            }
    };
    addSection(0);
    addSection(1);
    // These indexes, counted in order, mark where the gross, net and payout totals are inserted
    // among the article columns.
    const int bruttoAt = int(order.size());
    addSection(2);
    const int nettoAt = int(order.size());
    addSection(3);
    const int auszahlungAt = int(order.size());

    std::vector<const Person*> sorted;
    for (const auto& [key, p] : people)
        sorted.push_back(&p);
    QCollator collator(QLocale(QLocale::German, QLocale::Switzerland));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(sorted.begin(), sorted.end(), [&](const Person* a, const Person* b) {
        const int c = collator.compare(a->name, b->name);
        return c != 0 ? c < 0 : a->key < b->key;
    });

    // The amounts of a row in column order, the totals inserted at their places.
    const auto amounts = [&](const Person& p) {
        std::vector<Decimal> v;
        // The loop runs one past the last column so totals that fall at the end are still pushed.
        // Example: 2 wage, 1 addition and 2 social columns with no section 3 give bruttoAt 3 and
        // nettoAt = auszahlungAt = 5. At i = 5 it pushes the net, then the payout.
        for (int i = 0; i <= int(order.size()); ++i) {
            if (i == bruttoAt)
                v.push_back(p.brutto);
            if (i == nettoAt)
                v.push_back(p.netto);
            if (i == auszahlungAt)
                v.push_back(p.auszahlung);
            if (i < int(order.size())) {
                const auto it = p.lines.find(order[size_t(i)]);
                v.push_back(it == p.lines.end() ? Decimal() : it->second);
            }
        }
        for (const Decimal& a : p.employer)
            v.push_back(a);
        return v;
    };
    // The CSV's header stays German; the PDF and the window show their own copy.
    QStringList heads = j.header.mid(1), shown = heads;
    // Insertion runs from the highest index down so earlier inserts do not shift later positions.
    // When netto and payout share an index, Nettolohn ends up before Auszahlung.
    heads.insert(auszahlungAt, S("Auszahlung"));
    heads.insert(nettoAt, S("Nettolohn"));
    heads.insert(bruttoAt, S("Bruttolohn"));
    shown.insert(auszahlungAt, QCoreApplication::translate("PayrollJournal", "Auszahlung"));
    shown.insert(nettoAt, QCoreApplication::translate("PayrollJournal", "Nettolohn"));
    shown.insert(bruttoAt, QCoreApplication::translate("PayrollJournal", "Bruttolohn"));
    for (const EmployerKindInfo& k : employerKinds()) {
        heads << S(k.heading);
        shown << k.shownHeading();
    }
    j.header = QStringList{S("Name")} + heads;
    j.shownHeader = QStringList{QCoreApplication::translate("PayrollJournal", "Name")} + shown;

    // Each column sum is added up from the same Decimal values that the row prints.
    std::vector<Decimal> sums(size_t(heads.size()));
    for (const Person* p : sorted) {
        const std::vector<Decimal> v = amounts(*p);
        QStringList row{p->name};
        for (size_t i = 0; i < v.size(); ++i) {
            row << CsvText::amount(v[i]);
            sums[i] += v[i];
        }
        j.rows << row;
    }
    j.total << S("Total");
    for (const Decimal& s : sums)
        j.total << CsvText::amount(s);
    return j;
}

void fillJournalSets(const PayrollJournal& j) {
    fillDocumentHeader(j.title);
    const auto printed = [](const QString& field, bool amount) {
        // Amount fields are CSV texts parsed back and reformatted for print; an unparsable text
        // prints as zero and an empty one stays empty.
        return amount && !field.isEmpty() ? formatAmount(Decimal::parse(field).value_or(Decimal())) : field;
    };
    for (int b = 0; b < kJournalBlocks; ++b) {
        const QString n = QString::number(b + 1);
        // Report names: heading, rows and total of block b.
        MemDataset* head = journalSet(S("JournalKopf") + n, S("frxDBDataset%1").arg(15 + 3 * b));
        MemDataset* body = journalSet(S("JournalZeilen") + n, S("frxDBDataset%1").arg(16 + 3 * b));
        MemDataset* total = journalSet(S("JournalTotal") + n, S("frxDBDataset%1").arg(17 + 3 * b));
        // The header index of the block's first amount; block 1 starts at 11, right after Name and
        // ten amounts.
        const int first = 1 + b * kJournalBlockColumns;
        // A block past the last column gets empty sets. A partly filled last block reads empty
        // strings beyond the list's end.
        const bool used = first < j.header.size();
        const auto slice = [&](const QStringList& fields, bool amounts) {
            QVector<QVariant> row(kJournalBlockColumns + 1);
            row[0] = fields.value(0);
            for (int c = 0; c < kJournalBlockColumns; ++c)
                row[c + 1] = printed(fields.value(first + c), amounts);
            return row;
        };
        // The translated header is used only when its length matches the CSV header; otherwise the
        // German one is printed.
        const QStringList& header = j.shownHeader.size() == j.header.size() ? j.shownHeader : j.header;
        head->loadRows(used ? std::vector<QVector<QVariant>>{slice(header, false)}
                            : std::vector<QVector<QVariant>>{});
        std::vector<QVector<QVariant>> rows;
        if (used)
            for (const QStringList& r : j.rows)
                rows.push_back(slice(r, true));
        body->loadRows(std::move(rows));
        total->loadRows(used ? std::vector<QVector<QVariant>>{slice(j.total, true)}
                             : std::vector<QVector<QVariant>>{});
        for (MemDataset* s : {head, body, total})
            s->first();
    }
}

std::vector<JournalFile> writePayrollJournal(const PayrollJournal& j) {
    std::vector<JournalFile> files;
    // Leftover copies in the PDF folder are cleared before this run writes its files.
    removeLeftoverCopies(documentsql::pdfFolder());
    writePdfAndCsv(
        files, kJournalTemplate, j.pdfName, [&] { fillJournalSets(j); }, [&] { return j.csv(); });
    return files;
}

int printJournal(QTextStream& out, int month, bool postings) {
    const auto line = [&](const QString& text) { out << cleanLine(text) << Qt::endl; };
    PayrollJournal j;
    try {
        // A database error while reading ends the command with 1 before any file is written.
        j = makePayrollJournal(month);
    } catch (const std::exception& e) {
        line(QCoreApplication::translate("PayrollJournal", "FEHLER: Lohnjournal: ") +
             QString::fromUtf8(e.what()));
        return 1;
    }
    if (j.noData) {
        line(QCoreApplication::translate("PayrollJournal", "Keine Daten zum Auswerten vorhanden!"));
        // An empty period is reported but counts as success.
        return 0;
    }
    // Each failed file counts once; a failed postings export adds one more, and any failure makes
    // the result 1.
    int failed = printWrittenFiles(writePayrollJournal(j), line);
    if (postings) {
        const PostingsResult r = exportPostings(month, PostingsOptions{});
        if (!r) {
            ++failed;
            for (const QString& e : r.messages)
                line(QCoreApplication::translate("PayrollJournal", "FEHLER: ") + e);
        } else {
            line(r.path);
        }
    }
    out.flush();
    return failed ? 1 : 0;
}

} // namespace lp
