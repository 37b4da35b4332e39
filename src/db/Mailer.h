#pragma once
// Mail with the program's own server settings; composing and sending are net's.

#include "net/Smtp.h"

namespace lp {

struct MailSettings : SmtpSettings {
    // From the program settings (SmtpUrl, SmtpUser, SmtpPassword, SmtpRequireTls).
    static MailSettings fromConfig();
};

class Mailer {
public:
    // Sends one message; false with a reason (never containing credentials) on any failure.
    static bool send(const SmtpSettings& settings, const MailMessage& message, QString* error = nullptr) {
        return sendMail(settings, message, error);
    }
};

} // namespace lp
