/*
 * Exercises the account store end to end against real databases: the password policy and salted
 * hashing, creation of the store and account, upgrading old unsalted hashes, exact matching of
 * accounts, the change window's order of checks and the mailed reset over an SMTP test server.
 * Each test builds a TestEnv with a company row, opens the store through TDMClients and then finds
 * or creates the account before any login or change. A suite fixture starts one Firebird server so
 * the same paths run over TCP. Messages are captured by env.dialogs(), and modal windows run the
 * scripts queued in modalScripts.
 */
#include "db/AccountStore.h"
#include "FirebirdServer.h"
#include "SmtpTestServer.h"
#include "TestEnv.h"
#include "TestFiles.h"
#include "app/uEditUserForm.h"
#include "app/uPasswordDlg.h"
#include "core/Hash.h"
#include "db/DatabaseSetup.h"
#include "db/Mailer.h"
#include "db/ScriptRunner.h"
#include "widgets/Dialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lp;

namespace {

// As the windows do: an operation's messages are shown.
template <class T> T shown(T outcome) {
    // Showing the outcome puts its messages into env.dialogs(), where the tests inspect them; the
    // outcome itself is handed back so it can still be asserted on.
    showOutcome(outcome);
    return outcome;
}

// A null QVariant for mail leaves the company without an accounting mail address, which the reset
// test needs to reach NoMailAddress.
void addCompany(test::TestEnv& env, const QVariant& mail = QStringLiteral("lohn@firma.example")) {
    execSql(QStringLiteral("INSERT INTO MANDANTTBL (FIRMENBEZEICHNUNG, LOHNBUCHHALTUNG, EMAILBUCHHALTUNG) "
                           "VALUES (?, ?, ?)"),
            {QStringLiteral("Muster AG"), QStringLiteral("Anna Müller"), mail});
    env.db().FDMandantQuery->refresh();
    // The refreshed query is positioned on the new row so the code under test reads this company.
    env.db().FDMandantQuery->first();
}

QString field(TDMClients& c, const char* name) {
    return c.FDClientQuery->fieldByName(QLatin1String(name)).asString();
}

// The password line of a reset mail: two lines below "Ihr neues Passwort lautet:".
QString mailedPassword(const test::ReceivedMail& m) {
    // For example, the lines "Ihr neues Passwort lautet:", " ", "<password>" put the password at i
    // + 2. The bounds test returns an empty string when the heading is missing or the mail ends
    // too early.
    const QStringList lines = QString::fromUtf8(m.data).split(QStringLiteral("\r\n"));
    const int i = lines.indexOf(QStringLiteral("Ihr neues Passwort lautet:"));
    return i >= 0 && i + 2 < lines.size() ? lines[i + 2] : QString();
}

// Runs TEditUserForm: confirms the current password and saves the new one.
std::function<int(QDialog*)> changePassword(const QString& current, const QString& next,
                                            const QString& user = QString()) {
    // Captures by value because the lambda runs later, when the form is executed modally. The
    // check must come first: the new-password fields stay disabled until the current password is
    // confirmed. The form's result is returned to the modal runner.
    return [=](QDialog* d) {
        auto* f = static_cast<TEditUserForm*>(d);
        if (!user.isEmpty())
            f->edUser->setText(user);
        f->edOldPassword->setText(current);
        f->CheckBitBtnClick();
        f->edPassword->setText(next);
        f->edPasswordRepeat->setText(next);
        f->SaveBitBtnClick();
        return f->result();
    };
}

// Reset over the SMTP test server, then the mailed password leads through the change window.
void resetThenChange(test::TestEnv& env, TDMClients& c) {
    // TLS is switched off because the test server offers no STARTTLS. The SMTP password is set
    // only so the test can prove it never appears in the mail.
    test::SmtpTestServer smtp;
    env.config().setValue(QStringLiteral("SmtpUrl"), smtp.url());
    env.config().setValue(QStringLiteral("SmtpRequireTls"), QStringLiteral("0"));
    env.config().setValue(QStringLiteral("ServiceMailbox"), QStringLiteral("service@lohn.example"));
    env.config().setValue(QStringLiteral("SmtpPassword"), QStringLiteral("Geheim-SMTP-42"));
    test::FixedNetwork online(true);
    QStringList status;
    QObject::connect(&c, &TDMClients::statusText, [&status](const QString& s) { status << s; });

    // The argument becomes the subject line after "Nachricht von ", as checked below.
    EXPECT_EQ(shown(c.PWRestoreBitBtnClick(QStringLiteral("Tavo-Software Lohnprogramm 260.5000"))).result,
              TDMClients::ResetResult::Sent);
    // The status line is set while sending and cleared with an empty string afterwards, so exactly
    // these two emissions are expected.
    EXPECT_EQ(status, (QStringList{QStringLiteral("Wird gesendet..."), QString()}));
    const auto mails = smtp.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, QStringLiteral("<service@lohn.example>"));
    EXPECT_EQ(mails[0].to, QStringList{QStringLiteral("<lohn@firma.example>")});
    const QString text = QString::fromUtf8(mails[0].data);
    EXPECT_TRUE(
        text.contains(QStringLiteral("Subject: Nachricht von Tavo-Software Lohnprogramm 260.5000\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Content-Type: text/plain")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("\r\n\r\nGuten Tag Anna Müller\r\nIhr neues Passwort lautet:\r\n \r\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\r\n \r\nBitte erstellen Sie umgehend ein neues Passwort!\r\nDas "
                                     "Tavo-Team\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Geheim-SMTP-42")));
    // The password sits two lines below its heading, with a single-space line in between, as the
    // expected body above shows.
    const QString mailed = mailedPassword(mails[0]);
    ASSERT_EQ(mailed.size(), 7);
    EXPECT_TRUE(isSaltedPasswordHash(field(c, "PASSWORDHASH")));
    EXPECT_TRUE(passwordMatches(mailed, field(c, "PASSWORDHASH")));
    // After a reset both columns hold the same salted hash of the mailed password.
    EXPECT_EQ(field(c, "RESETHASH"), field(c, "PASSWORDHASH"));
    EXPECT_TRUE(env.dialogs().saw(QStringLiteral("Bitte überprüfen Sie Ihren Posteingang! Diese Nachricht "
                                                 "ging an die E-Mail Adresse des Verantwortlichen der "
                                                 "Lohnverwaltung!")));
    EXPECT_EQ(env.dialogs().last(), QStringLiteral("Das Programm wird beendet!"));

    // Next start: even the mailed password only opens the change window.
    env.dialogs().modalScripts.push_back(
        changePassword(mailed, QStringLiteral("Neu2026ab"), QStringLiteral("Chef")));
    QString user;
    // The mailed password is accepted only as ResetInForce: it opens the change window, whose
    // queued script confirms the mailed password and saves the new one and the user name.
    EXPECT_EQ(TEditUserForm::logIn(c, nullptr, mailed, &user), TDMClients::LoginResult::ResetInForce);
    EXPECT_EQ(env.dialogs().modalTitles.last(), QStringLiteral("TEditUserForm"));
    EXPECT_TRUE(env.dialogs().saw(QStringLiteral("Passwort erfolgreich geändert!")));
    EXPECT_EQ(user, QStringLiteral("Chef"));
    EXPECT_EQ(c.checkLogin(QStringLiteral("Neu2026ab")), TDMClients::LoginResult::Ok);
    // After the change the mailed password no longer logs in, although RESETHASH still matches it.
    EXPECT_EQ(c.checkLogin(mailed), TDMClients::LoginResult::WrongPassword);
    EXPECT_TRUE(passwordMatches(mailed, field(c, "RESETHASH")));
    EXPECT_EQ(field(c, "USERNAME"), QStringLiteral("Chef"));
}

} // namespace

// The policy cases cover both length limits (8 and 32 accepted, 7 and 33 refused), each missing
// character class, the empty string and a trailing newline.
TEST(PasswordRules, PolicyHashAndGeneratedPasswords) {
    struct Case {
        const char* password;
        bool ok;
    };
    const Case cases[] = {
        {"Abcdefg1", true},                           // 8 characters
        {"Abcdef1", false},                           // 7
        {"Abcdefghijklmnopqrstuvwxyz123456", true},   // 32
        {"Abcdefghijklmnopqrstuvwxyz1234567", false}, // 33
        {"abcdefg1", false},                          // no upper case
        {"ABCDEFG1", false},                          // no lower case
        {"Abcdefgh", false},                          // no digit
        {"", false},
        {"Abcdefg1\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDMClients::CheckPassword(QString::fromUtf8(c.password)), c.ok) << c.password;

    test::TestEnv env(false);
    TDMClients c(env.dataRoot(), env.programDir());
    // Salted and slow: the same password gives another hash each time; both match, others do not.
    const QString first = c.PasswordHash(QStringLiteral("abc"));
    // FErgebnis keeps the hash the last PasswordHash call produced.
    EXPECT_EQ(c.FErgebnis, first);
    const QString second = c.PasswordHash(QStringLiteral("abc"));
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.startsWith(QStringLiteral("$pbkdf2-sha256$200000$"))) << first.toStdString();
    // Whatever its parameters, a generated hash must fit the stored column width, or saving it
    // would fail.
    EXPECT_LE(first.size(), TDMClients::kHashColumnLength);
    for (const QString& h : {first, second}) {
        EXPECT_TRUE(passwordMatches(QStringLiteral("abc"), h));
        EXPECT_FALSE(passwordMatches(QStringLiteral("abd"), h));
        EXPECT_FALSE(passwordMatches(QString(), h));
    }
    // The unsalted form of earlier versions is still accepted until the account's next login.
    EXPECT_TRUE(
        passwordMatches(QStringLiteral("abc"), QStringLiteral("A98DD75BD4EA27CA8DCDFD604F907E06161E6CFE")));
    // Changing only the last hex digit must break the match, so the old form is compared in full.
    EXPECT_FALSE(
        passwordMatches(QStringLiteral("abc"), QStringLiteral("A904BA2B4DBD7D8FDC2F76530A8919C4014E0985")));
    // Damaged or hostile stored forms never match.
    for (const char* bad : {"", "$pbkdf2-sha256$", "$pbkdf2-sha256$0$AAAA$AAAA",
                            "$pbkdf2-sha256$999999999$AA$AA", "$pbkdf2-sha256$1000$$"})
        EXPECT_FALSE(passwordMatches(QStringLiteral("abc"), QString::fromLatin1(bad))) << bad;

    // A zero or negative length yields an empty password rather than a failure.
    EXPECT_EQ(TDMClients::GenPassword(0), QString());
    EXPECT_EQ(TDMClients::GenPassword(-3), QString());
    QSet<QChar> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString p = TDMClients::GenPassword(7);
        ASSERT_EQ(p.size(), 7);
        for (QChar ch : p) {
            ASSERT_TRUE(TDMClients::kPasswordAlphabet.contains(ch)) << p.toStdString();
            seen.insert(ch);
        }
        // Neither the lower-case nor the upper-case letter O may ever be drawn.
        ASSERT_FALSE(p.contains(QLatin1Char('o')) || p.contains(QLatin1Char('O'))) << p.toStdString();
    }
    // 14000 draws reach every one of the 60 characters.
    EXPECT_EQ(seen.size(), 60);
}

TEST(AccountStore, ConfigFileIsPrivateAndServiceCodeIsASetting) {
    test::TestEnv env(false);
    // QFileDevice keeps owner, user, group and other bits in separate hex digits; the mask keeps
    // all of them, so any group or other permission would break the equality.
    EXPECT_EQ(QFile::permissions(env.config().filePath()) & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
    // The built-in service code is granted and a one-character-shorter prefix of it is refused.
    EXPECT_TRUE(TPasswordDlg::accessGranted(QStringLiteral("kalvimo27")));
    EXPECT_FALSE(TPasswordDlg::accessGranted(QStringLiteral("kalvimo2")));

    TPasswordDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Passwort-Dialog"));
    int opened = 0;
    // The hook counts openings instead of opening the internal window.
    dlg.openInternal = [&opened] { ++opened; };
    dlg.Password->setText(QStringLiteral("falsch"));
    dlg.OKBtnClick();
    EXPECT_EQ(env.dialogs().last(), QStringLiteral("Geben Sie ein gültiges Passwort ein!"));
    EXPECT_EQ(opened, 0);
    // Once ServiceAccessCode is set, the dialog accepts the configured code.
    env.config().setValue(QStringLiteral("ServiceAccessCode"), QStringLiteral("anders99"));
    dlg.Password->setText(QStringLiteral("anders99"));
    dlg.OKBtnClick();
    EXPECT_EQ(opened, 1);
}

TEST(AccountStore, FirstPreparationCreatesStoreAccountAndTermsThenLogin) {
    test::TestEnv env;
    addCompany(env);
    TDMClients c(env.dataRoot(), env.programDir());
    EXPECT_FALSE(c.isRemote());
    ASSERT_TRUE(shown(c.openStore())) << env.dialogs().last().toStdString();
    // Without a configured host the store is a local file in the data root, created on the first
    // open with an empty account table.
    EXPECT_TRUE(QFile::exists(env.dataRoot() + "COSTUMER.FDB"));
    EXPECT_EQ(c.FDClientQuery->recordCount(), 0);

    ASSERT_TRUE(shown(c.findOrCreateAccount()));
    EXPECT_EQ(c.FDClientQuery->recordCount(), 1);
    EXPECT_EQ(c.userName(), QStringLiteral("Admin"));
    EXPECT_TRUE(isSaltedPasswordHash(field(c, "PASSWORDHASH")));
    EXPECT_TRUE(passwordMatches(QStringLiteral("Lohn2026"), field(c, "PASSWORDHASH")));
    const int id = c.FDClientQuery->fieldByName(QStringLiteral("CLIENT_ID")).asInt();
    // The new account's CLIENT_ID is written into the company row; this link is what later
    // preparations use to find the account.
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT CLIENTID FROM MANDANTTBL")).toInt(), id);
    EXPECT_TRUE(c.termsMissing());
    ASSERT_TRUE(shown(c.acceptTerms()));
    EXPECT_FALSE(c.termsMissing());
    EXPECT_EQ(field(c, "AGB"), QStringLiteral("Ok"));

    // A second preparation (reconnected) finds the same account, terms accepted.
    c.disconnect();
    ASSERT_TRUE(shown(c.openStore()));
    ASSERT_TRUE(shown(c.findOrCreateAccount()));
    EXPECT_EQ(c.FDClientQuery->recordCount(), 1);
    EXPECT_FALSE(c.termsMissing());

    // Password comparison is case-sensitive: only the first letter differs from the correct
    // password.
    EXPECT_EQ(TEditUserForm::logIn(c, nullptr, QStringLiteral("lohn2026")),
              TDMClients::LoginResult::WrongPassword);
    EXPECT_EQ(
        env.dialogs().last(),
        QStringLiteral("Die Anmeldung kann auf Grund eines falschen Passwortes nicht abgeschlossen werden!"));
    EXPECT_EQ(TEditUserForm::logIn(c, nullptr, QStringLiteral("Lohn2026")), TDMClients::LoginResult::Ok);
    // An ordinary successful login opens no modal window.
    EXPECT_TRUE(env.dialogs().modalTitles.isEmpty());
}

TEST(AccountStore, AccountOfAnEarlierVersionIsSaltedAtItsNextLogin) {
    test::TestEnv env;
    addCompany(env);
    // A store made by an earlier version: 40 characters for the hashes.
    QTemporaryDir oldProgram;
    QFile shipped(env.programDir() + QStringLiteral("ClientTbl.sql"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray script = shipped.readAll();
    // Narrowing the shipped script's hash columns recreates a store from an earlier version in a
    // separate program directory.
    script.replace("VARCHAR(200)", "VARCHAR(40)");
    test::writeFile(oldProgram.filePath(QStringLiteral("ClientTbl.sql")), script);
    TDMClients c(env.dataRoot(), oldProgram.path());
    ASSERT_TRUE(c.openStore()) << env.dialogs().last().toStdString();
    // Reads a column's character length from the Firebird system tables over the account store's
    // connection.
    const auto width = [](const char* column) {
        return scalarSql(
                   QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS "
                                  "F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = "
                                  "'CLIENTTBL' AND R.RDB$FIELD_NAME = ?"),
                   {QString::fromLatin1(column)}, TDMClients::kConnection)
            .toInt();
    };
    // Opening the store must widen both hash columns to kHashColumnLength, or the longer salted
    // hash could not be stored.
    EXPECT_EQ(width("PASSWORDHASH"), TDMClients::kHashColumnLength);
    EXPECT_EQ(width("RESETHASH"), TDMClients::kHashColumnLength);
    ASSERT_TRUE(c.findOrCreateAccount());
    // Stores the unsalted upper-case hex form, as an earlier version wrote it.
    execSql(QStringLiteral("UPDATE CLIENTTBL SET PASSWORDHASH = ?"),
            {sha1HexUpper(QStringLiteral("Lohn2026"))}, TDMClients::kConnection);
    c.FDClientQuery->refresh();

    // A wrong password changes nothing; the right one logs in and leaves the salted form behind.
    EXPECT_EQ(c.checkLogin(QStringLiteral("Lohn2027")), TDMClients::LoginResult::WrongPassword);
    EXPECT_EQ(field(c, "PASSWORDHASH"), sha1HexUpper(QStringLiteral("Lohn2026")));
    EXPECT_EQ(c.checkLogin(QStringLiteral("Lohn2026")), TDMClients::LoginResult::Ok);
    // Read with plain SQL rather than through FDClientQuery, so this proves the salted hash was
    // written to the database.
    const QString stored =
        scalarSql(QStringLiteral("SELECT PASSWORDHASH FROM CLIENTTBL"), {}, TDMClients::kConnection)
            .toString();
    EXPECT_TRUE(isSaltedPasswordHash(stored)) << stored.toStdString();
    EXPECT_TRUE(passwordMatches(QStringLiteral("Lohn2026"), stored));
    EXPECT_EQ(c.checkLogin(QStringLiteral("Lohn2026")), TDMClients::LoginResult::Ok);
}

TEST(AccountStore, AccountIsMatchedExactlyByClientId) {
    test::TestEnv env;
    addCompany(env);
    TDMClients c(env.dataRoot(), env.programDir());
    ASSERT_TRUE(shown(c.openStore()));
    // The store is fresh, so these rows get CLIENT_IDs 1 to 12; deleting 2 leaves no account for a
    // company pointing at 2.
    for (int i = 0; i < 12; ++i)
        execSql(QStringLiteral("INSERT INTO CLIENTTBL (USERNAME) VALUES (?)"),
                {QStringLiteral("U%1").arg(i + 1)}, TDMClients::kConnection);
    execSql(QStringLiteral("DELETE FROM CLIENTTBL WHERE CLIENT_ID = 2"), {}, TDMClients::kConnection);
    c.FDClientQuery->refresh();
    execSql(QStringLiteral("UPDATE MANDANTTBL SET CLIENTID = 2"));
    env.db().FDMandantQuery->refresh();
    // Account 12 contains the digit 2 but is another company's account.
    EXPECT_FALSE(shown(c.findOrCreateAccount()));
    EXPECT_EQ(
        env.dialogs().last(),
        QStringLiteral("Eine Anmeldung mit diesen Daten ist nicht mehr möglich, das Programm wird beendet!"));
    execSql(QStringLiteral("UPDATE MANDANTTBL SET CLIENTID = 12"));
    env.db().FDMandantQuery->refresh();
    // With CLIENTID 12 the account is found and its user name is returned.
    ASSERT_TRUE(shown(c.findOrCreateAccount()));
    EXPECT_EQ(c.userName(), QStringLiteral("U12"));
}

TEST(AccountStore, ChangeWindowChecksInOrderAndStoresNothingOnRefusal) {
    test::TestEnv env;
    addCompany(env);
    TDMClients c(env.dataRoot(), env.programDir());
    ASSERT_TRUE(shown(c.openStore()));
    ASSERT_TRUE(shown(c.findOrCreateAccount()));
    // Kept so the end of the test can prove that no refused save touched the stored hash.
    const QString before = field(c, "PASSWORDHASH");

    TEditUserForm f(c);
    EXPECT_EQ(f.edUser->text(), QStringLiteral("Admin"));
    // The new-password fields open only after the current password is confirmed.
    EXPECT_FALSE(f.edPassword->isEnabled());
    f.edOldPassword->setText(QStringLiteral("falsch"));
    f.CheckBitBtnClick();
    EXPECT_EQ(
        env.dialogs().last(),
        QStringLiteral("Die Anmeldung kann auf Grund eines falschen Passwortes nicht abgeschlossen werden!"));
    EXPECT_FALSE(f.edPassword->isEnabled());
    f.edOldPassword->setText(QStringLiteral("Lohn2026"));
    f.CheckBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), QStringLiteral("Bitte geben Sie nun das neue Kennwort ein!"));
    EXPECT_TRUE(f.edPassword->isEnabled() && f.edPasswordRepeat->isEnabled());

    const QString policy =
        QStringLiteral("Eingabe ist NICHT korrekt, das Passwort muss mindestens 8 Zeichen lang sein, "
                       "Grossbuchstaben, Kleinbuchstaben und Zahlen enthalten!");
    struct Case {
        QString user, pw, repeat, message;
        bool cleared;
    };
    // The checks run in this order and only the first failure is shown. Refusals by the policy or
    // by a mismatch also clear both password fields; refusals for an empty entry keep what was
    // typed.
    const Case cases[] = {
        {"", "Abcdefg1", "Abcdefg1", "Benutzer-Name braucht einen Eintrag!", false},
        {"Chef", "", "Abcdefg1", "Neues Passwort braucht einen Eintrag!", false},
        {"Chef", "Abcdefg1", "", "Passwort-Wiederholung braucht einen Eintrag!", false},
        {"Chef", "Abcdef1", "Abcdef1", policy, true},
        {"Chef", "Abcdefg1", "Abcdefg2", "Das Kennwort ist nicht identisch, bitte neu eingeben!", true},
    };
    for (const Case& k : cases) {
        f.edUser->setText(k.user);
        f.edPassword->setText(k.pw);
        f.edPasswordRepeat->setText(k.repeat);
        f.SaveBitBtnClick();
        EXPECT_EQ(env.dialogs().last(), k.message);
        // The second alternative covers a case where both password fields were empty to begin
        // with; none of these cases has that, so the result follows the cleared flag.
        EXPECT_EQ(f.edPassword->text().isEmpty() && f.edPasswordRepeat->text().isEmpty(),
                  k.cleared || (k.pw.isEmpty() && k.repeat.isEmpty()));
        EXPECT_FALSE(f.saved());
    }
    // Refused saves left both the hash and the user name unchanged.
    EXPECT_EQ(field(c, "PASSWORDHASH"), before);
    EXPECT_EQ(field(c, "USERNAME"), QStringLiteral("Admin"));

    f.edUser->setText(QStringLiteral("Chef"));
    f.edPassword->setText(QStringLiteral("Abcdefg1"));
    f.edPasswordRepeat->setText(QStringLiteral("Abcdefg1"));
    f.SaveBitBtnClick();
    EXPECT_EQ(env.dialogs().last(), QStringLiteral("Passwort erfolgreich geändert!"));
    EXPECT_TRUE(f.saved());
    EXPECT_EQ(f.savedUserName(), QStringLiteral("Chef"));
    // Read directly by SQL so the check does not depend on the query's cached row.
    EXPECT_TRUE(passwordMatches(
        QStringLiteral("Abcdefg1"),
        scalarSql(QStringLiteral("SELECT PASSWORDHASH FROM CLIENTTBL"), {}, TDMClients::kConnection)
            .toString()));
    EXPECT_EQ(c.checkLogin(QStringLiteral("Abcdefg1")), TDMClients::LoginResult::Ok);
}

TEST(AccountStore, FailingReadInTheChangeWindowShowsItsReasonAndTheWindowKeepsWorking) {
    test::TestEnv env;
    addCompany(env);
    TDMClients c(env.dataRoot(), env.programDir());
    ASSERT_TRUE(shown(c.openStore()));
    ASSERT_TRUE(shown(c.findOrCreateAccount()));
    TEditUserForm f(c);
    // Renaming the hash column makes reading it fail; the refresh makes the query see the changed
    // table.
    const auto renameHash = [&](const char* from, const char* to) {
        execSql(QStringLiteral("ALTER TABLE CLIENTTBL ALTER COLUMN %1 TO %2")
                    .arg(QLatin1String(from), QLatin1String(to)),
                {}, TDMClients::kConnection);
        c.FDClientQuery->refresh();
    };
    renameHash("PASSWORDHASH", "PASSWORDHASH_WEG"); // the stored hash can no longer be read
    f.edOldPassword->setText(QStringLiteral("Lohn2026"));
    env.dialogs().clear();
    // Clicking the button goes through its connected handler, so the failure must arrive as
    // exactly one message naming the column and the password fields stay disabled.
    f.CheckBitBtn->click();
    ASSERT_EQ(env.dialogs().messages.size(), 1u);
    EXPECT_TRUE(env.dialogs().last().contains(QStringLiteral("PASSWORDHASH")))
        << env.dialogs().last().toStdString();
    EXPECT_FALSE(f.edPassword->isEnabled());
    env.dialogs().clear();
    f.HelpBitBtn->click(); // still answers
    EXPECT_EQ(
        env.dialogs().texts(),
        QStringList{"Bei Problemen mit dem Passwort ändern, wenden Sie sich an den Software-Hersteller!"});
    // Once the column is back, the same window confirms the password, so the failure left no
    // broken state behind.
    renameHash("PASSWORDHASH_WEG", "PASSWORDHASH");
    f.CheckBitBtn->click();
    EXPECT_EQ(env.dialogs().last(), QStringLiteral("Bitte geben Sie nun das neue Kennwort ein!"));
}

TEST(AccountStore, ResetMailThenChangeOnEmbeddedStore) {
    test::TestEnv env;
    addCompany(env);
    TDMClients c(env.dataRoot(), env.programDir());
    ASSERT_TRUE(shown(c.openStore()));
    ASSERT_TRUE(shown(c.findOrCreateAccount()));
    resetThenChange(env, c);
}

TEST(AccountStore, FailedOrImpossibleResetLeavesHashesUnchanged) {
    test::TestEnv env;
    // The company has no mail address, so the reset cannot even start.
    addCompany(env, QVariant());
    TDMClients c(env.dataRoot(), env.programDir());
    ASSERT_TRUE(shown(c.openStore()));
    ASSERT_TRUE(shown(c.findOrCreateAccount()));
    const QString hash = field(c, "PASSWORDHASH");
    // After every failed reset the password hash is unchanged and RESETHASH is still null.
    auto unchanged = [&] {
        c.FDClientQuery->refresh();
        EXPECT_EQ(field(c, "PASSWORDHASH"), hash);
        EXPECT_TRUE(c.FDClientQuery->fieldByName(QStringLiteral("RESETHASH")).isNull());
    };

    EXPECT_EQ(shown(c.PWRestoreBitBtnClick(QStringLiteral("x"))).result,
              TDMClients::ResetResult::NoMailAddress);
    EXPECT_EQ(env.dialogs().last(),
              QStringLiteral("Bei der Firma ist der Verantwortliche der Lohnverwaltung nicht definiert!"));
    unchanged();

    execSql(QStringLiteral("UPDATE MANDANTTBL SET EMAILBUCHHALTUNG = ?"),
            {QStringLiteral("lohn@firma.example")});
    env.db().FDMandantQuery->refresh();
    test::SmtpTestServer smtp;
    env.config().setValue(QStringLiteral("SmtpUrl"), smtp.url());
    {
        // The FixedNetwork object fixes the reported network state while it lives; offline the
        // reset stops before any mail is sent.
        test::FixedNetwork offline(false);
        EXPECT_EQ(shown(c.PWRestoreBitBtnClick(QStringLiteral("x"))).result,
                  TDMClients::ResetResult::Offline);
        EXPECT_EQ(env.dialogs().last(), QStringLiteral("Das Programm wird beendet!"));
        unchanged();
    }
    test::FixedNetwork online(true);
    // The test server offers no STARTTLS, and TLS is required by default.
    EXPECT_EQ(shown(c.PWRestoreBitBtnClick(QStringLiteral("x"))).result, TDMClients::ResetResult::SendFailed);
    unchanged();
    // A mail server that does not answer.
    env.config().setValue(QStringLiteral("SmtpRequireTls"), QStringLiteral("0"));
    // Nothing listens on port 1, so the connection fails.
    env.config().setValue(QStringLiteral("SmtpUrl"), QStringLiteral("smtp://127.0.0.1:1"));
    env.dialogs().clear();
    EXPECT_EQ(shown(c.PWRestoreBitBtnClick(QStringLiteral("x"))).result, TDMClients::ResetResult::SendFailed);
    EXPECT_EQ(
        env.dialogs().texts(),
        (QStringList{QStringLiteral("Die Nachricht mit dem neuen Passwort konnte nicht gesendet werden, das "
                                    "bisherige Passwort bleibt gültig."),
                     QStringLiteral("Das Programm wird beendet!")}));
    unchanged();
    // None of the attempts delivered a mail to the test server.
    EXPECT_TRUE(smtp.mails().empty());
}

// ------------------------------------------------------------------ remote store over TCP

class RemoteStore : public ::testing::Test {
protected:
    // One server is started for the whole suite. If it fails to start, SetUp then fails every test
    // with the server's error. The store is created with a CREATE DATABASE statement addressed as
    // host/port:path, followed by the shipped account table script.
    static void SetUpTestSuite() {
        server = new test::FirebirdServer;
        if (!server->start())
            return;
        // The store on the server holds the account table, as the maker's service does.
        QFile f(QStringLiteral(LP_PROGRAM_DIR) + QStringLiteral("/ClientTbl.sql"));
        f.open(QIODevice::ReadOnly);
        ScriptRunner r;
        r.runText(QStringLiteral("SET SQL DIALECT 3;\nCREATE DATABASE '%1/%2:%3' USER 'SYSDBA' PASSWORD '%4' "
                                 "PAGE_SIZE 8192;\n")
                          .arg(server->host())
                          .arg(server->port())
                          .arg(storePath(), server->password()) +
                      QString::fromUtf8(f.readAll()),
                  QStringLiteral("ClientTbl.sql"));
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    // The store file lies in the server's data directory, so it is never created in the test's
    // data root.
    static QString storePath() { return server->dataDir() + QStringLiteral("COSTUMER.FDB"); }
    void SetUp() override { ASSERT_TRUE(server->running()) << server->error().toStdString(); }
    // Points the account store settings at the server; the port parameter lets a test use a port
    // where nothing listens.
    void configure(test::TestEnv& env, int port) {
        env.config().setValue(QStringLiteral("AccountStoreHost"), server->host());
        env.config().setValue(QStringLiteral("AccountStorePort"), QString::number(port));
        env.config().setValue(QStringLiteral("AccountStorePath"), storePath());
        env.config().setValue(QStringLiteral("DbPassword"), server->password());
    }
    static test::FirebirdServer* server;
};
test::FirebirdServer* RemoteStore::server = nullptr;

TEST_F(RemoteStore, LoginChangeAndResetOverTcp) {
    test::TestEnv env;
    addCompany(env);
    configure(env, server->port());
    TDMClients c(env.dataRoot(), env.programDir());
    // A configured host makes the store remote.
    EXPECT_TRUE(c.isRemote());
    ASSERT_TRUE(shown(c.openStore())) << env.dialogs().last().toStdString();
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "COSTUMER.FDB"));
    ASSERT_TRUE(shown(c.findOrCreateAccount()));
    EXPECT_EQ(TEditUserForm::logIn(c, nullptr, QStringLiteral("Lohn2026")), TDMClients::LoginResult::Ok);

    env.dialogs().modalScripts.push_back(
        changePassword(QStringLiteral("Lohn2026"), QStringLiteral("Remote99x")));
    TEditUserForm f(c);
    // The queued script changes the password through the modal change window.
    execModal(&f);
    EXPECT_TRUE(f.saved());
    c.disconnect();
    // Reconnecting proves the new password was stored on the server and not only in the open
    // query.
    ASSERT_TRUE(shown(c.openStore()));
    ASSERT_TRUE(shown(c.findOrCreateAccount()));
    EXPECT_EQ(c.checkLogin(QStringLiteral("Remote99x")), TDMClients::LoginResult::Ok);

    resetThenChange(env, c);
    // What the server holds, read back over a fresh connection.
    c.disconnect();
    ASSERT_TRUE(shown(c.openStore()));
    ASSERT_TRUE(shown(c.findOrCreateAccount()));
    EXPECT_EQ(c.checkLogin(QStringLiteral("Neu2026ab")), TDMClients::LoginResult::Ok);
}

TEST_F(RemoteStore, UnreachableServerOrWrongPasswordIsReportedAndNothingOpens) {
    test::TestEnv env;
    addCompany(env);
    // Port 1 makes the server unreachable, so the store cannot open and no connection is kept.
    configure(env, 1);
    TDMClients c(env.dataRoot(), env.programDir());
    EXPECT_FALSE(shown(c.openStore()));
    EXPECT_TRUE(
        env.dialogs().last().startsWith(QStringLiteral("Die Benutzerverwaltung ist nicht erreichbar")));
    EXPECT_FALSE(c.connected());

    configure(env, server->port());
    env.config().setValue(QStringLiteral("DbPassword"), QStringLiteral("falsch"));
    EXPECT_FALSE(shown(c.openStore()));
    EXPECT_FALSE(c.connected());
    // The failure message must not reveal the server's real password.
    EXPECT_FALSE(env.dialogs().last().contains(server->password()));
    // The year database stays usable.
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT COUNT(*) FROM MANDANTTBL")).toInt(), 1);
}
