/*
 * Keeps the company's login account in CLIENTTBL, with LOGTBL alongside, on its own "clients"
 * connection. openStore builds the connection parameters, connects, and opens both tables. On
 * first use of an embedded store, connect creates the database file from the shipped script and
 * then widens the hash columns. findOrCreateAccount makes the company's account the current row of
 * FDClientQuery. Every later read and write works on that row: terms, login check, credentials and
 * password reset. Each write runs through tryChange and is followed by a refresh. The constructor
 * registers the object in the shared context, and the destructor withdraws it.
 */
#include "db/AccountStore.h"
#include "db/Change.h"

#include "core/Hash.h"
#include "core/PrivateFile.h"
#include "db/Config.h"
#include "db/Context.h"
#include "db/DatabaseSetup.h"
#include "db/Mailer.h"
#include "db/ScriptRunner.h"
#include "db/uDBModule.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace lp {

// Every dataset and every tryChange here names this connection, so account writes commit in
// transactions apart from the default payroll connection.
const QString TDMClients::kConnection = QStringLiteral("clients");
// A full match needs at least one digit, one lowercase and one uppercase letter, and 8 to 32
// characters in all. For example, "Abcdefg1" passes, while "abcdefg1" fails for want of a capital.
const QString TDMClients::kPasswordPolicy = QStringLiteral("^(?=.*\\d)(?=.*[a-z])(?=.*[A-Z]).{8,32}$");
// Holds 60 characters: 25 lowercase letters without o, 25 capitals without O, and ten digits.
// GenPassword's rejection bound is derived from this count.
const QString TDMClients::kPasswordAlphabet =
    QStringLiteral("abcdefghijklmnpqrstuvwxyzABCDEFGHIJKLMNPQRSTUVWXYZ0123456789");

namespace {
constexpr Translatable kStoreError{
    "lp::TDMClients",
    QT_TRANSLATE_NOOP("lp::TDMClients",
                      "Fehler in der Verarbeitung Clientdaten, Daten werden rückgängig gemacht!")};

// Appends a slash unless the path is empty or already ends in one, so "/data" becomes "/data/" and
// file names can simply be concatenated. An empty root stays empty.
QString withSlash(const QString& p) {
    return p.isEmpty() || p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}
} // namespace

TDMClients::TDMClients(const QString& dataRoot, const QString& programDir, QObject* parent)
    : QObject(parent), Stammverzeichnis(withSlash(dataRoot)), FVerzeichnis(withSlash(programDir)) {
    // Both datasets are children of this object and only get their SQL here; they are opened in
    // ClientsTblStart once a connection exists.
    FDClientQuery = new Dataset(QStringLiteral("FDClientQuery"), this, kConnection);
    FDClientQuery->setSql(QStringLiteral("SELECT * FROM CLIENTTBL ORDER BY CLIENT_ID"));
    FDLogQuery = new Dataset(QStringLiteral("FDLogQuery"), this, kConnection);
    FDLogQuery->setSql(QStringLiteral("SELECT * FROM LOGTBL ORDER BY LOG_ID"));
    // New accounts start with the maker's user name and the hash of the initial password.
    FDClientQuery->onNewRecord = [this](RecordSet& s) {
        s.fieldByName(QStringLiteral("USERNAME")).setValue(QStringLiteral("Admin"));
        s.fieldByName(QStringLiteral("PASSWORDHASH")).setValue(passwordHash(setting("InitialPassword")));
    };
    // The destructor clears this registration only while it still points at this object, so a
    // newer instance is not unregistered.
    ctx().clients = this;
}

TDMClients::~TDMClients() {
    // Closes both datasets and the connection before the context entry is withdrawn.
    disconnect();
    if (ctx().clients == this)
        ctx().clients = nullptr;
}

QString TDMClients::setting(const char* key) const {
    return lp::setting(QString::fromLatin1(key));
}

bool TDMClients::isRemote() const {
    // A host made only of blanks counts as none, so "  " still selects the embedded file.
    return !setting("AccountStoreHost").trimmed().isEmpty();
}

QString TDMClients::embeddedPath() const {
    return Stammverzeichnis + setting("AccountStorePath");
}

void TDMClients::ClientParameterZuweisen() {
    // Rebuilds the whole list on each call. connect only calls it when the list is empty, but
    // openStore calls it every time, so changed settings reach the next connection that is opened.
    const QString pw = setting("DbPassword");
    if (isRemote()) {
        connectionParams = QStringList{QStringLiteral("DriverID=FB"),
                                       QStringLiteral("Protocol=ipTCPIP"),
                                       QStringLiteral("Server=") + setting("AccountStoreHost").trimmed(),
                                       QStringLiteral("Port=") + setting("AccountStorePort").trimmed(),
                                       QStringLiteral("DataBase=") + setting("AccountStorePath"),
                                       QStringLiteral("User_Name=SYSDBA"),
                                       QStringLiteral("Password=") + pw,
                                       QStringLiteral("CharacterSet=UTF8"),
                                       QStringLiteral("PageSize=8192")};
    } else {
        // The embedded variant names no server or port; the database is the file returned by
        // embeddedPath.
        connectionParams = QStringList{QStringLiteral("DriverID=FB"),
                                       QStringLiteral("Protocol=ipLocal"),
                                       QStringLiteral("DataBase=") + embeddedPath(),
                                       QStringLiteral("User_Name=SYSDBA"),
                                       QStringLiteral("Password=") + pw,
                                       QStringLiteral("CharacterSet=UTF8"),
                                       QStringLiteral("PageSize=8192")};
    }
}

void TDMClients::createEmbeddedStore() {
    const QString script = FVerzeichnis + QStringLiteral("ClientTbl.sql");
    QFile f(script);
    // A missing script throws before anything is written, so no database file is created.
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(tr("Das Skript \"%1\" fehlt im Programmverzeichnis.").arg(script).toStdString());
    const QString path = embeddedPath();
    // The creation header goes in front of the script, so the script's statements run in the
    // freshly created database. Path and password pass through sqlQuoted.
    const QString text = QStringLiteral("SET SQL DIALECT 3;\nSET NAMES UTF8;\nCREATE DATABASE ") +
                         sqlQuoted(path) + QStringLiteral("\nUSER 'SYSDBA'\nPASSWORD ") +
                         sqlQuoted(setting("DbPassword")) + QStringLiteral("\nPAGE_SIZE 8192;\n") +
                         QString::fromUtf8(f.readAll());
    try {
        ScriptRunner runner;
        runner.runText(text, script);
    } catch (...) {
        // No half-made store stays behind to be taken for a valid one next time.
        QFile::remove(path);
        throw;
    }
}

void TDMClients::connect() {
    if (connectionParams.isEmpty())
        ClientParameterZuweisen();
    if (connected())
        return;
    // Only an embedded store whose file is missing is created, inside a directory made by
    // makePrivateDir. An existing file or a remote store is opened as it is.
    if (!isRemote() && !QFile::exists(embeddedPath())) {
        makePrivateDir(QFileInfo(embeddedPath()).absolutePath());
        createEmbeddedStore();
    }
    openConnection(kConnection, connectionParams);
    // Runs after every fresh connection, not just after creation, so stores made earlier are also
    // widened.
    widenHashColumns();
}

void TDMClients::widenHashColumns() {
    // Stores made before salted hashes hold 40 characters, too few for the salted form.
    for (const char* column : {"PASSWORDHASH", "RESETHASH"}) {
        const int length =
            scalarSql(QStringLiteral(
                          "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                          "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = "
                          "'CLIENTTBL' AND R.RDB$FIELD_NAME = ?"),
                      {QString::fromLatin1(column)}, kConnection)
                .toInt();
        // Length 0 means the query found no such column, and it is skipped. For example, a
        // 40-character PASSWORDHASH is altered to VARCHAR(200), while a column of 200 or more
        // stays untouched.
        if (length > 0 && length < kHashColumnLength)
            execSql(QStringLiteral("ALTER TABLE CLIENTTBL ALTER %1 TYPE VARCHAR(%2)")
                        .arg(QLatin1String(column))
                        .arg(kHashColumnLength),
                    {}, kConnection);
    }
}

void TDMClients::disconnect() {
    // The datasets are closed before their connection goes away.
    FDClientQuery->close();
    FDLogQuery->close();
    closeConnection(kConnection);
}

bool TDMClients::connected() const {
    return connection(kConnection).isOpen();
}

void TDMClients::ClientsTblStart() {
    FDClientQuery->close();
    FDClientQuery->setSql(QStringLiteral("SELECT * FROM CLIENTTBL ORDER BY CLIENT_ID"));
    // Each table is closed and reopened with its full SQL, so both are read afresh from the store.
    FDClientQuery->open();
    FDLogQuery->close();
    FDLogQuery->setSql(QStringLiteral("SELECT * FROM LOGTBL ORDER BY LOG_ID"));
    FDLogQuery->open();
}

Outcome TDMClients::openStore() {
    try {
        // Parameters are recomputed even while connected; they take effect only on the next
        // connect.
        ClientParameterZuweisen();
        if (!connected()) {
            connect();
            ClientsTblStart();
        }
        return {};
    } catch (const std::exception& e) {
        // Any std::exception from connecting, creating or opening closes everything, so the next
        // call starts from scratch. The user's message gets the exception text appended.
        disconnect();
        return Outcome::failed(
            tr("Die Benutzerverwaltung ist nicht erreichbar, bitte versuchen Sie es später noch "
               "einmal.\n\n") +
            QString::fromUtf8(e.what()));
    }
}

QString TDMClients::PasswordHash(const QString& password) {
    // The hash also stays in FErgebnis until the next call.
    FErgebnis = passwordHash(password);
    return FErgebnis;
}

bool TDMClients::CheckPassword(const QString& password) {
    return regexFullMatch(kPasswordPolicy, password);
}

QString TDMClients::GenPassword(int length) {
    QString out;
    if (length <= 0)
        return out;
    const quint32 n = quint32(kPasswordAlphabet.size());
    // Values above the last whole multiple of the alphabet size are drawn again, so every
    // character is equally likely.
    const quint32 limit = quint32((quint64(1) << 32) / n * n - 1);
    QRandomGenerator* rng = QRandomGenerator::system();
    while (out.size() < length) {
        const quint32 v = rng->generate();
        if (v > limit)
            continue;
        out += kPasswordAlphabet[int(v % n)];
    }
    return out;
}

bool TDMClients::locateAccount(const QVariant& clientId) {
    // An invalid or null id, or a closed dataset, gives false without searching.
    if (!clientId.isValid() || clientId.isNull() || !FDClientQuery->isActive())
        return false;
    // The id is converted to a 64-bit integer and matched against CLIENT_ID.
    return FDClientQuery->locate(QStringLiteral("CLIENT_ID"), clientId.toLongLong());
}

Outcome TDMClients::findOrCreateAccount() {
    TDBModule* d = DBModule();
    // Fails with an empty message when there is no database module or the account table is not
    // open.
    if (!d || !FDClientQuery->isActive())
        return Outcome::failed(QString());
    Dataset* company = d->FDMandantQuery;
    // An account is made only when the company table holds exactly one row and that row has no
    // CLIENTID. With two or more rows, nothing is created.
    if (company->recordCount() == 1 && company->fieldByName(QStringLiteral("CLIENTID")).isNull()) {
        QVariant newId;
        const auto addAccount = [&] {
            // onNewRecord fills USERNAME and the initial password's hash before the post.
            FDClientQuery->append();
            FDClientQuery->post();
            // The key is read from the posted row, for use in the company link below.
            newId = FDClientQuery->fieldByName(QStringLiteral("CLIENT_ID")).value();
        };
        // Creating the account and linking it are two transactions on different connections. If
        // the link fails, the committed account remains without a company pointing at it.
        if (Outcome added = tryChange(kStoreError, {FDClientQuery}, addAccount, kConnection); !added)
            return added;
        FDClientQuery->refresh();
        Outcome linked = tryChange(kCompanyChangeFailed, {company}, [&] {
            company->first();
            company->edit();
            company->fieldByName(QStringLiteral("CLIENTID")).setValue(newId);
            company->post();
        });
        if (!linked)
            return linked;
    }
    // The account is the one whose key equals the company's CLIENTID (an exact match, never a
    // partial one: account 1 must not answer for company CLIENTID 12).
    const QVariant id =
        company->isEmpty() ? QVariant() : company->fieldByName(QStringLiteral("CLIENTID")).value();
    if (!locateAccount(id))
        return Outcome::failed(
            tr("Eine Anmeldung mit diesen Daten ist nicht mehr möglich, das Programm wird beendet!"));
    return {};
}

bool TDMClients::hasAccount() const {
    return FDClientQuery->isActive() && !FDClientQuery->isEmpty();
}

QString TDMClients::userName() {
    return hasAccount() ? FDClientQuery->fieldByName(QStringLiteral("USERNAME")).asString() : QString();
}

bool TDMClients::termsMissing() {
    // A null AGB reads as an empty string here, so it also counts as missing.
    return hasAccount() && FDClientQuery->fieldByName(QStringLiteral("AGB")).asString().trimmed().isEmpty();
}

Outcome TDMClients::acceptTerms() {
    if (!hasAccount())
        return Outcome::failed(QString());
    Outcome ok = tryChange(
        kStoreError, {FDClientQuery},
        [this] {
            FDClientQuery->edit();
            FDClientQuery->fieldByName(QStringLiteral("AGB")).setValue(QStringLiteral("Ok"));
            FDClientQuery->post();
        },
        kConnection);
    // Only a committed change is re-read here; on failure, tryChange has already refreshed
    // FDClientQuery.
    if (ok)
        FDClientQuery->refresh();
    return ok;
}

bool TDMClients::resetInForce() {
    if (!hasAccount())
        return false;
    const QString pw = FDClientQuery->fieldByName(QStringLiteral("PASSWORDHASH")).asString();
    const QString reset = FDClientQuery->fieldByName(QStringLiteral("RESETHASH")).asString();
    // Two empty columns are no reset password.
    return !reset.isEmpty() && pw == reset;
}

TDMClients::LoginResult TDMClients::checkLogin(const QString& password) {
    // Checked before the password, so even the right password yields ResetInForce while both
    // hashes are equal.
    if (resetInForce())
        return LoginResult::ResetInForce;
    if (!hasAccount())
        return LoginResult::WrongPassword;
    const QString stored = FDClientQuery->fieldByName(QStringLiteral("PASSWORDHASH")).asString();
    if (!passwordMatches(password, stored))
        return LoginResult::WrongPassword;
    // An account still in the unsalted form of earlier versions gets the salted one now.
    if (!isSaltedPasswordHash(stored)) {
        // A failed upgrade passes no message and does not change the result: the login still
        // returns Ok, and the stored hash keeps its old form.
        const bool upgraded = tryChange(
                                  QString(), {FDClientQuery},
                                  [&] {
                                      FDClientQuery->edit();
                                      FDClientQuery->fieldByName(QStringLiteral("PASSWORDHASH"))
                                          .setValue(passwordHash(password));
                                      FDClientQuery->post();
                                  },
                                  kConnection)
                                  .ok;
        if (upgraded)
            FDClientQuery->refresh();
    }
    return LoginResult::Ok;
}

bool TDMClients::storeCredentials(const QString& user, const QString& hash) {
    if (!hasAccount())
        return false;
    // An empty failure message: the caller learns only true or false, and the reason goes to the
    // log.
    const bool stored = tryChange(
                            QString(), {FDClientQuery},
                            [&] {
                                FDClientQuery->edit();
                                FDClientQuery->fieldByName(QStringLiteral("USERNAME")).setValue(user);
                                FDClientQuery->fieldByName(QStringLiteral("PASSWORDHASH")).setValue(hash);
                                FDClientQuery->post();
                            },
                            kConnection)
                            .ok;
    if (stored)
        FDClientQuery->refresh();
    return stored;
}

TDMClients::ResetOutcome TDMClients::PWRestoreBitBtnClick(const QString& windowCaption) {
    ResetOutcome out;
    TDBModule* d = DBModule();
    Dataset* company = d ? d->FDMandantQuery : nullptr;
    // No company, an empty company table or a null mail address ends here with NoMailAddress.
    // Nothing is generated or sent, and no exit note is added.
    if (!company || company->isEmpty() || company->fieldByName(QStringLiteral("EMAILBUCHHALTUNG")).isNull()) {
        out.fail(tr("Bei der Firma ist der Verantwortliche der Lohnverwaltung nicht definiert!"));
        out.result = ResetResult::NoMailAddress;
        return out;
    }
    // The password and its hash exist before it is known whether sending will work; the store
    // keeps the old hash unless the mail goes out.
    const QString password = GenPassword(7);
    const QString hash = PasswordHash(password);
    ResetResult& result = out.result;
    // When offline or without an account, result keeps its default Offline and the failure below
    // applies.
    if (TDatenbank::IsInternetConnected() && hasAccount()) {
        MailMessage m;
        m.from = setting("ServiceMailbox");
        m.to = company->fieldByName(QStringLiteral("EMAILBUCHHALTUNG")).asString().trimmed();
        m.subject = tr("Nachricht von ") + windowCaption;
        m.body =
            QStringList{tr("Guten Tag ") + company->fieldByName(QStringLiteral("LOHNBUCHHALTUNG")).asString(),
                        tr("Ihr neues Passwort lautet:"),
                        QStringLiteral(" "),
                        password,
                        QStringLiteral(" "),
                        tr("Bitte erstellen Sie umgehend ein neues Passwort!"),
                        tr("Das Tavo-Team")}
                .join(QLatin1Char('\n'));
        // The status signal brackets the send, with an empty text afterwards to hide the label
        // again.
        emit statusText(tr("Wird gesendet..."));
        const bool sent = sendMail(MailSettings::fromConfig(), m);
        emit statusText(QString());
        if (sent) {
            // Only a password that reached the mailbox replaces the stored one.
            const Outcome stored = tryChange(
                kStoreError, {FDClientQuery},
                [&] {
                    FDClientQuery->edit();
                    FDClientQuery->fieldByName(QStringLiteral("PASSWORDHASH")).setValue(hash);
                    // The same hash in both columns makes resetInForce true until storeCredentials
                    // writes a new hash.
                    FDClientQuery->fieldByName(QStringLiteral("RESETHASH")).setValue(hash);
                    FDClientQuery->post();
                },
                kConnection);
            if (stored)
                FDClientQuery->refresh();
            out.add(stored);
            // When storing fails, the mail with the new password has already gone out, but the old
            // hash stays in force. The failure message comes from tryChange.
            result = stored ? ResetResult::Sent : ResetResult::StoreFailed;
            if (result == ResetResult::Sent)
                out.note(tr("Bitte überprüfen Sie Ihren Posteingang! Diese Nachricht ging an die E-Mail "
                            "Adresse des Verantwortlichen der Lohnverwaltung!"));
        } else {
            result = ResetResult::SendFailed;
        }
    }
    // Only SendFailed and Offline get this text. StoreFailed already carries tryChange's message.
    if (result == ResetResult::SendFailed || result == ResetResult::Offline)
        out.fail(tr("Die Nachricht mit dem neuen Passwort konnte nicht gesendet werden, das bisherige "
                    "Passwort bleibt gültig."));
    // Every path past the mail-address check ends with this note.
    out.note(tr("Das Programm wird beendet!"));
    return out;
}

} // namespace lp
