/*
 * Reads and writes the rows of one payroll month: its BASIS row, its lines in ABZUG, its hours in
 * STUNDEN and its supplements in LOHNZUSCHLAG. It also creates months from an employment's terms
 * and templates. Reads turn query values into plain structs, trim texts and keep NULL amounts as
 * empty optionals. Conditional writes end in RETURNING and are scoped by basis id or by the values
 * read before, so a false result means no row met the conditions. monthHead reads its columns
 * strictly in the order monthHeadColumns lists them, so the two must change together.
 */
#include "db/PayrollQueries.h"

#include "core/TaxCodes.h"
#include "db/Dataset.h"
#include "db/Sql.h"

#include <QSqlQuery>

namespace lp::payrollsql {

namespace {

// A NULL becomes nullopt, so callers can tell an unset amount from zero.
std::optional<Decimal> optionalDecimal(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    return Decimal::fromVariant(v);
}

// Texts are compared without surrounding blanks; for example, " Ja " reads as "Ja".
QString trimmed(const QVariant& v) {
    return v.toString().trimmed();
}

// Whether a writing statement with "RETURNING <key>" touched a row.
bool touched(const QString& sql, const QVariantList& params) {
    // A row that matched gives back its key. An empty result, or a NULL in the first place, means
    // the WHERE clause matched nothing.
    const QVariantList r = execWrite(sql, params, 1);
    return !r.isEmpty() && !r.value(0).isNull();
}

} // namespace

namespace {
// This order must match the offsets lineAt reads. monthHead prefixes every name with "L." by
// replacing each ", ".
const QString kLineColumns = QStringLiteral(
    "ABZUG_ID, LOHNARTIKELID, ART, AHVPFLICHT, UVGPFLICHT, PRINTSORT, BEMERKUNGEN, PROZENT, BETRAG");

// first is the index of ABZUG_ID in the row: 0 for monthLines, and just past the head columns for
// monthHead. A NULL BETRAG stays unset.
LineRow lineAt(const QSqlQuery& q, int first) {
    LineRow l;
    l.id = q.value(first).toInt();
    l.article = q.value(first + 1).toInt();
    l.art = trimmed(q.value(first + 2));
    l.ahvPflicht = trimmed(q.value(first + 3));
    l.uvgPflicht = trimmed(q.value(first + 4));
    l.printSort = trimmed(q.value(first + 5));
    l.bemerkungen = trimmed(q.value(first + 6));
    l.prozent = Decimal::fromVariant(q.value(first + 7));
    l.betrag = optionalDecimal(q.value(first + 8));
    return l;
}

// The columns of the month's own row and what its computation needs around it, in reading order.
QString monthHeadColumns() {
    // The fixed columns come first. After them come the employer rates from S and the employer
    // bases from B, both in employerKinds order, then the employee's tax columns.
    QString c = QStringLiteral(
        "B.BASIS_ID, B.MONAT, B.STATUS, B.MONATSABRECHNUNG, B.FREIGRENZE, B.STDZULAGEN, B.GRUNDLOHN, "
        "B.STDZUSCHLAGSUMME, B.MONATSLOHN, B.AHVBASIS, B.UVGBASIS, B.ALVBASIS, B.NBUVBASIS, B.AUSSUMME, "
        "B.YAER, A.MITARBEITERID, A.YAER, A.OHNEFREIBETRAG, A.AGBVGFIX, M.MITANSCHRIFT, M.MITFREIGRENZE, "
        "M.MITRENTNER, M.MITGEBURTSDATUM, M.MITEINTRITT, M.MITAUSTRITT, E.N, E.AHV, E.UVG, E.ALV, E.NBUV, "
        "E.FIRSTMONTH, B.QSTKANTON, B.QSTCODE, B.QSTGEMEINDE, B.QSTBASIS, B.QSTSATZBESTIMMEND, B.QSTSATZ, "
        "B.QSTGUELTIGAB, B.QSTIMPORTIERT, S.ALVHOECHSTLOHN, S.UVGHOECHSTLOHN");
    // Both loops run over the same kinds, so rate k and basis k line up with the loops in
    // monthHead.
    for (const EmployerKindInfo& k : employerKinds())
        c += QStringLiteral(", S.") + QLatin1String(k.rateColumn);
    for (const EmployerKindInfo& k : employerKinds())
        c += QStringLiteral(", B.") + QLatin1String(k.basisColumn);
    return c + QStringLiteral(", M.MITNAME1, M.MITQSTMODUS, M.MITQSTKANTON, M.MITQSTCODE, M.MITQSTGEMEINDE");
}

// These are the same rate columns, unqualified, for the settings subquery aliased S.
QString settingsColumns() {
    QString c = QStringLiteral("ALVHOECHSTLOHN, UVGHOECHSTLOHN");
    for (const EmployerKindInfo& k : employerKinds())
        c += QStringLiteral(", ") + QLatin1String(k.rateColumn);
    return c;
}
} // namespace

// Returns nullopt when no BASIS row matches the employment and the month code. With lines, the
// ABZUG join repeats the head on every line row. The head is read from the first row, and the
// lines from all rows.
std::optional<MonthHead> monthHead(int anstellungId, int monthCode, std::vector<LineRow>* lines) {
    // One read for the month, its employee, the year's ceilings and rates, the sums of the earlier
    // months and the first of them; with its lines joined when the caller computes the month right away.
    QString sql = QStringLiteral("SELECT ") + monthHeadColumns();
    // For example, "ABZUG_ID, LOHNARTIKELID" becomes ", L.ABZUG_ID, L.LOHNARTIKELID", placed after
    // the head columns.
    if (lines)
        sql += QStringLiteral(", L.") +
               QString(kLineColumns).replace(QStringLiteral(", "), QStringLiteral(", L."));
    // E sums only the months before this one; with none, N is 0 and the sums and FIRSTMONTH are
    // NULL. S takes the first settings row, and its LEFT JOIN ON 1 = 1 keeps the month even when
    // no settings row exists, leaving ceilings and rates NULL.
    sql += QStringLiteral(
               " FROM BASIS B JOIN ANSTELLUNG A ON A.ANSTELLUNG_ID = B.ANSTELLUNGID "
               "LEFT JOIN MITARBEITER M ON M.MITARBEITER_ID = A.MITARBEITERID "
               "CROSS JOIN (SELECT COUNT(*) AS N, SUM(AHVBASIS) AS AHV, SUM(UVGBASIS) AS UVG, "
               "SUM(COALESCE(ALVBASIS, AHVBASIS)) AS ALV, SUM(COALESCE(NBUVBASIS, UVGBASIS)) AS NBUV, "
               "MIN(MONATSCODE) AS FIRSTMONTH FROM BASIS WHERE ANSTELLUNGID = ? AND MONATSCODE < ?) E "
               "LEFT JOIN (SELECT FIRST 1 %1 FROM APPSETTINGS ORDER BY APPSETTINGS_ID) S ON 1 = 1 ")
               .arg(settingsColumns());
    if (lines)
        sql += QStringLiteral("LEFT JOIN ABZUG L ON L.BASISID = B.BASIS_ID ");
    sql += QStringLiteral("WHERE B.ANSTELLUNGID = ? AND B.MONATSCODE = ?");
    if (lines)
        sql += QStringLiteral(" ORDER BY L.LOHNARTIKELID, L.ABZUG_ID");
    // The parameters follow the placeholders: the pair inside E comes first, then the outer WHERE.
    QSqlQuery q = execSql(sql, {anstellungId, monthCode, anstellungId, monthCode});
    if (!q.next())
        return std::nullopt;
    int i = 0;
    // Each call returns the current column and advances i, so the reads below must keep the
    // SELECT's order exactly.
    const auto next = [&] { return q.value(i++); };
    MonthHead h;
    h.anstellungId = anstellungId;
    h.monthCode = monthCode;
    h.basisId = next().toInt();
    h.monat = trimmed(next());
    h.status = trimmed(next());
    h.abrechnung = trimmed(next());
    h.freigrenze = trimmed(next());
    h.stdZulagen = trimmed(next());
    h.grundlohn = optionalDecimal(next());
    h.stdZuschlagSumme = Decimal::fromVariant(next());
    h.monatslohn = Decimal::fromVariant(next());
    h.ahvBasis = Decimal::fromVariant(next());
    h.uvgBasis = Decimal::fromVariant(next());
    h.alvBasis = optionalDecimal(next());
    h.nbuvBasis = optionalDecimal(next());
    h.payout = Decimal::fromVariant(next());
    h.monthYear = trimmed(next()).toInt();
    h.mitarbeiterId = next().toInt();
    h.jahr = trimmed(next());
    EmploymentDates& d = h.dates;
    // Only the exact text "Ja" counts as true; NULL and any other text give false.
    d.waiver = trimmed(next()) == QLatin1String("Ja");
    EarlierMonths& e = h.earlier;
    e.bvgFixed = optionalDecimal(next());
    h.anschrift = trimmed(next());
    d.salutation = h.anschrift;
    h.mitFreigrenze = Decimal::fromVariant(next());
    e.pensioner = trimmed(next()) == QLatin1String("Ja");
    // A NULL date reads as an invalid QDate.
    d.birth = next().toDate();
    d.entry = next().toDate();
    d.exit = next().toDate();
    // With no earlier month, N is 0, and the NULL FIRSTMONTH below reads as 0 through toInt.
    e.months = next().toInt();
    e.ahv = Decimal::fromVariant(next());
    e.uvg = Decimal::fromVariant(next());
    e.alv = Decimal::fromVariant(next());
    e.nbuv = Decimal::fromVariant(next());
    d.firstMonth = next().toInt();
    TaxColumns& t = h.tax;
    t.canton = trimmed(next());
    t.code = trimmed(next());
    t.municipality = trimmed(next());
    t.base = optionalDecimal(next());
    t.rateIncome = optionalDecimal(next());
    t.rate = optionalDecimal(next());
    t.validFrom = next().toDate();
    t.imported = next().toDateTime();
    // Without a stored ceiling the year runs on the default maximum; a rate not stored keeps its default.
    const Decimal standard = Decimal::fromUnits(kDefaultCeilingChf);
    const std::optional<Decimal> alvCeiling = optionalDecimal(next());
    const std::optional<Decimal> uvgCeiling = optionalDecimal(next());
    e.alvCeiling = alvCeiling.value_or(standard);
    e.uvgCeiling = uvgCeiling.value_or(standard);
    // A NULL rate leaves the value already held in e.employer.rate for that kind.
    for (int k = 0; k < kEmployerKinds; ++k)
        if (const std::optional<Decimal> rate = optionalDecimal(next()))
            e.employer.rate[size_t(k)] = *rate;
    // The month's employer bases stay optional, so an unset basis differs from zero.
    for (int k = 0; k < kEmployerKinds; ++k)
        h.employer[size_t(k)] = optionalDecimal(next());
    TaxEmployee& te = h.taxEmployee;
    te.name = trimmed(next());
    const QVariant mode = next();
    // Only NULL means the fixed mode; an empty but non-NULL text stays empty.
    te.mode = mode.isNull() ? kTaxModeFixed : trimmed(mode);
    te.canton = trimmed(next());
    te.code = trimmed(next());
    te.municipality = trimmed(next());
    te.entry = d.entry;
    te.exit = d.exit;
    te.year = h.jahr.toInt();
    // i now points at L.ABZUG_ID. The do-while starts with the row already fetched above. A month
    // without lines yields one joined row with a NULL ABZUG_ID, which is skipped, leaving the
    // vector empty.
    if (lines) {
        lines->clear();
        do {
            if (!q.value(i).isNull())
                lines->push_back(lineAt(q, i));
        } while (q.next());
    }
    return h;
}

// Uses the same order as the lines joined in monthHead: by article, then by id.
std::vector<LineRow> monthLines(int basisId) {
    std::vector<LineRow> out;
    QSqlQuery q =
        execSql(QStringLiteral("SELECT ") + kLineColumns +
                    QStringLiteral(" FROM ABZUG WHERE BASISID = ? ORDER BY LOHNARTIKELID, ABZUG_ID"),
                {basisId});
    while (q.next())
        out.push_back(lineAt(q, 0));
    return out;
}

void setLineAmounts(const std::vector<LineAmount>& lines) {
    // Empty input returns here, because "CASE ABZUG_ID END" and "IN ()" would not form a
    // statement.
    if (lines.empty())
        return;
    // One statement for every line that changed: each amount (and remark) chosen by the line's id.
    QString betrag = QStringLiteral("CASE ABZUG_ID");
    QString remarks;
    QString ids;
    QVariantList amountParams, remarkParams, idParams;
    for (const LineAmount& l : lines) {
        // The casts give the untyped parameters in the CASE a type.
        betrag += QStringLiteral(" WHEN ? THEN CAST(? AS DECIMAL(18,4))");
        amountParams << l.abzugId << l.betrag.toVariant();
        if (l.bemerkungen) {
            remarks += QStringLiteral(" WHEN ? THEN CAST(? AS VARCHAR(500))");
            remarkParams << l.abzugId << *l.bemerkungen;
        }
        // Each id appears once in the IN list, and each has a WHEN in the BETRAG CASE, so that
        // CASE needs no ELSE.
        ids += ids.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        idParams << l.abzugId;
    }
    QString sql = QStringLiteral("UPDATE ABZUG SET BETRAG = ") + betrag + QStringLiteral(" END");
    // Only lines that carry remarks get a WHEN; ELSE BEMERKUNGEN keeps the remarks of the other
    // lines.
    if (!remarks.isEmpty())
        sql += QStringLiteral(", BEMERKUNGEN = CASE ABZUG_ID") + remarks +
               QStringLiteral(" ELSE BEMERKUNGEN END");
    sql += QStringLiteral(" WHERE ABZUG_ID IN (") + ids + QStringLiteral(")");
    execWrite(sql, amountParams + remarkParams + idParams);
}

// Empty texts, unset optionals and an invalid date or time are stored as NULL.
void setMonthFigures(int basisId, const MonthFigureColumns& f) {
    QString sql = QStringLiteral(
        "UPDATE BASIS SET AHVBASIS = ?, UVGBASIS = ?, ALVBASIS = ?, NBUVBASIS = ?, FREIGRENZE = ?, "
        "QSTKANTON = ?, QSTCODE = ?, QSTGEMEINDE = ?, QSTBASIS = ?, QSTSATZBESTIMMEND = ?, QSTSATZ = ?, "
        "QSTGUELTIGAB = ?, QSTIMPORTIERT = ?");
    const auto text = [](const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); };
    const auto decimal = [](const std::optional<Decimal>& v) { return v ? v->toVariant() : QVariant(); };
    QVariantList params{f.ahv.toVariant(),
                        f.uvg.toVariant(),
                        f.alv.toVariant(),
                        f.nbuv.toVariant(),
                        text(f.freigrenze),
                        text(f.tax.canton),
                        text(f.tax.code),
                        text(f.tax.municipality),
                        decimal(f.tax.base),
                        decimal(f.tax.rateIncome),
                        decimal(f.tax.rate),
                        f.tax.validFrom.isValid() ? QVariant(f.tax.validFrom) : QVariant(),
                        f.tax.imported.isValid() ? QVariant(f.tax.imported) : QVariant()};
    // The column names are the fixed employer kinds, never input.
    for (const EmployerKindInfo& k : employerKinds()) {
        // Each placeholder is appended together with its value, so both lists stay in the same
        // order.
        sql += QStringLiteral(", %1 = ?").arg(QLatin1String(k.basisColumn));
        params << f.employer[size_t(k.kind)].toVariant();
    }
    params << basisId;
    execWrite(sql + QStringLiteral(" WHERE BASIS_ID = ?"), params);
}

// The wage, the AHV basis and the UVG basis all get the same amount, together with LOHNINFO.
void setProRataWage(int basisId, const Decimal& wage, const QString& lohnInfo) {
    execWrite(QStringLiteral("UPDATE BASIS SET MONATSLOHN = ?, AHVBASIS = ?, UVGBASIS = ?, LOHNINFO = ? "
                             "WHERE BASIS_ID = ?"),
              {wage.toVariant(), wage.toVariant(), wage.toVariant(), lohnInfo, basisId});
}

std::optional<Article> wageArticle(int articleId) {
    QSqlQuery q = execSql(QStringLiteral("SELECT SORT, LOHNART, ART, PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT "
                                         "FROM LOHNARTIKEL WHERE LOHNARTIKEL_ID = ?"),
                          {articleId});
    // Returns nullopt for an unknown article. The columns are passed on unconverted, in SELECT
    // order after the id.
    if (!q.next())
        return std::nullopt;
    return Article{articleId,  q.value(0), q.value(1), q.value(2),
                   q.value(3), q.value(4), q.value(5), q.value(6)};
}

int insertLine(const NewLine& l) {
    // DATUM is today's date. If nothing came back, value(0) yields an invalid QVariant, which
    // toInt reads as 0.
    const QVariantList id = execWrite(
        QStringLiteral(
            "INSERT INTO ABZUG (BASISID, ANSTELLUNGID, MONATSCODE, DATUM, LOHNARTIKELID, PRINTSORT, "
            "LOHNART, ART, PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ABZUG_ID"),
        {l.basisId, l.anstellungId, l.monthCode, QDate::currentDate(), l.article.id, l.article.sort,
         l.article.lohnart, l.article.art, l.prozent, l.article.betrag, l.article.ahvPflicht,
         l.article.uvgPflicht},
        1);
    return id.value(0).toInt();
}

bool updateLine(int abzugId, const LineValues& read, const LineValues& now) {
    // The update is applied only while all five columns still equal the values read before; IS NOT
    // DISTINCT FROM counts two NULLs as equal. It returns false when any of them has changed or
    // the line is gone.
    return touched(
        QStringLiteral("UPDATE ABZUG SET LOHNART = ?, ART = ?, PROZENT = ?, BETRAG = ?, BEMERKUNGEN = ? "
                       "WHERE ABZUG_ID = ? AND LOHNART IS NOT DISTINCT FROM ? AND ART IS NOT DISTINCT "
                       "FROM ? AND PROZENT IS NOT DISTINCT FROM ? AND BETRAG IS NOT DISTINCT FROM ? "
                       "AND BEMERKUNGEN IS NOT DISTINCT FROM ? RETURNING ABZUG_ID"),
        {now.lohnart, now.art, now.prozent, now.betrag, now.bemerkungen, abzugId, read.lohnart, read.art,
         read.prozent, read.betrag, read.bemerkungen});
}

bool deleteLine(int basisId, int abzugId) {
    // Deletes only when the line belongs to basisId; otherwise it returns false and leaves the
    // line untouched.
    return touched(QStringLiteral("DELETE FROM ABZUG WHERE ABZUG_ID = ? AND BASISID = ? RETURNING ABZUG_ID"),
                   {abzugId, basisId});
}

std::vector<HoursRow> monthHours(int basisId) {
    std::vector<HoursRow> out;
    QSqlQuery q = execSql(QStringLiteral("SELECT STUNDEN_ID, ART, STUNDEN, LOHN, BEMERKUNGEN FROM STUNDEN "
                                         "WHERE BASISID = ? ORDER BY STUNDEN_ID"),
                          {basisId});
    // LOHN stays unset when NULL. Remarks are not trimmed.
    while (q.next())
        out.push_back(HoursRow{q.value(0).toInt(), trimmed(q.value(1)), Decimal::fromVariant(q.value(2)),
                               optionalDecimal(q.value(3)), q.value(4).toString()});
    return out;
}

int insertHours(int basisId, int anstellungId, int monthCode, const Decimal& stunden, const QString& art,
                const QString& bemerkungen) {
    // An empty art is stored as "Bezahlte Stunden". The new id is 0 when nothing came back.
    const QVariantList id = execWrite(
        QStringLiteral("INSERT INTO STUNDEN (BASISID, ANSTELLUNGID, MONATSCODE, DATUM, ART, STUNDEN, "
                       "BEMERKUNGEN) VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING STUNDEN_ID"),
        {basisId, anstellungId, monthCode, QDate::currentDate(),
         art.isEmpty() ? QStringLiteral("Bezahlte Stunden") : art, stunden.toVariant(), bemerkungen},
        1);
    return id.value(0).toInt();
}

bool deleteHours(int basisId, int stundenId) {
    // Like deleteLine, this is scoped by basis id.
    return touched(
        QStringLiteral("DELETE FROM STUNDEN WHERE STUNDEN_ID = ? AND BASISID = ? RETURNING STUNDEN_ID"),
        {stundenId, basisId});
}

bool setHours(int basisId, int stundenId, const Decimal& stunden) {
    // Returns false when the hours row is gone or belongs to another month.
    return touched(
        QStringLiteral(
            "UPDATE STUNDEN SET STUNDEN = ? WHERE STUNDEN_ID = ? AND BASISID = ? RETURNING STUNDEN_ID"),
        {stunden.toVariant(), stundenId, basisId});
}

void setHoursWage(int stundenId, const Decimal& lohn, const QString& bemerkungen) {
    // Unlike setHours, this addresses the row by its id alone.
    execWrite(QStringLiteral("UPDATE STUNDEN SET LOHN = ?, BEMERKUNGEN = ? WHERE STUNDEN_ID = ?"),
              {lohn.toVariant(), bemerkungen, stundenId});
}

void setMonthWage(int basisId, const Decimal& wage) {
    // The same as setProRataWage, but without LOHNINFO.
    execWrite(
        QStringLiteral("UPDATE BASIS SET MONATSLOHN = ?, AHVBASIS = ?, UVGBASIS = ? WHERE BASIS_ID = ?"),
        {wage.toVariant(), wage.toVariant(), wage.toVariant(), basisId});
}

std::vector<SupplementRow> monthSupplements(int basisId) {
    std::vector<SupplementRow> out;
    QSqlQuery q = execSql(QStringLiteral("SELECT LOHNZUSCHLAG_ID, PROZENT, LOHNZULAGSUMME FROM LOHNZUSCHLAG "
                                         "WHERE BASISID = ? ORDER BY LOHNZUSCHLAG_ID"),
                          {basisId});
    // LOHNZULAGSUMME stays unset when NULL.
    while (q.next())
        out.push_back(
            SupplementRow{q.value(0).toInt(), Decimal::fromVariant(q.value(1)), optionalDecimal(q.value(2))});
    return out;
}

int insertSupplement(int basisId, const QVariant& text, const Decimal& prozent, const QVariant& grundlohn) {
    // text and grundlohn are stored as given, NULL included.
    return execWrite(
               QStringLiteral("INSERT INTO LOHNZUSCHLAG (BASISID, DATUM, LOHNZULAGE, PROZENT, GRUNDLOHN) "
                              "VALUES (?, ?, ?, ?, ?) RETURNING LOHNZUSCHLAG_ID"),
               {basisId, QDate::currentDate(), text, prozent.toVariant(), grundlohn}, 1)
        .value(0)
        .toInt();
}

bool updateSupplement(int basisId, int supplementId, const QVariant& text, const QVariant& prozent) {
    // The update takes effect only for the supplement that belongs to basisId.
    return touched(
        QStringLiteral("UPDATE LOHNZUSCHLAG SET LOHNZULAGE = ?, PROZENT = ? WHERE LOHNZUSCHLAG_ID = ? "
                       "AND BASISID = ? RETURNING LOHNZUSCHLAG_ID"),
        {text, prozent, supplementId, basisId});
}

bool deleteSupplement(int basisId, int supplementId) {
    return touched(QStringLiteral("DELETE FROM LOHNZUSCHLAG WHERE LOHNZUSCHLAG_ID = ? AND BASISID = ? "
                                  "RETURNING LOHNZUSCHLAG_ID"),
                   {supplementId, basisId});
}

void setSupplementAmount(int supplementId, const Decimal& summe) {
    execWrite(QStringLiteral("UPDATE LOHNZUSCHLAG SET LOHNZULAGSUMME = ? WHERE LOHNZUSCHLAG_ID = ?"),
              {summe.toVariant(), supplementId});
}

// Every supplement of the month gets the same base rate.
void setSupplementsBaseRate(int basisId, const QVariant& grundlohn) {
    execWrite(QStringLiteral("UPDATE LOHNZUSCHLAG SET GRUNDLOHN = ? WHERE BASISID = ?"),
              {grundlohn, basisId});
}

void setMonthRates(int basisId, const QVariant& grundlohn, const QVariant& withSupplements,
                   const QVariant& stdZulagen) {
    // COALESCE keeps the stored column wherever the argument is NULL. For example, passing only
    // grundlohn leaves the other two columns as they are.
    execWrite(QStringLiteral(
                  "UPDATE BASIS SET GRUNDLOHN = COALESCE(?, GRUNDLOHN), STDZUSCHLAGSUMME = "
                  "COALESCE(?, STDZUSCHLAGSUMME), STDZULAGEN = COALESCE(?, STDZULAGEN) WHERE BASIS_ID = ?"),
              {grundlohn, withSupplements, stdZulagen, basisId});
}

std::optional<EmploymentTerms> employmentTerms(int anstellungId) {
    // Returns nullopt for an unknown employment. With the LEFT JOIN, a missing employee leaves
    // MITRENTNER NULL.
    QSqlQuery q =
        execSql(QStringLiteral("SELECT MITARBEITERID, YAER, LOHNEINHEIT, GRUNDLOHN, ABRECHNUNGSEINHEIT, "
                               "M.MITRENTNER FROM ANSTELLUNG A LEFT JOIN MITARBEITER M ON "
                               "M.MITARBEITER_ID = A.MITARBEITERID WHERE A.ANSTELLUNG_ID = ?"),
                {anstellungId});
    if (!q.next())
        return std::nullopt;
    EmploymentTerms t;
    t.anstellungId = anstellungId;
    t.mitarbeiterId = q.value(0).toInt();
    t.jahr = trimmed(q.value(1));
    t.lohneinheit = q.value(2);
    t.grundlohn = q.value(3);
    t.abrechnungseinheit = q.value(4);
    t.mitRentner = q.value(5);
    return t;
}

int insertMonthOnTerms(int anstellungId, const QString& year, const QString& monat, int monthCode) {
    // Every subquery carries its own ANSTELLUNG_ID placeholder, so anstellungId recurs in the
    // parameters, once for each of them.
    const QString terms = QStringLiteral("(SELECT %1 FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?)");
    // An hourly month's wage is its hours times the rate: nothing before the hours are taken over.
    const QString hourly = QStringLiteral("(SELECT CASE WHEN TRIM(ABRECHNUNGSEINHEIT) = 'Stundenlohn' THEN "
                                          "%1 ELSE %2 END FROM ANSTELLUNG "
                                          "WHERE ANSTELLUNG_ID = ?)");
    // An hourly employment gets 0 for the wage and for both bases, and its GRUNDLOHN goes to
    // STDZUSCHLAGSUMME. Any other employment gets LOHNEINHEIT and a NULL STDZUSCHLAGSUMME. An
    // empty year falls back to the employment's YAER. FREIGRENZE takes the employee's MITRENTNER.
    return execWrite(
               QStringLiteral(
                   "INSERT INTO BASIS (ANSTELLUNGID, YAER, DATUM, MONAT, MONATSCODE, STATUS, MONATSLOHN, "
                   "AHVBASIS, UVGBASIS, FREIGRENZE, GRUNDLOHN, MONATSABRECHNUNG, STDZUSCHLAGSUMME, "
                   "STDZULAGEN) "
                   "VALUES (?, COALESCE(?, %1), ?, ?, ?, '1', %2, %3, %3, (SELECT M.MITRENTNER FROM "
                   "ANSTELLUNG "
                   "A JOIN MITARBEITER M ON M.MITARBEITER_ID = A.MITARBEITERID WHERE A.ANSTELLUNG_ID = ?), "
                   "%4, %5, %6, 'Falsch') RETURNING BASIS_ID")
                   .arg(terms.arg(QStringLiteral("YAER")),
                        hourly.arg(QStringLiteral("0"), QStringLiteral("LOHNEINHEIT")),
                        hourly.arg(QStringLiteral("0"), QStringLiteral("LOHNEINHEIT")),
                        terms.arg(QStringLiteral("GRUNDLOHN")),
                        terms.arg(QStringLiteral("ABRECHNUNGSEINHEIT")),
                        hourly.arg(QStringLiteral("GRUNDLOHN"), QStringLiteral("NULL"))),
               {anstellungId, year.isEmpty() ? QVariant() : QVariant(year), anstellungId,
                QDate::currentDate(), monat, monthCode, anstellungId, anstellungId, anstellungId,
                anstellungId, anstellungId, anstellungId, anstellungId},
               1)
        .value(0)
        .toInt();
}

bool openEmploymentMonth(int anstellungId, const QString& stateColumn) {
    // sqlIdentifier quotes the column name. Returns false when no employment has this id.
    return touched(
        QStringLiteral("UPDATE ANSTELLUNG SET %1 = 1 WHERE ANSTELLUNG_ID = ? RETURNING ANSTELLUNG_ID")
            .arg(sqlIdentifier(stateColumn)),
        {anstellungId});
}

void copyTemplatesOfEmployment(int anstellungId, int basisId, int monthCode) {
    // One statement; the ORDER BY keeps the lines' identity order equal to the templates' entry order.
    execWrite(
        QStringLiteral(
            "INSERT INTO ABZUG (ANSTELLUNGID, BASISID, MONATSCODE, DATUM, LOHNARTIKELID, PRINTSORT, LOHNART, "
            "ART, PROZENT, BETRAG, AHVPFLICHT, UVGPFLICHT) SELECT CAST(? AS INTEGER), CAST(? AS INTEGER), "
            "CAST(? AS INTEGER), CAST(? AS DATE), LOHNARTIKELID, PRINTSORT, LOHNART, ART, PROZENT, BETRAG, "
            "AHVPFLICHT, UVGPFLICHT FROM ABZUGVORLAGE WHERE MITARBEITERID = (SELECT MITARBEITERID FROM "
            "ANSTELLUNG WHERE ANSTELLUNG_ID = ?) ORDER BY ABZUGVORLAGE_ID"),
        {anstellungId, basisId, monthCode, QDate::currentDate(), anstellungId});
}

int insertMonth(const NewMonth& m) {
    // The bases value goes to both the AHV and the UVG basis.
    const QVariantList id = execWrite(
        QStringLiteral(
            "INSERT INTO BASIS (ANSTELLUNGID, YAER, DATUM, MONAT, MONATSCODE, STATUS, MONATSLOHN, "
            "AHVBASIS, UVGBASIS, FREIGRENZE, GRUNDLOHN, MONATSABRECHNUNG, STDZUSCHLAGSUMME, STDZULAGEN) "
            "VALUES (?, ?, ?, ?, ?, '1', ?, ?, ?, ?, ?, ?, ?, 'Falsch') RETURNING BASIS_ID"),
        {m.anstellungId, m.jahr, QDate::currentDate(), m.monat, m.monthCode, m.monatslohn, m.bases, m.bases,
         m.freigrenze, m.grundlohn, m.abrechnung, m.stdZuschlagSumme},
        1);
    return id.value(0).toInt();
}

void setEmploymentMonthState(int anstellungId, const QString& stateColumn, const QVariant& state,
                             const QString& sumColumn, const QVariant& sum) {
    // The columns are the month keys' own names; quoting keeps even those out of the statement's grammar.
    QString sql = QStringLiteral("UPDATE ANSTELLUNG SET %1 = ?").arg(sqlIdentifier(stateColumn));
    QVariantList params{state};
    if (!sumColumn.isEmpty()) {
        sql += QStringLiteral(", %1 = ?").arg(sqlIdentifier(sumColumn));
        params << sum;
    }
    params << anstellungId;
    execWrite(sql + QStringLiteral(" WHERE ANSTELLUNG_ID = ?"), params);
}

void setMonthStatus(int basisId, const QString& status) {
    execWrite(QStringLiteral("UPDATE BASIS SET STATUS = ? WHERE BASIS_ID = ?"), {status, basisId});
}

void setPensionerAllowance(int basisId, const QString& freigrenze) {
    execWrite(QStringLiteral("UPDATE BASIS SET FREIGRENZE = ? WHERE BASIS_ID = ?"), {freigrenze, basisId});
}

void setMonthBaseRate(int basisId, const QVariant& grundlohn) {
    // Setting a new base rate also resets STDZULAGEN to 'Falsch'.
    execWrite(QStringLiteral("UPDATE BASIS SET GRUNDLOHN = ?, STDZULAGEN = 'Falsch' WHERE BASIS_ID = ?"),
              {grundlohn, basisId});
}

void deleteMonth(int basisId) {
    // The dependent rows are deleted before the BASIS row they refer to.
    for (const char* table : {"ABZUG", "STUNDEN", "LOHNZUSCHLAG", "BASISDETAIL"})
        execWrite(QStringLiteral("DELETE FROM %1 WHERE BASISID = ?").arg(QLatin1String(table)), {basisId});
    execWrite(QStringLiteral("DELETE FROM BASIS WHERE BASIS_ID = ?"), {basisId});
}

Dataset* openEmploymentRow(Dataset* set, int anstellungId) {
    // Replaces whatever the given dataset showed before.
    set->setSql(QStringLiteral("SELECT * FROM ANSTELLUNG LEFT JOIN MITARBEITER ON ANSTELLUNG.MITARBEITERID = "
                               "MITARBEITER.MITARBEITER_ID WHERE ANSTELLUNG.ANSTELLUNG_ID = ?"));
    set->setParams({anstellungId});
    set->open();
    return set;
}

std::optional<Decimal> recordedHours(int anstellungId, const QString& year, int monthCode) {
    // The sum is rounded to two places, so 7.333 plus 1 gives 8.33. When no rows match, SUM is
    // NULL and the result is nullopt.
    const QVariant v = scalarSql(QStringLiteral("SELECT ROUND(SUM(STUNDEN),2) FROM ANSTELLUNGDETAIL WHERE "
                                                "ANSTELLUNGDETAILID = ? AND YAER = ? AND MONAT = ?"),
                                 {anstellungId, year, monthCode});
    return optionalDecimal(v);
}

} // namespace lp::payrollsql
