#pragma once
// The client library's status vectors and attachment parameters, read and built one way for every
// direct use of its C interface (scripts, attachments, the service manager).

#include <QByteArray>
#include <QString>
#include <ibase.h>

namespace lp {

// The engine's messages of a status vector joined by " - ", every known secret masked.
QString engineStatusText(const ISC_STATUS* status);

// Attachment parameters: the user, the password (left out when empty: the embedded engine asks for
// none) and, when given, the connection's character set.
QByteArray attachmentParams(const QString& user, const QString& password, const QString& charset = {});

} // namespace lp
