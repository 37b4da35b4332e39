// One stored month, one set of numbers: the payroll window, the payslip PDF, the statements' and the
// certificate's CSV show the same amounts and totals, a correction month (negative wage) included.

#include "ReportPdfTools.h"
#include "YearEndFixture.h"
#include "core/Format.h"
#include "documents/Csv.h"
#include "documents/Declarations.h"
#include "documents/DocumentOutput.h"
#include "documents/PayslipPrint.h"
#include "documents/SalaryCertificate.h"
#include "documents/StatementTable.h"
#include "documents/YearDocuments.h"
#include "payroll/HolidayHours.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"
#include "widgets/DataWidgets.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTextStream>
#include <gtest/gtest.h>
#include <map>

using namespace lp;
using namespace lp::test;

namespace {

QList<QStringList> readCsv(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? parseCsv(f.readAll()) : QList<QStringList>{};
}

// The CSV row with that label.
QStringList csvRow(const QList<QStringList>& csv, const QString& label) {
    for (const QStringList& r : csv)
        if (!r.isEmpty() && r.first() == label)
            return r;
    return {QStringLiteral("<no row %1>").arg(label)};
}

// The payslip line that starts with label, reduced to single blanks (the font's "fl" and "fi"
// ligatures read back as two letters).
QString pdfLine(const QString& text, const QString& label) {
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.replace(QChar(0xFB02), QStringLiteral("fl")).replace(QChar(0xFB01), QStringLiteral("fi"));
        if (line.trimmed().startsWith(label))
            return line.simplified();
    }
    return QStringLiteral("<no line %1>").arg(label);
}

QString money(const char* v) {
    return formatDecimal(dec(v), QStringLiteral("#,##0.00"));
}

// What one month stores and every document must show.
struct Expected {
    int month;
    const char* wage;
    const char* boardEntered; // article 5, a fixed amount, a benefit in kind
    const char* board;
    const char* thirteenth; // article 13, 8.33 % of the wage
    const char* ahv;        // article 1, 5.3 % of the AHV base
    const char* ahvBase;
    const char* gross;
    const char* net;
    const char* payout;  // the board is taken off again after the net
    const char* takeOff; // "Naturalleistung: Verpflegung, Unterkunft"
};

// January corrects the previous year (wage -500): every line counts with the sign it is stored with,
// the base is the sum of the printed lines and the AHV on it is refunded. February is an ordinary
// month.
const Expected kMonths[] = {
    {1, "-500", "100", "-100.00", "-41.65", "34.00", "-641.65", "-641.65", "-607.65", "-507.65", "100.00"},
    {2, "5000", "300", "300.00", "416.50", "-302.95", "5716.50", "5716.50", "5413.55", "5113.55", "-300.00"},
};

} // namespace

TEST(OneMonthNumbers, CorrectionAndOrdinaryMonthAgreeInWindowPayslipStatementsAndCertificate) {
    YearDb t;
    const int a = t.addEmployment(t.addEmployee(QStringLiteral("Keller Marco")), "Monatslohn", "5000");
    std::map<int, int> basisOf;
    for (const Expected& e : kMonths) {
        const int b = t.addMonth(a, e.month, e.wage);
        t.addLine(b, 1, "5.3", "0");
        t.addLine(b, 5, "0", e.boardEntered, QString(), QStringLiteral("Ja"), QStringLiteral("Ja"));
        t.addLine(b, 13, "8.33", "0", QString(), QStringLiteral("Ja"), QStringLiteral("Ja"));
        basisOf[e.month] = b;
    }

    TLohnDetailForm w;
    TLohnForm overview;
    overview.show();
    TDBModule& db = t.env.db();
    ASSERT_TRUE(db.FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), a));
    overview.UebernehmenBitBtnClick();
    ASSERT_TRUE(w.bound());
    const auto windowAmount = [&](int article) {
        for (int r = 0; r < w.AbzugGrid->model()->rowCount(); ++r)
            if (w.AbzugGrid->cellText(r, QStringLiteral("LOHNARTIKELID")) == QString::number(article))
                return w.AbzugGrid->cellText(r, QStringLiteral("BETRAG"));
        return QStringLiteral("<no line %1>").arg(article);
    };

    for (const Expected& e : kMonths) {
        SCOPED_TRACE(e.month);
        // The clerk chooses the month: the window computes it and shows the stored lines.
        ASSERT_TRUE(db.FDLohnBasisQuery->locate(QStringLiteral("BASIS_ID"), basisOf[e.month]));
        w.BasisGridCellClick();
        EXPECT_EQ(windowAmount(5), e.board);
        EXPECT_EQ(windowAmount(13), e.thirteenth);
        EXPECT_EQ(windowAmount(1), e.ahv);
        EXPECT_EQ(t.basis(basisOf[e.month], QStringLiteral("AHVBASIS")), dec(e.ahvBase));
        // Gross, net and payout beside the lines, before any payslip is printed.
        EXPECT_EQ(w.pBrutto->text(), money(e.gross));
        EXPECT_EQ(w.pNetto->text(), money(e.net));
        EXPECT_EQ(w.pAuszahlung->text(), money(e.payout));

        // The payslip of the same month prints those amounts and adds them up.
        PayslipRequest rq;
        const PayslipResult r = printPayslip(rq);
        ASSERT_TRUE(r.pdfWritten) << r.failureLine.toStdString();
        const QString text = pdfText(r.pdfPath);
        EXPECT_TRUE(pdfLine(text, QStringLiteral("Monatslohn")).endsWith(QLatin1Char(' ') + money(e.wage)))
            << text.toStdString();
        EXPECT_TRUE(pdfLine(text, QStringLiteral("Verpflegung, Unterkunft")).endsWith(money(e.board)));
        EXPECT_TRUE(
            pdfLine(text, QStringLiteral("13. Monatslohn")).endsWith(QLatin1Char(' ') + money(e.thirteenth)))
            << pdfLine(text, QStringLiteral("13. Monatslohn")).toStdString();
        EXPECT_TRUE(
            pdfLine(text, QStringLiteral("AHV/IV/EO-Abzug")).endsWith(QLatin1Char(' ') + money(e.ahv)));
        EXPECT_EQ(pdfLine(text, QStringLiteral("Bruttolohn")),
                  QStringLiteral("Bruttolohn ") + money(e.gross));
        EXPECT_EQ(pdfLine(text, QStringLiteral("Nettolohn")), QStringLiteral("Nettolohn ") + money(e.net));
        EXPECT_EQ(pdfLine(text, QStringLiteral("Naturalleistung: Verpflegung, Unterkunft")),
                  QStringLiteral("Naturalleistung: Verpflegung, Unterkunft ") + money(e.takeOff));
        EXPECT_EQ(pdfLine(text, QStringLiteral("Auszahlung")),
                  QStringLiteral("Auszahlung ") + money(e.payout));
        // The totals stored with the payslip are the printed ones.
        EXPECT_EQ(t.basis(basisOf[e.month], QStringLiteral("BRUTTOSUMME")), dec(e.gross));
        EXPECT_EQ(t.basis(basisOf[e.month], QStringLiteral("AUSSUMME")), r.payout);
        EXPECT_EQ(r.payout, dec(e.payout));
    }

    // The year's documents as the command writes them; the months are closed first.
    execSql(QStringLiteral("UPDATE BASIS SET STATUS = '0'"));
    QString out;
    QTextStream stream(&out);
    EXPECT_EQ(printYearDocuments(stream), 0) << out.toStdString();
    stream.flush();
    EXPECT_TRUE(
        out.contains(QStringLiteral("Hinweis: Keller Marco: Geburtsdatum fehlt, Rentner/in von Hand")))
        << out.toStdString();

    const QString year = t.env.state().openYear;
    const QDir pdfDir(t.pdfDir());
    const QList<QStringList> employee =
        readCsv(pdfDir.filePath(csvTwinName(employeeStatementPdfName(QStringLiteral("Keller Marco"), year))));
    const QList<QStringList> company = readCsv(pdfDir.filePath(csvTwinName(companyStatementPdfName(year))));
    ASSERT_FALSE(employee.isEmpty());
    // One employment: both statements show the same table, bases of the correction month included.
    EXPECT_EQ(employee, company);
    for (const Expected& e : kMonths) {
        SCOPED_TRACE(e.month);
        const int col = e.month;
        EXPECT_EQ(csvRow(employee, QStringLiteral("Lohn"))[col], CsvText::amount(dec(e.wage)));
        EXPECT_EQ(csvRow(employee, QStringLiteral("Verpflegung, Unterkunft"))[col], e.board);
        EXPECT_EQ(csvRow(employee, QStringLiteral("13. Monatslohn"))[col], e.thirteenth);
        EXPECT_EQ(csvRow(employee, QStringLiteral("AHV/IV/EO-Abzug"))[col], e.ahv);
        EXPECT_EQ(csvRow(employee, QStringLiteral("Bruttolohn"))[col], e.gross);
        EXPECT_EQ(csvRow(employee, QStringLiteral("Nettolohn"))[col], e.net);
        EXPECT_EQ(csvRow(employee, QStringLiteral("Auszahlung"))[col], e.payout);
        EXPECT_EQ(csvRow(employee, QStringLiteral("AHV-Basis"))[col], e.ahvBase);
    }

    // The certificate adds up the same printed months: box 8 is the printed gross total, box 11
    // (no pension fund) the net total; the board is wage in kind, so it is not in the payout.
    const QList<QStringList> cert =
        readCsv(pdfDir.filePath(csvTwinName(certificatePdfName(QStringLiteral("Keller Marco"), year))));
    EXPECT_EQ(csvRow(cert, QStringLiteral("1"))[1], "4874.85"); // -500 - 41.65 + 5000 + 416.50
    EXPECT_EQ(csvRow(cert, QStringLiteral("2.1"))[1], "200.00");
    EXPECT_EQ(csvRow(cert, QStringLiteral("8"))[1], "5074.85");
    EXPECT_EQ(csvRow(cert, QStringLiteral("8"))[1], csvRow(employee, QStringLiteral("Bruttolohn"))[13]);
    EXPECT_EQ(csvRow(cert, QStringLiteral("9"))[1], "268.95");
    EXPECT_EQ(csvRow(cert, QStringLiteral("11"))[1], "4805.90");
    EXPECT_EQ(csvRow(cert, QStringLiteral("11"))[1], csvRow(employee, QStringLiteral("Nettolohn"))[13]);
    EXPECT_EQ(csvRow(employee, QStringLiteral("Auszahlung"))[13], "4605.90");
}

namespace {

struct EnteredLine {
    int article;
    const char* prozent;
    const char* betrag;
    bool liable; // AHV- and UVG-liable
};

// One month of one person: what is entered and what every document shows for it.
struct LawMonth {
    const char* who;
    int month;
    const char* wage;
    std::vector<EnteredLine> lines;
    std::vector<std::pair<const char*, const char*>> shown; // payslip text and amount
    const char* ahvBase;
    const char* uvgBase;
    const char* gross;
    const char* net;
    const char* payout;
};

// The worked correction month (wage -800 with board, a 13th share, travel expenses and another
// deduction), a car's private share paid in kind, a pensioner by birth date and a leaver.
const LawMonth kLawMonths[] = {
    {"Keller Marco",
     1,
     "-800",
     {{1, "5.3", "0", false},
      {5, "0", "200", true},
      {13, "8.33", "0", true},
      {18, "0", "60", false},
      {21, "0", "25", false}},
     {{"Verpflegung, Unterkunft", "-200.00"},
      {"13. Monatslohn", "-66.65"},
      {"AHV/IV/EO-Abzug", "56.55"},
      {"Fahrspesen", "-60.00"},
      {"Sonstige Abzüge", "25.00"},
      {"Naturalleistung: Verpflegung, Unterkunft", "200.00"}},
     "-1066.65",
     "-1066.65",
     "-1066.65",
     "-1010.10",
     "-845.10"},
    {"Keller Marco",
     2,
     "6000",
     {{1, "5.3", "0", false}, {2, "1.1", "0", false}, {3, "1.27", "0", false}, {6, "0", "450", true}},
     {{"Privatanteil Fahrzeug", "450.00"},
      {"AHV/IV/EO-Abzug", "-341.85"},
      {"ALV-Abzug", "-70.95"},
      {"NBUV-Abzug", "-81.90"},
      {"Naturalleistung: Privatanteil Fahrzeug", "-450.00"}},
     "6450.00",
     "6450.00",
     "6450.00",
     "5955.30",
     "5505.30"},
    // Born 1950: pension age. The allowance lowers the AHV base only, ALV is no longer due.
    {"Alt Hans",
     2,
     "5000",
     {{1, "5.3", "0", false}, {2, "1.1", "0", false}, {3, "1.27", "0", false}},
     {{"AHV/ALV/UVG Rentner-Freibetrag", "-1'400.00"},
      {"AHV/IV/EO-Abzug", "-190.80"},
      {"ALV-Abzug", "0.00"},
      {"NBUV-Abzug", "-63.50"}},
     "3600.00",
     "5000.00",
     "5000.00",
     "4745.70",
     "4745.70"},
    // Left on 15 February: the half month's wage.
    {"Weg Anna",
     2,
     "3214.30",
     {{1, "5.3", "0", false}},
     {{"AHV/IV/EO-Abzug", "-170.35"}},
     "3214.30",
     "3214.30",
     "3214.30",
     "3043.95",
     "3043.95"},
};

} // namespace

// The law's cases in one year: the window, the payslip, the statements, the certificate and the
// declarations show the same figures.
TEST(OneMonthNumbers, LawCasesAgreeInEveryDocument) {
    YearDb t;
    const QString y = t.env.state().openYear;
    const int year = y.toInt();
    struct Person {
        const char* salutation;
        QDate born;
        QDate left;
        const char* ahvNr;
        int anstellung = 0;
    };
    std::map<QString, Person> people{
        {QStringLiteral("Keller Marco"), {"Herr", QDate(1985, 4, 2), {}, "756.1234.5678.97"}},
        {QStringLiteral("Alt Hans"), {"Herr", QDate(1950, 1, 1), {}, "756.9217.0769.85"}},
        {QStringLiteral("Weg Anna"), {"Frau", QDate(1990, 6, 1), QDate(year, 2, 15), "756.1111.2222.39"}},
    };
    for (auto& [name, p] : people) {
        const int m = t.addEmployee(name, QString::fromLatin1(p.salutation), QDate(2015, 1, 1),
                                    QStringLiteral("Nein"), "1400");
        execSql(QStringLiteral("UPDATE MITARBEITER SET MITGEBURTSDATUM = ?, MITAUSTRITT = ?, MITAHVNR = ?, "
                               "MITGRATISTRANSPORT = ? WHERE MITARBEITER_ID = ?"),
                {p.born, p.left.isValid() ? QVariant(p.left) : QVariant(), QString::fromLatin1(p.ahvNr),
                 name == QLatin1String("Weg Anna") ? QStringLiteral("Ja") : QStringLiteral("Nein"), m});
        p.anstellung = t.addEmployment(m, "Monatslohn", "6000");
    }
    std::vector<int> basisOf;
    for (const LawMonth& lm : kLawMonths) {
        const int b = t.addMonth(people[QString::fromUtf8(lm.who)].anstellung, lm.month, lm.wage);
        for (const EnteredLine& l : lm.lines) {
            const QString liable = l.liable ? QStringLiteral("Ja") : QString();
            t.addLine(b, l.article, l.prozent, l.betrag, QString(), liable, liable);
        }
        basisOf.push_back(b);
    }

    TLohnDetailForm w;
    TLohnForm overview;
    overview.show();
    TDBModule& db = t.env.db();
    for (size_t i = 0; i < std::size(kLawMonths); ++i) {
        const LawMonth& lm = kLawMonths[i];
        SCOPED_TRACE(::testing::Message() << lm.who << ' ' << lm.month);
        ASSERT_TRUE(db.FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"),
                                                 people[QString::fromUtf8(lm.who)].anstellung));
        overview.UebernehmenBitBtnClick();
        ASSERT_TRUE(db.FDLohnBasisQuery->locate(QStringLiteral("BASIS_ID"), basisOf[i]));
        w.BasisGridCellClick();
        EXPECT_EQ(t.basis(basisOf[i], QStringLiteral("AHVBASIS")), dec(lm.ahvBase));
        EXPECT_EQ(t.basis(basisOf[i], QStringLiteral("UVGBASIS")), dec(lm.uvgBase));
        // The window shows the stored lines.
        for (int r = 0; r < w.AbzugGrid->model()->rowCount(); ++r) {
            const QVariant id =
                db.FDLohnAbzugQuery->valueAt(r, db.FDLohnAbzugQuery->fieldIndex(QStringLiteral("ABZUG_ID")));
            EXPECT_EQ(
                Decimal::parse(w.AbzugGrid->cellText(r, QStringLiteral("BETRAG")).remove(QLatin1Char('\''))),
                Decimal::fromVariant(
                    scalarSql(QStringLiteral("SELECT BETRAG FROM ABZUG WHERE ABZUG_ID = ?"), {id})));
        }

        PayslipRequest rq;
        const PayslipResult r = printPayslip(rq);
        ASSERT_TRUE(r.pdfWritten) << r.failureLine.toStdString();
        const QString text = pdfText(r.pdfPath);
        for (const auto& [label, amount] : lm.shown)
            EXPECT_TRUE(pdfLine(text, QString::fromUtf8(label))
                            .endsWith(QLatin1Char(' ') + QString::fromUtf8(amount)))
                << label << ": " << pdfLine(text, QString::fromUtf8(label)).toStdString();
        EXPECT_EQ(pdfLine(text, QStringLiteral("Bruttolohn")),
                  QStringLiteral("Bruttolohn ") + money(lm.gross));
        EXPECT_EQ(pdfLine(text, QStringLiteral("Nettolohn")), QStringLiteral("Nettolohn ") + money(lm.net));
        EXPECT_EQ(pdfLine(text, QStringLiteral("Auszahlung")),
                  QStringLiteral("Auszahlung ") + money(lm.payout));
        EXPECT_EQ(r.payout, dec(lm.payout));
    }

    execSql(QStringLiteral("UPDATE BASIS SET STATUS = '0'"));
    QString out;
    QTextStream stream(&out);
    EXPECT_EQ(printYearDocuments(stream), 0) << out.toStdString();
    EXPECT_EQ(printDeclarations(stream), 0) << out.toStdString();
    stream.flush();
    const QDir pdfDir(t.pdfDir());
    const auto sumOf = [&](const char* who, const char* LawMonth::*field) {
        Decimal sum;
        for (const LawMonth& lm : kLawMonths)
            if (QString::fromUtf8(lm.who) == QString::fromUtf8(who))
                sum += dec(lm.*field);
        return CsvText::amount(sum);
    };
    for (const auto& [name, p] : people) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray who = name.toUtf8();
        const QList<QStringList> statement =
            readCsv(pdfDir.filePath(csvTwinName(employeeStatementPdfName(name, y))));
        EXPECT_EQ(csvRow(statement, QStringLiteral("Bruttolohn"))[13], sumOf(who, &LawMonth::gross));
        EXPECT_EQ(csvRow(statement, QStringLiteral("Nettolohn"))[13], sumOf(who, &LawMonth::net));
        EXPECT_EQ(csvRow(statement, QStringLiteral("Auszahlung"))[13], sumOf(who, &LawMonth::payout));
        EXPECT_EQ(csvRow(statement, QStringLiteral("AHV-Basis"))[13], sumOf(who, &LawMonth::ahvBase));
        EXPECT_EQ(csvRow(statement, QStringLiteral("UVG-Basis"))[13], sumOf(who, &LawMonth::uvgBase));
        const QList<QStringList> cert = readCsv(pdfDir.filePath(csvTwinName(certificatePdfName(name, y))));
        EXPECT_EQ(csvRow(cert, QStringLiteral("8"))[1], sumOf(who, &LawMonth::gross));
        EXPECT_EQ(csvRow(cert, QStringLiteral("11"))[1], sumOf(who, &LawMonth::net));
        // A for everyone, B never (no pensions paid); C, the birth date, the period and F, G.
        EXPECT_EQ(csvRow(cert, QStringLiteral("A"))[2], "X");
        EXPECT_EQ(csvRow(cert, QStringLiteral("B"))[2], "");
        EXPECT_EQ(csvRow(cert, QStringLiteral("C"))[2], QString::fromLatin1(p.ahvNr));
        EXPECT_EQ(csvRow(cert, QStringLiteral("Geburtsdatum"))[2], formatDate(p.born));
        EXPECT_EQ(csvRow(cert, QStringLiteral("E"))[2],
                  QStringLiteral("01.01.") + y + QLatin1Char('-') +
                      formatDate(p.left.isValid() ? p.left : QDate(year, 12, 31)));
        EXPECT_EQ(csvRow(cert, QStringLiteral("F"))[2], p.left.isValid() ? "X" : "");
        EXPECT_EQ(csvRow(cert, QStringLiteral("G"))[2], "");
        // The declarations take the stored bases.
        const QList<QStringList> ahv =
            readCsv(pdfDir.filePath(QStringLiteral("AHV_Lohnbescheinigung_") + y + ".csv"));
        const QList<QStringList> uvg =
            readCsv(pdfDir.filePath(QStringLiteral("UVG_Lohnsummen_") + y + ".csv"));
        EXPECT_EQ(csvRow(ahv, QString::fromLatin1(p.ahvNr))[5], sumOf(who, &LawMonth::ahvBase));
        EXPECT_EQ(csvRow(uvg, QString::fromLatin1(p.ahvNr))[2], sumOf(who, &LawMonth::uvgBase));
    }
}

TEST(OneMonthNumbers, PrintedBasePayIsWhatTheStatementsAndCertificateAddUp) {
    // A wage that is no multiple of 5 Rappen prints rounded; the snapshot keeps the printed value,
    // so the statement's payout is the payout of the payslip (and of the payment order).
    YearDb t;
    const int a = t.addEmployment(t.addEmployee(QStringLiteral("Frei Lena")), "Monatslohn", "4321.23");
    const int b = t.printMonth(a, 3, "4321.23", {{6, "33.33"}});
    EXPECT_EQ(t.basis(b, QStringLiteral("BRUTTOSUMME")), dec("4354.58")); // 4321.25 + 33.33
    EXPECT_EQ(CDSModule()->cdsKopf->fieldByName(QStringLiteral("BruttoSumme")).asDecimal(), dec("4354.58"));
    fillEmployeeStatement(a, QStringLiteral("Frei Lena"), t.env.state().openYear);
    const QList<QStringList> csv = parseCsv(statementCsv());
    EXPECT_EQ(csvRow(csv, QStringLiteral("Lohn"))[3], "4321.25");
    EXPECT_EQ(csvRow(csv, QStringLiteral("Auszahlung"))[3],
              CsvText::amount(t.basis(b, QStringLiteral("AUSSUMME"))));
}

TEST(OneMonthNumbers, HourlyPayslipShowsTheRateItMultipliesWithAndOneNumberFormat) {
    YearDb t;
    const int a = t.addEmployment(t.addEmployee(QStringLiteral("Roth Beat")), "Stundenlohn", "0", "35.90");
    const int b = t.addMonth(a, 4, "0", QStringLiteral("Stundenlohn"));
    execSql(
        QStringLiteral("UPDATE BASIS SET GRUNDLOHN = 35.90, STDZUSCHLAGSUMME = 38.8893 WHERE BASIS_ID = ?"),
        {b});
    execSql(QStringLiteral(
                "INSERT INTO STUNDEN (BASISID, ANSTELLUNGID, MONATSCODE, STUNDEN) VALUES (?, ?, 4, 120.5)"),
            {b, a});
    execSql(
        QStringLiteral("INSERT INTO LOHNZUSCHLAG (BASISID, LOHNZULAGE, PROZENT, GRUNDLOHN, LOHNZULAGSUMME) "
                       "VALUES (?, '+ Ferienentschädigung', 8.33, 35.90, 2.9893)"),
        {b});
    t.addLine(b, 1, "5.3", "-248.35");
    t.select(a, b);
    // The hours wage: 120.50 x 38.8893 = 4686.16065, to 5 Rappen 4686.15; the remark names the full rate.
    ASSERT_TRUE(PayrollMonth(a, 4).recomputeHoursWage());
    EXPECT_EQ(t.basis(b, QStringLiteral("MONATSLOHN")), dec("4686.15"));
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT BEMERKUNGEN FROM STUNDEN WHERE BASISID = ?"), {b}).toString(),
              QStringLiteral("à 38.8893 CHF"));

    const struct {
        const char* zulagen;
        std::vector<QString> lines; // as pdftotext prints them, blanks reduced
    } cases[] = {
        {"Falsch",
         {"120.50 Stunden à 38.8893 CHF", "Stundenlohn 4'686.15", "AHV/IV/EO-Abzug 5.300% 4'686.15 -248.35"}},
        {"Wahr",
         {"Grundlage/Stundenansatz 35.90 CHF", "+ Ferienentschädigung 8.330% 2.9893 CHF",
          "120.50 Stunden à 38.8893 CHF", "Stundenlohn 4'686.15"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zulagen);
        execSql(QStringLiteral("UPDATE BASIS SET STDZULAGEN = ? WHERE BASIS_ID = ?"),
                {QString::fromLatin1(c.zulagen), b});
        t.select(a, b);
        PayslipRequest rq;
        const PayslipResult r = printPayslip(rq);
        ASSERT_TRUE(r.pdfWritten) << r.failureLine.toStdString();
        if (qEnvironmentVariableIsSet("LP_KEEP_PDF")) // for looking at the layout
            QFile::copy(r.pdfPath, qEnvironmentVariable("LP_KEEP_PDF") + QString::fromLatin1(c.zulagen) +
                                       QStringLiteral(".pdf"));
        const QString text = pdfText(r.pdfPath);
        QStringList shown;
        for (const QString& line : text.split(QLatin1Char('\n')))
            shown << line.simplified();
        for (const QString& line : c.lines)
            EXPECT_TRUE(shown.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    }
}

namespace {

// An hourly May with supplements on its rate and, in time recording, three working days, a
// holiday, a half holiday and a public holiday of 8 hours each (48 hours).
struct HolidayMay : YearDb {
    int a = 0, b = 0;
    HolidayMay() {
        a = addEmployment(addEmployee(QStringLiteral("Graf Nina")), "Stundenlohn", "0", "30");
        b = addMonth(a, 5, "0", QStringLiteral("Stundenlohn"));
        execSql(
            QStringLiteral("UPDATE BASIS SET STDZULAGEN = 'Wahr', GRUNDLOHN = 30, STDZUSCHLAGSUMME = 33.399 "
                           "WHERE BASIS_ID = ?"),
            {b});
        const int year = env.state().openYear.toInt();
        const struct {
            int day;
            const char* ferien;
            const char* remark;
        } days[] = {{4, nullptr, "Normaler Arbeitstag"},       {5, nullptr, "Normaler Arbeitstag"},
                    {6, nullptr, "Normaler Arbeitstag"},       {7, "-1", "Bezahlter Ferientag"},
                    {8, "-0.5", "Bezahlter halber Ferientag"}, {11, nullptr, "Gesetzlicher Feiertag"}};
        for (const auto& d : days)
            execSql(QStringLiteral(
                        "INSERT INTO ANSTELLUNGDETAIL (ANSTELLUNGDETAILID, YAER, STATUS, MONAT, DATUM, "
                        "STUNDEN, FERIEN, BEMERKUNGEN) VALUES (?, ?, 1, 5, ?, 8, ?, ?)"),
                    {a, env.state().openYear, QDate(year, 5, d.day),
                     d.ferien ? dec(d.ferien).toVariant() : QVariant(), QString::fromUtf8(d.remark)});
    }
    void supplement(const char* text) {
        execSql(QStringLiteral(
                    "INSERT INTO LOHNZUSCHLAG (BASISID, LOHNZULAGE, PROZENT, GRUNDLOHN, LOHNZULAGSUMME) "
                    "VALUES (?, ?, 3, 30, 0.9)"),
                {b, QString::fromUtf8(text)});
    }
};

const QString kPaidTwice =
    QStringLiteral("48.00 Stunden aus der Zeiterfassung, davon %1 Stunden Ferien/Feiertage, die im "
                   "Stundenansatz bereits entschädigt sind");

} // namespace

TEST(OneMonthNumbers, HolidayHoursTheRateAlreadyPaysAreCountedPerSupplement) {
    const struct {
        std::vector<const char*> supplements;
        const char* zulagen;
        const char* hours; // nullptr: no hint
    } cases[] = {
        {{"+ Ferienentschädigung"}, "Wahr", "12.00"}, // the holiday and half of the half holiday
        {{"+ Feiertagsentschädigung"}, "Wahr", "8.00"},
        {{"+ Ferienentschädigung", "+ Feiertagsentschädigung"}, "Wahr", "20.00"},
        {{"+ Anteil 13. Monatslohn"}, "Wahr", nullptr},
        {{"+ Ferienentschädigung"}, "Falsch", nullptr}, // supplements not paid in the rate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours ? c.hours : "none");
        HolidayMay t;
        for (const char* s : c.supplements)
            t.supplement(s);
        execSql(QStringLiteral("UPDATE BASIS SET STDZULAGEN = ? WHERE BASIS_ID = ?"),
                {QString::fromLatin1(c.zulagen), t.b});
        // Only hours taken from time recording count.
        EXPECT_EQ(holidayHoursHint(t.b), QString());
        execSql(QStringLiteral("INSERT INTO STUNDEN (BASISID, ANSTELLUNGID, MONATSCODE, ART, STUNDEN) "
                               "VALUES (?, ?, 5, 'Zeiterfassung', 48)"),
                {t.b, t.a});
        EXPECT_EQ(holidayHoursHint(t.b), c.hours ? kPaidTwice.arg(QString::fromLatin1(c.hours)) : QString());
    }
}

TEST(OneMonthNumbers, PayrollWindowAndYearCheckPointOutHolidayHoursPaidInTheRate) {
    HolidayMay t;
    t.supplement("+ Ferienentschädigung");
    TLohnDetailForm w;
    TLohnForm overview;
    overview.show();
    TDBModule& db = t.env.db();
    ASSERT_TRUE(db.FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), t.a));
    overview.UebernehmenBitBtnClick();
    ASSERT_TRUE(db.FDLohnBasisQuery->locate(QStringLiteral("BASIS_ID"), t.b));
    w.BasisGridCellClick();
    EXPECT_TRUE(w.pFerienHinweis->isHidden());

    w.StdZeitBitBtnClick();
    const QString hint = kPaidTwice.arg(QStringLiteral("12.00"));
    EXPECT_EQ(t.env.dialogs().last(),
              QStringLiteral("Alle Stunden der Zeiterfassung wurden eingefügt!\n") + hint);
    EXPECT_EQ(w.pFerienHinweis->text(), hint);
    EXPECT_FALSE(w.pFerienHinweis->isHidden());
    // The sum stays as it is: all 48 hours at the rate with supplements.
    EXPECT_EQ(t.basis(t.b, QStringLiteral("MONATSLOHN")), dec("1603.15")); // 48 x 33.399 = 1603.152

    // Choosing another month clears it.
    const int other = t.addMonth(t.a, 6, "5000");
    db.FDLohnBasisQuery->refresh();
    ASSERT_TRUE(db.FDLohnBasisQuery->locate(QStringLiteral("BASIS_ID"), other));
    w.BasisGridCellClick();
    EXPECT_TRUE(w.pFerienHinweis->isHidden());

    QString out;
    QTextStream stream(&out);
    printYearDocuments(stream);
    stream.flush();
    EXPECT_TRUE(out.contains(QStringLiteral("Hinweis: Graf Nina: MAI: ") + hint + QLatin1Char('\n')))
        << out.toStdString();
}
