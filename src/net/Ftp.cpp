/*
 * Runs FTP transfers with a fresh libcurl easy handle per call. probe, fetch and download each
 * fill a Sink and hand it to run, which builds the URL, sets the TLS, timeout and passive-mode
 * options and performs the transfer. The write callback streams bytes to a file descriptor or into
 * a capped memory buffer, and the progress callback lets the caller cancel. run maps the curl
 * result to an FtpResult and a reason with the password masked. download commits its temporary
 * file only after an Ok result.
 */
#include "net/Ftp.h"

#include "core/PrivateFile.h"
#include "net/CurlGlobal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

namespace lp {

namespace {

// The target is chosen by fd alone: fd >= 0 writes to the file, otherwise bytes go to memory.
// received counts bytes accepted for either target.
struct Sink {
    int fd = -1;         // file target
    QByteArray* memory;  // or memory target
    qint64 maxBytes = 0; // memory limit
    qint64 received = 0;
    bool writeFailed = false;
    const Ftp::Progress* progress = nullptr;
    bool cancelled = false;
};

// Returning anything other than n makes libcurl stop the transfer with a write error; writeFailed
// tells run that the cause was local.
size_t writeData(char* data, size_t size, size_t nmemb, void* user) {
    auto* s = static_cast<Sink*>(user);
    const size_t n = size * nmemb;
    if (s->fd >= 0) {
        size_t done = 0;
        // write may take only part of the chunk, so the loop continues from done until all n bytes
        // are out.
        while (done < n) {
            const ssize_t w = ::write(s->fd, data + done, n - done);
            if (w < 0) {
                // A write interrupted by a signal is retried, not treated as failure.
                if (errno == EINTR)
                    continue;
                s->writeFailed = true;
                return 0;
            }
            done += size_t(w);
        }
    } else {
        // Checked before appending, so memory never exceeds maxBytes: with the default 1048576,
        // 1048000 received plus a 1000-byte chunk gives 1049000 and fails.
        if (s->received + qint64(n) > s->maxBytes) {
            s->writeFailed = true;
            return 0;
        }
        s->memory->append(data, qsizetype(n));
    }
    s->received += qint64(n);
    return n;
}

int progressData(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* s = static_cast<Sink*>(user);
    // Only a set, non-empty Progress is called; its false return makes libcurl abort with
    // CURLE_ABORTED_BY_CALLBACK, which classify turns into Cancelled.
    if (s->progress && *s->progress && !(*s->progress)(qint64(dlnow), qint64(dltotal))) {
        s->cancelled = true;
        return 1;
    }
    return 0;
}

// The folder URL with a trailing slash, plus the escaped file name (no path separators allowed).
QByteArray fileUrl(CURL* curl, const FtpSettings& s, const QString& remoteName) {
    QByteArray base = s.url.toUtf8();
    if (!base.endsWith('/'))
        base += '/';
    // An empty name gives the folder URL itself, which probe uses to log in only.
    if (remoteName.isEmpty())
        return base;
    const QByteArray name = remoteName.toUtf8();
    char* esc = curl_easy_escape(curl, name.constData(), int(name.size()));
    const QByteArray url = base + QByteArray(esc ? esc : "");
    curl_free(esc);
    return url;
}

// Host, connection, timeout, login and access errors all become NoConnection; unlisted codes, a
// local write error included, become Failed.
FtpResult classify(CURLcode rc) {
    switch (rc) {
    case CURLE_OK:
        return FtpResult::Ok;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_LOGIN_DENIED:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASS_REPLY:
    case CURLE_REMOTE_ACCESS_DENIED:
        return FtpResult::NoConnection;
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return FtpResult::NotFound;
    case CURLE_ABORTED_BY_CALLBACK:
        return FtpResult::Cancelled;
    default:
        return FtpResult::Failed;
    }
}

// One transfer (or, with an empty name, a login only) into sink.
FtpResult run(const FtpSettings& s, const QString& remoteName, Sink& sink, QString* error) {
    auto fail = [error](FtpResult r, const QString& why) {
        if (error)
            *error = why;
        return r;
    };
    // Settings are checked before a curl handle exists, so these early returns need no cleanup.
    if (s.url.isEmpty())
        return fail(FtpResult::NoConnection,
                    QCoreApplication::translate("Ftp", "Kein Update-Server eingestellt"));
    // A name with a separator could leave the configured folder, so it is refused.
    if (remoteName.contains(QLatin1Char('/')) || remoteName.contains(QLatin1Char('\\')))
        return fail(FtpResult::Failed, QCoreApplication::translate("Ftp", "Ungültiger Dateiname"));
    ensureCurlInitialised();
    CURL* curl = curl_easy_init();
    if (!curl)
        return fail(FtpResult::Failed, QCoreApplication::translate("Ftp", "Übertragung nicht verfügbar"));
    const QByteArray url = fileUrl(curl, s, remoteName);
    const QByteArray user = s.user.toUtf8();
    const QByteArray password = s.password.toUtf8();
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // A URL with any scheme other than ftp or ftps fails instead of being fetched.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    if (!s.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray caFile = QFile::encodeName(s.caFile);
    if (!s.allowPlain) {
        // AUTH TLS before USER: without TLS the server never sees the account.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        // VERIFYHOST 2 checks that the certificate names the host; VERIFYPEER checks the
        // certificate chain.
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!s.caFile.isEmpty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    }
    // Passive (no PORT), binary (no ASCII conversion).
    curl_easy_setopt(curl, CURLOPT_FTPPORT, nullptr);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, s.connectTimeoutMs);
    // Milliseconds are rounded up to whole seconds: 2000 gives 2, 2500 gives 3, 1 gives 1.
    const long readSeconds = (s.readTimeoutMs + 999) / 1000;
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, readSeconds);
    // Fewer than 1 byte per second for readSeconds aborts the transfer as a timeout, which
    // classify reports as NoConnection.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, readSeconds);
    // Without NOSIGNAL, libcurl may use signals for timeouts, which is unsafe when other threads
    // run.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    if (remoteName.isEmpty()) {
        // With NOBODY no data is transferred and no write callback is set, so the sink stays
        // unused.
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressData);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    const CURLcode rc = curl_easy_perform(curl);
    // errbuf is a local array, so it is still readable after the handle is cleaned up.
    curl_easy_cleanup(curl);
    if (rc == CURLE_OK)
        return FtpResult::Ok;
    // Checked before classify, because a local write failure would otherwise show as a generic
    // curl error.
    if (sink.writeFailed)
        return fail(FtpResult::Failed,
                    QCoreApplication::translate("Ftp", "Die Datei kann nicht geschrieben werden"));
    // The error buffer names host and file at most, never the credentials.
    QString why = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
    // The reason can be logged or shown, so any occurrence of the password is replaced.
    if (!s.password.isEmpty())
        why.replace(s.password, QStringLiteral("***"));
    return fail(classify(rc), why);
}

} // namespace

FtpResult Ftp::probe(const FtpSettings& settings, QString* error) {
    Sink sink;
    return run(settings, QString(), sink, error);
}

FtpResult Ftp::fetch(const FtpSettings& settings, const QString& remoteName, QByteArray* out, qint64 maxBytes,
                     QString* error) {
    // Data lands in a local buffer and reaches *out only on Ok, so out keeps its old content on
    // any failure.
    QByteArray data;
    Sink sink;
    sink.memory = &data;
    sink.maxBytes = maxBytes;
    const FtpResult r = run(settings, remoteName, sink, error);
    if (r == FtpResult::Ok)
        *out = data;
    return r;
}

FtpResult Ftp::download(const FtpSettings& settings, const QString& remoteName, const QString& localPath,
                        const Progress& progress, QString* error) {
    PrivateSaveFile file(localPath);
    if (!file.open()) {
        if (error)
            *error = QCoreApplication::translate("Ftp", "Die Datei kann nicht angelegt werden");
        return FtpResult::Failed;
    }
    Sink sink;
    sink.fd = static_cast<QFile*>(file.device())->handle(); // written unbuffered, flushed by commit()
    // A default-constructed Progress is empty; progressData checks for that before calling it.
    sink.progress = &progress;
    const FtpResult r = run(settings, remoteName, sink, error);
    if (r != FtpResult::Ok)
        return r; // the temporary file goes with `file`
    // commit runs only after an Ok transfer; an earlier return drops the temporary file with file.
    if (!file.commit()) {
        if (error)
            *error = QCoreApplication::translate("Ftp", "Die Datei kann nicht ersetzt werden");
        return FtpResult::Failed;
    }
    return r;
}

} // namespace lp
