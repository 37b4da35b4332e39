/*
 * Produces the monthly withholding-tax settlement per canton, and notes on the tax data.
 * makeTaxSettlement takes the month's printed tax rows, groups them by canton and builds one
 * DeclarationList per canton: rows, total, collection commission and amount due.
 * writeTaxSettlement passes those lists to writeDeclarations. printTaxSettlement drives both steps
 * and reports through a text stream with an exit code. taxFindings checks employees and months
 * without building any settlement.
 */
#include "documents/TaxSettlement.h"

#include "core/Format.h"
#include "core/MonthKeys.h"
#include "core/TaxCodes.h"
#include "core/Text.h"
#include "db/TaxTariffQueries.h"
#include "documents/Csv.h"
#include "documents/FileNames.h"
#include "documents/StatementTable.h"
#include "payroll/WithholdingTax.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <map>

namespace lp {

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Names sort by Swiss German rules, ignoring case.
QCollator nameCollator() {
    QCollator c(QLocale(QLocale::German, QLocale::Switzerland));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

} // namespace

TaxSettlement makeTaxSettlement(int monthCode) {
    TaxSettlement s;
    s.month = monthCode;
    s.year = selectedYear().trimmed();
    std::map<QString, std::vector<taxsql::TaxMonth>> byCanton;
    // Counts only printed rows of this month with a canton and non-zero tax, moving each into its
    // canton's vector; the std::map orders the cantons by their text.
    for (taxsql::TaxMonth& m : taxsql::taxMonths())
        if (m.month == monthCode && m.printed && !m.canton.isEmpty() && !m.tax.isZero())
            byCanton[m.canton].push_back(std::move(m));
    // With no rows the settlement has no lists, and its year is the selected one, possibly empty.
    if (byCanton.empty())
        return s;
    // Without a selected year, the year of the first canton's first row is used.
    if (s.year.isEmpty())
        s.year = QString::number(byCanton.begin()->second.front().year);
    const QMap<QString, Decimal> commission = taxsql::commissions();
    const QCollator collator = nameCollator();
    // Two digits, zero-padded: month 3 gives "03", used in the title and the file name.
    const QString mm = S("%1").arg(monthCode, 2, 10, QLatin1Char('0'));
    for (auto& [canton, months] : byCanton) {
        // Equal names fall back to the employment id, so the order is the same on every run.
        std::sort(months.begin(), months.end(), [&](const taxsql::TaxMonth& a, const taxsql::TaxMonth& b) {
            const int c = collator.compare(a.name, b.name);
            return c != 0 ? c < 0 : a.anstellungId < b.anstellungId;
        });
        DeclarationList l;
        l.title = QCoreApplication::translate("TaxSettlement", "Quellensteuer-Abrechnung %1 %2.%3")
                      .arg(canton, mm, s.year);
        l.templateFile = S("Quellensteuer_Abrechnung.fr3");
        l.pdfName =
            S("Quellensteuer_%1_%2_%3.pdf").arg(safeFileNamePart(canton), safeFileNamePart(s.year), mm);
        l.header = QStringList{S(QT_TRANSLATE_NOOP("Declarations", "AHV-Nr")),
                               S(QT_TRANSLATE_NOOP("Declarations", "Name")),
                               S(QT_TRANSLATE_NOOP("Declarations", "Geburtsdatum")),
                               S(QT_TRANSLATE_NOOP("Declarations", "Gemeinde")),
                               S(QT_TRANSLATE_NOOP("Declarations", "Tarif")),
                               S(QT_TRANSLATE_NOOP("Declarations", "Eintritt")),
                               S(QT_TRANSLATE_NOOP("Declarations", "Austritt")),
                               S(QT_TRANSLATE_NOOP("Declarations", "Bruttolohn")),
                               S(QT_TRANSLATE_NOOP("Declarations", "Satzbestimmend")),
                               S(QT_TRANSLATE_NOOP("Declarations", "Satz")),
                               S(QT_TRANSLATE_NOOP("Declarations", "Quellensteuer"))};
        l.amountColumns = {7, 8, 9, 10};
        l.wordColumns = {0};
        Decimal gross, tax;
        for (const taxsql::TaxMonth& m : months) {
            // Withheld tax is stored as a deduction (negative); the canton receives it as a positive amount.
            l.rows << QStringList{m.ahvNr,
                                  m.name.trimmed(),
                                  formatDate(m.geburtsdatum),
                                  m.municipality,
                                  m.code,
                                  formatDate(m.eintritt),
                                  formatDate(m.austritt),
                                  CsvText::amount(m.base),
                                  CsvText::amount(m.rateIncome),
                                  CsvText::amount(m.rate),
                                  CsvText::amount(-m.tax)};
            // gross adds bases as stored, while tax adds the negated tax, so rows of -150.00 and
            // -50.00 give a tax total of 200.00.
            gross += m.base;
            tax -= m.tax;
        }
        // A canton missing from the commission map gets a default-constructed Decimal from
        // QMap::value.
        const Decimal percent = commission.value(canton);
        const Decimal fee = percent.percentOf(tax).roundTo05();
        // Each closing row has the header's eleven columns, and only the label, base, rate and tax
        // cells are filled; the percent goes into the rate column.
        const QStringList blank(11);
        QStringList total = blank, feeRow = blank, due = blank;
        total[0] = S(QT_TRANSLATE_NOOP("Declarations", "Total"));
        total[7] = CsvText::amount(gross);
        total[10] = CsvText::amount(tax);
        feeRow[0] = S(QT_TRANSLATE_NOOP("Declarations", "Bezugsprovision"));
        feeRow[9] = CsvText::amount(percent);
        feeRow[10] = CsvText::amount(fee);
        due[0] = S(QT_TRANSLATE_NOOP("Declarations", "Abzuliefern"));
        // The amount due is the positive tax total minus the fee: a tax of 200.00 with a fee of
        // 6.00 leaves 194.00.
        due[10] = CsvText::amount(tax - fee);
        l.total = total;
        l.closing = {feeRow, due};
        s.lists.push_back(std::move(l));
    }
    return s;
}

QString nothingToSettle(int monthCode) {
    return QCoreApplication::translate("TaxSettlement", "Keine Quellensteuer nach Tarif im %1 abzurechnen.")
        .arg(monthName(monthCode));
}

// Only the year and the lists are carried into the declarations.
std::vector<DeclarationFile> writeTaxSettlement(const TaxSettlement& s) {
    Declarations d;
    d.year = s.year;
    d.lists = s.lists;
    return writeDeclarations(d);
}

// Returns 2 for a month code that monthByCode rejects, and 1 when building throws or
// printWrittenFiles reports a failure. Otherwise it returns 0, also when there is nothing to
// settle.
int printTaxSettlement(int monthCode, QTextStream& out) {
    const auto line = [&](const QString& text) { out << cleanLine(text) << Qt::endl; };
    if (!monthByCode(monthCode)) {
        line(QCoreApplication::translate("TaxSettlement", "Ungültiger Monat: %1").arg(monthCode));
        return 2;
    }
    TaxSettlement s;
    try {
        s = makeTaxSettlement(monthCode);
    } catch (const std::exception& e) {
        line(QCoreApplication::translate("TaxSettlement", "FEHLER: Quellensteuer-Abrechnung: ") +
             QString::fromUtf8(e.what()));
        return 1;
    }
    if (s.lists.empty()) {
        line(nothingToSettle(monthCode));
        return 0;
    }
    const int failed = printWrittenFiles(writeTaxSettlement(s), line);
    out.flush();
    return failed ? 1 : 0;
}

QStringList taxFindings() {
    QStringList out;
    QSet<QString> annual; // name + canton already said
    // Notes the annual model once per name and canton, however many employee and month rows repeat
    // the pair; '|' joins the two into one set key.
    const auto sayAnnual = [&](const QString& name, const QString& canton) {
        if (settlesAnnually(canton) && !annual.contains(name + QLatin1Char('|') + canton)) {
            annual.insert(name + QLatin1Char('|') + canton);
            out << QCoreApplication::translate(
                       "TaxSettlement",
                       "Hinweis: %1: Kanton %2 rechnet im Jahresmodell ab; der Jahresausgleich ist nicht "
                       "berechnet.")
                       .arg(name, canton);
        }
    };
    // Lists every missing field of an employee in one note, then adds the annual-model note for
    // that employee.
    for (const TaxEmployee& e : taxsql::tariffEmployees()) {
        QStringList missing;
        if (e.canton.isEmpty())
            missing << QCoreApplication::translate("TaxSettlement", "Kanton");
        if (e.code.isEmpty())
            missing << QCoreApplication::translate("TaxSettlement", "Tarifcode");
        if (e.municipality.isEmpty())
            missing << QCoreApplication::translate("TaxSettlement", "Gemeinde");
        if (!missing.isEmpty())
            out << QCoreApplication::translate("TaxSettlement",
                                               "Hinweis: %1: Quellensteuer nach Tarif, aber ohne %2")
                       .arg(e.name, missing.join(S(", ")));
        sayAnnual(e.name, e.canton);
    }
    const std::vector<taxsql::TaxMonth> months = taxsql::taxMonths();
    // Per employment: the months of each code, in the order the codes first appear.
    std::map<int, std::vector<std::pair<QString, QStringList>>> codes;
    for (const taxsql::TaxMonth& m : months) {
        sayAnnual(m.name.trimmed(), m.canton);
        auto& list = codes[m.anstellungId];
        // A code already seen only gains the month's name, so the codes keep the order they first
        // appear in.
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.first == m.code; });
        if (it == list.end())
            list.push_back({m.code, {monthName(m.month)}});
        else
            it->second << monthName(m.month);
    }
    // Employments with one code are skipped; otherwise each code is followed by its months in
    // parentheses. The name is that of the employment's last month row.
    for (const auto& [anstellungId, list] : codes) {
        if (list.size() < 2)
            continue;
        QString name;
        for (const taxsql::TaxMonth& m : months)
            if (m.anstellungId == anstellungId)
                name = m.name.trimmed();
        QStringList parts;
        for (const auto& [code, names] : list)
            parts << S("%1 (%2)").arg(code, names.join(S(", ")));
        out << QCoreApplication::translate(
                   "TaxSettlement",
                   "Hinweis: %1: Tarifcode der Quellensteuer hat im Jahr gewechselt: %2 – bitte dem Kanton "
                   "melden")
                   .arg(name, parts.join(S(", ")));
    }
    // Checks only closed months with a year against the tariff valid on the month's last day. A
    // note follows when no tariff is found, or when its validity start or import differs from the
    // one the month was computed with.
    for (const taxsql::TaxMonth& m : months) {
        if (!m.closed || m.year <= 0)
            continue;
        const QDate first(m.year, m.month, 1);
        const auto now = taxsql::tariffAt(m.canton, m.code, QDate(m.year, m.month, first.daysInMonth()));
        if (now && now->validFrom == m.validFrom && now->imported == m.imported)
            continue;
        out << QCoreApplication::translate(
                   "TaxSettlement",
                   "Hinweis: %1: %2 ist abgeschlossen und mit dem Quellensteuertarif %3 %4 gültig ab %5 "
                   "gerechnet, "
                   "der inzwischen ersetzt wurde")
                   .arg(m.name.trimmed(), monthName(m.month), m.canton, m.code, formatDate(m.validFrom));
    }
    return out;
}

} // namespace lp
