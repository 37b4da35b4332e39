#include "db/ServerYear.h"

#include "core/Log.h"
#include "db/DatabaseAddress.h"
#include "db/EngineService.h"
#include "db/Sql.h"
#include "db/YearList.h"

#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <algorithm>

namespace lp {

namespace {
const QString kCopyConnection = QStringLiteral("neuesjahr");
}

ServerYearOutcome prepareServerYear(const QString& year, const QStringList& listedYears) {
    ServerYearOutcome out;
    QString why;
    DatabaseServerAddress address;
    if (!databaseServer(&address, &why)) {
        out.fail(why);
        return out;
    }
    const EngineSite server = serverSite(address);
    const QString target = serverYearPath(address, year);
    auto fail = [&](const QString& reason) {
        out.fail(
            QStringLiteral("Das Abrechnungsjahr %1 kann auf dem Datenbankserver nicht angelegt werden: %2")
                .arg(year, reason));
        return out;
    };

    switch (engine::probeDatabase(server, target, &why)) {
    case engine::DatabaseState::Ready:
        return out;
    case engine::DatabaseState::Unreachable:
        // The attach that follows names the server and why it cannot be reached or refused the login.
        return out;
    case engine::DatabaseState::Unfinished:
        // Never a finished year: made again once the restore that left it has let go.
        logfile::write(
            QStringLiteral("Unvollständige Datenbank des Jahres %1 auf dem Server entfernt").arg(year));
        if (!engine::dropDatabase(server, target, &why))
            return fail(
                QStringLiteral("seine Datenbank wird gerade angelegt oder ist unvollständig, bitte in "
                               "einem Moment erneut versuchen (%1)")
                    .arg(why));
        break;
    case engine::DatabaseState::Missing:
        break;
    }

    QStringList earlier;
    for (const QString& y : listedYears)
        if (YearList::isYear(y) && y < year)
            earlier << y;
    std::sort(earlier.begin(), earlier.end(), std::greater<QString>());
    for (const QString& y : earlier) {
        if (engine::probeDatabase(server, serverYearPath(address, y)) == engine::DatabaseState::Ready) {
            out.source = y;
            break;
        }
    }
    if (out.source.isEmpty())
        return out;

    // The copy is carried over locally, so the server only ever sees the finished year.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/lp-neuesjahr-XXXXXX"));
    if (!work.isValid())
        return fail(QStringLiteral("kein temporärer Ordner"));
    const QString sourceBackup = work.filePath(QStringLiteral("quelle.fbk"));
    const QString copy = work.filePath(QStringLiteral("jahr.fdb"));
    const QString copyBackup = work.filePath(QStringLiteral("jahr.fbk"));
    ServiceResult r = engine::backupToClient(server, serverYearPath(address, out.source), sourceBackup);
    if (r)
        r = engine::restoreFromClient(embeddedSite(), sourceBackup, copy, RestoreMode::Create);
    if (!r)
        return fail(r.error);
    try {
        openConnection(kCopyConnection, embeddedSite().params(copy));
        YearCarryOver::run(year, kCopyConnection);
        closeConnection(kCopyConnection);
    } catch (const std::exception& e) {
        closeConnection(kCopyConnection);
        return fail(logfile::mask(QString::fromUtf8(e.what())));
    }
    r = engine::backupToClient(embeddedSite(), copy, copyBackup);
    if (!r)
        return fail(r.error);
    // The same folder rule as a year made without an earlier one.
    makeServerYearFolder(address, year);
    r = engine::restoreFromClient(server, copyBackup, target, RestoreMode::Create);
    if (!r) {
        // Another workplace made the year meanwhile: that one is the year's database.
        if (r.exists)
            return out;
        if (r.ioError) {
            out.fail(missingServerYearFolderText(address, year, r.error));
            return out;
        }
        return fail(r.error);
    }
    out.made = true;
    return out;
}

} // namespace lp
