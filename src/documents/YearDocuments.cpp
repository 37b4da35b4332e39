#include "documents/YearDocuments.h"

#include "core/Decimal.h"
#include "core/Format.h"
#include "core/MonthKeys.h"
#include "core/PrivateFile.h"
#include "core/Stop.h"
#include "core/Text.h"
#include "db/Context.h"
#include "db/Dataset.h"
#include "db/DocumentQueries.h"
#include "db/uDBModule.h"
#include "documents/Csv.h"
#include "documents/DocumentOutput.h"
#include "documents/FileNames.h"
#include "documents/PayrollJournal.h"
#include "documents/SalaryCertificate.h"
#include "documents/StatementTable.h"
#include "payroll/HolidayHours.h"
#include "payroll/ReportRecordSets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <map>
#include <vector>

namespace lp {

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

QString monthName(int code) {
    return shownStoredMonth(code);
}

struct Output {
    QTextStream& out;
    int failed = 0;

    // The PDF from the filled sets, then its CSV twin: a twin only beside its PDF, so a failed PDF
    // never leaves a spreadsheet of figures nobody can check against the document.
    void write(const QString& templ, const QString& pdfName, const QByteArray& csv) {
        QString error;
        const QString pdf = writeDocumentPdf(templ, pdfName, &error);
        if (pdf.isEmpty()) {
            fail(pdfName, error);
            return;
        }
        line(pdf);
        const QString csvPath = QDir(QFileInfo(pdf).absolutePath()).filePath(csvTwinName(pdfName));
        if (!writePrivateFile(csvPath, csv, &error))
            fail(csvTwinName(pdfName), error);
        else
            line(csvPath);
    }

    void fail(const QString& file, const QString& why) {
        ++failed;
        line(QCoreApplication::translate("YearDocuments", "FEHLER: ") + file + S(": ") + why);
    }

    // Names and reasons come from the database and the system: cleaned before they reach the console.
    void line(const QString& text) { out << cleanLine(text) << Qt::endl; }
};

// A name already used in this run gets the employment id, so no copy replaces another one. The last
// tailLength characters (document kind, year, suffix) survive any shortening.
QString uniqueName(QSet<QString>& used, const QString& name, int tailLength, int anstellungId) {
    QString n = fitFileName(name, tailLength);
    if (used.contains(n.toLower())) {
        const QString id = S("_%1").arg(anstellungId);
        n = fitFileName(name.left(name.size() - 4) + id + S(".pdf"), tailLength + id.size());
    }
    used.insert(n.toLower());
    return n;
}

struct Employment {
    int id;
    QString name;
    Decimal box8;
    Decimal box13;
    bool birthMissing = false; // pension age then follows the manual flag
};

void reportFindings(QTextStream& out, const std::vector<Employment>& list) {
    QStringList findings;
    QHash<int, QString> names;
    for (const Employment& e : list)
        names.insert(e.id, e.name);
    const auto who = [&](int id) {
        return names.value(id, QCoreApplication::translate("YearDocuments", "Anstellung %1").arg(id));
    };

    // Months and whether their payslip was printed (a snapshot exists).
    using Month = documentsql::PayrollMonthState;
    const std::vector<Month> months = documentsql::payrollMonthStates();
    for (const Month& m : months)
        if (!m.printed)
            findings << QCoreApplication::translate(
                            "YearDocuments",
                            "Hinweis: %1: %2 erfasst, aber nie gedruckt – fehlt im Lohnausweis und in den "
                            "Lohnkonten")
                            .arg(who(m.anstellungId), monthName(m.month));
    for (const Month& m : months)
        if (m.open)
            findings << QCoreApplication::translate("YearDocuments", "Hinweis: %1: %2 ist noch offen")
                            .arg(who(m.anstellungId), monthName(m.month));

    // Box 8 against the printed gross totals; the payslip rounds its base line to 5 Rappen.
    const std::array<QString, 22> assignment = certificateAssignment();
    for (const Employment& e : list) {
        Decimal sum;
        int printed = 0;
        for (const Month& m : months)
            if (m.anstellungId == e.id && m.printed) {
                sum += m.gross;
                ++printed;
            }
        const Decimal diff = e.box8 - sum;
        if (diff.abs() <= Decimal::fromRaw(500) * Decimal(printed))
            continue;
        // Articles whose printed amounts are in the gross total but on no gross box, or the reverse.
        QStringList causes;
        for (const documentsql::ArticleTotal& r : documentsql::articleTotals(e.id)) {
            const int article = r.article;
            const QString zif = article >= 1 && article <= 21 ? assignment[size_t(article)] : QString();
            const bool inGross = r.printSort.trimmed() == QLatin1String("1");
            const bool onGrossBox = boxFeedsGross(article, zif);
            if (inGross == onGrossBox)
                continue;
            const QString where = zif.isEmpty()
                                      ? QCoreApplication::translate("YearDocuments", "auf keiner Ziffer")
                                      : shownBox(zif);
            causes << S("%1 %2 (%3%4)")
                          .arg(r.name.trimmed(), formatAmount(r.sum), where,
                               inGross
                                   ? QString()
                                   : QCoreApplication::translate("YearDocuments", ", nicht im Bruttolohn"));
        }
        findings << QCoreApplication::translate(
                        "YearDocuments",
                        "Hinweis: %1: Lohnausweis Ziffer 8 %2 weicht um %3 von der Summe der gedruckten "
                        "Bruttolöhne %4 ab%5")
                        .arg(e.name, formatAmount(e.box8), formatAmount(diff), formatAmount(sum),
                             causes.isEmpty()
                                 ? QString()
                                 : QCoreApplication::translate("YearDocuments", "; Lohnarten: ") +
                                       causes.join(S(", ")));
    }
    // Box 13 lists reimbursed expenses; below zero means a deduction sits in one of its boxes.
    for (const Employment& e : list)
        if (e.box13.isNegative())
            findings
                << QCoreApplication::translate(
                       "YearDocuments",
                       "Hinweis: %1: Lohnausweis Ziffer 13 ergibt %2 – ein Abzug ist einer Spesen-Ziffer "
                       "zugeordnet")
                       .arg(e.name, formatAmount(e.box13));
    for (const Employment& e : list)
        if (e.birthMissing)
            findings << QCoreApplication::translate("YearDocuments",
                                                    "Hinweis: %1: Geburtsdatum fehlt, Rentner/in von Hand")
                            .arg(e.name);
    // Hourly months whose rate already pays the holidays that time recording counted as hours.
    for (const HolidayHoursFinding& h : holidayHoursFindings())
        findings << QCoreApplication::translate("YearDocuments", "Hinweis: %1: %2: %3")
                        .arg(who(h.anstellungId), monthName(h.month), h.text);
    if (findings.isEmpty())
        findings << QCoreApplication::translate("YearDocuments", "Hinweis: keine Abweichungen");
    for (const QString& f : findings)
        out << cleanLine(f) << Qt::endl;
}

} // namespace

int printYearDocuments(QTextStream& out) {
    TDBModule* db = DBModule();
    Output o{out};
    const QString year = selectedYear();
    Dataset* a = db->FDAnstellungQuery;
    std::vector<Employment> list;
    try {
        db->openEmploymentsWithEmployee();
        for (a->first(); !a->eof(); a->next())
            list.push_back({a->fieldByName(S("ANSTELLUNG_ID")).asInt(),
                            a->fieldByName(S("MITNAME1")).asString(),
                            {},
                            {},
                            !a->fieldByName(S("MITGEBURTSDATUM")).asDate().isValid()});
    } catch (const std::exception& e) {
        o.fail(QCoreApplication::translate("YearDocuments", "Anstellungen"), QString::fromUtf8(e.what()));
        return 1;
    }
    // A year without employments has nothing to state: no empty company statement.
    if (list.empty()) {
        o.line(QCoreApplication::translate("YearDocuments", "Keine Daten zum Auswerten vorhanden!"));
        return 0;
    }
    removeLeftoverCopies(documentsql::pdfFolder());
    QSet<QString> used;
    // What follows the person's name in each document's file name.
    const int certificateTail = certificatePdfName(QString(), year).size();
    const int statementTail = employeeStatementPdfName(QString(), year).size();
    for (Employment& e : list) {
        if (stop::requested())
            return 1;
        try {
            a->locate(S("ANSTELLUNG_ID"), e.id);
            const SalaryCertificate certificate = fillCertificate();
            e.box8 = certificate.gross();
            e.box13 = certificate.box13Total();
            o.write(S("Lohnausweis.fr3"),
                    uniqueName(used, certificatePdfName(e.name, year), certificateTail, e.id),
                    certificate.csv());
            fillEmployeeStatement(e.id, e.name, year);
            o.write(S("LohnStatistik1.fr3"),
                    uniqueName(used, employeeStatementPdfName(e.name, year), statementTail, e.id),
                    statementCsv());
        } catch (const std::exception& ex) {
            o.fail(e.name, QString::fromUtf8(ex.what()));
        }
    }
    try {
        fillCompanyStatement(year);
        o.write(S("LohnStatistik2.fr3"), companyStatementPdfName(year), statementCsv());
        reportFindings(out, list);
    } catch (const std::exception& ex) {
        o.fail(companyStatementPdfName(year), QString::fromUtf8(ex.what()));
    }
    out.flush();
    return o.failed ? 1 : 0;
}

} // namespace lp
