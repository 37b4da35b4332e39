#pragma once
// Detached Ed25519 signatures checked with OpenSSL's libcrypto: what the update fetches is accepted
// only when the maker's key signed exactly these bytes.

#include <QByteArray>
#include <QString>

namespace lp {

// True when signature is a valid Ed25519 signature of data under the public key (PEM) in
// publicKeyFile. Otherwise false, with the reason in why (for the log): unreadable key, a key of
// another kind, a malformed or a wrong signature.
bool verifySignature(const QByteArray& data, const QByteArray& signature, const QString& publicKeyFile,
                     QString* why = nullptr);
// The same for the whole content of a file.
bool verifyFileSignature(const QString& file, const QByteArray& signature, const QString& publicKeyFile,
                         QString* why = nullptr);

} // namespace lp
