#pragma once
// SMTP submission through libcurl: one prepared message to its recipients, and plain-text mail
// composed for it. STARTTLS is required unless the caller says otherwise; credentials never appear
// in a returned reason.

#include <QByteArray>
#include <QList>
#include <QString>

namespace lp {

struct SmtpSettings {
    QString url;  // smtp://host:587
    QString user; // empty: no authentication
    QString password;
    bool requireTls = true;
    long connectTimeoutSeconds = 10;
    long timeoutSeconds = 30;
};

// Sends message (headers and CRLF body) with the envelope sender and recipients (bare addresses).
// False with a reason on any failure.
bool smtpSubmit(const SmtpSettings& settings, const QByteArray& envelopeFrom,
                const QList<QByteArray>& recipients, const QByteArray& message, QString* error = nullptr);

struct MailMessage {
    QString from; // envelope sender and From header
    QString to;
    QString subject;
    QString body; // lines separated by '\n'
};

// The complete message text as sent: headers (line breaks removed, non-ASCII encoded) and CRLF body.
QByteArray composeMail(const MailMessage& message);
// A bare address without line breaks, blanks or angle brackets.
bool plausibleMailAddress(const QString& address);
// Composes and submits one message; false with a reason on any failure (an implausible address
// included).
bool sendMail(const SmtpSettings& settings, const MailMessage& message, QString* error = nullptr);

} // namespace lp
