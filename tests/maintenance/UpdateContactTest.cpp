/*
 * Tests the program update path against a local FTP test server and the contact form against a
 * local SMTP test server. Once per process, a suite setup makes Ed25519 key pairs with openssl,
 * and every published file can get a detached signature from the project's signing script. The
 * fixture points the settings at the server and the maker's public key, prepares local version
 * files and an old installer, and hooks the URL opener and the program's end. Tests drive
 * updateCheckAtStart, softwareUpdate, Updateverifizieren and the download form through scripted
 * dialogs and answers, then check the messages, the installer file and the end code. The contact
 * test checks the order of field checks, send failures, offline behaviour and the mail text.
 */
#include "FtpTestServer.h"
#include "SmtpTestServer.h"
#include "TestEnv.h"
#include "TestFiles.h"
#include "db/DatabaseSetup.h"
#include "maintenance/ContactPanel.h"
#include "maintenance/QuietDatabase.h"
#include "maintenance/uDownloadForm.h"
#include "net/Signature.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace lp;

namespace {

using test::readFile;
using test::writeFile;

// -1 means the end hook was not called. recordEnd replaces it with the code the program asked to
// end with.
int g_endCode = -1;
void recordEnd(int code) {
    g_endCode = code;
}

// Fills the buffer with bytes computed from the index, so the same size always gives the same
// content and the signature cache can reuse its entry. For example, i = 1000 gives (7000 + 1) &
// 0xFF = 89.
QByteArray installer(int size) {
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 1000) & 0xFF);
    return b;
}

// Waits up to 30 seconds. A non-zero exit code is reported as a test failure together with the
// tool's stderr, and stdout is returned either way.
QByteArray runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Key pairs made for the test run: the maker's and a stranger's. No private key is kept anywhere else.
QTemporaryDir& keyDir() {
    // The function-local static lives until the process ends, so the keys made by SetUpTestSuite
    // remain for every later test. QTemporaryDir removes the directory when it is destroyed at
    // exit.
    static QTemporaryDir dir;
    return dir;
}
QString makerKey() {
    return keyDir().filePath(QStringLiteral("maker.pem"));
}
QString strangerKey() {
    return keyDir().filePath(QStringLiteral("stranger.pem"));
}
QString makerPublicKey() {
    return keyDir().filePath(QStringLiteral("maker.pub"));
}

// The detached signature the maker's tool writes for data. Ed25519 signs deterministically, so the
// tool runs once for each file and key.
QByteArray sign(const QByteArray& data, const QString& key) {
    // The cache is keyed by the data and the key path. operator[] inserts an empty entry for a new
    // pair, so an empty signature means "not made yet". The old .sig file is removed first, so a
    // failed tool run cannot return a previous file's signature.
    static std::map<std::pair<QByteArray, QString>, QByteArray> made;
    QByteArray& sig = made[{data, key}];
    if (!sig.isEmpty())
        return sig;
    const QString file = keyDir().filePath(QStringLiteral("release.bin"));
    writeFile(file, data);
    QFile::remove(file + QStringLiteral(".sig"));
    runTool(QStringLiteral(LP_SOURCE_DIR "/scripts/sign-release"), {file, key});
    sig = readFile(file + QStringLiteral(".sig"));
    return sig;
}

const QString kInstaller = QStringLiteral("Tavo-Lohn_3.0.exe");
const QString kVersionFile = QStringLiteral("Lohn_Update.txt");
const QString kUnreachable =
    QStringLiteral("Ob ein Programm-Update vorhanden ist, ist zur Zeit nicht möglich!");

class Update : public ::testing::Test {
protected:
    test::TestEnv env{false};
    std::unique_ptr<test::FtpTestServer> server;
    QList<QUrl> opened;
    QString root() { return env.dataRoot(); }
    QString target() { return root() + kInstaller; }

    static void SetUpTestSuite() {
        // SetUpTestSuite runs once per suite, and this guard stops a later suite from regenerating
        // keys that earlier signatures depend on.
        if (QFile::exists(makerKey()))
            return;
        for (const QString& key : {makerKey(), strangerKey()})
            runTool(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                QStringLiteral("ed25519"), QStringLiteral("-out"), key});
        // The public key is derived from the maker's private key. The stranger's key never gets a
        // public file, so its signatures can only fail.
        runTool(QStringLiteral("openssl"),
                {QStringLiteral("pkey"), QStringLiteral("-in"), makerKey(), QStringLiteral("-pubout"),
                 QStringLiteral("-out"), makerPublicKey()});
    }

    // By default the server speaks TLS only and its throw-away certificate is trusted.
    void startServer(long rate = 0, const test::FtpTls& tls = test::FtpTls{true}, bool trust = true) {
        server = std::make_unique<test::FtpTestServer>(rate, tls);
        ASSERT_TRUE(server->running()) << server->error().toStdString();
        env.config().setValue(QStringLiteral("FtpUrl"), server->url());
        env.config().setValue(QStringLiteral("FtpUser"), QString::fromLatin1(test::FtpTestServer::kUser));
        env.config().setValue(QStringLiteral("FtpPassword"),
                              QString::fromLatin1(test::FtpTestServer::kPassword));
        // The certificate file is set only when TLS is on and trust is requested. Otherwise it is
        // empty, and the checks fall to the program's default verification.
        env.config().setValue(QStringLiteral("UpdateCaFile"),
                              tls.on && trust ? server->certificate() : QString());
        // Plain FTP is disallowed unless a test sets this to "1" itself.
        env.config().setValue(QStringLiteral("UpdatePlainFtp"), QStringLiteral("0"));
    }
    // Publishes a file with its signature by key (none when key is empty).
    void publishFile(const QString& name, const QByteArray& data, const QString& key) {
        server->put(name, data);
        // Any older signature is removed first, so publishing with an empty key really leaves the
        // file unsigned.
        server->remove(name + QStringLiteral(".sig"));
        if (!key.isEmpty())
            server->put(name + QStringLiteral(".sig"), sign(data, key));
    }
    void publish(const QByteArray& version, const QByteArray& setup) {
        // The version file carries a CRLF line end. A later check expects exactly these bytes in
        // the local copy, so the accepted file is stored as downloaded.
        publishFile(kVersionFile, version + "\r\n", makerKey());
        publishFile(kInstaller, setup, makerKey());
    }
    void SetUp() override {
        // As after the first start: version files and the shipped installer in the data root.
        writeFile(root() + QStringLiteral("Lohn_Version.txt"), "260.5000\n");
        writeFile(root() + kVersionFile, "260.5000\n");
        writeFile(target(), "old installer");
        env.state().installedVersion = QStringLiteral("260.5000");
        env.config().setValue(QStringLiteral("UpdatePublicKey"), makerPublicKey());
        g_endCode = -1;
        setEndProgram(recordEnd);
        // The opener records every URL and reports success, so no real installer is started.
        // TearDown puts back a refusing opener, because this one captures the fixture that is
        // about to be destroyed.
        TDownlaodForm::opener() = [this](const QUrl& u) {
            opened << u;
            return true;
        };
    }
    void TearDown() override {
        setEndProgram(nullptr);
        TDownlaodForm::opener() = [](const QUrl&) { return false; };
    }
    // The next download window: remember its version line, optionally press "Download Starten".
    QString* expectDownloadWindow(bool press) {
        // The string is on the heap because the dialog script runs after this function returns.
        // The caller takes ownership, for example with a unique_ptr.
        auto* line = new QString;
        env.dialogs().modalScripts.push_back([line, press](QDialog* d) {
            // The cast assumes the next modal dialog opened is the download form.
            auto* f = static_cast<TDownlaodForm*>(d);
            *line = f->pVersion->text();
            if (press)
                f->DownloadBitBtnClick();
            return 0;
        });
        return line;
    }
    // Nothing replaced, nothing started, the program goes on, no temporary file left.
    void expectInstallerUntouched(const char* what) {
        EXPECT_EQ(readFile(target()), QByteArray("old installer")) << what;
        EXPECT_TRUE(opened.isEmpty()) << what;
        EXPECT_EQ(g_endCode, -1) << what;
        // Any file in the data root whose name contains the installer's name counts, including
        // hidden ones. Only the original installer may be found.
        const QStringList left =
            QDir(root()).entryList({QStringLiteral("*Tavo-Lohn*")}, QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, QStringList{kInstaller}) << what;
    }
};

} // namespace

TEST_F(Update, EqualVersionsOfferNothingAtStartButReinstallOnRequest) {
    test::FixedNetwork online(true);
    startServer();
    const QByteArray setup = installer(1500000);
    publish("260.5000", setup);
    // With equal versions the start check shows nothing and opens no window.
    updateCheckAtStart();
    EXPECT_TRUE(env.dialogs().messages.empty());
    EXPECT_TRUE(env.dialogs().modalTitles.isEmpty());

    std::unique_ptr<QString> line(expectDownloadWindow(true));
    // The download window script presses download. This answer then says yes to the install
    // question, so the installer is opened and the program ends with code 1.
    env.dialogs().answers = {true};
    softwareUpdate();
    EXPECT_EQ(*line, QStringLiteral("Diese Version: 260.5000 wird aktualisiert!"));
    EXPECT_EQ(readFile(target()), setup);
    EXPECT_EQ(env.dialogs().texts(),
              QStringList{QStringLiteral("Möchten Sie die neue Version installieren?")});
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(target())});
    EXPECT_EQ(g_endCode, 1);
}

TEST_F(Update, NewerVersionIsOfferedAtStartAndOnRequestAndDownloadShowsProgress) {
    test::FixedNetwork online(true);
    startServer();
    const QByteArray setup = installer(2500000);
    publish("261.0000", setup);
    // "Software aktualisieren" offers the newer version as the check at start does; "No" opens nothing.
    env.dialogs().answers = {false};
    softwareUpdate();
    EXPECT_EQ(env.dialogs().texts(),
              QStringList{QStringLiteral("Neues Update ist vorhanden, installieren?")});
    EXPECT_TRUE(env.dialogs().modalTitles.isEmpty());
    EXPECT_EQ(readFile(root() + kVersionFile), QByteArray("261.0000\r\n"));
    EXPECT_EQ(env.state().availableVersion, QStringLiteral("261.0000"));
    QString offered;
    env.dialogs().clear();
    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        offered = static_cast<TDownlaodForm*>(d)->pVersion->text();
        return 0;
    });
    env.dialogs().answers = {true};
    softwareUpdate();
    EXPECT_EQ(offered, QStringLiteral("Aktuelle Version: 260.5000 | Neue Update Version: 261.0000"));
    env.dialogs().clear();

    QString received, total, status;
    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        auto* f = static_cast<TDownlaodForm*>(d);
        received = f->pVersion->text();
        f->DownloadBitBtnClick();
        total = f->pReceived->text() + QStringLiteral(" / ") + f->pTotal->text();
        status = f->pProzent->text();
        return 0;
    });
    // The answers are used in order: yes to the offer, then no to installing.
    env.dialogs().answers = {true, false}; // offered: yes; install: no
    updateCheckAtStart();
    EXPECT_EQ(received, QStringLiteral("Aktuelle Version: 260.5000 | Neue Update Version: 261.0000"));
    // 2,500,000 bytes are shown as "2.50 MB", so the form counts a megabyte as 10^6 bytes and
    // shows two decimals.
    EXPECT_EQ(total, QStringLiteral("2.50 MB / 2.50 MB"));
    EXPECT_EQ(status, QStringLiteral("Download abgeschlossen!"));
    EXPECT_EQ(env.dialogs().texts(),
              (QStringList{QStringLiteral("Neues Update ist vorhanden, installieren?"),
                           QStringLiteral("Möchten Sie die neue Version installieren?")}));
    EXPECT_EQ(readFile(target()), setup);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(g_endCode, 1); // "No" ends the program as well
}

TEST_F(Update, MissingFilesAndUnreachableServer) {
    test::FixedNetwork online(true);
    startServer();
    publish("261.0000", installer(1000));
    // No local "Lohn_Update.txt": nothing is downloaded, the available version stays empty, nothing offered.
    QFile::remove(root() + kVersionFile);
    updateCheckAtStart();
    EXPECT_TRUE(env.state().availableVersion.isEmpty());
    EXPECT_TRUE(env.dialogs().messages.empty());
    EXPECT_FALSE(QFile::exists(root() + kVersionFile));

    // The server publishes no version file: its reason is shown, the local file stays.
    writeFile(root() + kVersionFile, "260.5000\n");
    server->remove(kVersionFile);
    updateCheckAtStart();
    ASSERT_EQ(env.dialogs().messages.size(), 1u);
    EXPECT_EQ(env.dialogs().messages[0].kind, test::Message::Error);
    // The error text shown for the missing file must not contain the FTP password.
    EXPECT_FALSE(env.dialogs().last().contains(QString::fromLatin1(test::FtpTestServer::kPassword)));
    EXPECT_EQ(readFile(root() + kVersionFile), QByteArray("260.5000\n"));
    EXPECT_TRUE(env.dialogs().modalTitles.isEmpty());

    // No server: the start goes on after the notice.
    env.dialogs().clear();
    server.reset();
    // Nothing listens on port 1, which gives the unreachable-server case and its single notice.
    env.config().setValue(QStringLiteral("FtpUrl"), QStringLiteral("ftp://127.0.0.1:1/"));
    updateCheckAtStart();
    EXPECT_EQ(env.dialogs().texts(), QStringList{kUnreachable});
    // Offline: no check, no message.
    env.dialogs().clear();
    test::FixedNetwork offline(false);
    updateCheckAtStart();
    softwareUpdate();
    EXPECT_TRUE(env.dialogs().messages.empty());

    // No update server in the settings: the start stays quiet, "Software aktualisieren" says so.
    test::FixedNetwork online2(true);
    env.config().setValue(QStringLiteral("FtpUrl"), QString());
    updateCheckAtStart();
    EXPECT_TRUE(env.dialogs().messages.empty());
    EXPECT_FALSE(Updateverifizieren());
    EXPECT_EQ(env.dialogs().texts(), QStringList{"Kein Update-Server eingestellt"});
}

TEST_F(Update, InstallersWithoutTheMakersSignatureAreNeverInstalled) {
    test::FixedNetwork online(true);
    startServer();
    publishFile(kVersionFile, "260.5000\r\n", makerKey());
    const QByteArray setup = installer(300000);
    QByteArray tampered = setup;
    // Flipping the lowest bit of one byte in the middle makes the content differ from what was
    // signed by exactly one bit.
    tampered[150000] = char(tampered[150000] ^ 0x01);
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // Each arrange step publishes the installer under a different signature condition. The key
    // setting is reset before every arrange, so a case that changes the key does not leak into the
    // next one.
    const Case cases[] = {
        {"unsigned", [&] { publishFile(kInstaller, setup, QString()); }},
        {"signed with another key", [&] { publishFile(kInstaller, setup, strangerKey()); }},
        {"changed after signing",
         [&] {
             publishFile(kInstaller, setup, makerKey());
             server->put(kInstaller, tampered);
         }},
        {"signature of the version file",
         [&] {
             publishFile(kInstaller, setup, QString());
             // A valid maker signature, but over the version file's bytes, so it must not verify
             // the installer.
             server->put(kInstaller + QStringLiteral(".sig"), sign("260.5000\r\n", makerKey()));
         }},
        {"unreadable key",
         [&] {
             publishFile(kInstaller, setup, makerKey());
             env.config().setValue(QStringLiteral("UpdatePublicKey"), root() + QStringLiteral("fehlt.pub"));
         }},
        // The right key, but where an archive or another user of the folder could have put it.
        {"key file inside the data root",
         [&] {
             publishFile(kInstaller, setup, makerKey());
             QFile::remove(root() + QStringLiteral("Schluessel/maker.pub"));
             QDir().mkpath(root() + QStringLiteral("Schluessel"));
             QFile::copy(makerPublicKey(), root() + QStringLiteral("Schluessel/maker.pub"));
             // The key file holds the correct public key. The download is refused only because the
             // file lies inside the data root.
             env.config().setValue(QStringLiteral("UpdatePublicKey"),
                                   root() + QStringLiteral("Schluessel/maker.pub"));
         }},
    };
    for (const Case& c : cases) {
        env.dialogs().clear();
        env.config().setValue(QStringLiteral("UpdatePublicKey"), makerPublicKey());
        c.arrange();
        TDownlaodForm form;
        form.DownloadBitBtnClick();
        EXPECT_EQ(env.dialogs().texts(), QStringList{QString::fromUtf8(kUnsignedUpdate)}) << c.name;
        expectInstallerUntouched(c.name);
    }

    // Without a key setting the maker's key shipped in the program folder decides: the test key's
    // signature is not the maker's.
    env.dialogs().clear();
    env.config().setValue(QStringLiteral("UpdatePublicKey"), QString());
    // With an empty setting, the key file is taken from the program folder, FVerzeichnis, under a
    // fixed name.
    EXPECT_EQ(updatePublicKeyFile(), env.db().FVerzeichnis + QStringLiteral("Lohn_Update.pub"));
    QString why;
    EXPECT_FALSE(verifySignature(setup, sign(setup, makerKey()), updatePublicKeyFile(), &why));
    EXPECT_EQ(why,
              QStringLiteral("Die Signatur passt nicht zu Datei und Schlüssel")); // a readable Ed25519 key
    publishFile(kInstaller, setup, makerKey());
    TDownlaodForm form;
    form.DownloadBitBtnClick();
    EXPECT_EQ(env.dialogs().texts(), QStringList{QString::fromUtf8(kUnsignedUpdate)});
    expectInstallerUntouched("shipped key");

    // The server goes away half-way through the installer (plain, throttled; signature as before).
    startServer(500000, test::FtpTls{});
    env.config().setValue(QStringLiteral("UpdatePlainFtp"), QStringLiteral("1"));
    env.config().setValue(QStringLiteral("UpdatePublicKey"), makerPublicKey());
    publish("260.5000", installer(2000000));
    env.dialogs().clear();
    env.dialogs().modalScripts.push_back([this](QDialog* d) {
        auto* f = static_cast<TDownlaodForm*>(d);
        QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, [this](int kb) {
            // The running check makes sure the server is killed only once, the first time progress
            // passes 700.
            if (kb > 700 && server->running())
                server->kill();
        });
        f->DownloadBitBtnClick();
        return 0;
    });
    softwareUpdate();
    ASSERT_EQ(env.dialogs().messages.size(), 1u);
    EXPECT_EQ(env.dialogs().messages[0].kind, test::Message::Error);
    expectInstallerUntouched("server gone");
}

TEST_F(Update, ForgedVersionFileIsRefusedAndOffersNothing) {
    test::FixedNetwork online(true);
    startServer();
    // A version higher than the installed one would be offered if the file were accepted.
    const QByteArray forged = "999.0000\r\n";
    struct Case {
        const char* name;
        QString key; // signed with; empty: unsigned
        bool changeAfterSigning;
    };
    const Case cases[] = {
        {"unsigned", QString(), false},
        {"signed with another key", strangerKey(), false},
        {"changed after signing", makerKey(), true},
    };
    for (const Case& c : cases) {
        publishFile(kInstaller, installer(1000), makerKey());
        // In the changed-after-signing case, the correct version text is signed, then the file is
        // replaced with the higher one, so the signature no longer matches.
        publishFile(kVersionFile, c.changeAfterSigning ? QByteArray("260.5000\r\n") : forged, c.key);
        if (c.changeAfterSigning)
            server->put(kVersionFile, forged);
        // Both entry points must refuse in the same way: a single unsigned-update message and no
        // window.
        for (auto check : {updateCheckAtStart, softwareUpdate}) {
            env.dialogs().clear();
            check();
            EXPECT_EQ(env.dialogs().texts(), QStringList{QString::fromUtf8(kUnsignedUpdate)}) << c.name;
            EXPECT_TRUE(env.dialogs().modalTitles.isEmpty()) << c.name;
            // The local version file keeps its old bytes, so a refused file is never written
            // locally.
            EXPECT_EQ(readFile(root() + kVersionFile), QByteArray("260.5000\n")) << c.name;
            EXPECT_NE(env.state().availableVersion, QStringLiteral("999.0000")) << c.name;
        }
        expectInstallerUntouched(c.name);
    }
}

TEST_F(Update, TransferIsEncryptedAndVerifiedUnlessPlainIsAllowed) {
    test::FixedNetwork online(true);
    struct Case {
        const char* name;
        test::FtpTls tls;
        bool trust;
        const char* plainSetting;
        bool works;
    };
    // Only two cases succeed: a certificate whose CA file is set and whose host name matches the
    // address, or a plain server with UpdatePlainFtp set to "1".
    const Case cases[] = {
        {"TLS, certificate trusted and made out to the host",
         {true, QStringLiteral("127.0.0.1")},
         true,
         "0",
         true},
        {"TLS, certificate not trusted", {true, QStringLiteral("127.0.0.1")}, false, "0", false},
        {"TLS, certificate of another host", {true, QStringLiteral("update.invalid")}, true, "0", false},
        {"plain server, no setting", {}, false, "0", false},
        {"plain server, UpdatePlainFtp=1", {}, false, "1", true},
    };
    const QByteArray setup = installer(200000);
    for (const Case& c : cases) {
        env.dialogs().clear();
        opened.clear();
        g_endCode = -1;
        writeFile(target(), "old installer");
        startServer(0, c.tls, c.trust);
        env.config().setValue(QStringLiteral("UpdatePlainFtp"), QString::fromLatin1(c.plainSetting));
        publish("260.5000", setup);
        if (!c.works) {
            EXPECT_FALSE(Updateverifizieren()) << c.name;
            EXPECT_EQ(env.dialogs().texts(), QStringList{kUnreachable}) << c.name;
            // Refused before the account was sent.
            EXPECT_EQ(server->logins(), 0) << c.name;
            TDownlaodForm form;
            form.DownloadBitBtnClick();
            // Two messages: the unreachable notice from the check above and one from the form's
            // own download attempt.
            EXPECT_EQ(env.dialogs().messages.size(), 2u) << c.name;
            EXPECT_EQ(server->logins(), 0) << c.name;
            expectInstallerUntouched(c.name);
            continue;
        }
        EXPECT_TRUE(Updateverifizieren()) << c.name;
        EXPECT_EQ(env.state().availableVersion, QStringLiteral("260.5000")) << c.name;
        env.dialogs().answers = {true};
        TDownlaodForm form;
        form.DownloadBitBtnClick();
        EXPECT_EQ(readFile(target()), setup) << c.name;
        EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(target())}) << c.name;
        EXPECT_EQ(g_endCode, 1) << c.name;
        EXPECT_GT(server->logins(), 0) << c.name;
    }
}

TEST_F(Update, InstalledAsPackageTheSystemBringsUpdates) {
    test::FixedNetwork online(true);
    QTemporaryDir programDir;
    // A marker file in the program folder makes installedAsPackage true. The program then only
    // reports new versions and never downloads an installer.
    writeFile(programDir.filePath(QStringLiteral("Paketinstallation.txt")), "deb\n");
    env.db().FVerzeichnis = programDir.path() + QLatin1Char('/');
    ASSERT_TRUE(installedAsPackage());
    startServer();
    publish("261.0000", installer(1000));
    const QString note = QString::fromUtf8(kPackageUpdates);
    const QString newer = QStringLiteral("Neue Version 261.0000 ist vorhanden. ") + note;

    updateCheckAtStart(); // tells, asks nothing
    EXPECT_EQ(env.dialogs().texts(), QStringList{newer});
    EXPECT_EQ(env.dialogs().messages[0].kind, test::Message::Information);
    env.dialogs().clear();
    softwareUpdate();
    EXPECT_EQ(env.dialogs().texts(), QStringList{newer});

    publish("260.5000", installer(1000));
    // With the current version published, the package note alone is shown, whether the network
    // reports online or offline.
    for (bool up : {true, false}) {
        test::FixedNetwork net(up);
        env.dialogs().clear();
        softwareUpdate(); // the current version is not downloaded again
        EXPECT_EQ(env.dialogs().texts(), QStringList{note}) << up;
    }
    env.dialogs().clear();
    TDownlaodForm form;
    form.DownloadBitBtnClick();
    EXPECT_EQ(env.dialogs().texts(), QStringList{note});
    EXPECT_TRUE(env.dialogs().modalTitles.isEmpty());
    expectInstallerUntouched("package");
}

TEST(Contact, ChecksInOrderThenSendsOrKeepsTheFields) {
    test::TestEnv env(false);
    test::SmtpTestServer smtp;
    env.config().setValue(QStringLiteral("SmtpUrl"), smtp.url());
    env.config().setValue(QStringLiteral("SupportMailbox"), QStringLiteral("lohn-support@tavo.example"));
    env.config().setValue(QStringLiteral("SupportPassword"), QStringLiteral("Support-Geheim-9"));
    ContactPanel panel;
    auto fill = [&](const char* name, const char* mail, const char* place, const QString& text) {
        panel.edName->setText(QString::fromUtf8(name));
        panel.edMail->setText(QString::fromUtf8(mail));
        panel.edOrt->setText(QString::fromUtf8(place));
        panel.NachrichtMemo->setPlainText(text);
    };
    struct Case {
        const char *name, *mail, *place;
        QString text;
        const char* message;
        int field; // the field to go back to
    };
    // The refusals come in check order: name, mail, place, message, then mail format. Each gives
    // the index of the field to go back to. A message whose first line is empty counts as missing,
    // even when a later line has text.
    const Case refusals[] = {
        {"", "", "", QString(), "Bitte Namen eingeben!", 0},
        {"Anna", "", "", QString(), "Bitte E-Mail eingeben!", 1},
        {"Anna", "anna", "", QString(), "Bitte Ort eingeben!", 2},
        {"Anna", "anna", "Bern", QStringLiteral("\nzweite Zeile"), "Bitte Nachricht eingeben!", 3},
        {"Anna", "anna", "Bern", QStringLiteral("Hallo"), "Ungültige E-Mail Adresse im Feld \"Ihre E-Mail\"!",
         1},
    };
    test::FixedNetwork online(true);
    for (const Case& c : refusals) {
        env.dialogs().clear();
        const ContactCheck check = checkContact(QString::fromUtf8(c.name), QString::fromUtf8(c.mail),
                                                QString::fromUtf8(c.place), c.text);
        EXPECT_EQ(check.outcome.messages, QStringList{QString::fromUtf8(c.message)}) << c.message;
        EXPECT_EQ(check.field, c.field) << c.message;
        EXPECT_TRUE(env.dialogs().messages.empty());
        fill(c.name, c.mail, c.place, c.text);
        panel.SendBitBtnClick();
        EXPECT_EQ(env.dialogs().texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
    }
    // "a@b" passes the format check, so any text with something on both sides of '@' is accepted
    // here.
    EXPECT_TRUE(checkContact(QStringLiteral("Anna"), QStringLiteral("a@b"), QStringLiteral("Bern"),
                             QStringLiteral("Hallo"))
                    .outcome.ok);
    EXPECT_TRUE(smtp.mails().empty());

    // STARTTLS is required and the test server offers none: the failure is told, the fields stay.
    env.dialogs().clear();
    // The TLS requirement is still at its default, on. The send fails because the test server
    // offers no STARTTLS, and the fields keep their input.
    fill("Anna Müller", "x@anna", "Bern", QStringLiteral("Passwort vergessen\nBitte melden"));
    panel.SendBitBtnClick();
    EXPECT_EQ(env.dialogs().texts(),
              QStringList{QStringLiteral(
                  "Die Nachricht konnte nicht gesendet werden, bitte später nochmals versuchen.")});
    EXPECT_EQ(panel.edName->text(), QStringLiteral("Anna Müller"));
    EXPECT_TRUE(panel.lSending->isHidden());

    // Offline: nothing happens.
    env.config().setValue(QStringLiteral("SmtpRequireTls"), QStringLiteral("0"));
    env.dialogs().clear();
    {
        test::FixedNetwork offline(false);
        panel.SendBitBtnClick();
    }
    EXPECT_TRUE(env.dialogs().messages.empty());
    EXPECT_TRUE(smtp.mails().empty());

    // The offline block has ended, so this send reaches the test server.
    panel.SendBitBtnClick();
    EXPECT_EQ(env.dialogs().texts(),
              QStringList{QStringLiteral("Ihre Nachricht wurde gesendet. Wir werden uns so "
                                         "schnell wie möglich bei Ihnen melden!")});
    const auto mails = smtp.mails();
    ASSERT_EQ(mails.size(), 1u);
    // The mail is sent from the support mailbox to the same mailbox. The user's address appears
    // only in the body.
    EXPECT_EQ(mails[0].from, QStringLiteral("<lohn-support@tavo.example>"));
    EXPECT_EQ(mails[0].to, QStringList{QStringLiteral("<lohn-support@tavo.example>")});
    const QString text = QString::fromUtf8(mails[0].data);
    EXPECT_TRUE(text.contains(QStringLiteral("Subject: Nachricht von Lohnprogramm\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Content-Type: text/plain")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("\r\n\r\nNeue Nachricht von DovuvoRove-Rure:  \r\nAnna Müller; \r\nx@anna; "
                       "\r\nBern; \r\nPasswort vergessen\r\nBitte melden\r\n")))
        << text.toStdString();
    // The support account's password must not appear anywhere in the sent mail.
    EXPECT_FALSE(text.contains(QStringLiteral("Support-Geheim-9")));
    // A successful send clears all four fields. ClearBitBtnClick below clears them without
    // sending.
    for (QWidget* w : std::initializer_list<QWidget*>{panel.edName, panel.edMail, panel.edOrt})
        EXPECT_TRUE(static_cast<QLineEdit*>(w)->text().isEmpty());
    EXPECT_TRUE(panel.NachrichtMemo->toPlainText().isEmpty());

    fill("a", "b@c", "d", QStringLiteral("e"));
    panel.ClearBitBtnClick();
    EXPECT_TRUE(panel.edName->text().isEmpty() && panel.edMail->text().isEmpty() &&
                panel.edOrt->text().isEmpty() && panel.NachrichtMemo->toPlainText().isEmpty());
}
