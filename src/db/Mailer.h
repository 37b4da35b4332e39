#pragma once
// The program's own mail server settings; composing and sending (sendMail) are net's.

#include "net/Smtp.h"

namespace lp {

struct MailSettings : SmtpSettings {
    // From the program settings (SmtpUrl, SmtpUser, SmtpPassword, SmtpRequireTls).
    static MailSettings fromConfig();
};

} // namespace lp
