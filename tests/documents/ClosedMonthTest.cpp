// A closed month is history: whatever changes afterwards, the window, the batch print, the year's
// documents and the declarations keep what was stored when it was closed; released, it is computed
// again like any open month.

#include "YearEndFixture.h"
#include "documents/Csv.h"
#include "documents/Declarations.h"
#include "documents/YearDocuments.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"

#include <QDir>
#include <QSqlQuery>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace lp;
using namespace lp::test;

namespace {

// Lines, bases and totals of a month, and its snapshot, as one text to compare.
QString stored(int basisId) {
    QStringList parts;
    QSqlQuery q =
        execSql(QStringLiteral("SELECT LOHNARTIKELID, BETRAG, BEMERKUNGEN FROM ABZUG WHERE BASISID = ? "
                               "ORDER BY ABZUG_ID"),
                {basisId});
    while (q.next())
        parts << q.value(0).toString() + QLatin1Char('=') + Decimal::fromVariant(q.value(1)).toString() +
                     q.value(2).toString();
    q = execSql(
        QStringLiteral("SELECT MONATSLOHN, AHVBASIS, UVGBASIS, ALVBASIS, NBUVBASIS, FREIGRENZE, BRUTTOSUMME, "
                       "NETTOSUMME, AUSSUMME FROM BASIS WHERE BASIS_ID = ?"),
        {basisId});
    while (q.next())
        for (int i = 0; i < 9; ++i)
            parts << q.value(i).toString();
    q = execSql(QStringLiteral("SELECT LOHNARTIKELID, BETRAG FROM BASISDETAIL WHERE BASISID = ? ORDER BY "
                               "BASISDETAIL_ID"),
                {basisId});
    while (q.next())
        parts << q.value(0).toString() + QLatin1Char(':') + Decimal::fromVariant(q.value(1)).toString();
    return parts.join(QLatin1Char(' '));
}

} // namespace

TEST(ClosedMonth, StaysAsPaidWhateverChangesUntilItIsReleased) {
    const struct {
        const char* what;
        const char* sql; // the change, with the employment (or employee) as its one parameter
        bool employee;
        bool changesWhenOpen;
    } cases[] = {
        {"template rate", "UPDATE ABZUGVORLAGE SET PROZENT = 6 WHERE MITARBEITERID = ?", true, false},
        {"pensioner flag",
         "UPDATE MITARBEITER SET MITRENTNER = 'Ja', MITFREIGRENZE = 1400 WHERE MITARBEITER_ID = ?", true,
         true},
        {"ALV ceiling", "UPDATE APPSETTINGS SET ALVHOECHSTLOHN = 12000 WHERE 0 <> ?", false, true},
        {"monthly wage", "UPDATE ANSTELLUNG SET LOHNEINHEIT = 9000 WHERE ANSTELLUNG_ID = ?", false, false},
        {"birth date",
         "UPDATE MITARBEITER SET MITGEBURTSDATUM = '1950-01-01', MITFREIGRENZE = 1400 WHERE "
         "MITARBEITER_ID = ?",
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        YearDb t;
        const QString y = t.env.state().openYear;
        const int m = t.addEmployee(QStringLiteral("Mars Petra"));
        execSql(
            QStringLiteral("UPDATE MITARBEITER SET MITAHVNR = '756.1234.5678.97' WHERE MITARBEITER_ID = ?"),
            {m});
        t.addTemplate(m, 1, "5.3", "0");
        const int a = t.addEmployment(m, "Monatslohn", "5000");
        const int b = t.addMonth(a, 3, "5000");
        t.addLine(b, 1, "5.3", "0");
        t.addLine(b, 2, "1.1", "0");
        ASSERT_TRUE(PayrollMonth(a, 3).recompute());
        t.select(a, b);
        ASSERT_TRUE(printPayslip(PayslipRequest{}).pdfWritten);
        ASSERT_TRUE(closePayrollMonth());
        const QString paid = stored(b);
        ASSERT_TRUE(paid.contains(QStringLiteral("2=-55"))) << paid.toStdString();
        QString out;
        QTextStream stream(&out);
        ASSERT_EQ(printDeclarations(stream), 0) << out.toStdString();
        const QString ahvCsv =
            QDir(t.pdfDir()).filePath(QStringLiteral("AHV_Lohnbescheinigung_") + y + ".csv");
        // The declared wages; name, birth date and the pensioner column are the employee's of today.
        const auto figures = [&] {
            QStringList f;
            for (const QStringList& r : parseCsv(readAll(ahvCsv).toUtf8()))
                f << r.mid(5, 2).join(QLatin1Char(';'));
            return f;
        };
        const QStringList declared = figures();

        execSql(QString::fromLatin1(c.sql), {c.employee ? m : a});
        TDBModule& db = t.env.db();

        // Chosen in the payroll window.
        TLohnDetailForm w;
        TLohnForm overview;
        overview.show();
        ASSERT_TRUE(db.FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), a));
        overview.UebernehmenBitBtnClick();
        ASSERT_TRUE(db.FDLohnBasisQuery->locate(QStringLiteral("BASIS_ID"), b));
        w.BasisGridCellClick();
        EXPECT_EQ(stored(b), paid);
        // Printed by the command: from its stored lines, and the line says so.
        out.clear();
        EXPECT_EQ(printPayslipsBatch(3, stream), 0);
        stream.flush();
        EXPECT_TRUE(out.contains(QStringLiteral("abgeschlossen"))) << out.toStdString();
        EXPECT_EQ(stored(b), paid);
        // The year's documents and the declarations.
        printYearDocuments(stream);
        EXPECT_EQ(printDeclarations(stream), 0);
        EXPECT_EQ(stored(b), paid);
        EXPECT_EQ(figures(), declared);

        // Released and taken over again: computed like any open month.
        execSql(QStringLiteral("UPDATE ANSTELLUNG SET MRZ = 1 WHERE ANSTELLUNG_ID = ?"), {a});
        db.FDAnstellungQuery->refresh();
        ASSERT_TRUE(db.FDAnstellungQuery->locate(QStringLiteral("ANSTELLUNG_ID"), a));
        overview.UebernehmenBitBtnClick();
        ASSERT_TRUE(db.FDLohnBasisQuery->locate(QStringLiteral("BASIS_ID"), b));
        w.BasisGridCellClick();
        const QString now = stored(b);
        EXPECT_EQ(now != paid, c.changesWhenOpen) << now.toStdString();
    }
}
