/*
 * Builds the database module that the rest of the program reaches through DBModule(): one Dataset
 * per table, all on the shared connection and all direct children of the module, plus three helper
 * queries and a keep-alive query. The constructor makes every query first and only then installs
 * the rules, because the rules capture those query pointers. Open rules set display formats of
 * numeric columns after each open, and insert rules fill defaults and parent keys from other
 * queries' current rows. connect() opens the connection and starts a 60-second keep-alive timer;
 * disconnect() undoes both and closes every query before the connection.
 */
#include "db/uDBModule.h"

#include "core/Log.h"
#include "core/PrivateFile.h"
#include "db/Context.h"
#include "db/ScriptRunner.h"

#include <QDate>
#include <QDir>
#include <QHash>

namespace lp {

namespace {
// The module most recently constructed; the destructor clears it only while it still points to
// that module.
TDBModule* g_module = nullptr;

// QDir::cleanPath drops a trailing slash (except on "/"), so "C:/Lohn/" comes back as "C:/Lohn"
// and is turned into "C:/Lohn/" here.
QString withSlash(const QString& p) {
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

// Columns the set does not have are skipped, and columns that are neither Decimal nor Integer keep
// their format, so a rule naming such a column has no effect.
void setNumericFormats(RecordSet& set, const QStringList& fields, const QString& format) {
    for (const QString& f : fields) {
        const int i = set.fieldIndex(f);
        if (i < 0)
            continue;
        const FieldType t = set.fieldDefs()[i].type;
        if (t == FieldType::Decimal || t == FieldType::Integer)
            set.setDisplayFormat(f, format);
    }
}

// Current-row value of a parent query, null when it has no current row.
QVariant current(Dataset* parent, const QString& field) {
    // A closed or empty parent, or one without the field, gives a null QVariant, so the insert
    // rule writes null instead of failing.
    if (!parent->isActive() || parent->isEmpty() || !parent->hasField(field))
        return {};
    return parent->fieldByName(field).value();
}
} // namespace

TDBModule* DBModule() {
    return g_module;
}

// Both folder paths are stored cleaned and with a trailing slash, so callers can append file names
// directly.
TDBModule::TDBModule(const QString& dataRoot, const QString& programDir, QObject* parent) : QObject(parent) {
    Stammverzeichnis = withSlash(QDir::cleanPath(dataRoot));
    FVerzeichnis = withSlash(QDir::cleanPath(programDir));
    FDMandantQuery = makeQuery(QStringLiteral("FDMandantQuery"), QStringLiteral("SELECT * FROM MANDANTTBL"));
    FDOrtschaftenQuery =
        makeQuery(QStringLiteral("FDOrtschaftenQuery"), QStringLiteral("SELECT * FROM ORTTBL"));
    FDMitarbeiterQuery =
        makeQuery(QStringLiteral("FDMitarbeiterQuery"), QStringLiteral("SELECT * FROM MITARBEITER"));
    FDAnstellungQuery =
        makeQuery(QStringLiteral("FDAnstellungQuery"), QStringLiteral("SELECT * FROM ANSTELLUNG"));
    FDLohnBasisQuery = makeQuery(QStringLiteral("FDLohnBasisQuery"), QStringLiteral("SELECT * FROM BASIS"));
    FDLohnStundenQuery =
        makeQuery(QStringLiteral("FDLohnStundenQuery"), QStringLiteral("SELECT * FROM STUNDEN"));
    FDLohnAbzugQuery = makeQuery(QStringLiteral("FDLohnAbzugQuery"), QStringLiteral("SELECT * FROM ABZUG"));
    FDLohnArtikelQuery =
        makeQuery(QStringLiteral("FDLohnArtikelQuery"), QStringLiteral("SELECT * FROM  LOHNARTIKEL"));
    FDAbzugVorlageQuery =
        makeQuery(QStringLiteral("FDAbzugVorlageQuery"), QStringLiteral("SELECT * FROM ABZUGVORLAGE"));
    FDBasisDetailQuery =
        makeQuery(QStringLiteral("FDBasisDetailQuery"), QStringLiteral("SELECT * FROM BASISDETAIL"));
    FDZahlAuftragQuery =
        makeQuery(QStringLiteral("FDZahlAuftragQuery"), QStringLiteral("SELECT * FROM ZAHLAUFTRAG"));
    FDZahlDetailQuery =
        makeQuery(QStringLiteral("FDZahlDetailQuery"), QStringLiteral("SELECT * FROM ZAHLDETAIL"));
    FDSozialQuery = makeQuery(QStringLiteral("FDSozialQuery"), QStringLiteral("SELECT * FROM SOZIAL"));
    FDAnstellungDetailQuery = makeQuery(QStringLiteral("FDAnstellungDetailQuery"),
                                        QStringLiteral("SELECT * FROM ANSTELLUNGDETAIL"));
    FDZuschlagQuery =
        makeQuery(QStringLiteral("FDZuschlagQuery"), QStringLiteral("SELECT * FROM LOHNZUSCHLAG"));
    FDZuschlagVorlageQuery =
        makeQuery(QStringLiteral("FDZuschlagVorlageQuery"), QStringLiteral("SELECT * FROM ZUSCHLAGVORLAGE"));
    FDZiffernQuery = makeQuery(QStringLiteral("FDZiffernQuery"), QStringLiteral("SELECT * FROM LAZIFFERN"));
    FDSettingsQuery =
        makeQuery(QStringLiteral("FDSettingsQuery"), QStringLiteral("SELECT * FROM APPSETTINGS"));
    // These queries get no SQL here; callers set their statements before opening them.
    FDAbfrageQuery = makeQuery(QStringLiteral("FDAbfrageQuery"), QString());
    FDLohnHilfsQuery = makeQuery(QStringLiteral("FDLohnHilfsQuery"), QString());
    FDHilfsQuery = makeQuery(QStringLiteral("FDHilfsQuery"), QString());
    // Its SQL is set on every keep-alive tick.
    keepAliveQuery = makeQuery(QStringLiteral("FDQuery1Timer1"), QString());
    installRules();
    // The timer is only configured here; connect() starts it.
    m_keepAlive.setInterval(60000);
    QObject::connect(&m_keepAlive, &QTimer::timeout, this, &TDBModule::keepConnectionAlive);
    g_module = this;
}

TDBModule::~TDBModule() {
    // Closes the queries and the connection while they still exist; the queries themselves are
    // deleted as children of the module.
    disconnect();
    if (g_module == this)
        g_module = nullptr;
}

void TDBModule::DataModuleCreate() {
    // Both hold salaries: folders made here are owner-only.
    makePrivateDir(Stammverzeichnis);
    makePrivateDir(Stammverzeichnis + QStringLiteral("PDF-Dateien"));
    // The log goes into the data root, which is made just above.
    logfile::setDirectory(Stammverzeichnis);
}

Dataset* TDBModule::makeQuery(const QString& name, const QString& defaultSql) {
    // Parenting the query to the module lets allQueries() find it and lets Qt delete it with the
    // module.
    auto* q = new Dataset(name, this, kLohnConnection);
    if (!defaultSql.isEmpty())
        q->setSql(defaultSql);
    return q;
}

QString TDBModule::percentFormat() const {
    const ProgramState* st = ctx().state;
    // Falls back to "0.000" when there is no program state or its comma format is empty.
    return st && !st->kommaFormat.isEmpty() ? st->kommaFormat : QStringLiteral("0.000");
}

void TDBModule::installRules() {
    // Open rules: display formats of numeric columns; no format means the percentage format of the
    // settings ("Komma-Stellen"). Amounts with the thousands separator everywhere (6'500.00), hours
    // with two decimals, hourly rates with the decimals they have.
    const char* const amount = "#,##0.00";
    // Shows at least two and at most four decimals, e.g. 32.5 as 32.50 and 32.1275 as 32.1275.
    const char* const rate = "#,##0.00##";
    const char* const hours = "0.00";
    const struct {
        Dataset* set;
        const char* columns;
        const char* format;
    } formats[] = {
        {FDLohnAbzugQuery, "PROZENT", nullptr},
        {FDLohnAbzugQuery, "BETRAG", amount},
        {FDAbzugVorlageQuery, "PROZENT", nullptr},
        {FDAbzugVorlageQuery, "BETRAG", amount},
        {FDLohnArtikelQuery, "PROZENT", nullptr},
        {FDLohnArtikelQuery, "BETRAG", amount},
        {FDAbfrageQuery, "PROZENT", nullptr},
        {FDAbfrageQuery, "BETRAG", amount},
        {FDAnstellungDetailQuery, "STUNDEN EXTRASTUNDEN", hours},
        {FDAnstellungDetailQuery, "FERIEN", "0.0"},
        {FDAnstellungQuery, "LOHNEINHEIT MITFREIGRENZE", amount},
        {FDAnstellungQuery, "GRUNDLOHN", rate},
        {FDAnstellungQuery, "STUNDENHABEN STUNDENVORJAHR STUNDENTAG", hours},
        {FDAnstellungQuery,
         "JANSUMME FEBSUMME MRZSUMME APRSUMME MAISUMME JUNSUMME JULSUMME AUGSUMME SPTSUMME OKTSUMME NOVSUMME "
         "DEZSUMME",
         amount},
        {FDAnstellungQuery, "FERIENANSPRUCH FERIENHABEN FERIENVORJAHR", "0.0"},
        {FDLohnBasisQuery,
         "STDZUSCHLAGSUMME MONATSLOHN AHVBASIS UVGBASIS ALVBASIS NBUVBASIS BRUTTOLOHN SOZIALLOHN NETTOLOHN "
         "AUSZLOHN BRUTTOSUMME SOZIALSUMME NETTOSUMME AUSSUMME",
         amount},
        {FDLohnBasisQuery, "GRUNDLOHN", rate},
        {FDLohnStundenQuery, "LOHN", amount},
        {FDLohnStundenQuery, "STUNDEN", hours},
        {FDMitarbeiterQuery, "MITFREIGRENZE", amount},
        {FDSozialQuery, "NBUV_MANN KTG_MANN NBUV_FRAU KTG_FRAU", nullptr},
        {FDSettingsQuery, "ALVHOECHSTLOHN UVGHOECHSTLOHN", amount},
        {FDZahlAuftragQuery, "KONTROLLSUMME", amount},
        {FDZahlDetailQuery, "BETRAG", amount},
        {FDZuschlagQuery, "PROZENT", "0.00%"},
        {FDZuschlagQuery, "GRUNDLOHN", rate},
        {FDZuschlagQuery, "LOHNZULAGSUMME", amount},
        {FDZuschlagVorlageQuery, "ZULAGEPROZENT", "0.00%"},
    };
    // Groups the table by dataset, so each query gets a single afterOpen handler that applies its
    // rules in table order. Each columns string is split on spaces, so "STUNDEN EXTRASTUNDEN"
    // becomes two columns that share one format.
    QHash<Dataset*, QList<std::pair<QStringList, const char*>>> rulesOf;
    for (const auto& f : formats)
        rulesOf[f.set].append({QString::fromLatin1(f.columns).split(QLatin1Char(' ')), f.format});
    for (auto it = rulesOf.cbegin(); it != rulesOf.cend(); ++it) {
        const auto rules = it.value();
        // The rules are copied into the handler by value, so they outlive this function.
        it.key()->afterOpen = [this, rules](RecordSet& s) {
            for (const auto& [columns, format] : rules)
                setNumericFormats(s, columns, format ? QString::fromLatin1(format) : percentFormat());
        };
    }

    // Insert rules: defaults and parent keys from the current rows.
    auto set = [](RecordSet& s, const QString& f, const QVariant& v) {
        // Fields the record set lacks are skipped, so a rule also works on a query whose select
        // list leaves them out.
        if (s.hasField(f))
            s.fieldByName(f).setValue(v);
    };
    FDMitarbeiterQuery->onNewRecord = [set](RecordSet& s) {
        set(s, QStringLiteral("MITRENTNER"), QStringLiteral("Nein"));
        set(s, QStringLiteral("MITFREIGRENZE"), 0);
        set(s, QStringLiteral("MITQSTMODUS"), QStringLiteral("Fester Satz"));
    };
    // YAER gets the open year, or an empty string when there is no program state.
    FDAnstellungQuery->onNewRecord = [set](RecordSet& s) {
        set(s, QStringLiteral("YAER"), ctx().state ? ctx().state->openYear : QString());
        for (const char* f : {"FERIENANSPRUCH", "FERIENHABEN", "FERIENVORJAHR", "STUNDENHABEN",
                              "STUNDENVORJAHR", "STUNDENTAG", "GRUNDLOHN"})
            set(s, QString::fromLatin1(f), 0);
    };
    // Both keys come from FDAnstellungQuery's current row; they are null when it has none.
    FDAnstellungDetailQuery->onNewRecord = [this, set](RecordSet& s) {
        set(s, QStringLiteral("ANSTELLUNGDETAILID"),
            current(FDAnstellungQuery, QStringLiteral("ANSTELLUNG_ID")));
        set(s, QStringLiteral("YAER"), current(FDAnstellungQuery, QStringLiteral("YAER")));
        set(s, QStringLiteral("STATUS"), 1);
    };
    FDLohnBasisQuery->onNewRecord = [this, set](RecordSet& s) {
        set(s, QStringLiteral("ANSTELLUNGID"), current(FDAnstellungQuery, QStringLiteral("ANSTELLUNG_ID")));
        set(s, QStringLiteral("YAER"), ctx().state ? ctx().state->openYear : QString());
        set(s, QStringLiteral("DATUM"), QDate::currentDate());
        set(s, QStringLiteral("FREIGRENZE"), QStringLiteral("Nein"));
        set(s, QStringLiteral("GRUNDLOHN"), 0);
        set(s, QStringLiteral("STDZULAGEN"), QStringLiteral("Falsch"));
    };
    // Shared by the deduction, hours and snapshot queries: each new row points to the current
    // employment and the current payroll month of FDLohnBasisQuery.
    auto payrollChild = [this, set](RecordSet& s) {
        set(s, QStringLiteral("ANSTELLUNGID"), current(FDAnstellungQuery, QStringLiteral("ANSTELLUNG_ID")));
        set(s, QStringLiteral("BASISID"), current(FDLohnBasisQuery, QStringLiteral("BASIS_ID")));
        set(s, QStringLiteral("MONATSCODE"), current(FDLohnBasisQuery, QStringLiteral("MONATSCODE")));
        set(s, QStringLiteral("DATUM"), QDate::currentDate());
    };
    // Also takes the wage article from FDLohnArtikelQuery's current row.
    FDLohnAbzugQuery->onNewRecord = [this, set, payrollChild](RecordSet& s) {
        payrollChild(s);
        set(s, QStringLiteral("LOHNARTIKELID"),
            current(FDLohnArtikelQuery, QStringLiteral("LOHNARTIKEL_ID")));
    };
    FDLohnStundenQuery->onNewRecord = [set, payrollChild](RecordSet& s) {
        payrollChild(s);
        set(s, QStringLiteral("ART"), QStringLiteral("Bezahlte Stunden"));
    };
    FDBasisDetailQuery->onNewRecord = payrollChild;
    FDZuschlagQuery->onNewRecord = [this, set](RecordSet& s) {
        set(s, QStringLiteral("BASISID"), current(FDLohnBasisQuery, QStringLiteral("BASIS_ID")));
        set(s, QStringLiteral("DATUM"), QDate::currentDate());
    };
    FDZuschlagVorlageQuery->onNewRecord = [set](RecordSet& s) {
        set(s, QStringLiteral("DATUM"), QDate::currentDate());
    };
    // Used by both template queries; the new template belongs to the current row of
    // FDMitarbeiterQuery.
    auto templateRule = [this, set](RecordSet& s) {
        set(s, QStringLiteral("MITARBEITERID"),
            current(FDMitarbeiterQuery, QStringLiteral("MITARBEITER_ID")));
    };
    FDAbzugVorlageQuery->onNewRecord = templateRule;
    FDAbfrageQuery->onNewRecord = templateRule;
    FDZahlAuftragQuery->onNewRecord = [set](RecordSet& s) {
        set(s, QStringLiteral("GEBUCHT"), QStringLiteral("1"));
        set(s, QStringLiteral("HAUSBANK"), 1);
        set(s, QStringLiteral("HAUSBANKNAME"), QStringLiteral("1"));
    };
    // SUBID is copied from ZAHLAUFTRAG_ID at each post, after the defaults set when the row was
    // inserted.
    FDZahlAuftragQuery->beforePost = [set](RecordSet& s) {
        set(s, QStringLiteral("SUBID"), s.fieldByName(QStringLiteral("ZAHLAUFTRAG_ID")).value());
    };
    FDZahlDetailQuery->onNewRecord = [this, set](RecordSet& s) {
        set(s, QStringLiteral("ZAHLAUFTRAGID"),
            current(FDZahlAuftragQuery, QStringLiteral("ZAHLAUFTRAG_ID")));
        set(s, QStringLiteral("WAEHRUNG"), QStringLiteral("CHF"));
        set(s, QStringLiteral("STATUS"), QStringLiteral("1"));
    };
}

// Looks the named parameter up in connectionParams; the values come only from that list.
QString TDBModule::param(const QString& name) const {
    return paramValue(connectionParams, name);
}

void TDBModule::connect() {
    // An already open connection is left as it is, and the timer is not started a second time.
    if (connected())
        return;
    // The timer is started only after openConnection returns.
    openConnection(kLohnConnection, connectionParams);
    m_keepAlive.start();
}

void TDBModule::disconnect() {
    // The timer stops first and the queries close next, so nothing still uses the connection when
    // it is closed.
    m_keepAlive.stop();
    closeAll();
    closeConnection(kLohnConnection);
}

bool TDBModule::connected() const {
    return connection(kLohnConnection).isOpen();
}

// Lists only user tables (system flag 0 or null), in name order; TRIM removes the blank padding of
// the fixed-length name. The pattern uses LIKE, e.g. "LOHN%" gives LOHNARTIKEL and LOHNZUSCHLAG,
// and the default "%" gives every user table.
QStringList TDBModule::tableNames(const QString& pattern) const {
    QStringList out;
    QSqlQuery q = execSql(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                         "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$RELATION_NAME LIKE ? "
                                         "ORDER BY RDB$RELATION_NAME"),
                          {pattern});
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void TDBModule::executeScript(const QString& path) {
    executeScripts({path});
}

// The runner takes database, user, password and character set from connectionParams, not from the
// open connection. All paths go to a single runFiles call in the order given.
void TDBModule::executeScripts(const QStringList& paths) {
    ScriptRunner runner;
    runner.database = param(QStringLiteral("DataBase"));
    runner.user = param(QStringLiteral("User_Name"));
    runner.password = param(QStringLiteral("Password"));
    runner.charset = param(QStringLiteral("CharacterSet"));
    runner.runFiles(paths);
}

bool TDBModule::installProgramFile(const QString& name, bool onlyWhenMissing, QString* error) {
    return lp::installProgramFile(FVerzeichnis, Stammverzeichnis, name, onlyWhenMissing, error);
}

QList<Dataset*> TDBModule::allQueries() const {
    // Only direct children are returned, which are the Datasets made by makeQuery.
    return findChildren<Dataset*>(Qt::FindDirectChildrenOnly);
}

void TDBModule::closeAll() {
    for (Dataset* q : allQueries())
        q->close();
}

// When the connection is found closed, the timer stops itself; the next connect() starts it again.
void TDBModule::keepConnectionAlive() {
    if (!connected()) {
        m_keepAlive.stop();
        return;
    }
    // Closing and reopening forces a fresh one-row read from RDB$DATABASE, which sends a request
    // to the server on every tick.
    keepAliveQuery->close();
    keepAliveQuery->setSql(QStringLiteral("select current_timestamp from RDB$DATABASE"));
    keepAliveQuery->open();
}

} // namespace lp
