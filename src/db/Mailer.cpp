#include "db/Mailer.h"

#include "db/Config.h"
#include "db/Context.h"
#include "net/Smtp.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

namespace lp {

namespace {

QByteArray headerText(const QString& text) {
    // Header values never carry line breaks; non-ASCII text is encoded as one UTF-8 word.
    QString clean = text;
    clean.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    bool ascii = true;
    for (QChar c : clean)
        if (c.unicode() > 126)
            ascii = false;
    if (ascii)
        return clean.toLatin1();
    return "=?UTF-8?B?" + clean.toUtf8().toBase64() + "?=";
}

} // namespace

MailSettings MailSettings::fromConfig() {
    MailSettings s;
    s.url = setting("SmtpUrl");
    s.user = setting("SmtpUser");
    s.password = setting("SmtpPassword");
    s.requireTls = setting("SmtpRequireTls").trimmed() != QLatin1String("0");
    return s;
}

bool Mailer::plausibleAddress(const QString& address) {
    static const QRegularExpression re(QStringLiteral("^[^\\s<>@,;\"]+@[^\\s<>@,;\"]+$"));
    return re.match(address).hasMatch();
}

QByteArray Mailer::compose(const MailMessage& m) {
    QByteArray out;
    const QLocale c(QLocale::C);
    out +=
        "Date: " +
        c.toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss t")).toLatin1() +
        "\r\n";
    out += "From: <" + headerText(m.from) + ">\r\n";
    out += "To: <" + headerText(m.to) + ">\r\n";
    out += "Subject: " + headerText(m.subject) + "\r\n";
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() +
           "@lohnprogramm>\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: 8bit\r\n";
    out += "\r\n";
    QString body = m.body;
    body.remove(QLatin1Char('\r'));
    for (const QString& line : body.split(QLatin1Char('\n')))
        out += line.toUtf8() + "\r\n";
    return out;
}

bool Mailer::send(const MailSettings& s, const MailMessage& m, QString* error) {
    if (!plausibleAddress(m.from) || !plausibleAddress(m.to)) {
        if (error)
            *error = QStringLiteral("Ungültige E-Mail-Adresse");
        return false;
    }
    SmtpSettings smtp;
    smtp.url = s.url;
    smtp.user = s.user;
    smtp.password = s.password;
    smtp.requireTls = s.requireTls;
    smtp.timeoutSeconds = s.timeoutSeconds;
    return smtpSubmit(smtp, m.from.toUtf8(), {m.to.toUtf8()}, compose(m), error);
}

} // namespace lp
