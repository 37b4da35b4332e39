#pragma once
// Year-end documents: payslips printed through the real print path, so the certificate and the
// statements read real snapshots and stored totals.

#include "PayslipFixture.h"
#include "documents/PayslipPrint.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace lp::test {

struct Line {
    int article;
    const char* betrag;
};

struct YearDb : PayslipDb {
    using PayslipDb::PayslipDb;

    // A month with its lines, printed as a payslip without preview (it stays open).
    int printMonth(int anstellungId, int code, const char* lohn, const std::vector<Line>& lines = {}) {
        const int b = addMonth(anstellungId, code, lohn);
        for (const Line& l : lines)
            addLine(b, l.article, "0", l.betrag);
        select(anstellungId, b);
        PayslipRequest rq;
        const PayslipResult r = printPayslip(rq);
        EXPECT_TRUE(r.printed && r.pdfWritten) << r.failureLine.toStdString();
        return b;
    }

    void setZiffer(int row, const QString& ziffer) {
        execSql(
            QStringLiteral("UPDATE LAZIFFERN SET ZIFFER = ? WHERE LAZIFFERN_ID = (SELECT LAZIFFERN_ID FROM "
                           "LAZIFFERN ORDER BY LAZIFFERN_ID ROWS %1 TO %1)")
                .arg(row),
            {ziffer});
        env.db().FDZiffernQuery->refresh();
    }

    // Positions the employment query on an employment, as the statistics window's grid does.
    void pick(int anstellungId) { openEmployment(&env.db(), anstellungId); }
};

// Permission bits of a file (0600 for owner-only).
inline int fileMode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

inline QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace lp::test
