/*
 * Stores and reads the withholding-tax tables QSTTARIF, QSTIMPORT and QSTKANTON, plus employee and
 * month data, all through execSql and execWrite on the default connection. replaceTariffs first
 * deletes and re-stamps every valid-from date found in its rows. It then packs the rows as
 * fixed-width records into text blocks, which one EXECUTE BLOCK statement per block unpacks into
 * inserts. tariffAt keeps a process-wide cache of looked-up tables. Import and removal clear the
 * cache, and it also empties itself when the connection's schema generation changes.
 */
#include "db/TaxTariffQueries.h"

#include "core/TaxCodes.h"
#include "db/Sql.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <map>

namespace lp::taxsql {

namespace {

// Rows are handed to the engine in blocks packed into one text, a fixed-width record per row, and
// unpacked there: a 100,000-row file takes some 650 round trips instead of one per row. The text
// stays within the 8,191 characters a parameter holds in the connection's character set.
constexpr int kRecord = 52; // code 10, date 10, income 9, step 9, minimum tax 9, rate 5
// 8000 / 52 = 153 rows per block, and 153 * 52 = 7,956 characters, within the VARCHAR(8000) of
// parameter T.
constexpr int kBlockRows = 8000 / kRecord;

// P = I * 52 + 1 because SUBSTRING counts from 1, and the offsets 10, 20, 29, 38 and 47 follow the
// record widths, so 52 here must equal kRecord. Amounts are divided by 100.00, e.g. rate text
// 00750 becomes 7.50.
const QString kInsertBlock = QStringLiteral(
    "EXECUTE BLOCK (K VARCHAR(2) = ?, T VARCHAR(8000) CHARACTER SET ASCII = ?, N INTEGER = ?) AS "
    "DECLARE I INTEGER = 0; DECLARE P INTEGER; "
    "BEGIN WHILE (I < : N) DO BEGIN P = I * 52 + 1; "
    "INSERT INTO QSTTARIF (KANTON, CODE, GUELTIGAB, EINKOMMENVON, STUFE, MINDESTSTEUER, SATZ) VALUES (: K, "
    "TRIM(SUBSTRING(: T FROM : P FOR 10)), CAST(SUBSTRING(: T FROM : P + 10 FOR 10) AS DATE), "
    "CAST(SUBSTRING(: T FROM : P + 20 FOR 9) AS BIGINT) / 100.00, "
    "CAST(SUBSTRING(: T FROM : P + 29 FOR 9) AS BIGINT) / 100.00, "
    "CAST(SUBSTRING(: T FROM : P + 38 FOR 9) AS BIGINT) / 100.00, "
    "CAST(SUBSTRING(: T FROM : P + 47 FOR 5) AS INTEGER) / 100.00); "
    "I = I + 1; END END");

QString record(const ImportRow& r) {
    const auto digits = [](qint64 v, int width) {
        return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
    };
    // The code is padded or cut to 10 characters, and numbers are zero-padded. For example, code
    // A0N gives A0N plus 7 spaces, and incomeFrom 123456 gives 000123456.
    return r.code.leftJustified(10, QLatin1Char(' '), true) + r.validFrom.toString(Qt::ISODate) +
           digits(r.incomeFrom, 9) + digits(r.step, 9) + digits(r.minimumTax, 9) + digits(r.rate, 5);
}

// Tariffs read in this connection; an import or removal forgets them.
struct TariffCache {
    // The schemaGeneration() the tables were read under. tariffAt clears the tables when the
    // generation differs.
    quint64 generation = 0;
    // Keyed by canton|code|ISO date. A nullopt is stored too, so a lookup that found nothing is
    // not queried again.
    QHash<QString, std::optional<TariffTable>> tables;
};
TariffCache& cache() {
    static TariffCache c;
    return c;
}
void forgetTariffs() {
    cache().tables.clear();
}

} // namespace

void replaceTariffs(const QString& canton, const QString& file, const std::vector<ImportRow>& rows) {
    // Also cleared before the first write, so the cache is already empty if a statement below
    // throws.
    forgetTariffs();
    // Ordered by date. codes counts distinct codes per date, while rowsByDate counts every row,
    // duplicates included.
    std::map<QDate, QSet<QString>> codesByDate;
    std::map<QDate, int> rowsByDate;
    for (const ImportRow& r : rows) {
        codesByDate[r.validFrom].insert(r.code);
        ++rowsByDate[r.validFrom];
    }
    const QDateTime now = QDateTime::currentDateTime();
    // Only dates present in rows are deleted and re-stamped, and other dates of the canton stay as
    // they are.
    for (const auto& [date, codes] : codesByDate) {
        execWrite(QStringLiteral("DELETE FROM QSTTARIF WHERE KANTON = ? AND GUELTIGAB = ?"), {canton, date});
        execWrite(QStringLiteral("DELETE FROM QSTIMPORT WHERE KANTON = ? AND GUELTIGAB = ?"), {canton, date});
        execWrite(
            QStringLiteral("INSERT INTO QSTIMPORT (KANTON, GUELTIGAB, IMPORTIERT, DATEI, CODES, ZEILEN) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {canton, date, now, file.left(255), int(codes.size()), rowsByDate[date]});
    }
    QString block;
    block.reserve(kRecord * kBlockRows);
    int n = 0;
    const auto flush = [&] {
        // Sends the pending records as one block. It does nothing when none are pending, so empty
        // rows send no block.
        if (n == 0)
            return;
        execWrite(kInsertBlock, {canton, block, n});
        block.clear();
        n = 0;
    };
    for (const ImportRow& r : rows) {
        block += record(r);
        // Full blocks go out as they fill, and the final flush sends the rest. For example, 400
        // rows give blocks of 153, 153 and 94.
        if (++n == kBlockRows)
            flush();
    }
    flush();
    forgetTariffs();
}

void removeCanton(const QString& canton) {
    forgetTariffs();
    execWrite(QStringLiteral("DELETE FROM QSTTARIF WHERE KANTON = ?"), {canton});
    execWrite(QStringLiteral("DELETE FROM QSTIMPORT WHERE KANTON = ?"), {canton});
}

std::vector<ImportedTariff> importedTariffs() {
    std::vector<ImportedTariff> out;
    QSqlQuery q = execSql(QStringLiteral("SELECT KANTON, GUELTIGAB, IMPORTIERT, DATEI, CODES, ZEILEN FROM "
                                         "QSTIMPORT ORDER BY KANTON, GUELTIGAB"));
    while (q.next())
        out.push_back({q.value(0).toString().trimmed(), q.value(1).toDate(), q.value(2).toDateTime(),
                       q.value(3).toString(), q.value(4).toInt(), q.value(5).toInt()});
    return out;
}

std::optional<TariffTable> tariffAt(const QString& canton, const QString& code, const QDate& date) {
    TariffCache& c = cache();
    // A changed generation means the connection was reopened, closed or altered, so every cached
    // table is dropped.
    if (c.generation != schemaGeneration()) {
        c.tables.clear();
        c.generation = schemaGeneration();
    }
    const QString key = canton + QLatin1Char('|') + code + QLatin1Char('|') + date.toString(Qt::ISODate);
    if (auto it = c.tables.constFind(key); it != c.tables.constEnd())
        return *it;
    std::optional<TariffTable> table;
    // Picks the newest import date on or before date that holds rows for this code. A later import
    // without the code falls back to an earlier date.
    QSqlQuery head = execSql(QStringLiteral("SELECT FIRST 1 I.GUELTIGAB, I.IMPORTIERT FROM QSTIMPORT I WHERE "
                                            "I.KANTON = ? AND I.GUELTIGAB <= ? AND EXISTS (SELECT 1 FROM "
                                            "QSTTARIF T WHERE T.KANTON = I.KANTON AND T.CODE = ? AND "
                                            "T.GUELTIGAB = I.GUELTIGAB) ORDER BY I.GUELTIGAB DESC"),
                             {canton, date, code});
    if (head.next()) {
        TariffTable t;
        t.validFrom = head.value(0).toDate();
        t.imported = head.value(1).toDateTime();
        QSqlQuery q =
            execSql(QStringLiteral("SELECT EINKOMMENVON, STUFE, MINDESTSTEUER, SATZ FROM QSTTARIF WHERE "
                                   "KANTON = ? AND CODE = ? AND GUELTIGAB = ? ORDER BY EINKOMMENVON"),
                    {canton, code, t.validFrom});
        while (q.next())
            t.rows.push_back({Decimal::fromVariant(q.value(0)), Decimal::fromVariant(q.value(1)),
                              Decimal::fromVariant(q.value(2)), Decimal::fromVariant(q.value(3))});
        table = std::move(t);
    }
    // Also stores an empty result, which is returned from the cache until the next clear.
    c.tables.insert(key, table);
    return table;
}

QMap<QString, Decimal> commissions() {
    QMap<QString, Decimal> out;
    QSqlQuery q = execSql(QStringLiteral("SELECT KANTON, PROVISION FROM QSTKANTON"));
    while (q.next())
        out.insert(q.value(0).toString().trimmed(), Decimal::fromVariant(q.value(1)));
    return out;
}

void setCommission(const QString& canton, const Decimal& percent) {
    // One row per canton: updated when KANTON exists, inserted otherwise.
    execWrite(
        QStringLiteral("UPDATE OR INSERT INTO QSTKANTON (KANTON, PROVISION) VALUES (?, ?) MATCHING (KANTON)"),
        {canton, percent.toVariant()});
}

TaxEmployee taxEmployee(int anstellungId) {
    TaxEmployee e;
    QSqlQuery q = execSql(
        QStringLiteral("SELECT M.MITNAME1, M.MITQSTMODUS, M.MITQSTKANTON, M.MITQSTCODE, "
                       "M.MITQSTGEMEINDE, M.MITEINTRITT, M.MITAUSTRITT, A.YAER FROM ANSTELLUNG A JOIN "
                       "MITARBEITER M ON M.MITARBEITER_ID = A.MITARBEITERID WHERE "
                       "A.ANSTELLUNG_ID = ?"),
        {anstellungId});
    // An unknown employment returns a default TaxEmployee with year 0 and empty fields.
    if (!q.next())
        return e;
    e.name = q.value(0).toString().trimmed();
    // A null mode is read as kTaxModeFixed.
    e.mode = q.value(1).isNull() ? kTaxModeFixed : q.value(1).toString().trimmed();
    e.canton = q.value(2).toString().trimmed();
    e.code = q.value(3).toString().trimmed();
    e.municipality = q.value(4).toString().trimmed();
    e.entry = q.value(5).toDate();
    e.exit = q.value(6).toDate();
    // YAER is read as text and converted, so a value that is not a number gives 0.
    e.year = q.value(7).toString().trimmed().toInt();
    return e;
}

std::vector<TaxEmployee> tariffEmployees() {
    std::vector<TaxEmployee> out;
    QSqlQuery q =
        execSql(QStringLiteral("SELECT MITNAME1, MITQSTKANTON, MITQSTCODE, MITQSTGEMEINDE FROM "
                               "MITARBEITER WHERE MITQSTMODUS = ? ORDER BY MITNAME1, MITARBEITER_ID"),
                {kTaxModeTariff});
    while (q.next()) {
        TaxEmployee e;
        e.name = q.value(0).toString().trimmed();
        e.mode = kTaxModeTariff;
        e.canton = q.value(1).toString().trimmed();
        e.code = q.value(2).toString().trimmed();
        e.municipality = q.value(3).toString().trimmed();
        out.push_back(e);
    }
    return out;
}

std::vector<TaxMonth> taxMonths() {
    std::vector<TaxMonth> out;
    // The COUNT subquery over BASISDETAIL sets printed, and the SUM for the withholding-tax
    // article sets tax. The LEFT JOIN with COALESCE gives mitarbeiterId 0 when no employee row
    // matches.
    QSqlQuery q = execSql(
        QStringLiteral(
            "SELECT B.ANSTELLUNGID, COALESCE(M.MITARBEITER_ID, 0), B.MONATSCODE, "
            "(SELECT COUNT(*) FROM BASISDETAIL D WHERE D.BASISID = B.BASIS_ID AND D.MONATSCODE = "
            "B.MONATSCODE), "
            "B.STATUS, M.MITNAME1, M.MITAHVNR, B.QSTKANTON, B.QSTCODE, B.QSTGEMEINDE, M.MITGEBURTSDATUM, "
            "M.MITEINTRITT, M.MITAUSTRITT, B.QSTBASIS, B.QSTSATZBESTIMMEND, B.QSTSATZ, B.QSTGUELTIGAB, "
            "B.QSTIMPORTIERT, (SELECT SUM(D.BETRAG) FROM BASISDETAIL D WHERE D.BASISID = B.BASIS_ID AND "
            "D.MONATSCODE = B.MONATSCODE AND D.LOHNARTIKELID = ?), A.YAER "
            "FROM BASIS B JOIN ANSTELLUNG A ON A.ANSTELLUNG_ID = B.ANSTELLUNGID "
            "LEFT JOIN MITARBEITER M ON M.MITARBEITER_ID = A.MITARBEITERID "
            "WHERE B.QSTKANTON IS NOT NULL ORDER BY B.ANSTELLUNGID, B.MONATSCODE"),
        {kWithholdingTaxArticle});
    while (q.next()) {
        TaxMonth m;
        m.anstellungId = q.value(0).toInt();
        m.mitarbeiterId = q.value(1).toInt();
        m.month = q.value(2).toInt();
        m.printed = q.value(3).toInt() > 0;
        // A month counts as closed when its trimmed STATUS text is "0".
        m.closed = q.value(4).toString().trimmed() == QLatin1String("0");
        m.name = q.value(5).toString();
        m.ahvNr = q.value(6).toString().trimmed();
        m.canton = q.value(7).toString().trimmed();
        m.code = q.value(8).toString().trimmed();
        m.municipality = q.value(9).toString().trimmed();
        m.geburtsdatum = q.value(10).toDate();
        m.eintritt = q.value(11).toDate();
        m.austritt = q.value(12).toDate();
        m.base = Decimal::fromVariant(q.value(13));
        m.rateIncome = Decimal::fromVariant(q.value(14));
        m.rate = Decimal::fromVariant(q.value(15));
        m.validFrom = q.value(16).toDate();
        m.imported = q.value(17).toDateTime();
        m.tax = Decimal::fromVariant(q.value(18));
        m.year = q.value(19).toString().trimmed().toInt();
        out.push_back(m);
    }
    return out;
}

} // namespace lp::taxsql
