// ALV and NBUV ceilings on the payslip: the batch and the payroll window compute the capped bases
// alike month after month, and the payslip shows the base each social deduction was taken from.

#include "PayslipFixture.h"
#include "ReportPdfTools.h"
#include "documents/PayslipPrint.h"
#include "payroll/ReportRecordSets.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

using namespace lp;
using namespace lp::test;

namespace {

// Two employees above the ceiling, one of pension age (allowance 1,400).
struct HighWages {
    PayslipDb& t;
    int high = 0, pensioner = 0;
    explicit HighWages(PayslipDb& db) : t(db) {
        high = t.addEmployment(t.addEmployee(QStringLiteral("Hoch Hans")), QStringLiteral("Monatslohn"),
                               "15000");
        pensioner = t.addEmployment(t.addEmployee(QStringLiteral("Alt Anna"), QStringLiteral("Frau"),
                                                  QDate(1958, 1, 1), QStringLiteral("Ja"), "1400"),
                                    QStringLiteral("Monatslohn"), "15000");
    }
    // A month as the month creation leaves it, with AHV, ALV and NBUV lines.
    void addMonth(int code) {
        for (int a : {high, pensioner}) {
            const int b = t.addMonth(a, code, code == 3 ? "9000" : "15000", QStringLiteral("Monatslohn"),
                                     a == pensioner ? QStringLiteral("Ja") : QStringLiteral("Nein"));
            t.addLine(b, 1, "5.3", "0");
            t.addLine(b, 2, "1.1", "0");
            t.addLine(b, 3, "1.2", "0");
        }
    }
};

QStringList bases(int anstellungId) {
    QStringList out;
    QSqlQuery q =
        execSql(QStringLiteral("SELECT B.MONATSCODE, B.AHVBASIS, B.UVGBASIS, B.ALVBASIS, B.NBUVBASIS, "
                               "A.LOHNARTIKELID, A.BETRAG FROM BASIS B JOIN ABZUG A ON A.BASISID = "
                               "B.BASIS_ID WHERE B.ANSTELLUNGID = ? ORDER BY 1, 6"),
                {anstellungId});
    while (q.next()) {
        QStringList row{q.value(0).toString()};
        for (int i = 1; i <= 6; ++i)
            row << (i == 5 ? q.value(i).toString() : Decimal::fromVariant(q.value(i)).toString());
        out << row.join(QLatin1Char(' '));
    }
    return out;
}

} // namespace

TEST(CeilingPayslip, BatchAndWindowComputeAlikeAndThePayslipShowsTheBases) {
    std::map<int, QStringList> byBatch, byWindow;
    QString output;
    {
        PayslipDb t;
        HighWages w(t);
        QTextStream out(&output);
        for (int code = 1; code <= 3; ++code) {
            w.addMonth(code);
            ASSERT_EQ(printPayslipsBatch(code, out), 0) << output.toStdString();
        }
        out.flush();
        byBatch[0] = bases(w.high);
        byBatch[1] = bases(w.pensioner);
        // The March payslip of the employee above the ceiling: AHV on the whole wage, ALV and NBUV on
        // the capped base.
        const QStringList files = output.split(QLatin1Char('\n')).filter(QStringLiteral("Hoch Hans_Lohn_"));
        ASSERT_FALSE(files.isEmpty()) << output.toStdString();
        const QString pdf = QRegularExpression(QStringLiteral("/.*\\.pdf")).match(files.last()).captured(0);
        const QString text = pdfText(pdf);
        for (const char* re : {"AHV/IV/EO-Abzug.*9.?000\\.00.*-477\\.00",
                               "ALV-Abzug.*12.?350\\.00.*-135\\.85", "NBUV-Abzug.*12.?350\\.00.*-148\\.20"})
            EXPECT_TRUE(text.contains(QRegularExpression(QString::fromLatin1(re)))) << re << "\n"
                                                                                    << text.toStdString();
    }
    {
        PayslipDb t;
        HighWages w(t);
        TLohnDetailForm window;
        for (int code = 1; code <= 3; ++code) {
            w.addMonth(code);
            for (int a : {w.high, w.pensioner}) {
                TLohnForm overview;
                ASSERT_TRUE(t.env.db().FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), a));
                overview.UebernehmenBitBtnClick(); // selects the latest month
            }
        }
        byWindow[0] = bases(w.high);
        byWindow[1] = bases(w.pensioner);
    }
    EXPECT_EQ(byBatch, byWindow);
    // Month AHV UVG ALV NBUV article amount: 12,350 a month; March's 9,000 fills the room left
    // (39,000 of 37,050 less 24,700 used); the pensioner pays no ALV, and NBUV on his whole wage (the
    // allowance is for AHV only), so March fills the room as well.
    EXPECT_EQ(byBatch[0],
              (QStringList{"1 15000 15000 12350 12350 1 -795", "1 15000 15000 12350 12350 2 -135.85",
                           "1 15000 15000 12350 12350 3 -148.2", "2 15000 15000 12350 12350 1 -795",
                           "2 15000 15000 12350 12350 2 -135.85", "2 15000 15000 12350 12350 3 -148.2",
                           "3 9000 9000 12350 12350 1 -477", "3 9000 9000 12350 12350 2 -135.85",
                           "3 9000 9000 12350 12350 3 -148.2"}));
    EXPECT_EQ(
        byBatch[1].filter(QRegularExpression(" 2 ")),
        (QStringList{"1 13600 15000 0 12350 2 0", "2 13600 15000 0 12350 2 0", "3 7600 9000 0 12350 2 0"}));
}
