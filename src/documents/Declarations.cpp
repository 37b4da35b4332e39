/*
 * Builds the year-end declaration lists from the printed payroll months: AHV wage certificate, UVG
 * wage sums, withholding tax and the AHV settlement. These are written as PDF and CSV files, and
 * findings are reported on the console. makeDeclarations groups months by employee, sorts people
 * with Swiss German collation, fills three DeclarationLists, adds the settlement from
 * makeSettlement, and collects consistency findings. writeDeclarations fills the report datasets
 * through fillDeclarationSets for each list. Cells are stored as CSV text with plain two-decimal
 * amounts; shown and printedRow translate word columns and reformat amount columns only for
 * printing.
 */
#include "documents/Declarations.h"

#include "core/AhvNumber.h"
#include "core/Decimal.h"
#include "core/Format.h"
#include "core/MonthKeys.h"
#include "core/PrivateFile.h"
#include "core/RecordSet.h"
#include "core/Text.h"
#include "db/DocumentQueries.h"
#include "db/EmployerQueries.h"
#include "db/uDBModule.h"
#include "documents/Csv.h"
#include "documents/DocumentOutput.h"
#include "documents/FileNames.h"
#include "documents/PayrollJournal.h"
#include "documents/StatementTable.h"
#include "documents/TaxSettlement.h"
#include "payroll/ReportRecordSets.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <map>
#include <utility>

namespace lp {

namespace {

// Interprets literals as UTF-8 so umlauts in German texts survive.
QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Every report dataset has this many columns. printedRow pads shorter rows with empty values and
// drops extra fields.
constexpr int kColumns = 11;

// One employee over the year (all of their employments).
struct Person {
    int key = 0;
    QString name, ahvNr;
    QDate geburtsdatum, eintritt, austritt;
    bool rentner = false;
    // 13 means no printed month yet. makeDeclarations uses it to fill the identity fields from the
    // first printed month only.
    int firstMonth = 13, lastMonth = 0; // printed months
    Decimal ahv, alv, uvg, nbuv;
};

// An employment without an employee gets a label carrying its employment number.
QString nameOf(const documentsql::DeclarationMonth& m) {
    return m.mitarbeiterId ? m.name : S("Anstellung %1").arg(m.anstellungId);
}

MemDataset* reportSet(const QString& objectName, const QString& reportName) {
    return columnReportSet(objectName, reportName, kColumns);
}

// The CSV texts of a row as printed: amounts with thousands separators.
QVector<QVariant> printedRow(const DeclarationList& list, const QStringList& csvFields) {
    const QStringList fields = list.shown(csvFields);
    QVector<QVariant> row(kColumns);
    // Amount columns are parsed back from their CSV text. Text that does not parse prints as zero,
    // while an empty cell stays empty.
    for (int c = 0; c < kColumns && c < fields.size(); ++c)
        row[c] = list.amountColumns.contains(c) && !fields[c].isEmpty()
                     ? formatAmount(Decimal::parse(fields[c]).value_or(Decimal()))
                     : fields[c];
    return row;
}

// An advance payment's position: the word, then its date.
const char* const kAdvance = QT_TRANSLATE_NOOP("Declarations", "Akontozahlung ");

} // namespace

// Rows are emitted in order: header, rows, total, then closing rows.
QByteArray DeclarationList::csv() const {
    CsvText t;
    t.row(header);
    for (const QStringList& r : rows)
        t.row(r);
    t.row(total);
    for (const QStringList& r : closing)
        t.row(r);
    return t.bytes();
}

// The header is stored in the source language and translated only for display.
QStringList DeclarationList::shownHeader() const {
    QStringList out;
    for (const QString& h : header)
        out << QCoreApplication::translate("Declarations", h.toUtf8().constData());
    return out;
}

// Only word columns are translated, and indexes outside the row are skipped. For an advance
// payment only the prefix is translated; the date after it is kept as is.
QStringList DeclarationList::shown(const QStringList& fields) const {
    QStringList out = fields;
    const QString advance = S(kAdvance);
    for (int c : wordColumns) {
        if (c < 0 || c >= out.size())
            continue;
        QString& f = out[c];
        if (f.startsWith(advance))
            f = QCoreApplication::translate("Declarations", kAdvance) + f.mid(advance.size());
        else if (!f.isEmpty())
            f = QCoreApplication::translate("Declarations", f.toUtf8().constData());
    }
    return out;
}

MemDataset* declarationRowSet() {
    return reportSet(S("DeklarationDataSet"), S("frxDBDataset13"));
}

MemDataset* declarationTotalSet() {
    return reportSet(S("DeklarationTotalDataSet"), S("frxDBDataset14"));
}

// The body dataset gets the rows. The total dataset gets the total row followed by the closing
// rows. Both are positioned at their first row.
void fillDeclarationSets(const DeclarationList& list) {
    fillDocumentHeader(list.title);
    std::vector<QVector<QVariant>> rows;
    rows.reserve(size_t(list.rows.size()));
    for (const QStringList& r : list.rows)
        rows.push_back(printedRow(list, r));
    MemDataset* body = declarationRowSet();
    body->loadRows(std::move(rows));
    body->first();
    MemDataset* total = declarationTotalSet();
    std::vector<QVector<QVariant>> totals{printedRow(list, list.total)};
    for (const QStringList& r : list.closing)
        totals.push_back(printedRow(list, r));
    total->loadRows(std::move(totals));
    total->first();
}

// AHV wages and employer contributions are summed over journalMonths(0). ALV wages come from
// printed declaration months, using the AHV base when no ALV base is stored. Employee parts come
// from journal lines of those months. Example: contributions due of 1000 and advances of 600 and
// 500 give a balance of -100, labelled "Guthaben".
Settlement makeSettlement(const QString& year, const QString& safeYear) {
    Settlement st;
    DeclarationList& l = st.list;
    l.title = QCoreApplication::translate("Declarations", "AHV-Abrechnung ") + year;
    l.templateFile = S("AHV_Abrechnung.fr3");
    l.pdfName = S("AHV_Abrechnung_") + safeYear + S(".pdf");
    l.header = QStringList{
        S(QT_TRANSLATE_NOOP("Declarations", "Position")), S(QT_TRANSLATE_NOOP("Declarations", "Lohnsumme")),
        S(QT_TRANSLATE_NOOP("Declarations", "Arbeitnehmer")),
        S(QT_TRANSLATE_NOOP("Declarations", "Arbeitgeber")), S(QT_TRANSLATE_NOOP("Declarations", "Betrag"))};
    l.amountColumns = {1, 2, 3, 4};
    l.wordColumns = {0};
    const EmployerRates rates = employersql::rates();
    // Kept so makeDeclarations can report a zero FAK rate.
    st.fakRate = rates[EmployerKind::Fak];

    // The printed months, as the compensation office's declaration counts them.
    Decimal alvWages, anAhv, anAlv;
    EmployerAmounts ag{};
    QSet<int> printed;
    for (const employersql::JournalMonth& m : employersql::journalMonths(0)) {
        // Only journal lines whose basis appears here count toward the employee parts below.
        printed.insert(m.basisId);
        st.ahvWages += m.ahvBasis;
        for (size_t i = 0; i < ag.size(); ++i)
            ag[i] += m.employer[i];
    }
    for (const documentsql::DeclarationMonth& m : documentsql::declarationMonths())
        if (m.printed)
            alvWages += m.alvNull ? m.ahv : m.alv;
    for (const employersql::JournalLine& line : employersql::journalLines(0)) {
        if (!printed.contains(line.basisId))
            continue;
        // The employee's deductions are stored negative; the office is owed their amount.
        if (line.article == 1)
            anAhv -= line.amount;
        else if (line.article == 2)
            anAlv -= line.amount;
    }
    const Decimal agAhv = ag[size_t(EmployerKind::Ahv)], agAlv = ag[size_t(EmployerKind::Alv)];
    const Decimal fak = ag[size_t(EmployerKind::Fak)], vk = ag[size_t(EmployerKind::Vk)];
    const auto amount = [](const Decimal& v) { return CsvText::amount(v); };
    l.rows << QStringList{S(QT_TRANSLATE_NOOP("Declarations", "AHV/IV/EO")), amount(st.ahvWages),
                          amount(anAhv), amount(agAhv), amount(anAhv + agAhv)};
    l.rows << QStringList{S(QT_TRANSLATE_NOOP("Declarations", "ALV")), amount(alvWages), amount(anAlv),
                          amount(agAlv), amount(anAlv + agAlv)};
    l.rows << QStringList{
        S(QT_TRANSLATE_NOOP("Declarations", "FAK")), amount(st.ahvWages), {}, amount(fak), amount(fak)};
    l.rows << QStringList{
        S(QT_TRANSLATE_NOOP("Declarations", "Verwaltungskosten")), {}, {}, amount(vk), amount(vk)};
    const Decimal due = anAhv + agAhv + anAlv + agAlv + fak + vk;
    l.rows << QStringList{S(QT_TRANSLATE_NOOP("Declarations", "Beiträge total")),
                          {},
                          amount(anAhv + anAlv),
                          amount(agAhv + agAlv + fak + vk),
                          amount(due)};
    Decimal balance = due;
    for (const employersql::AdvancePayment& a : employersql::advancePayments()) {
        // The advance appears as a negative amount, so the amount column adds up to the balance.
        l.rows << QStringList{S(kAdvance) + formatDate(a.datum), {}, {}, {}, amount(-a.betrag)};
        balance -= a.betrag;
    }
    st.balance = balance;
    l.total = QStringList{balance < Decimal() ? S(QT_TRANSLATE_NOOP("Declarations", "Guthaben"))
                                              : S(QT_TRANSLATE_NOOP("Declarations", "Saldo zu bezahlen")),
                          {},
                          {},
                          {},
                          amount(balance)};
    return st;
}

// Returns with noData set when no employment exists, before any list is built.
Declarations makeDeclarations() {
    Declarations d;
    d.year = selectedYear().trimmed();
    if (DBModule()->rowCount(S("ANSTELLUNG")) == 0) {
        d.noData = true;
        return d;
    }
    const int year = d.year.toInt();
    const std::vector<documentsql::DeclarationMonth> months = documentsql::declarationMonths();

    // People with a printed month, by the employee (an employment without one stands for itself).
    std::map<int, Person> people;
    struct TaxMonth {
        int key;
        int month;
        Decimal brutto, tax;
        QString canton, code;
        Decimal rate;
    };
    std::vector<TaxMonth> taxMonths;
    QStringList unprinted;
    Decimal printedAhv;
    for (const documentsql::DeclarationMonth& m : months) {
        // An unprinted month becomes a note and contributes to no list. The month is shown through
        // shownStoredMonth when monthByCode knows the code, otherwise as a raw number.
        if (!m.printed) {
            const MonthKey* k = monthByCode(m.month);
            unprinted << QCoreApplication::translate(
                             "Declarations",
                             "Hinweis: %1: %2 erfasst, aber nie gedruckt – fehlt in den Jahresmeldungen")
                             .arg(nameOf(m), k ? shownStoredMonth(m.month) : QString::number(m.month));
            continue;
        }
        // An employment without an employee is keyed by its negated employment id.
        const int key = m.mitarbeiterId ? m.mitarbeiterId : -m.anstellungId;
        Person& p = people[key];
        // Identity fields come from the first printed month met for that key.
        if (p.firstMonth == 13) {
            p.key = key;
            p.name = nameOf(m);
            p.ahvNr = m.ahvNr;
            p.geburtsdatum = m.geburtsdatum;
            p.eintritt = m.eintritt;
            p.austritt = m.austritt;
            p.rentner = m.rentner == QLatin1String("Ja");
        }
        p.firstMonth = std::min(p.firstMonth, m.month);
        p.lastMonth = std::max(p.lastMonth, m.month);
        // A month computed before the capped bases were stored took ALV and NBUV of the liable wages.
        p.ahv += m.ahv;
        p.alv += m.alvNull ? m.ahv : m.alv;
        p.uvg += m.uvg;
        p.nbuv += m.nbuvNull ? m.uvg : m.nbuv;
        printedAhv += m.ahv;
        // Withholding tax is stored negative and is negated for listing.
        if (!m.quellen.isZero())
            taxMonths.push_back({key, m.month, m.brutto, -m.quellen, m.qstKanton, m.qstCode, m.qstSatz});
    }

    std::vector<const Person*> order;
    for (const auto& [key, p] : people)
        order.push_back(&p);
    QCollator collator(QLocale(QLocale::German, QLocale::Switzerland));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto before = [&](const Person* a, const Person* b) {
        const int c = collator.compare(a->name, b->name);
        // Equal names fall back to the key, so the order is fixed.
        return c != 0 ? c < 0 : a->key < b->key;
    };
    std::sort(order.begin(), order.end(), before);
    // Maps a person's key to their position in the name order, for the tax sort.
    QHash<int, int> rank;
    for (int i = 0; i < int(order.size()); ++i)
        rank.insert(order[size_t(i)]->key, i);

    const QString y = safeFileNamePart(d.year);
    DeclarationList ahv;
    ahv.title = QCoreApplication::translate("Declarations", "AHV-Lohnbescheinigung ") + d.year;
    ahv.templateFile = S("AHV_Lohnbescheinigung.fr3");
    ahv.pdfName = S("AHV_Lohnbescheinigung_") + y + S(".pdf");
    ahv.header = QStringList{S(QT_TRANSLATE_NOOP("Declarations", "AHV-Nr")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Name")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Geburtsdatum")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Von")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Bis")),
                             S(QT_TRANSLATE_NOOP("Declarations", "AHV-Lohn")),
                             S(QT_TRANSLATE_NOOP("Declarations", "ALV-Lohn")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Rentner"))};
    ahv.amountColumns = {5, 6};
    ahv.wordColumns = {0, 7};
    DeclarationList uvg;
    uvg.title = QCoreApplication::translate("Declarations", "UVG-Lohnsummen ") + d.year;
    uvg.templateFile = S("UVG_Lohnsummen.fr3");
    uvg.pdfName = S("UVG_Lohnsummen_") + y + S(".pdf");
    uvg.header = QStringList{S(QT_TRANSLATE_NOOP("Declarations", "AHV-Nr")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Name")),
                             S(QT_TRANSLATE_NOOP("Declarations", "UVG-Lohn")),
                             S(QT_TRANSLATE_NOOP("Declarations", "bis Höchstlohn")),
                             S(QT_TRANSLATE_NOOP("Declarations", "über Höchstlohn"))};
    uvg.amountColumns = {2, 3, 4};
    uvg.wordColumns = {0};
    Decimal ahvSum, alvSum, uvgSum, nbuvSum;
    for (const Person* p : order) {
        // The period runs over whole printed months, narrowed by an entry or exit inside them.
        QDate von(year, p->firstMonth, 1);
        if (p->eintritt.isValid() && p->eintritt.year() == von.year() && p->eintritt.month() == von.month() &&
            p->eintritt > von)
            von = p->eintritt;
        QDate bis = QDate(year, p->lastMonth, 1);
        // Moves to the last day of lastMonth only when that month gives a valid date; otherwise
        // bis stays invalid.
        bis = bis.isValid() ? QDate(year, p->lastMonth, bis.daysInMonth()) : bis;
        if (p->austritt.isValid() && p->austritt.year() == bis.year() && p->austritt.month() == bis.month() &&
            p->austritt < bis)
            bis = p->austritt;
        ahv.rows << QStringList{p->ahvNr.trimmed(),
                                p->name,
                                formatDate(p->geburtsdatum),
                                formatDate(von),
                                formatDate(bis),
                                CsvText::amount(p->ahv),
                                CsvText::amount(p->alv),
                                p->rentner ? S(QT_TRANSLATE_NOOP("Declarations", "Ja"))
                                           : S(QT_TRANSLATE_NOOP("Declarations", "Nein"))};
        // The amount above the ceiling is the UVG wage minus the capped NBUV wage.
        uvg.rows << QStringList{p->ahvNr.trimmed(), p->name, CsvText::amount(p->uvg),
                                CsvText::amount(p->nbuv), CsvText::amount(p->uvg - p->nbuv)};
        ahvSum += p->ahv;
        alvSum += p->alv;
        uvgSum += p->uvg;
        nbuvSum += p->nbuv;
    }
    ahv.total = QStringList{S(QT_TRANSLATE_NOOP("Declarations", "Total")),
                            {},
                            {},
                            {},
                            {},
                            CsvText::amount(ahvSum),
                            CsvText::amount(alvSum),
                            {}};
    uvg.total = QStringList{S(QT_TRANSLATE_NOOP("Declarations", "Total")),
                            {},
                            CsvText::amount(uvgSum),
                            CsvText::amount(nbuvSum),
                            CsvText::amount(uvgSum - nbuvSum)};

    DeclarationList tax;
    tax.title = QCoreApplication::translate("Declarations", "Quellensteuer ") + d.year;
    tax.templateFile = S("Quellensteuer.fr3");
    tax.pdfName = S("Quellensteuer_") + y + S(".pdf");
    tax.header = QStringList{S(QT_TRANSLATE_NOOP("Declarations", "AHV-Nr")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Name")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Monat")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Bruttolohn")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Quellensteuer")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Kanton")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Tarif")),
                             S(QT_TRANSLATE_NOOP("Declarations", "Satz"))};
    tax.amountColumns = {3, 4, 7};
    tax.wordColumns = {0};
    // By canton for the tax offices (fixed rates, without a canton, last), then by name and month.
    std::stable_sort(taxMonths.begin(), taxMonths.end(), [&](const TaxMonth& a, const TaxMonth& b) {
        if (a.canton != b.canton)
            return b.canton.isEmpty() || (!a.canton.isEmpty() && a.canton < b.canton);
        const int ra = rank.value(a.key), rb = rank.value(b.key);
        return ra != rb ? ra < rb : a.month < b.month;
    });
    Decimal bruttoSum, taxSum;
    for (const TaxMonth& t : taxMonths) {
        // Always found, since tax months are only recorded for people in the map.
        const Person& p = people.at(t.key);
        tax.rows << QStringList{p.ahvNr.trimmed(),
                                p.name,
                                S("%1.%2").arg(t.month, 2, 10, QLatin1Char('0')).arg(d.year),
                                CsvText::amount(t.brutto),
                                CsvText::amount(t.tax),
                                t.canton,
                                t.code,
                                t.canton.isEmpty() ? QString() : CsvText::amount(t.rate)};
        bruttoSum += t.brutto;
        taxSum += t.tax;
    }
    tax.total = QStringList{S(QT_TRANSLATE_NOOP("Declarations", "Total")),
                            {},
                            {},
                            CsvText::amount(bruttoSum),
                            CsvText::amount(taxSum),
                            {},
                            {},
                            {}};
    // This order is also the order in which files are written.
    d.lists = {ahv, uvg, tax};
    const Settlement settlement = makeSettlement(d.year, y);
    d.lists.push_back(settlement.list);

    // Checks, in the order a clerk fixes them: the numbers, then what is missing, then the totals.
    QMap<QString, QStringList> byNumber; // digits -> the number as first written, then the names
    for (const Person* p : order) {
        switch (checkAhvNumber(p->ahvNr)) {
        case AhvNumberCheck::Missing:
            d.findings << QCoreApplication::translate("Declarations", "Hinweis: %1: keine AHV-Nummer erfasst")
                              .arg(p->name);
            break;
        case AhvNumberCheck::BadFormat:
            d.findings << QCoreApplication::translate(
                              "Declarations",
                              "Hinweis: %1: AHV-Nummer \"%2\" ist nicht in der Form 756.xxxx.xxxx.xx")
                              .arg(p->name, p->ahvNr.trimmed());
            break;
        case AhvNumberCheck::BadCheckDigit:
            d.findings << QCoreApplication::translate(
                              "Declarations", "Hinweis: %1: AHV-Nummer %2 hat eine falsche Prüfziffer")
                              .arg(p->name, p->ahvNr.trimmed());
            break;
        case AhvNumberCheck::Valid:
            break;
        }
        // Numbers are grouped by their digits, so different spellings of one number meet. Each
        // group holds the number as first written, followed by the names; more than two entries
        // means at least two people share the number.
        const QString digits = ahvDigits(p->ahvNr);
        if (digits.isEmpty())
            continue;
        QStringList& same = byNumber[digits];
        if (same.isEmpty())
            same << p->ahvNr.trimmed();
        same << p->name;
    }
    for (const QStringList& same : std::as_const(byNumber))
        if (same.size() > 2)
            d.findings << QCoreApplication::translate(
                              "Declarations",
                              "Hinweis: AHV-Nummer %1 ist bei mehreren Mitarbeitern erfasst: %2")
                              .arg(same.first(), same.mid(1).join(S(", ")));
    d.findings << unprinted;
    Decimal statementAhv;
    // Compares the certificate total with the sum of the AHV bases over all months.
    for (const documentsql::MonthBases& m : documentsql::allMonthBases())
        statementAhv += m.ahv;
    if (statementAhv != ahvSum)
        d.findings
            << QCoreApplication::translate(
                   "Declarations",
                   "Hinweis: AHV-Lohn-Total %1 weicht um %2 vom AHV-Basis-Total der Firmen-Lohnkonten %3 ab")
                   .arg(formatAmount(ahvSum), formatAmount(ahvSum - statementAhv),
                        formatAmount(statementAhv));
    // Compares the settlement's AHV wages with the certificate total.
    if (settlement.ahvWages != ahvSum)
        d.findings << QCoreApplication::translate(
                          "Declarations",
                          "Hinweis: AHV-Lohn der AHV-Abrechnung %1 weicht um %2 vom AHV-Lohn-Total der "
                          "AHV-Lohnbescheinigung %3 ab")
                          .arg(formatAmount(settlement.ahvWages), formatAmount(settlement.ahvWages - ahvSum),
                               formatAmount(ahvSum));
    if (settlement.fakRate.isZero() && !ahvSum.isZero())
        d.findings << QCoreApplication::translate(
            "Declarations", "Hinweis: Der FAK-Beitragssatz des Arbeitgebers ist 0 – bitte den Satz der "
                            "Familienausgleichskasse bei den Arbeitgeberbeiträgen erfassen");
    d.findings << taxFindings();
    // This note is added only when no other finding exists.
    if (d.findings.isEmpty())
        d.findings << QCoreApplication::translate("Declarations", "Hinweis: keine Abweichungen");
    return d;
}

// Leftover copies in the PDF folder are removed first. Each list gives one PDF and one CSV through
// the two callbacks passed to writePdfAndCsv.
std::vector<DeclarationFile> writeDeclarations(const Declarations& d) {
    std::vector<DeclarationFile> files;
    removeLeftoverCopies(documentsql::pdfFolder());
    for (const DeclarationList& list : d.lists)
        writePdfAndCsv(
            files, list.templateFile, list.pdfName, [&] { fillDeclarationSets(list); },
            [&] { return list.csv(); });
    return files;
}

// Returns 1 when building fails or any file fails to write. It returns 0 otherwise, including when
// there is no data.
int printDeclarations(QTextStream& out) {
    // Names and reasons come from the database and the system: cleaned before they reach the console.
    const auto line = [&](const QString& text) { out << cleanLine(text) << Qt::endl; };
    Declarations d;
    try {
        d = makeDeclarations();
    } catch (const std::exception& e) {
        line(QCoreApplication::translate("Declarations", "FEHLER: Jahresmeldungen: ") +
             QString::fromUtf8(e.what()));
        return 1;
    }
    if (d.noData) {
        line(QCoreApplication::translate("Declarations", "Keine Daten zum Auswerten vorhanden!"));
        return 0;
    }
    const int failed = printWrittenFiles(writeDeclarations(d), line);
    // Findings are printed after the file list, even when some files failed.
    for (const QString& f : d.findings)
        line(f);
    out.flush();
    return failed ? 1 : 0;
}

} // namespace lp
