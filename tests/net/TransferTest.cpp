/*
 * Tests the FTP download, fetch and probe helpers and the SMTP submit and compose functions
 * against local test servers. FtpTestServer serves bytes that were put into it under a name, and
 * settingsFor builds matching settings with plain FTP allowed. The FTP tests check that a download
 * either produces the complete file or leaves the target folder exactly as it was. They cover
 * wrong credentials, a missing server, bad names, cancellation by the caller and a server killed
 * mid-transfer. The SMTP tests check the STARTTLS requirement, envelope addresses, the folding of
 * CR/LF in the subject, address validation and the Date header format.
 */
#include "FtpTestServer.h"
#include "SmtpTestServer.h"
#include "TestFiles.h"
#include "net/Ftp.h"
#include "net/Smtp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace lp;

namespace {

FtpSettings settingsFor(const test::FtpTestServer& s) {
    FtpSettings f;
    f.url = s.url();
    f.user = QString::fromLatin1(test::FtpTestServer::kUser);
    f.password = QString::fromLatin1(test::FtpTestServer::kPassword);
    f.allowPlain = true;
    return f;
}

// Derives each byte from its index, so any shifted, dropped or rewritten byte changes the
// comparison; for example, index 2 gives 262 & 0xFF = 6.
QByteArray pattern(int size) {
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 131 + i / 977) & 0xFF);
    return b;
}

// Everything in the folder besides the target: a failed download must leave nothing behind.
QStringList strayFiles(const QTemporaryDir& dir) {
    // Hidden and system files are listed too, so a leftover temporary file would be seen.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

TEST(Ftp, DownloadsBinaryFileAndReportsProgress) {
    test::FtpTestServer server;
    ASSERT_TRUE(server.running()) << server.error().toStdString();
    // CR/LF bytes survive: the transfer is binary.
    QByteArray data = pattern(300000);
    data.replace(1000, 4, "\r\n\n\r");
    server.put(QStringLiteral("Setup.exe"), data);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Setup.exe"));
    qint64 lastReceived = 0, lastTotal = 0;
    // The callback returns true to go on; after the last call, both received and total equal the
    // file size.
    const auto rc =
        Ftp::download(settingsFor(server), QStringLiteral("Setup.exe"), target, [&](qint64 r, qint64 t) {
            lastReceived = r;
            lastTotal = t;
            return true;
        });
    ASSERT_EQ(rc, FtpResult::Ok);
    EXPECT_EQ(test::readFile(target), data);
    EXPECT_EQ(lastReceived, data.size());
    EXPECT_EQ(lastTotal, data.size());
    // Only the target remains after success, so no temporary file is left beside it.
    EXPECT_EQ(strayFiles(dir), QStringList{QStringLiteral("Setup.exe")});

    QByteArray small;
    server.put(QStringLiteral("Version.txt"), "261.0000\r\n");
    EXPECT_EQ(Ftp::fetch(settingsFor(server), QStringLiteral("Version.txt"), &small), FtpResult::Ok);
    EXPECT_EQ(small, QByteArray("261.0000\r\n"));
    // With 1000 as fourth argument, fetching the 300000-byte file fails, while the 10-byte file
    // above succeeds without it.
    EXPECT_EQ(Ftp::fetch(settingsFor(server), QStringLiteral("Setup.exe"), &small, 1000), FtpResult::Failed);
    EXPECT_EQ(Ftp::probe(settingsFor(server)), FtpResult::Ok);
}

TEST(Ftp, FailuresLeaveTheTargetUntouched) {
    test::FtpTestServer server;
    ASSERT_TRUE(server.running()) << server.error().toStdString();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Setup.exe"));
    {
        // The target already holds content that each failure below must leave unchanged.
        QFile f(target);
        f.open(QIODevice::WriteOnly);
        f.write("old installer");
    }
    server.put(QStringLiteral("Setup.exe"), pattern(100000));

    FtpSettings wrongPassword = settingsFor(server);
    wrongPassword.password = QStringLiteral("falsch");
    FtpSettings noServer = settingsFor(server);
    noServer.url = QStringLiteral("ftp://127.0.0.1:1/");
    FtpSettings empty;

    struct Case {
        const char* name;
        FtpSettings settings;
        QString remote;
        FtpResult expected;
    };
    // Expected codes: a missing remote file gives NotFound, any login or connection problem gives
    // NoConnection, and a name with a path part gives Failed.
    const Case cases[] = {
        {"missing file", settingsFor(server), QStringLiteral("Fehlt.exe"), FtpResult::NotFound},
        {"wrong password", wrongPassword, QStringLiteral("Setup.exe"), FtpResult::NoConnection},
        {"no server", noServer, QStringLiteral("Setup.exe"), FtpResult::NoConnection},
        {"no server configured", empty, QStringLiteral("Setup.exe"), FtpResult::NoConnection},
        {"path in the name", settingsFor(server), QStringLiteral("../Setup.exe"), FtpResult::Failed},
    };
    for (const Case& c : cases) {
        QString why;
        // For each failure, why must be filled and must not contain the password.
        EXPECT_EQ(Ftp::download(c.settings, c.remote, target, {}, &why), c.expected) << c.name;
        EXPECT_FALSE(why.isEmpty()) << c.name;
        EXPECT_FALSE(why.contains(QString::fromLatin1(test::FtpTestServer::kPassword))) << c.name;
        EXPECT_EQ(test::readFile(target), QByteArray("old installer")) << c.name;
        EXPECT_EQ(strayFiles(dir), QStringList{QStringLiteral("Setup.exe")}) << c.name;
    }
    EXPECT_EQ(Ftp::probe(wrongPassword), FtpResult::NoConnection);
    EXPECT_EQ(Ftp::probe(noServer), FtpResult::NoConnection);

    // Cancelled by the caller half-way.
    EXPECT_EQ(Ftp::download(settingsFor(server), QStringLiteral("Setup.exe"), target,
                            [](qint64 r, qint64) { return r < 50000; }),
              FtpResult::Cancelled);
    EXPECT_EQ(test::readFile(target), QByteArray("old installer"));
    EXPECT_EQ(strayFiles(dir), QStringList{QStringLiteral("Setup.exe")});
}

TEST(Ftp, ServerDyingHalfWayLeavesNoHalfFile) {
    // The server gets 400000 as constructor argument, and the callback kills it once at least
    // 400000 of the 1200000 bytes have arrived.
    test::FtpTestServer server(400000);
    ASSERT_TRUE(server.running()) << server.error().toStdString();
    server.put(QStringLiteral("Setup.exe"), pattern(1200000));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Setup.exe"));
    bool killed = false;
    QString why;
    const auto rc = Ftp::download(
        settingsFor(server), QStringLiteral("Setup.exe"), target,
        [&](qint64 r, qint64) {
            if (!killed && r >= 400000) {
                server.kill();
                killed = true;
            }
            return true;
        },
        &why);
    EXPECT_TRUE(killed);
    EXPECT_NE(rc, FtpResult::Ok);
    // The target did not exist before, so a failed transfer must leave no file at all, neither the
    // target nor a partial one.
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(strayFiles(dir).isEmpty()) << strayFiles(dir).join(QLatin1Char(',')).toStdString();
}

TEST(Smtp, StartTlsIsRequiredUnlessSwitchedOff) {
    test::SmtpTestServer server; // offers no STARTTLS
    SmtpSettings s;
    s.url = server.url();
    const QByteArray msg = "Subject: Test\r\n\r\nHallo\r\n";
    QString why;
    // With default settings, submit must refuse a server without STARTTLS, report why and deliver
    // nothing.
    EXPECT_FALSE(smtpSubmit(s, "a@b.example", {"c@d.example"}, msg, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(server.mails().empty());
    s.requireTls = false;
    // With requireTls off, one submit to two recipients yields one mail whose envelope addresses
    // are wrapped in angle brackets.
    ASSERT_TRUE(smtpSubmit(s, "a@b.example", {"c@d.example", "e@f.example"}, msg, &why)) << why.toStdString();
    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, QStringLiteral("<a@b.example>"));
    EXPECT_EQ(mails[0].to, (QStringList{QStringLiteral("<c@d.example>"), QStringLiteral("<e@f.example>")}));
    EXPECT_TRUE(mails[0].data.contains("Hallo"));
}

TEST(Smtp, MailHeadersCannotBeInjectedAndBadAddressesAreRefused) {
    test::SmtpTestServer server;
    SmtpSettings s;
    s.url = server.url();
    s.requireTls = false;
    MailMessage m;
    m.from = QStringLiteral("service@lohn.example");
    m.to = QStringLiteral("anna@firma.example");
    // CR/LF in the subject must be folded into a space, so 'Bcc:' stays inside the Subject line
    // instead of starting a header.
    m.subject = QStringLiteral("Nachricht\r\nBcc: spy@evil.example");
    m.body = QStringLiteral("Grüezi\nzweite Zeile");
    QString why;
    ASSERT_TRUE(sendMail(s, m, &why)) << why.toStdString();
    ASSERT_EQ(server.mails().size(), 1u);
    const QByteArray data = server.mails()[0].data;
    EXPECT_FALSE(data.contains("\r\nBcc:")) << data.constData();
    EXPECT_TRUE(data.contains("Subject: Nachricht Bcc: spy@evil.example\r\n"));
    // Body newlines become CRLF, and the non-ASCII text arrives as UTF-8.
    EXPECT_TRUE(data.contains(QStringLiteral("Grüezi\r\nzweite Zeile").toUtf8()));

    // An address containing CR/LF, an address already in angle brackets and one without '@' are
    // all refused with the same message, and nothing more is delivered.
    for (const char* bad : {"anna@firma.example\r\nRCPT TO:<x@y.example>", "<anna@firma.example>", "anna"}) {
        m.to = QString::fromLatin1(bad);
        EXPECT_FALSE(sendMail(s, m, &why)) << bad;
        EXPECT_EQ(why, QStringLiteral("Ungültige E-Mail-Adresse"));
    }
    EXPECT_EQ(server.mails().size(), 1u);
}

TEST(Smtp, DateHeaderCarriesANumericZone) {
    MailMessage m;
    m.from = QStringLiteral("service@lohn.example");
    m.to = QStringLiteral("anna@firma.example");
    m.subject = QStringLiteral("Test");
    const QByteArray mail = composeMail(m);
    // Matches a Date line with an optional weekday and a numeric +hhmm or -hhmm zone; with
    // MultilineOption, \r$ requires the line to end in CRLF.
    const QRegularExpressionMatch date =
        QRegularExpression(QStringLiteral("^Date: (?:[A-Z][a-z]{2}, )?\\d{1,2} [A-Z][a-z]{2} \\d{4} "
                                          "\\d{2}:\\d{2}:\\d{2} [+-]\\d{4}\\r$"),
                           QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(mail));
    ASSERT_TRUE(date.hasMatch()) << mail.constData();
    // mid(6) strips "Date: "; the parsed time must lie within 120 seconds of now.
    const QDateTime parsed = QDateTime::fromString(date.captured(0).mid(6).trimmed(), Qt::RFC2822Date);
    ASSERT_TRUE(parsed.isValid());
    EXPECT_LE(std::abs(parsed.secsTo(QDateTime::currentDateTime())), 120);
}
