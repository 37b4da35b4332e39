#pragma once
// SMTP submission through libcurl: one prepared message to its recipients. STARTTLS is required
// unless the caller says otherwise; credentials never appear in a returned reason.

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

} // namespace lp
