#pragma once
// FTP downloads through libcurl: passive mode, binary transfer, connect and read time-outs.
// A download goes to a temporary file beside the target and replaces it only when complete.
// TLS (explicit, certificate and host name verified) is required for login and every transfer
// unless the caller allows plain FTP.

#include <QByteArray>
#include <QString>
#include <functional>

namespace lp {

struct FtpSettings {
    QString url; // ftp://host[:port]/folder/
    QString user;
    QString password;
    long connectTimeoutMs = 5000;
    long readTimeoutMs = 2000; // longest silence of the server before the transfer is given up
    bool allowPlain = false;   // true: no TLS asked for (the password travels in clear)
    QString caFile;            // certificates to trust in place of the system bundle; empty: the system's
};

enum class FtpResult { Ok, NoConnection, NotFound, Failed, Cancelled };

class Ftp {
public:
    // received and total in bytes (total 0 while unknown); returning false cancels the transfer.
    using Progress = std::function<bool(qint64 received, qint64 total)>;

    // Connects and logs in without transferring anything.
    static FtpResult probe(const FtpSettings& settings, QString* error = nullptr);
    // Downloads the remote file into localPath; on any failure localPath is untouched and no
    // temporary file remains.
    static FtpResult download(const FtpSettings& settings, const QString& remoteName,
                              const QString& localPath, const Progress& progress = {},
                              QString* error = nullptr);
    // A small remote file into memory; more than maxBytes is a failure.
    static FtpResult fetch(const FtpSettings& settings, const QString& remoteName, QByteArray* out,
                           qint64 maxBytes = 1 << 20, QString* error = nullptr);
};

} // namespace lp
