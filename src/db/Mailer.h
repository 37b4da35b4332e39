#pragma once
// Plain-text mail over SMTP submission through libcurl. STARTTLS is required unless the settings
// say otherwise; credentials are never logged.

#include <QString>

namespace lp {

struct MailSettings {
    QString url;  // smtp://host:587
    QString user; // empty: no authentication
    QString password;
    bool requireTls = true;
    long timeoutSeconds = 30;

    // From the program settings (SmtpUrl, SmtpUser, SmtpPassword, SmtpRequireTls).
    static MailSettings fromConfig();
};

struct MailMessage {
    QString from; // envelope sender and From header
    QString to;
    QString subject;
    QString body; // lines separated by '\n'
};

class Mailer {
public:
    // Sends one message; false with a reason (never containing credentials) on any failure.
    static bool send(const MailSettings& settings, const MailMessage& message, QString* error = nullptr);
    // The complete message text as sent (headers and CRLF body); exposed for tests.
    static QByteArray compose(const MailMessage& message);
    // A bare address without line breaks, blanks or angle brackets.
    static bool plausibleAddress(const QString& address);
};

} // namespace lp
