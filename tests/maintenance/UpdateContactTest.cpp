#include "FtpTestServer.h"
#include "SmtpTestServer.h"
#include "TestEnv.h"
#include "db/uDatenbank.h"
#include "maintenance/ContactPanel.h"
#include "maintenance/QuietDatabase.h"
#include "maintenance/uDownlaodForm.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QUrl>
#include <gtest/gtest.h>

using namespace lp;

namespace {

int g_endCode = -1;
void recordEnd(int code) {
    g_endCode = code;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

QByteArray installer(int size) {
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 1000) & 0xFF);
    return b;
}

class Update : public ::testing::Test {
protected:
    test::TestEnv env{false};
    std::unique_ptr<test::FtpTestServer> server;
    QList<QUrl> opened;
    QString root() { return env.dataRoot(); }
    QString target() { return root() + QStringLiteral("Tavo-Lohn_3.0.exe"); }

    void startServer(long rate = 0) {
        server = std::make_unique<test::FtpTestServer>(rate);
        ASSERT_TRUE(server->running()) << server->error().toStdString();
        env.config().setValue(QStringLiteral("FtpUrl"), server->url());
        env.config().setValue(QStringLiteral("FtpUser"), QString::fromLatin1(test::FtpTestServer::kUser));
        env.config().setValue(QStringLiteral("FtpPassword"),
                              QString::fromLatin1(test::FtpTestServer::kPassword));
    }
    void publish(const QByteArray& version, const QByteArray& setup, bool withHash = true) {
        server->put(QStringLiteral("Lohn_Update.txt"), version + "\r\n");
        server->put(QStringLiteral("Tavo-Lohn_3.0.exe"), setup);
        if (withHash)
            server->put(QStringLiteral("Lohn_Update.sha256"),
                        QCryptographicHash::hash(setup, QCryptographicHash::Sha256).toHex() +
                            "  Tavo-Lohn_3.0.exe\n");
    }
    void SetUp() override {
        // As after the first start: version files and the shipped installer in the data root.
        writeFile(root() + QStringLiteral("Lohn_Version.txt"), "260.5000\n");
        writeFile(root() + QStringLiteral("Lohn_Update.txt"), "260.5000\n");
        writeFile(target(), "old installer");
        env.state().installedVersion = QStringLiteral("260.5000");
        g_endCode = -1;
        setEndProgram(recordEnd);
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
        auto* line = new QString;
        env.dialogs().modalScripts.push_back([line, press](QDialog* d) {
            auto* f = static_cast<TDownlaodForm*>(d);
            *line = f->pVersion->text();
            if (press)
                f->DownloadBitBtnClick();
            return 0;
        });
        return line;
    }
};

} // namespace

TEST_F(Update, EqualVersionsOfferNothingAtStartButReinstallOnRequest) {
    test::FixedNetwork online(true);
    startServer();
    const QByteArray setup = installer(1500000);
    publish("260.5000", setup);
    updateCheckAtStart();
    EXPECT_TRUE(env.dialogs().messages.empty());
    EXPECT_TRUE(env.dialogs().modalTitles.isEmpty());

    std::unique_ptr<QString> line(expectDownloadWindow(true));
    env.dialogs().answers = {true};
    softwareUpdate();
    EXPECT_EQ(*line, QStringLiteral("Diese Version: 260.5000 wird aktualisiert!"));
    EXPECT_EQ(readFile(target()), setup);
    EXPECT_EQ(env.dialogs().texts(),
              QStringList{QStringLiteral("Möchten Sie die neue Version installieren?")});
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(target())});
    EXPECT_EQ(g_endCode, 1);
}

TEST_F(Update, DifferentVersionIsOfferedAtStartOnlyAndDownloadShowsProgress) {
    test::FixedNetwork online(true);
    startServer();
    const QByteArray setup = installer(2500000);
    publish("261.0000", setup);
    // "Software aktualisieren" ends silently after the check when the versions differ.
    softwareUpdate();
    EXPECT_TRUE(env.dialogs().messages.empty());
    EXPECT_TRUE(env.dialogs().modalTitles.isEmpty());
    EXPECT_EQ(readFile(root() + QStringLiteral("Lohn_Update.txt")), QByteArray("261.0000\r\n"));
    EXPECT_EQ(env.state().availableVersion, QStringLiteral("261.0000"));

    QString received, total, status;
    env.dialogs().modalScripts.push_back([&](QDialog* d) {
        auto* f = static_cast<TDownlaodForm*>(d);
        received = f->pVersion->text();
        f->DownloadBitBtnClick();
        total = f->pReceived->text() + QStringLiteral(" / ") + f->pTotal->text();
        status = f->pProzent->text();
        return 0;
    });
    env.dialogs().answers = {true, false}; // offered: yes; install: no
    updateCheckAtStart();
    EXPECT_EQ(received, QStringLiteral("Aktuelle Version: 260.5000 | Neue Update Version: 261.0000"));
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
    QFile::remove(root() + QStringLiteral("Lohn_Update.txt"));
    updateCheckAtStart();
    EXPECT_TRUE(env.state().availableVersion.isEmpty());
    EXPECT_TRUE(env.dialogs().messages.empty());
    EXPECT_FALSE(QFile::exists(root() + QStringLiteral("Lohn_Update.txt")));

    // The server publishes no version file: its reason is shown, the local file stays.
    writeFile(root() + QStringLiteral("Lohn_Update.txt"), "260.5000\n");
    server->remove(QStringLiteral("Lohn_Update.txt"));
    updateCheckAtStart();
    ASSERT_EQ(env.dialogs().messages.size(), 1u);
    EXPECT_EQ(env.dialogs().messages[0].kind, test::Message::Error);
    EXPECT_FALSE(env.dialogs().last().contains(QString::fromLatin1(test::FtpTestServer::kPassword)));
    EXPECT_EQ(readFile(root() + QStringLiteral("Lohn_Update.txt")), QByteArray("260.5000\n"));
    EXPECT_TRUE(env.dialogs().modalTitles.isEmpty());

    // No server: the start goes on after the notice.
    env.dialogs().clear();
    server.reset();
    env.config().setValue(QStringLiteral("FtpUrl"), QStringLiteral("ftp://127.0.0.1:1/"));
    updateCheckAtStart();
    EXPECT_EQ(
        env.dialogs().texts(),
        QStringList{QStringLiteral("Ob ein Programm-Update vorhanden ist, ist zur Zeit nicht möglich!")});
    // Offline: no check, no message.
    env.dialogs().clear();
    test::FixedNetwork offline(false);
    updateCheckAtStart();
    softwareUpdate();
    EXPECT_TRUE(env.dialogs().messages.empty());
}

TEST_F(Update, BrokenDownloadsNeverReplaceOrStartTheInstaller) {
    test::FixedNetwork online(true);
    // Wrong hash published.
    startServer();
    publish("260.5000", installer(300000), false);
    server->put(QStringLiteral("Lohn_Update.sha256"), QByteArray(64, 'a') + "\n");
    std::unique_ptr<QString> line(expectDownloadWindow(true));
    softwareUpdate();
    EXPECT_EQ(env.dialogs().texts(),
              QStringList{QStringLiteral("Die heruntergeladene Datei ist beschädigt!")});
    EXPECT_EQ(readFile(target()), QByteArray("old installer"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(g_endCode, -1);

    // The server goes away half-way through the installer.
    startServer(500000);
    publish("260.5000", installer(2000000), false);
    env.dialogs().clear();
    env.dialogs().modalScripts.push_back([this](QDialog* d) {
        auto* f = static_cast<TDownlaodForm*>(d);
        QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, [this](int kb) {
            if (kb > 700 && server->running())
                server->kill();
        });
        f->DownloadBitBtnClick();
        return 0;
    });
    softwareUpdate();
    ASSERT_EQ(env.dialogs().messages.size(), 1u);
    EXPECT_EQ(env.dialogs().messages[0].kind, test::Message::Error);
    EXPECT_EQ(readFile(target()), QByteArray("old installer"));
    const QStringList left =
        QDir(root()).entryList({QStringLiteral("*Tavo-Lohn*")}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral("Tavo-Lohn_3.0.exe")});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(g_endCode, -1);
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
    };
    const Case refusals[] = {
        {"", "", "", QString(), "Bitte Namen eingeben!"},
        {"Anna", "", "", QString(), "Bitte E-Mail eingeben!"},
        {"Anna", "anna", "", QString(), "Bitte Ort eingeben!"},
        {"Anna", "anna", "Bern", QStringLiteral("\nzweite Zeile"), "Bitte Nachricht eingeben!"},
        {"Anna", "anna", "Bern", QStringLiteral("Hallo"), "Ungültige E-Mail Adresse!"},
    };
    test::FixedNetwork online(true);
    for (const Case& c : refusals) {
        env.dialogs().clear();
        fill(c.name, c.mail, c.place, c.text);
        panel.SendBitBtnClick();
        EXPECT_EQ(env.dialogs().texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
    }
    EXPECT_TRUE(smtp.mails().empty());

    // STARTTLS is required and the test server offers none: the failure is told, the fields stay.
    env.dialogs().clear();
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

    panel.SendBitBtnClick();
    EXPECT_EQ(env.dialogs().texts(),
              QStringList{QStringLiteral("Ihre Nachricht wurde gesendet. Wir werden uns so "
                                         "schnell wie möglich bei Ihnen melden!")});
    const auto mails = smtp.mails();
    ASSERT_EQ(mails.size(), 1u);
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
    EXPECT_FALSE(text.contains(QStringLiteral("Support-Geheim-9")));
    for (QWidget* w : std::initializer_list<QWidget*>{panel.edName, panel.edMail, panel.edOrt})
        EXPECT_TRUE(static_cast<QLineEdit*>(w)->text().isEmpty());
    EXPECT_TRUE(panel.NachrichtMemo->toPlainText().isEmpty());

    fill("a", "b@c", "d", QStringLiteral("e"));
    panel.ClearBitBtnClick();
    EXPECT_TRUE(panel.edName->text().isEmpty() && panel.edMail->text().isEmpty() &&
                panel.edOrt->text().isEmpty() && panel.NachrichtMemo->toPlainText().isEmpty());
}
