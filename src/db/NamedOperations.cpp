// The named operations of the database module: every SELECT a window needs, written once.
#include "db/Sql.h"
#include "db/uDBModule.h"

namespace lp {

namespace {
// Escapes LIKE wildcards with the backslash used in "ESCAPE '\\'".
QString escapeLike(const QString& text) {
    // For example, "A_1%" becomes "A\_1\%", so underscore and percent match themselves. A
    // backslash is doubled for the same reason.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}
} // namespace

// Matches any place whose upper-cased PLZ contains the upper-cased postcode and returns ORTSCHAFT
// of the first row. With no ORDER BY, the engine decides which of several matches comes first. No
// match gives a null QVariant.
QVariant TDBModule::placeOfPostcode(const QString& postcode) {
    Dataset* q = FDOrtschaftenQuery;
    q->close();
    q->setSql(QStringLiteral("SELECT * FROM ORTTBL WHERE UPPER(PLZ) LIKE ? ESCAPE '\\'"));
    // An empty postcode gives "%%", which matches every row.
    q->setParams({QStringLiteral("%") + escapeLike(postcode.toUpper()) + QStringLiteral("%")});
    q->open();
    if (q->isEmpty())
        return {};
    q->first();
    return q->fieldByName(QStringLiteral("ORTSCHAFT")).value();
}

namespace {
// Sets the SQL and opens only when the dataset is closed. An open dataset is returned as it is,
// with whatever SQL and rows it already holds.
Dataset* ensureOpen(Dataset* q, const QString& sql) {
    if (!q->isActive()) {
        q->setSql(sql);
        q->open();
    }
    return q;
}

// One shared text for ensure, open and showsEmploymentsWithEmployee. The last compares SQL
// strings, so all three must use this constant.
const QString kEmploymentsWithEmployee =
    QStringLiteral("SELECT * FROM ANSTELLUNG LEFT JOIN MITARBEITER ON ANSTELLUNG.MITARBEITERID = "
                   "MITARBEITER.MITARBEITER_ID ORDER BY ANSTELLUNG_ID");
} // namespace

Dataset* TDBModule::ensureCompany() {
    return ensureOpen(FDMandantQuery, QStringLiteral("SELECT * FROM MANDANTTBL ORDER BY MANDANT_ID"));
}

Dataset* TDBModule::ensureEmployees() {
    return ensureOpen(FDMitarbeiterQuery,
                      QStringLiteral("SELECT * FROM MITARBEITER ORDER BY MITARBEITER_ID"));
}

Dataset* TDBModule::ensureWageArticles() {
    return ensureOpen(FDLohnArtikelQuery,
                      QStringLiteral("SELECT * FROM LOHNARTIKEL ORDER BY LOHNARTIKEL_ID"));
}

Dataset* TDBModule::ensureSocialRates() {
    return ensureOpen(FDSozialQuery, QStringLiteral("SELECT * FROM SOZIAL ORDER BY SOZIAL_ID"));
}

Dataset* TDBModule::ensureSettings() {
    return ensureOpen(FDSettingsQuery, QStringLiteral("SELECT * FROM APPSETTINGS ORDER BY APPSETTINGS_ID"));
}

Dataset* TDBModule::ensureSupplementTemplates() {
    return ensureOpen(FDZuschlagVorlageQuery,
                      QStringLiteral("SELECT * FROM ZUSCHLAGVORLAGE ORDER BY ZUSCHLAGVORLAGE_ID"));
}

Dataset* TDBModule::ensureBoxAssignment() {
    return ensureOpen(FDZiffernQuery, QStringLiteral("SELECT * FROM LAZIFFERN ORDER BY LAZIFFERN_ID"));
}

Dataset* TDBModule::ensureEmploymentsWithEmployee() {
    return ensureOpen(FDAnstellungQuery, kEmploymentsWithEmployee);
}

// Always closes and reruns, so the rows are read afresh; ensureEmploymentsWithEmployee keeps an
// open dataset as it is.
Dataset* TDBModule::openEmploymentsWithEmployee() {
    FDAnstellungQuery->close();
    FDAnstellungQuery->setSql(kEmploymentsWithEmployee);
    FDAnstellungQuery->open();
    return FDAnstellungQuery;
}

Dataset* TDBModule::openEmployeeTemplates(const QVariant& employeeId) {
    Dataset* q = FDAbzugVorlageQuery;
    q->setSql(QStringLiteral("SELECT * FROM ABZUGVORLAGE WHERE MITARBEITERID = ? ORDER BY LOHNARTIKELID"));
    // A null employee id is bound as 0 instead of null.
    q->setParams({employeeId.isNull() ? QVariant(0) : employeeId});
    q->open();
    return q;
}

// Uses FDAbfrageQuery rather than FDAbzugVorlageQuery and orders by ABZUGVORLAGE_ID, which gives
// the order in which the templates were entered.
Dataset* TDBModule::openEmployeeTemplatesInEntryOrder(const QVariant& employeeId) {
    Dataset* q = FDAbfrageQuery;
    q->setSql(QStringLiteral(
        "SELECT * FROM ABZUGVORLAGE WHERE ABZUGVORLAGE.MITARBEITERID = ? ORDER BY ABZUGVORLAGE_ID"));
    q->setParams({employeeId});
    q->open();
    return q;
}

bool TDBModule::showsEmploymentsWithEmployee() const {
    // True only while FDAnstellungQuery is open with exactly the joined employment query; any
    // other SQL on that dataset gives false.
    return FDAnstellungQuery->isActive() && FDAnstellungQuery->sql() == kEmploymentsWithEmployee;
}

bool TDBModule::employeeHasEmployment(const QVariant& employeeId) {
    return scalarSql(QStringLiteral("SELECT COUNT(*) FROM ANSTELLUNG WHERE MITARBEITERID = ?"), {employeeId})
               .toInt() > 0;
}

// Employments are reopened first; then every ANSTELLUNGDETAIL row is opened unfiltered, ordered by
// DATUM.
void TDBModule::openPayrollSets() {
    openEmploymentsWithEmployee();
    FDAnstellungDetailQuery->setSql(QStringLiteral("SELECT * FROM ANSTELLUNGDETAIL ORDER BY DATUM"));
    FDAnstellungDetailQuery->open();
}

QVariant TDBModule::latestEmploymentYear() {
    return scalarSql(QStringLiteral("SELECT MAX(YAER) FROM ANSTELLUNG"));
}

// COUNT(*) always yields one row, so the table's size comes back even when it is empty.
int TDBModule::rowCount(const QString& table) {
    // The name comes from the database file: quoted as an identifier, never as SQL text.
    return scalarSql(QStringLiteral("SELECT COUNT(*) FROM ") + sqlIdentifier(table)).toInt();
}

} // namespace lp
