/*
 * Reads the payroll month rows (BASIS) and their snapshot rows (BASISDETAIL) into plain structs
 * for documents and declarations. Each reader runs one statement through readRows and converts
 * amounts with Decimal::fromVariant, keeping the statement's row order. pdfFolder resolves the
 * settings' document folder against the data root of the database module.
 */
#include "db/DocumentQueries.h"

#include "db/Dataset.h"
#include "db/Sql.h"
#include "db/uDBModule.h"

#include <QDir>
#include <QSqlQuery>

namespace lp::documentsql {

namespace {
// The wage article of the withholding tax.
constexpr int kWithholdingTaxArticle = 16;
} // namespace

// This opens the shared settings dataset if it is closed and moves it to its first row. An empty
// or blank DATEIPATH gives an empty string. A relative folder is resolved against Stammverzeichnis
// and cleaned, so root "/data" with "pdf/../out" gives "/data/out"; an absolute folder is only
// cleaned.
QString pdfFolder() {
    TDBModule* db = DBModule();
    Dataset* s = db->FDSettingsQuery;
    if (!s->isActive())
        s->open();
    s->first();
    const QString folder =
        s->isEmpty() ? QString() : s->fieldByName(QStringLiteral("DATEIPATH")).asString().trimmed();
    if (folder.isEmpty())
        return {};
    return QDir::cleanPath(QDir(db->Stammverzeichnis).absoluteFilePath(folder));
}

namespace {
// Runs the statement and turns every result row into one Row.
template <typename Row, typename Make>
std::vector<Row> readRows(const QString& sql, const QVariantList& params, Make make) {
    std::vector<Row> out;
    QSqlQuery q = execSql(sql, params);
    while (q.next())
        out.push_back(make(q));
    return out;
}

std::vector<SnapshotRow> snapshotRows(const QString& sql, const QVariantList& params) {
    return readRows<SnapshotRow>(sql, params, [](const QSqlQuery& q) {
        // PRINTSORT is text and is trimmed before toInt; a value that is not a number becomes 0.
        return SnapshotRow{q.value(0).toString().trimmed().toInt(), q.value(1).toInt(), q.value(2).toInt(),
                           Decimal::fromVariant(q.value(3))};
    });
}

std::vector<MonthBases> monthBases(const QString& sql, const QVariantList& params) {
    return readRows<MonthBases>(sql, params, [](const QSqlQuery& q) {
        return MonthBases{q.value(0).toInt(), q.value(1).toInt(), Decimal::fromVariant(q.value(2)),
                          Decimal::fromVariant(q.value(3))};
    });
}
} // namespace

// The NOT NULL test drops months without snapshot rows, so only matched snapshot rows remain, in
// the order of their own id.
std::vector<SnapshotRow> employmentSnapshotRows(int anstellungId) {
    // A snapshot row counts for the payroll row with its BASISID and MONATSCODE. The employment's
    // months lead (the outer join fixes that order): led by the snapshot's key order, the engine read
    // every snapshot row of the year for each employment.
    return snapshotRows(
        QStringLiteral("SELECT D.PRINTSORT, D.LOHNARTIKELID, D.MONATSCODE, D.BETRAG FROM BASIS B "
                       "LEFT JOIN BASISDETAIL D ON D.BASISID = B.BASIS_ID AND D.MONATSCODE = B.MONATSCODE "
                       "WHERE B.ANSTELLUNGID = ? AND D.BASISDETAIL_ID IS NOT NULL ORDER BY D.BASISDETAIL_ID"),
        {anstellungId});
}

// This reads the snapshot rows of all employments, limited to print sorts 1 to 3.
std::vector<SnapshotRow> companySnapshotRows() {
    return snapshotRows(QStringLiteral("SELECT PRINTSORT, LOHNARTIKELID, MONATSCODE, BETRAG FROM BASISDETAIL "
                                       "WHERE PRINTSORT IN ('1', '2', '3') ORDER BY BASISDETAIL_ID"),
                        {});
}

std::vector<MonthBases> employmentMonthBases(int anstellungId) {
    return monthBases(QStringLiteral("SELECT BASIS_ID, MONATSCODE, AHVBASIS, UVGBASIS FROM BASIS "
                                     "WHERE ANSTELLUNGID = ? ORDER BY MONATSCODE"),
                      {anstellungId});
}

std::vector<MonthBases> allMonthBases() {
    return monthBases(
        QStringLiteral("SELECT BASIS_ID, MONATSCODE, AHVBASIS, UVGBASIS FROM BASIS ORDER BY MONATSCODE"), {});
}

// Per month row, the third field is whether any snapshot row exists for its BASISID and
// MONATSCODE, and the fourth whether the trimmed STATUS is "1".
std::vector<PayrollMonthState> payrollMonthStates() {
    return readRows<PayrollMonthState>(
        QStringLiteral("SELECT B.ANSTELLUNGID, B.MONATSCODE, B.STATUS, B.BRUTTOSUMME, "
                       "(SELECT COUNT(*) FROM BASISDETAIL D WHERE D.BASISID = B.BASIS_ID AND "
                       "D.MONATSCODE = B.MONATSCODE) FROM BASIS B ORDER BY B.ANSTELLUNGID, B.MONATSCODE"),
        {}, [](const QSqlQuery& q) {
            return PayrollMonthState{q.value(0).toInt(), q.value(1).toInt(), q.value(4).toInt() > 0,
                                     q.value(2).toString().trimmed() == QLatin1String("1"),
                                     Decimal::fromVariant(q.value(3))};
        });
}

// Article 0 is excluded. Grouping also by name and print sort means one article stored under two
// names yields two totals.
std::vector<ArticleTotal> articleTotals(int anstellungId) {
    return readRows<ArticleTotal>(
        QStringLiteral("SELECT LOHNARTIKELID, LOHNART, PRINTSORT, SUM(BETRAG) FROM BASISDETAIL "
                       "WHERE ANSTELLUNGID = ? AND LOHNARTIKELID <> 0 "
                       "GROUP BY LOHNARTIKELID, LOHNART, PRINTSORT ORDER BY LOHNARTIKELID"),
        {anstellungId}, [](const QSqlQuery& q) {
            return ArticleTotal{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                                Decimal::fromVariant(q.value(3))};
        });
}

// Adding 0 turns the key into an expression, so the engine sorts the matching rows instead of
// walking the key's index.
std::vector<CertificateLine> certificateLines(int anstellungId) {
    // Sorted after the read: walking the key's index in order would pass every snapshot row of the year.
    return readRows<CertificateLine>(QStringLiteral("SELECT LOHNARTIKELID, BETRAG, LOHNART FROM BASISDETAIL "
                                                    "WHERE ANSTELLUNGID = ? ORDER BY BASISDETAIL_ID + 0"),
                                     {anstellungId}, [](const QSqlQuery& q) {
                                         return CertificateLine{q.value(0).toInt(),
                                                                Decimal::fromVariant(q.value(1)),
                                                                q.value(2).toString()};
                                     });
}

// The inner join drops a month row whose employment is missing. The left join to the employee
// keeps the month with id 0 and null personal fields. The withholding-tax subquery is null for a
// month without article 16.
std::vector<DeclarationMonth> declarationMonths() {
    // The snapshot of a month counts for the payroll row with its BASISID and MONATSCODE, as in the
    // certificate; both subqueries go through the BASISID index.
    return readRows<DeclarationMonth>(
        QStringLiteral(
            "SELECT COALESCE(M.MITARBEITER_ID, 0), B.ANSTELLUNGID, B.MONATSCODE, "
            "(SELECT COUNT(*) FROM BASISDETAIL D WHERE D.BASISID = B.BASIS_ID AND D.MONATSCODE = "
            "B.MONATSCODE), "
            "M.MITNAME1, M.MITAHVNR, M.MITRENTNER, M.MITGEBURTSDATUM, M.MITEINTRITT, M.MITAUSTRITT, "
            "B.AHVBASIS, B.UVGBASIS, B.ALVBASIS, B.NBUVBASIS, B.BRUTTOLOHN, "
            "(SELECT SUM(D.BETRAG) FROM BASISDETAIL D WHERE D.BASISID = B.BASIS_ID AND "
            "D.MONATSCODE = B.MONATSCODE AND D.LOHNARTIKELID = ?), B.QSTKANTON, B.QSTCODE, B.QSTSATZ "
            "FROM BASIS B JOIN ANSTELLUNG A ON A.ANSTELLUNG_ID = B.ANSTELLUNGID "
            "LEFT JOIN MITARBEITER M ON M.MITARBEITER_ID = A.MITARBEITERID "
            "ORDER BY B.ANSTELLUNGID, B.MONATSCODE"),
        {kWithholdingTaxArticle}, [](const QSqlQuery& q) {
            DeclarationMonth m;
            m.mitarbeiterId = q.value(0).toInt();
            m.anstellungId = q.value(1).toInt();
            m.month = q.value(2).toInt();
            m.printed = q.value(3).toInt() > 0;
            m.name = q.value(4).toString();
            m.ahvNr = q.value(5).toString();
            m.rentner = q.value(6).toString().trimmed();
            m.geburtsdatum = q.value(7).toDate();
            m.eintritt = q.value(8).toDate();
            m.austritt = q.value(9).toDate();
            m.ahv = Decimal::fromVariant(q.value(10));
            m.uvg = Decimal::fromVariant(q.value(11));
            // The nullness of the ALV and NBUV bases is kept next to their amounts, so a missing
            // base stays distinguishable from the converted amount.
            m.alvNull = q.value(12).isNull();
            m.alv = Decimal::fromVariant(q.value(12));
            m.nbuvNull = q.value(13).isNull();
            m.nbuv = Decimal::fromVariant(q.value(13));
            m.brutto = Decimal::fromVariant(q.value(14));
            m.quellen = Decimal::fromVariant(q.value(15));
            m.qstKanton = q.value(16).toString().trimmed();
            m.qstCode = q.value(17).toString().trimmed();
            m.qstSatz = Decimal::fromVariant(q.value(18));
            return m;
        });
}

} // namespace lp::documentsql
