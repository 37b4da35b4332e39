#pragma once
// The engine's own online backup and restore through its service manager, on a server or on the
// embedded engine: a database is copied while clerks may work in it, never by copying the file the
// engine holds. A backup goes to a file on the engine's side or streams to this client; a restore
// reads either and always makes a new database unless replacing is asked for. A restore that fails
// leaves no database behind. Reasons carry the engine's text, masked (core/Log.h).

#include "core/Outcome.h"
#include "db/DatabaseAddress.h"

#include <QString>

namespace lp {

// A failure carries the engine's reason, masked, as its one message.
struct ServiceResult : Outcome {
    bool exists = false;  // a restore without replacing met an existing database
    bool inUse = false;   // the database is in someone else's hands (attached, or being made)
    bool ioError = false; // the engine could not open or create a file (a missing folder, no rights)
};

enum class RestoreMode { Create, Replace };

namespace engine {

// Online backup of database (a path as the engine sees it) into backupFile on the engine's side.
ServiceResult backupToEngineFile(const EngineSite& site, const QString& database, const QString& backupFile);
// Restore of backupFile on the engine's side into database.
ServiceResult restoreFromEngineFile(const EngineSite& site, const QString& backupFile,
                                    const QString& database, RestoreMode mode);

// Online backup streamed to this client into localFile (created owner-only; removed on failure).
ServiceResult backupToClient(const EngineSite& site, const QString& database, const QString& localFile);
// Restore streamed from localFile on this client into database.
ServiceResult restoreFromClient(const EngineSite& site, const QString& localFile, const QString& database,
                                RestoreMode mode);

enum class DatabaseState {
    Missing,    // no such file
    Ready,      // attaches and is online
    Unfinished, // shut down: left by a restore that never ended, or one still running
    Unreachable // any other reason (server down, wrong password): see error
};
DatabaseState probeDatabase(const EngineSite& site, const QString& database, QString* error = nullptr);

// Attachments to database other than this one's probe; -1 with a reason when it cannot attach.
int otherAttachments(const EngineSite& site, const QString& database, QString* error = nullptr);

// The engine's full validation of every page, record and index (what a repair run's full check
// does); needs the database to itself. Fails with a reason when anything is found.
ServiceResult validateDatabase(const EngineSite& site, const QString& database);

// Removes database (its file too). Used for what a failed or unfinished restore made.
bool dropDatabase(const EngineSite& site, const QString& database, QString* error = nullptr);

} // namespace engine
} // namespace lp
