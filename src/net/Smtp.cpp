/*
 * Sends mail over SMTP with libcurl. composeMail builds the headers and CRLF body, sendMail checks
 * both addresses and hands the text to smtpSubmit, and smtpSubmit sets the envelope sender,
 * recipients and TLS mode, then streams the prepared message through readPayload. headerText
 * strips line breaks from header values and encodes non-ASCII text as one base64 UTF-8 word.
 * plausibleMailAddress checks only the shape of an address.
 */
#include "net/Smtp.h"

#include "net/CurlGlobal.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUuid>
#include <cstring>
#include <curl/curl.h>

namespace lp {

namespace {

// data must outlive the transfer; pos counts the bytes already handed to libcurl.
struct Upload {
    const QByteArray* data;
    qsizetype pos = 0;
};

// Copies the smaller of what is left and what fits; a 10000-byte message with room 4096 goes out
// as 4096, 4096 and 1808, then 0, which ends the upload.
size_t readPayload(char* buffer, size_t size, size_t nitems, void* user) {
    auto* up = static_cast<Upload*>(user);
    const size_t room = size * nitems;
    const size_t left = size_t(up->data->size() - up->pos);
    const size_t n = left < room ? left : room;
    memcpy(buffer, up->data->constData() + up->pos, n);
    up->pos += qsizetype(n);
    return n;
}

QByteArray headerText(const QString& text) {
    // Header values never carry line breaks; non-ASCII text is encoded as one UTF-8 word.
    QString clean = text;
    // A run of CR and LF becomes one blank, so a value can never start a new header line.
    clean.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    bool ascii = true;
    // Any code unit above 126 makes the whole value encoded, e.g. a subject with "ü" becomes
    // "=?UTF-8?B?" plus base64 plus "?=".
    for (QChar c : clean)
        if (c.unicode() > 126)
            ascii = false;
    if (ascii)
        return clean.toLatin1();
    return "=?UTF-8?B?" + clean.toUtf8().toBase64() + "?=";
}

} // namespace

bool smtpSubmit(const SmtpSettings& s, const QByteArray& envelopeFrom, const QList<QByteArray>& recipients,
                const QByteArray& message, QString* error) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (s.url.isEmpty())
        return fail(QStringLiteral("Kein Mail-Server eingestellt"));
    if (recipients.isEmpty())
        return fail(QStringLiteral("Kein Empfänger"));
    ensureCurlInitialised();
    CURL* curl = curl_easy_init();
    if (!curl)
        return fail(QStringLiteral("Mail-Versand nicht verfügbar"));
    Upload up{&message, 0};
    const QByteArray url = s.url.toUtf8();
    // The envelope sender and each recipient are sent in angle brackets, the form libcurl passes
    // on in MAIL FROM and RCPT TO.
    const QByteArray from = "<" + envelopeFrom + ">";
    const QByteArray user = s.user.toUtf8();
    const QByteArray password = s.password.toUtf8();
    curl_slist* rcpt = nullptr;
    for (const QByteArray& r : recipients)
        rcpt = curl_slist_append(rcpt, ("<" + r + ">").constData());
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // smtp:// with "all" refuses a server that does not offer STARTTLS.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(s.requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (!s.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPayload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &up);
    // UPLOAD makes libcurl send what readPayload supplies as the message data.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, s.connectTimeoutSeconds);
    // CURLOPT_TIMEOUT limits the whole submission, the connect phase included.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, s.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    const CURLcode rc = curl_easy_perform(curl);
    // The recipient list must stay alive through perform, so it is freed only afterwards.
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK)
        return fail(QString::fromUtf8(curl_easy_strerror(rc)));
    return true;
}

bool plausibleMailAddress(const QString& address) {
    // Exactly one "@" with text on both sides and no blanks, angle brackets, commas, semicolons or
    // quotes: "a@b" matches, "a b@c" and "a@b@c" do not.
    static const QRegularExpression re(QStringLiteral("^[^\\s<>@,;\"]+@[^\\s<>@,;\"]+$"));
    return re.match(address).hasMatch();
}

QByteArray composeMail(const MailMessage& m) {
    QByteArray out;
    // Mail dates carry the zone as a numeric offset (+0100); abbreviations like "CET" are not allowed.
    out += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    out += "From: <" + headerText(m.from) + ">\r\n";
    out += "To: <" + headerText(m.to) + ">\r\n";
    out += "Subject: " + headerText(m.subject) + "\r\n";
    // A random UUID gives each message its own id.
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() +
           "@lohnprogramm>\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: 8bit\r\n";
    out += "\r\n";
    QString body = m.body;
    // CR is removed before splitting on LF, so each line ends in exactly one CRLF: "a\r\nb"
    // becomes "a\r\nb\r\n", and an empty body becomes a single "\r\n".
    body.remove(QLatin1Char('\r'));
    for (const QString& line : body.split(QLatin1Char('\n')))
        out += line.toUtf8() + "\r\n";
    return out;
}

bool sendMail(const SmtpSettings& settings, const MailMessage& m, QString* error) {
    // Addresses are checked before anything is composed or any connection is made.
    if (!plausibleMailAddress(m.from) || !plausibleMailAddress(m.to)) {
        if (error)
            *error = QStringLiteral("Ungültige E-Mail-Adresse");
        return false;
    }
    // The From address is also the envelope sender, and To is the only recipient.
    return smtpSubmit(settings, m.from.toUtf8(), {m.to.toUtf8()}, composeMail(m), error);
}

} // namespace lp
