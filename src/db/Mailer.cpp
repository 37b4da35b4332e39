#include "db/Mailer.h"

#include "db/Config.h"

namespace lp {

// TLS stays required unless the trimmed SmtpRequireTls value is exactly "0"; an empty value
// requires it too.
MailSettings MailSettings::fromConfig() {
    MailSettings s;
    s.url = setting("SmtpUrl");
    s.user = setting("SmtpUser");
    s.password = setting("SmtpPassword");
    s.requireTls = setting("SmtpRequireTls").trimmed() != QLatin1String("0");
    return s;
}

} // namespace lp
