/*
 * Runs SQL scripts against a database through the engine's client calls. splitStatements cuts a
 * script into statements, keeping quoted text, dropping comments and following SET TERM.
 * runScripts handles the client-side commands (dialect, names, client library, COMMIT) itself,
 * runs CREATE DATABASE outside any transaction, and attaches on first need for every other
 * statement. A Session owns the attachment and the open transaction and undoes both when it goes
 * out of scope, so a throw discards whatever was not yet committed.
 */
#include "db/ScriptRunner.h"

#include "core/Log.h"
#include "db/EngineStatus.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <ibase.h>

namespace lp {

// The statement itself goes to the log only; the text names the script and the database's reason.
ScriptError::ScriptError(const QString& f, const QString& st, const QString& msg)
    : DbError(QCoreApplication::translate("ScriptRunner", "Fehler im Skript \"%1\": %2")
                  .arg(QFileInfo(f).fileName(), logfile::mask(msg))
                  .toStdString()),
      file(f), statement(logfile::mask(st)), message(logfile::mask(msg)) {
    logfile::statement(QStringLiteral("Skript ") + f, st, msg);
}

namespace {

// A database attachment plus its running transaction, released on every path.
struct Session {
    // Zero means not attached; the destructor and runScripts test it.
    isc_db_handle db = 0;
    // Zero means no running transaction; startTransaction and commit rely on this.
    isc_tr_handle tr = 0;
    ISC_STATUS_ARRAY status{};

    // Runs on every exit path, including a ScriptError thrown mid-script, so statements since the
    // last commit are rolled back; errors here are not checked.
    ~Session() {
        if (tr)
            isc_rollback_transaction(status, &tr);
        if (db)
            isc_detach_database(status, &db);
    }
    // Returns at once while a transaction runs, so each statement after a COMMIT or at the start
    // of a file opens a new read-committed, record-version, waiting transaction.
    bool startTransaction() {
        if (tr)
            return true;
        static char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                             isc_tpb_wait};
        return !isc_start_transaction(status, &tr, 1, &db, short(sizeof tpb), tpb);
    }
    // With no transaction there is nothing to commit, which counts as success; a successful commit
    // clears the handle, so the next statement starts a fresh transaction.
    bool commit() { return !tr || !isc_commit_transaction(status, &tr); }
};

} // namespace

// Attaching with the force-write parameter is all it takes; the Session detaches when the function
// returns.
void ScriptRunner::setForcedWrites(const QString& database, const QString& user, const QString& password,
                                   bool on) {
    Session s;
    QByteArray p = attachmentParams(user, password);
    // One parameter item: its tag, a length of 1, then the single value byte.
    p.append(char(isc_dpb_force_write));
    p.append(char(1));
    p.append(char(on ? 1 : 0));
    const QByteArray path = database.toUtf8();
    if (isc_attach_database(s.status, 0, path.constData(), &s.db, short(p.size()), p.constData()))
        throw ScriptError(database, QStringLiteral("(forced writes)"), engineStatusText(s.status));
}

QStringList ScriptRunner::splitStatements(const QString& text) {
    QStringList out;
    // Scripts start with ";" until a SET TERM changes it.
    QString term = QStringLiteral(";");
    QString cur;
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const int n = text.size();
    int i = 0;
    // Ends the current statement: blank ones are dropped, and a "SET TERM x" reached as a whole
    // statement switches the terminator instead of being returned.
    auto flush = [&]() {
        const QString s = cur.trimmed();
        cur.clear();
        if (s.isEmpty())
            return;
        const auto m = setTerm.match(s);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        out << s;
    };
    while (i < n) {
        const QChar c = text[i];
        // A quoted run is copied unchanged up to the next same quote, so a terminator inside a
        // string does not split; an unclosed quote runs to the end.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = text.indexOf(c, i + 1);
            const int stop = end < 0 ? n : end + 1;
            cur += text.mid(i, stop - i);
            i = stop;
            continue;
        }
        // The newline itself is kept (i stops on it), so the following line still counts as a line
        // start for the SET TERM check.
        if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('-')) {
            const int end = text.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            const int end = text.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        // "SET TERM" at the start of a line is a command of its own, even when the statement
        // before it carries no terminator (the creation script ends its CREATE DATABASE that way).
        if ((i == 0 || text[i - 1] == QLatin1Char('\n')) &&
            text.mid(i, 3).compare(QLatin1String("SET"), Qt::CaseInsensitive) == 0) {
            const int eol = text.indexOf(QLatin1Char('\n'), i);
            const QString line = text.mid(i, (eol < 0 ? n : eol) - i).trimmed();
            static const QRegularExpression termLine(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*(\\S*)$"),
                                                     QRegularExpression::CaseInsensitiveOption);
            const auto m = termLine.match(line);
            if (m.hasMatch()) {
                flush();
                term = m.captured(1);
                // Drops an old terminator written after the new one: "SET TERM ^; ;" gives "^",
                // while "SET TERM ^ ;" gives "^" unchanged and "SET TERM ^;" keeps "^;".
                if (term.endsWith(m.captured(2)) && !m.captured(2).isEmpty() &&
                    term.size() > m.captured(2).size())
                    term.chop(m.captured(2).size());
                // The rest of the SET TERM line, newline included, is consumed.
                i = eol < 0 ? n : eol + 1;
                continue;
            }
        }
        // Compared at every position outside quotes and comments; with term "^", "END^" ends the
        // statement before "^".
        if (text.mid(i, term.size()) == term) {
            flush();
            i += term.size();
            continue;
        }
        // "SET TERM ^ ;" itself ends with the old terminator, handled above; a bare last line has none.
        cur += c;
        ++i;
    }
    flush();
    return out;
}

// Also matches CREATE SCHEMA; only a match at the statement's start counts.
bool ScriptRunner::isCreateDatabase(const QString& statement) {
    static const QRegularExpression reCreate(QStringLiteral("^\\s*CREATE\\s+(DATABASE|SCHEMA)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    return reCreate.match(statement).hasMatch();
}

// Example: PASSWORD "a""b" becomes PASSWORD 'a"b', and a single quote inside the password is
// doubled; the character set is appended only when names is set and the statement names none
// itself.
QString ScriptRunner::createStatement(const QString& statement, const QString& names) {
    static const QRegularExpression reDqPassword(QStringLiteral("PASSWORD\\s+\"((?:[^\"]|\"\")*)\""),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reCharset(QStringLiteral("DEFAULT\\s+CHARACTER\\s+SET"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString sql = statement; // unsimplified: blanks inside the quoted path are kept
    // The password is written in double quotes; in dialect 3 that would be an identifier.
    if (auto pm = reDqPassword.match(sql); pm.hasMatch()) {
        QString pw = pm.captured(1);
        pw.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        pw.replace(QStringLiteral("'"), QStringLiteral("''"));
        sql.replace(pm.capturedStart(), pm.capturedLength(), QStringLiteral("PASSWORD '") + pw + "'");
    }
    if (!names.isEmpty() && !reCharset.match(sql).hasMatch())
        sql += QStringLiteral(" DEFAULT CHARACTER SET ") + names;
    return sql;
}

void ScriptRunner::runFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ScriptError(path, QString(),
                          QCoreApplication::translate("ScriptRunner", "Datei kann nicht gelesen werden: ") +
                              f.errorString());
    // Read as UTF-8 regardless of the system's encoding.
    runText(QString::fromUtf8(f.readAll()), path);
}

void ScriptRunner::runText(const QString& text, const QString& sourceName) {
    runScripts({{text, sourceName}});
}

// Every file is read before any statement runs, so an unreadable file throws before the database
// is touched.
void ScriptRunner::runFiles(const QStringList& paths) {
    QList<QPair<QString, QString>> scripts;
    for (const QString& path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw ScriptError(
                path, QString(),
                QCoreApplication::translate("ScriptRunner", "Datei kann nicht gelesen werden: ") +
                    f.errorString());
        scripts.append({QString::fromUtf8(f.readAll()), path});
    }
    runScripts(scripts);
}

void ScriptRunner::runScripts(const QList<QPair<QString, QString>>& scripts) {
    Session s;
    for (const auto& [text, sourceName] : scripts) {
        // Dialect and character set start afresh for each file; a SET in one file does not carry
        // over.
        unsigned short dialect = 3;
        QString names = charset;
        static const QRegularExpression reDialect(QStringLiteral("^SET\\s+SQL\\s+DIALECT\\s+(\\d)$"),
                                                  QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression reNames(QStringLiteral("^SET\\s+NAMES\\s+(\\w+)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression reClient(QStringLiteral("^SET\\s+CLIENTLIB\\s+'((?:[^']|'')*)'$"),
                                                 QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression reCommit(QStringLiteral("^COMMIT(\\s+WORK)?$"),
                                                 QRegularExpression::CaseInsensitiveOption);

        for (const QString& st : splitStatements(text)) {
            // The simplified text is used only to recognise commands; the statement is sent as
            // written.
            const QString one = st.simplified();
            if (auto m = reDialect.match(one); m.hasMatch()) {
                dialect = m.captured(1).toUShort();
                continue;
            }
            if (auto m = reNames.match(one); m.hasMatch()) {
                names = m.captured(1);
                continue;
            }
            if (auto m = reClient.match(one); m.hasMatch()) {
                // Only recorded for clientLib(); nothing here loads a library.
                m_clientLib = m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
                continue;
            }
            // Commits without starting a new transaction; the next statement starts one.
            if (reCommit.match(one).hasMatch()) {
                if (!s.commit())
                    throw ScriptError(sourceName, st, engineStatusText(s.status));
                continue;
            }
            // The create call attaches s.db to the new database with no transaction, so it is
            // refused once a connection exists and must come before any other statement of the
            // run.
            if (isCreateDatabase(one)) {
                if (s.db)
                    throw ScriptError(
                        sourceName, st,
                        QCoreApplication::translate("ScriptRunner", "Datenbank ist bereits verbunden"));
                const QByteArray b = createStatement(st, names).toUtf8();
                isc_tr_handle none = 0;
                if (isc_dsql_execute_immediate(s.status, &s.db, &none, 0, b.constData(), dialect, nullptr))
                    throw ScriptError(sourceName, st, engineStatusText(s.status));
                continue;
            }
            // The first plain statement attaches to the configured database using the file's
            // current SET NAMES.
            if (!s.db) {
                if (database.isEmpty())
                    throw ScriptError(
                        sourceName, st,
                        QCoreApplication::translate("ScriptRunner", "Keine Datenbank angegeben"));
                const QByteArray path = database.toUtf8();
                const QByteArray p = attachmentParams(user, password, names);
                if (isc_attach_database(s.status, 0, path.constData(), &s.db, short(p.size()), p.constData()))
                    throw ScriptError(sourceName, st, engineStatusText(s.status));
            }
            if (!s.startTransaction())
                throw ScriptError(sourceName, st, engineStatusText(s.status));
            const QByteArray b = st.toUtf8();
            // Counted once per executed statement; client-side commands and CREATE DATABASE are
            // not counted.
            countRoundTrip();
            if (isc_dsql_execute_immediate(s.status, &s.db, &s.tr, 0, b.constData(), dialect, nullptr))
                throw ScriptError(sourceName, st, engineStatusText(s.status));
        }
        // Each file ends with a commit, so when a later file fails, the files before it stay
        // committed.
        if (!s.commit())
            throw ScriptError(sourceName, QStringLiteral("COMMIT"), engineStatusText(s.status));
    }
}

} // namespace lp
