/*
 * Holds the table of employer contribution kinds and the queries built from it: the year's rates,
 * the printed journal months and lines, the advance payments and the posting plan. The table
 * drives the SQL, because its rate and BASIS columns are listed in table order and the results are
 * read back by the same index. The table, the enum EmployerKind and EmployerAmounts must therefore
 * stay in one order. Advance payments and the posting plan are plain reads and writes of AKONTO
 * and KONTIERUNG.
 */
#include "db/EmployerQueries.h"

#include "db/Sql.h"

#include <QSqlQuery>
#include <QStringList>

namespace lp {

const std::array<EmployerKindInfo, kEmployerKinds>& employerKinds() {
    // The order must equal the enum's: employerKind indexes this array by the enum's value, and
    // rates() and journalMonths() map result columns to kinds by position.
    static const std::array<EmployerKindInfo, kEmployerKinds> kinds{{
        {EmployerKind::Ahv, "AGAHV", "AGAHVSATZ", QT_TRANSLATE_NOOP("EmployerKinds", "AG AHV/IV/EO"),
         QT_TRANSLATE_NOOP("EmployerKinds", "AHV/IV/EO"), "5.3"},
        {EmployerKind::Alv, "AGALV", "AGALVSATZ", QT_TRANSLATE_NOOP("EmployerKinds", "AG ALV"),
         QT_TRANSLATE_NOOP("EmployerKinds", "ALV"), "1.1"},
        {EmployerKind::Fak, "AGFAK", "AGFAKSATZ", QT_TRANSLATE_NOOP("EmployerKinds", "AG FAK"),
         QT_TRANSLATE_NOOP("EmployerKinds", "FAK"), "0"},
        {EmployerKind::Vk, "AGVK", "AGVKSATZ", QT_TRANSLATE_NOOP("EmployerKinds", "AG Verwaltungskosten"),
         QT_TRANSLATE_NOOP("EmployerKinds", "Verwaltungskosten"), "0"},
        {EmployerKind::Bu, "AGBU", "AGBUSATZ", QT_TRANSLATE_NOOP("EmployerKinds", "AG BU"),
         QT_TRANSLATE_NOOP("EmployerKinds", "BU"), "0"},
        {EmployerKind::Ktg, "AGKTG", "AGKTGSATZ", QT_TRANSLATE_NOOP("EmployerKinds", "AG KTG"),
         QT_TRANSLATE_NOOP("EmployerKinds", "KTG"), "0"},
        {EmployerKind::Bvg, "AGBVG", "AGBVGFAKTOR", QT_TRANSLATE_NOOP("EmployerKinds", "AG BVG"),
         QT_TRANSLATE_NOOP("EmployerKinds", "BVG"), "1"},
    }};
    return kinds;
}

const EmployerKindInfo& employerKind(EmployerKind k) {
    return employerKinds()[size_t(k)];
}

EmployerRates EmployerRates::defaults() {
    EmployerRates r;
    // Each default is a decimal literal of the table, parsed on every call. For example AHV starts
    // at 5.3 and the BVG factor at 1.
    for (const EmployerKindInfo& k : employerKinds())
        r[k.kind] = *Decimal::parse(QString::fromLatin1(k.defaultRate));
    return r;
}

namespace employersql {

namespace {
// Joins each kind's rate column behind a prefix. An empty prefix gives "AGAHVSATZ, AGALVSATZ, …,
// AGBVGFAKTOR" in table order.
QString rateColumns(const QString& prefix) {
    QStringList c;
    for (const EmployerKindInfo& k : employerKinds())
        c << prefix + QString::fromLatin1(k.rateColumn);
    return c.join(QStringLiteral(", "));
}
} // namespace

EmployerRates rates() {
    EmployerRates r = EmployerRates::defaults();
    QSqlQuery q = execSql(
        QStringLiteral("SELECT FIRST 1 %1 FROM APPSETTINGS ORDER BY APPSETTINGS_ID").arg(rateColumns({})));
    // Only the first settings row counts. Without a row, or where a column is null, that kind
    // keeps its default, so a year without stored rates still has seven values.
    if (q.next())
        for (int i = 0; i < kEmployerKinds; ++i)
            if (!q.value(i).isNull())
                r.rate[size_t(i)] = Decimal::fromVariant(q.value(i));
    return r;
}

std::vector<AdvancePayment> advancePayments() {
    std::vector<AdvancePayment> out;
    QSqlQuery q =
        execSql(QStringLiteral("SELECT AKONTO_ID, DATUM, BETRAG FROM AKONTO ORDER BY DATUM, AKONTO_ID"));
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toDate(), Decimal::fromVariant(q.value(2))});
    return out;
}

int addAdvancePayment(const QDate& datum, const Decimal& betrag) {
    const QVariantList id =
        execWrite(QStringLiteral("INSERT INTO AKONTO (DATUM, BETRAG) VALUES (?, ?) RETURNING AKONTO_ID"),
                  {datum, betrag.toVariant()}, 1);
    // An empty RETURNING list gives 0 instead of an id.
    return id.isEmpty() ? 0 : id.first().toInt();
}

void removeAdvancePayment(int id) {
    execWrite(QStringLiteral("DELETE FROM AKONTO WHERE AKONTO_ID = ?"), {id});
}

std::vector<JournalMonth> journalMonths(int monthCode) {
    QStringList ag;
    // The B.-prefixed BASIS columns come last in the select, so kind i is read from column 9 + i.
    // The month code is bound twice: 0 satisfies "? = 0" and selects the whole year.
    for (const EmployerKindInfo& k : employerKinds())
        ag << QStringLiteral("B.") + QString::fromLatin1(k.basisColumn);
    // Printed months only: a snapshot exists for the row's BASISID and MONATSCODE.
    QSqlQuery q = execSql(
        QStringLiteral("SELECT B.BASIS_ID, B.ANSTELLUNGID, COALESCE(M.MITARBEITER_ID, 0), B.MONATSCODE, "
                       "M.MITNAME1, B.AHVBASIS, B.BRUTTOSUMME, B.NETTOSUMME, B.AUSSUMME, %1 FROM BASIS B "
                       "JOIN ANSTELLUNG A ON A.ANSTELLUNG_ID = B.ANSTELLUNGID "
                       "LEFT JOIN MITARBEITER M ON M.MITARBEITER_ID = A.MITARBEITERID "
                       "WHERE (? = 0 OR B.MONATSCODE = ?) AND EXISTS (SELECT 1 FROM BASISDETAIL D WHERE "
                       "D.BASISID = B.BASIS_ID AND D.MONATSCODE = B.MONATSCODE) "
                       "ORDER BY B.MONATSCODE, B.ANSTELLUNGID")
            .arg(ag.join(QStringLiteral(", "))),
        {monthCode, monthCode});
    std::vector<JournalMonth> out;
    while (q.next()) {
        JournalMonth m;
        m.basisId = q.value(0).toInt();
        m.anstellungId = q.value(1).toInt();
        // COALESCE gives 0 when the LEFT JOIN found no employee, and the null name then reads as
        // an empty string.
        m.mitarbeiterId = q.value(2).toInt();
        m.month = q.value(3).toInt();
        m.name = q.value(4).toString().trimmed();
        m.ahvBasis = Decimal::fromVariant(q.value(5));
        m.brutto = Decimal::fromVariant(q.value(6));
        m.netto = Decimal::fromVariant(q.value(7));
        m.auszahlung = Decimal::fromVariant(q.value(8));
        for (int i = 0; i < kEmployerKinds; ++i)
            m.employer[size_t(i)] = Decimal::fromVariant(q.value(9 + i));
        out.push_back(m);
    }
    return out;
}

std::vector<JournalLine> journalLines(int monthCode) {
    // Amounts are summed per month row, article, text and print sort, so one article with two
    // texts gives two lines. Joining on both BASISID and MONATSCODE keeps detail rows of another
    // month code out.
    QSqlQuery q = execSql(
        QStringLiteral("SELECT D.BASISID, D.LOHNARTIKELID, D.LOHNART, D.PRINTSORT, SUM(D.BETRAG) FROM "
                       "BASISDETAIL D JOIN BASIS B ON B.BASIS_ID = D.BASISID AND B.MONATSCODE = D.MONATSCODE "
                       "WHERE (? = 0 OR B.MONATSCODE = ?) "
                       "GROUP BY D.BASISID, D.LOHNARTIKELID, D.LOHNART, D.PRINTSORT "
                       "ORDER BY D.BASISID, D.LOHNARTIKELID"),
        {monthCode, monthCode});
    std::vector<JournalLine> out;
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString().trimmed(),
                       q.value(3).toString().trimmed(), Decimal::fromVariant(q.value(4))});
    return out;
}

std::vector<PostingAccount> postingPlan() {
    std::vector<PostingAccount> out;
    QSqlQuery q = execSql(QStringLiteral(
        "SELECT SCHLUESSEL, BEZEICHNUNG, KONTO, GEGENKONTO FROM KONTIERUNG ORDER BY KONTIERUNG_ID"));
    // Every field is trimmed, so blanks stored around the values never reach keys, labels or
    // account numbers.
    while (q.next())
        out.push_back({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                       q.value(2).toString().trimmed(), q.value(3).toString().trimmed()});
    return out;
}

void savePostingPlan(const std::vector<PostingAccount>& accounts) {
    // Issues one UPDATE per account, matched on the key as given, so a key missing from KONTIERUNG
    // changes nothing. Only the two account numbers are written, trimmed; the text never is.
    for (const PostingAccount& a : accounts)
        execWrite(QStringLiteral("UPDATE KONTIERUNG SET KONTO = ?, GEGENKONTO = ? WHERE SCHLUESSEL = ?"),
                  {a.konto.trimmed(), a.gegenkonto.trimmed(), a.key});
}

} // namespace employersql

} // namespace lp
