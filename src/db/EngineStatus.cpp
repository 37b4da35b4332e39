/*
 * Turns a client-library status vector into one masked text and builds the attachment parameter
 * block that the C interface's attach calls take; both are free functions with no shared state.
 */
#include "db/EngineStatus.h"

#include "core/Log.h"

#include <QStringList>

namespace lp {

QString engineStatusText(const ISC_STATUS* status) {
    QStringList parts;
    char buf[1024];
    const ISC_STATUS* p = status;
    // fb_interpret formats one message, moves p past it and returns 0 once the vector is used up,
    // so each message becomes one part.
    while (fb_interpret(buf, sizeof buf, &p) > 0)
        parts << QString::fromUtf8(buf);
    return logfile::mask(parts.join(QStringLiteral(" - ")));
}

QByteArray attachmentParams(const QString& user, const QString& password, const QString& charset) {
    QByteArray b;
    b.append(char(isc_dpb_version1));
    auto add = [&](char tag, const QByteArray& v) {
        b.append(tag);
        // The length is one byte holding the UTF-8 byte count, not the character count.
        b.append(char(v.size()));
        b.append(v);
    };
    add(char(isc_dpb_user_name), user.toUtf8());
    if (!password.isEmpty())
        add(char(isc_dpb_password), password.toUtf8());
    if (!charset.isEmpty())
        add(char(isc_dpb_lc_ctype), charset.toUtf8());
    return b;
}

} // namespace lp
