#pragma once
// The account store: the company's login account (table CLIENTTBL), its password hash and policy,
// the terms acceptance, the login check and the password reset by mail.
//
// By default the store is the Firebird file data root + AccountStorePath opened embedded and
// created on first use; with AccountStoreHost set it is the server's database reached over TCP.

#include "core/Language.h"
#include "core/Outcome.h"
#include "db/Dataset.h"

#include <QObject>
#include <QStringList>

namespace lp {

class TDMClients : public QObject {
    Q_OBJECT
public:
    // dataRoot: where the embedded store lives; programDir: where "ClientTbl.sql" is shipped.
    TDMClients(const QString& dataRoot, const QString& programDir, QObject* parent = nullptr);
    ~TDMClients() override;

    static const QString kConnection; // "clients" (FDClientConnection)

    QString Stammverzeichnis;
    QString FVerzeichnis;
    QStringList connectionParams;

    Dataset* FDClientQuery; // CLIENTTBL
    Dataset* FDLogQuery;    // LOGTBL
    QString FErgebnis;      // last computed password hash

    // Connection
    void ClientParameterZuweisen(); // parameters from the settings: embedded file or TCP server
    bool isRemote() const;          // a server is configured
    QString embeddedPath() const;   // data root + AccountStorePath
    void connect();                 // creates the embedded store when missing; throws DbError
    void disconnect();
    bool connected() const;
    void ClientsTblStart();
    // "Los geht's" step 7: parameters, connect when needed, open the tables. Fails with
    // "Die Benutzerverwaltung ist nicht erreichbar...".
    Outcome openStore();

    // Password helpers
    QString PasswordHash(const QString& password); // salted slow hash (core/Hash.h), kept in FErgebnis
    static bool CheckPassword(const QString& password);
    static QString GenPassword(int length);
    static const QString kPasswordPolicy;
    static const QString kPasswordAlphabet;
    // Room for a salted hash in PASSWORDHASH and RESETHASH.
    static constexpr int kHashColumnLength = 200;

    // "Los geht's" step 9: finds (creating for a company without one) the account and makes it
    // the current row of FDClientQuery. Fails with the refusal when there is none.
    Outcome findOrCreateAccount();
    bool hasAccount() const;
    QString userName();
    bool termsMissing();   // AGB null or empty
    Outcome acceptTerms(); // "Einverstanden": AGB := "Ok"
    bool resetInForce();   // PASSWORDHASH equals RESETHASH

    enum class LoginResult { ResetInForce, WrongPassword, Ok };
    // Check of "Eingabe prüfen", no messages; a right password in the old unsalted form is stored
    // salted on the way.
    LoginResult checkLogin(const QString& password);
    // The refusal of a wrong password.
    static constexpr Translatable kWrongPassword{
        "lp::TDMClients",
        QT_TRANSLATE_NOOP(
            "lp::TDMClients",
            "Die Anmeldung kann auf Grund eines falschen Passwortes nicht abgeschlossen werden!")};

    // Writes user name and new hash in one account transaction; false (rolled back, refreshed) on error.
    bool storeCredentials(const QString& user, const QString& hash);

    // "Passwort vergessen": generates a password, mails it, and stores it as the reset password only
    // once the mail went out. Its messages end with "Das Programm wird beendet!" (the caller shows
    // them and closes the main window), except when no mail address is known.
    enum class ResetResult { NoMailAddress, Offline, SendFailed, StoreFailed, Sent };
    struct ResetOutcome : Outcome {
        ResetResult result = ResetResult::Offline;
    };
    ResetOutcome PWRestoreBitBtnClick(const QString& windowCaption);

signals:
    // "Wird gesendet..." while the reset mail goes out, empty when the label is to be hidden.
    void statusText(const QString& text);

private:
    void createEmbeddedStore();
    void widenHashColumns();
    QString setting(const char* key) const;
    bool locateAccount(const QVariant& clientId);
};

} // namespace lp
