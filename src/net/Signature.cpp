/*
 * Checks detached Ed25519 signatures with OpenSSL. verify loads a PEM public key from a file,
 * insists on an Ed25519 key and a 64-byte signature, then runs a one-shot EVP_DigestVerify over
 * the given bytes. verifySignature passes a QByteArray's bytes; verifyFileSignature maps the file
 * when it can, falls back to reading it whole, and passes an empty file as a null pointer of size
 * zero. Each failure goes through fail, which clears OpenSSL's error queue so no stale error
 * outlives the call.
 */
#include "net/Signature.h"

#include <QFile>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace lp {

namespace {

constexpr int kEd25519SignatureBytes = 64;
// Only the first 64 KiB of the key file are read.
constexpr qint64 kMaxKeyFileBytes = 64 * 1024;

bool fail(QString* why, const QString& reason) {
    if (why)
        *why = reason;
    ERR_clear_error();
    return false;
}

bool verify(const unsigned char* data, size_t size, const QByteArray& signature, const QString& publicKeyFile,
            QString* why) {
    QFile keyFile(publicKeyFile);
    if (!keyFile.open(QIODevice::ReadOnly))
        return fail(why, QStringLiteral("Schlüsseldatei nicht lesbar: ") + keyFile.errorString());
    const QByteArray pem = keyFile.read(kMaxKeyFileBytes);
    // The memory BIO reads from pem; the unique_ptr frees it on every return path.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())),
                                                  BIO_free);
    if (!bio)
        return fail(why, QStringLiteral("Kein Speicher für den Schlüssel"));
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key)
        return fail(why, QStringLiteral("Schlüsseldatei enthält keinen öffentlichen Schlüssel"));
    // Checking the key type first gives a precise reason instead of a verify failure for RSA or
    // other keys.
    if (EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return fail(why, QStringLiteral("Der Schlüssel ist kein Ed25519-Schlüssel"));
    if (signature.size() != kEd25519SignatureBytes)
        return fail(why, QStringLiteral("Die Signatur hat nicht 64 Bytes"));
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 signs the message itself, without a separate digest.
    static const unsigned char empty = 0;
    // The checks short-circuit left to right, so a null ctx never reaches Init; with size 0,
    // &empty gives a valid pointer when data is null.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                         size_t(signature.size()), data ? data : &empty, size) != 1)
        return fail(why, QStringLiteral("Die Signatur passt nicht zu Datei und Schlüssel"));
    return true;
}

} // namespace

bool verifySignature(const QByteArray& data, const QByteArray& signature, const QString& publicKeyFile,
                     QString* why) {
    return verify(reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()), signature,
                  publicKeyFile, why);
}

bool verifyFileSignature(const QString& file, const QByteArray& signature, const QString& publicKeyFile,
                         QString* why) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return fail(why, QStringLiteral("Datei nicht lesbar: ") + f.errorString());
    // An empty file cannot be mapped, so it is verified as a zero-length message.
    if (f.size() == 0)
        return verify(nullptr, 0, signature, publicKeyFile, why);
    // Installers can be large: the file is mapped, not copied.
    uchar* mapped = f.map(0, f.size());
    // If mapping fails, the whole file is read into memory instead.
    if (!mapped)
        return verifySignature(f.readAll(), signature, publicKeyFile, why);
    const bool ok = verify(mapped, size_t(f.size()), signature, publicKeyFile, why);
    // Unmapped only after verify has finished with the bytes.
    f.unmap(mapped);
    return ok;
}

} // namespace lp
