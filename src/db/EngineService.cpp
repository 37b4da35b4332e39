/*
 * Runs backup, restore and validation through the engine's service manager, and probes, counts or
 * drops a database through EngineAttachment. A Service holds the manager handle: attach sends user
 * and password, and start sends one action request built from tagged parameters. query is then
 * called in a loop whose answers parse decodes, until an answer carries no output and no "more"
 * flag. Backup and restore either name a file on the engine's side or stream through the client,
 * with "stdout" feeding backupToClient's file and "stdin" taking restoreFromClient's file in
 * pieces the service asks for. A failed restore is probed, and whatever it left is dropped unless
 * the target existed or was in use.
 */
#include "db/EngineService.h"

#include "core/Log.h"
#include "db/EngineAttachment.h"
#include "db/EngineStatus.h"
#include "db/Sql.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <fcntl.h>
#include <ibase.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lp::engine {

namespace {

// The largest buffer a service query takes (its length is an unsigned short).
constexpr int kQueryBuffer = 65000;
// What one query hands to a restore that asks for input.
constexpr unsigned kSendChunk = 32000;

bool hasCode(const ISC_STATUS* status, ISC_STATUS code) {
    // Looks at each pair of slots and is true when a gds argument carries code.
    for (int i = 0; i < ISC_STATUS_LENGTH - 1 && status[i] != isc_arg_end; i += 2)
        if (status[i] == isc_arg_gds && status[i + 1] == code)
            return true;
    return false;
}

// Writes the tag, one length byte and the value. The length must stay under 256 bytes, since only
// its low byte is written.
void add1(QByteArray& b, char tag, const QByteArray& v) {
    b.append(tag);
    b.append(char(v.size()));
    b.append(v);
}

// Writes the tag, then the length as two little-endian bytes, then the value: a 300-byte path
// gives 0x2C 0x01.
void add2(QByteArray& b, char tag, const QByteArray& v) {
    b.append(tag);
    b.append(char(v.size() & 0xff));
    b.append(char((v.size() >> 8) & 0xff));
    b.append(v);
}

void add4(QByteArray& b, char tag, quint32 v) {
    b.append(tag);
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

// Decodes little-endian: the bytes 0x10 0x27 read as 10000. read4 joins two such halves, the low
// one first.
unsigned read2(const char* p) {
    return unsigned(static_cast<unsigned char>(p[0])) | (unsigned(static_cast<unsigned char>(p[1])) << 8);
}

unsigned read4(const char* p) {
    return read2(p) | (read2(p + 2) << 16);
}

QByteArray path8(const QString& s) {
    return s.toUtf8();
}

// One attachment to a service manager, detached on every path.
struct Service {
    isc_svc_handle handle = 0;
    ISC_STATUS_ARRAY status{};
    QString error;

    ~Service() {
        if (handle) {
            ISC_STATUS_ARRAY s{};
            isc_service_detach(s, &handle);
        }
    }
    // The parameter buffer opens with its version bytes, then the user name. A password is added
    // only when one is set.
    bool attach(const EngineSite& site) {
        QByteArray spb;
        spb.append(char(isc_spb_version));
        spb.append(char(isc_spb_current_version));
        add1(spb, char(isc_spb_user_name), site.user.toUtf8());
        if (!site.password.isEmpty())
            add1(spb, char(isc_spb_password), site.password.toUtf8());
        const QByteArray name = path8(site.serviceManager());
        if (isc_service_attach(status, 0, name.constData(), &handle, static_cast<unsigned short>(spb.size()),
                               spb.constData()))
            return fail();
        return true;
    }
    bool start(const QByteArray& request) {
        if (isc_service_start(status, &handle, nullptr, static_cast<unsigned short>(request.size()),
                              request.constData()))
            return fail();
        return true;
    }
    bool query(const QByteArray& send, const QByteArray& items, std::vector<char>& out) {
        if (isc_service_query(status, &handle, nullptr, static_cast<unsigned short>(send.size()),
                              send.constData(), static_cast<unsigned short>(items.size()), items.constData(),
                              static_cast<unsigned short>(out.size()), out.data()))
            return fail();
        return true;
    }
    // Keeps the engine's text and returns false, so each call can end with return fail().
    bool fail() {
        error = engineStatusText(status);
        return false;
    }
};

// Turns the last failure into a result: the engine's text, or a fixed message when none was
// recorded. The exists, inUse and ioError flags are read from the status vector, and
// cleanUpFailedRestore acts on them.
ServiceResult failed(const Service& svc) {
    ServiceResult r;
    r.fail(svc.error.isEmpty()
               ? QCoreApplication::translate("EngineService", "Der Datenbankdienst hat nicht geantwortet")
               : svc.error);
    r.exists = hasCode(svc.status, isc_gbak_db_exists);
    r.inUse = hasCode(svc.status, isc_gbak_db_in_use) || hasCode(svc.status, isc_obj_in_use);
    r.ioError = hasCode(svc.status, isc_io_error);
    return r;
}

// One answer of a service query: the output it carried and what the service asks for next.
struct Answer {
    QByteArray data;   // output (stream or text line)
    bool more = false; // the output did not fit or is not ready yet
    unsigned stdinWanted = 0;
    bool understood = true;
};

// Walks the answer's clusters up to isc_info_end. Output clusters carry a two-byte length then the
// bytes, and a stdin request carries a four-byte count; truncated, not-ready and timeout only set
// more. An unknown tag, or a length running past the buffer, marks the answer as not understood
// and stops. For example {isc_info_svc_line, 5, 0, "hello", isc_info_end} gives data "hello".
Answer parse(const std::vector<char>& buf) {
    Answer a;
    const char* p = buf.data();
    const char* end = p + buf.size();
    while (p < end && *p != isc_info_end) {
        const char tag = *p++;
        switch (tag) {
        case isc_info_svc_to_eof:
        case isc_info_svc_line: {
            if (end - p < 2) {
                a.understood = false;
                return a;
            }
            const unsigned len = read2(p);
            p += 2;
            if (unsigned(end - p) < len) {
                a.understood = false;
                return a;
            }
            a.data.append(p, int(len));
            p += len;
            break;
        }
        case isc_info_svc_stdin:
            if (end - p < 4) {
                a.understood = false;
                return a;
            }
            a.stdinWanted = read4(p);
            p += 4;
            break;
        case isc_info_truncated:
        case isc_info_data_not_ready:
            a.more = true;
            break;
        case isc_info_svc_timeout:
            a.more = true;
            break;
        default:
            a.understood = false;
            return a;
        }
    }
    return a;
}

// Waits for a service that writes no stream (server-side files) to end; its text output is logged,
// or collected into output when given.
ServiceResult waitForEnd(Service& svc, QByteArray* output = nullptr) {
    // One buffer is reused for every query, and its size caps what one answer can carry.
    std::vector<char> buf(kQueryBuffer);
    const QByteArray items(1, char(isc_info_svc_line));
    for (;;) {
        if (!svc.query(QByteArray(), items, buf))
            return failed(svc);
        const Answer a = parse(buf);
        if (!a.understood) {
            svc.error =
                QCoreApplication::translate("EngineService", "Unverständliche Antwort des Datenbankdienstes");
            return failed(svc);
        }
        if (output)
            output->append(a.data);
        else if (!a.data.isEmpty())
            logfile::write(QStringLiteral("Datenbankdienst: ") + QString::fromUtf8(a.data));
        // An empty answer with nothing pending means the service has ended, and a default result
        // stands for success.
        if (a.data.isEmpty() && !a.more)
            return {};
    }
}

QByteArray backupRequest(const QString& database, const QString& file) {
    QByteArray req(1, char(isc_action_svc_backup));
    add2(req, char(isc_spb_dbname), path8(database));
    add2(req, char(isc_spb_bkp_file), path8(file));
    return req;
}

QByteArray restoreRequest(const QString& file, const QString& database, RestoreMode mode) {
    QByteArray req(1, char(isc_action_svc_restore));
    add2(req, char(isc_spb_bkp_file), path8(file));
    add2(req, char(isc_spb_dbname), path8(database));
    // Replace lets the restore write over an existing database; otherwise the create option is
    // sent.
    add4(req, char(isc_spb_options), mode == RestoreMode::Replace ? isc_spb_res_replace : isc_spb_res_create);
    return req;
}

// A restore that failed may have left a half-made database, shut down but attachable: it goes, unless
// the failure was that the database existed already or was in use (then it is someone else's).
ServiceResult cleanUpFailedRestore(const EngineSite& site, const QString& database, ServiceResult r) {
    // A success, an existing target or one in use leave the result as it is, so those targets are
    // never probed or dropped.
    if (r.ok || r.exists || r.inUse)
        return r;
    const DatabaseState left = probeDatabase(site, database);
    // Only a database that can be attached is dropped; Missing or Unreachable leaves nothing to
    // remove. A failed drop is only logged, and the original result is returned.
    if (left == DatabaseState::Ready || left == DatabaseState::Unfinished) {
        QString why;
        if (!dropDatabase(site, database, &why))
            logfile::write(QStringLiteral("Unvollständige Wiederherstellung nicht entfernt: ") + why);
    }
    return r;
}

// Databases the embedded engine makes are owner-only, like every file of the data root.
void privateIfLocal(const EngineSite& site, const QString& database) {
    // chmod's result is not checked. A server site's file keeps the mode the server gave it.
    if (!site.server())
        ::chmod(QFile::encodeName(database).constData(), 0600);
}

} // namespace

ServiceResult backupToEngineFile(const EngineSite& site, const QString& database, const QString& backupFile) {
    Service svc;
    if (!svc.attach(site) || !svc.start(backupRequest(database, backupFile)))
        return failed(svc);
    return waitForEnd(svc);
}

ServiceResult restoreFromEngineFile(const EngineSite& site, const QString& backupFile,
                                    const QString& database, RestoreMode mode) {
    Service svc;
    if (!svc.attach(site))
        return failed(svc);
    ServiceResult r = svc.start(restoreRequest(backupFile, database, mode)) ? waitForEnd(svc) : failed(svc);
    if (r.ok)
        privateIfLocal(site, database);
    return cleanUpFailedRestore(site, database, r);
}

ServiceResult backupToClient(const EngineSite& site, const QString& database, const QString& localFile) {
    const QByteArray local = QFile::encodeName(localFile);
    // O_NOFOLLOW refuses a symbolic link at the path, O_TRUNC empties an existing file, and 0600
    // makes a new one owner-only.
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        ServiceResult r;
        r.fail(
            QCoreApplication::translate("EngineService", "Die Sicherungsdatei kann nicht angelegt werden: ") +
            QString::fromLocal8Bit(strerror(errno)));
        return r;
    }
    // Every exit after the open goes through done, which flushes and closes the descriptor. A
    // failed flush turns a success into a failure, and any failure deletes the partial file.
    auto done = [&](ServiceResult r) {
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        if (r.ok && !synced)
            r.fail(QCoreApplication::translate("EngineService",
                                               "Die Sicherungsdatei kann nicht gespeichert werden"));
        if (!r.ok)
            ::unlink(local.constData());
        return r;
    };
    Service svc;
    // "stdout" as the backup file makes the service send the backup through its answers instead of
    // writing a file.
    if (!svc.attach(site) || !svc.start(backupRequest(database, QStringLiteral("stdout"))))
        return done(failed(svc));
    std::vector<char> buf(kQueryBuffer);
    // isc_info_svc_to_eof asks for as much of the stream as fits the buffer in each answer.
    const QByteArray items(1, char(isc_info_svc_to_eof));
    for (;;) {
        if (!svc.query(QByteArray(), items, buf))
            return done(failed(svc));
        const Answer a = parse(buf);
        if (!a.understood) {
            svc.error =
                QCoreApplication::translate("EngineService", "Unverständliche Antwort des Datenbankdienstes");
            return done(failed(svc));
        }
        // write may take less than asked, so the rest is written again from off. EINTR retries,
        // and a zero or failed write ends the backup with the system's text.
        for (qsizetype off = 0; off < a.data.size();) {
            const ssize_t w = ::write(fd, a.data.constData() + off, size_t(a.data.size() - off));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                svc.error = QCoreApplication::translate(
                                "EngineService", "Die Sicherungsdatei kann nicht geschrieben werden: ") +
                            QString::fromLocal8Bit(strerror(errno));
                return done(failed(svc));
            }
            off += w;
        }
        if (a.data.isEmpty() && !a.more)
            return done({});
    }
}

ServiceResult restoreFromClient(const EngineSite& site, const QString& localFile, const QString& database,
                                RestoreMode mode) {
    QFile in(localFile);
    // The local file is opened before the service is attached, so an unreadable file stops here.
    if (!in.open(QIODevice::ReadOnly)) {
        ServiceResult r;
        r.fail(
            QCoreApplication::translate("EngineService", "Die Sicherungsdatei kann nicht gelesen werden: ") +
            in.errorString());
        return r;
    }
    Service svc;
    if (!svc.attach(site))
        return failed(svc);
    // A failed start also goes through the cleanup, which probes the target before dropping
    // anything.
    if (!svc.start(restoreRequest(QStringLiteral("stdin"), database, mode)))
        return cleanUpFailedRestore(site, database, failed(svc));
    std::vector<char> buf(kQueryBuffer);
    QByteArray items;
    items.append(char(isc_info_svc_stdin));
    // Each query asks both how much input the service wants and for its text output, which is
    // logged.
    items.append(char(isc_info_svc_line));
    unsigned wanted = 0;
    ServiceResult r;
    for (;;) {
        // The service says how much input it wants; an empty piece tells it the file has ended.
        QByteArray send;
        if (wanted > 0) {
            // Sends at most 32000 bytes per query, within add2's two-byte length. A request for
            // 100000 sends 32000, and the next answer states what is still wanted; at the end of
            // the file read gives an empty piece, sent as a zero-length line.
            const QByteArray piece = in.read(qint64(qMin(wanted, kSendChunk)));
            add2(send, char(isc_info_svc_line), piece);
        }
        if (!svc.query(send, items, buf)) {
            r = failed(svc);
            break;
        }
        const Answer a = parse(buf);
        if (!a.understood) {
            svc.error =
                QCoreApplication::translate("EngineService", "Unverständliche Antwort des Datenbankdienstes");
            r = failed(svc);
            break;
        }
        if (!a.data.isEmpty())
            logfile::write(QStringLiteral("Datenbankdienst: ") + QString::fromUtf8(a.data));
        wanted = a.stdinWanted;
        // The loop ends normally only when the service wants no input, has no output and has
        // nothing pending. A failed or misunderstood query breaks out with r set.
        if (wanted == 0 && a.data.isEmpty() && !a.more)
            break;
    }
    if (r.ok)
        privateIfLocal(site, database);
    return cleanUpFailedRestore(site, database, r);
}

ServiceResult validateDatabase(const EngineSite& site, const QString& database) {
    Service svc;
    QByteArray req(1, char(isc_action_svc_repair));
    add2(req, char(isc_spb_dbname), path8(database));
    add4(req, char(isc_spb_options), isc_spb_rpr_validate_db | isc_spb_rpr_full | isc_spb_rpr_check_db);
    if (!svc.attach(site) || !svc.start(req))
        return failed(svc);
    // A sound file yields no output at all; any line is a finding of the validation.
    QByteArray findings;
    const ServiceResult done = waitForEnd(svc, &findings);
    // A failure of the service itself is returned unchanged, and no output at all means a sound
    // file.
    if (!done || findings.isEmpty())
        return done;
    ServiceResult r;
    r.fail(QCoreApplication::translate("EngineService", "die Prüfung der ganzen Datei fand Fehler"));
    logfile::write(
        QStringLiteral("Prüfung von %1: %2").arg(database, QString::fromUtf8(findings).simplified()));
    return r;
}

DatabaseState probeDatabase(const EngineSite& site, const QString& database, QString* error) {
    EngineAttachment a;
    // Missing stays Missing, and a shut-down database is Unfinished. A refused login, an
    // unreachable server or any other failure counts as Unreachable, with the engine's text in
    // error.
    switch (a.attach(site.database(database), site.user, site.password)) {
    case EngineAttachment::Result::Attached:
        break;
    case EngineAttachment::Result::Missing:
        return DatabaseState::Missing;
    case EngineAttachment::Result::ShutDown:
        // Shut down and taken: a restore is still making it, or one that just ended has not let go yet.
        if (error)
            *error = a.reason();
        return DatabaseState::Unfinished;
    default:
        if (error)
            *error = a.reason();
        return DatabaseState::Unreachable;
    }
    try {
        // A shutdown mode of 0 means online; any other mode counts as Unfinished. The attachment
        // detaches when a leaves scope.
        return a.number(QStringLiteral("SELECT MON$SHUTDOWN_MODE FROM MON$DATABASE")) == 0
                   ? DatabaseState::Ready
                   : DatabaseState::Unfinished;
    } catch (const DbError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return DatabaseState::Unreachable;
    }
}

int otherAttachments(const EngineSite& site, const QString& database, QString* error) {
    EngineAttachment a;
    try {
        // Counts user attachments other than this probe's own, since MON$SYSTEM_FLAG = 0 leaves
        // out the engine's system attachments. -1 means no count: either the attach failed, with
        // its reason, or the query threw.
        if (a.attach(site.database(database), site.user, site.password) == EngineAttachment::Result::Attached)
            return int(a.number(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID "
                                               "<> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0")));
    } catch (const DbError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return -1;
    }
    if (error)
        *error = a.reason();
    return -1;
}

bool dropDatabase(const EngineSite& site, const QString& database, QString* error) {
    EngineAttachment a;
    // Both the attach and the drop must succeed. A failure of either leaves its text in reason(),
    // as when the drop is refused while others are attached.
    if (a.attach(site.database(database), site.user, site.password) == EngineAttachment::Result::Attached &&
        a.drop())
        return true;
    if (error)
        *error = a.reason();
    return false;
}

} // namespace lp::engine
