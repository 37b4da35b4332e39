#pragma once
// The registry of the payroll years on the database server: a small database of its own in
// DatabaseServerPath ("JAHRE.FDB") that says which file is each year's database. The engine cannot
// rename files, so a new year is made under a fresh file name and enters the registry only when it
// is whole, in one commit; a file the registry does not name is never a year. The registry is the
// year list of every workstation in server mode.

#include "core/Outcome.h"
#include "db/DatabaseAddress.h"
#include "db/EngineAttachment.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace lp {

// The user's message for an attachment to database on server that failed with r.
QString serverAttachFailure(EngineAttachment::Result r, const QString& server, const QString& database,
                            const QString& reason);

// A database that attaches, holds tables and carries no creation mark (an earlier version's creation
// left one that stopped half-way).
bool wholeYearDatabase(const EngineSite& site, const QString& path);

class YearRegistry {
public:
    YearRegistry();
    // Gives up a creation that was claimed and not entered, and closes the registry.
    ~YearRegistry();
    YearRegistry(const YearRegistry&) = delete;
    YearRegistry& operator=(const YearRegistry&) = delete;

    // Attaches the registry of the settings' server, making it with the first year. Years of an
    // installation from before the registry (knownYears, and the year folders when the server's folder
    // is visible here) are entered under their file names when their databases are whole. False with
    // the user's message.
    bool open(const QStringList& knownYears, QString* error);

    const DatabaseServerAddress& address() const { return m_address; }
    const EngineSite& site() const { return m_site; }

    // The entered years, ascending. Throws DbError.
    QStringList years();
    // The year's database as the server sees it; empty when the year is not entered. Throws DbError.
    QString file(const QString& year);

    // Making a year. claim() waits while another workstation makes the same year, then either finds it
    // entered (Entered: file() names it) or holds the year for this one (Claimed): claimedFile() is a
    // fresh file name in the year's folder, recorded as a file being made, so that a creation killed
    // on the way leaves a file that is named. Files left by killed creations of the year are named in
    // leftovers() (and removed when the server lets them go). Throws DbError.
    enum class Claim { Claimed, Entered };
    Claim claim(const QString& year);
    QString claimedFile() const { return m_claimedFile; }
    QStringList leftovers() const { return m_leftovers; }
    // Checks the claimed file and enters it as the year's database in one commit; false with the reason.
    bool enter(QString* error);
    // Removes what the claim made and lets the year go.
    void giveUp();

    // Enters years whose databases were placed under the given file names (a restore), in one commit.
    // Throws DbError.
    void enterPlaced(const QStringList& years, const QStringList& fileNames);

    // "Löschen" on the server: the year leaves the registry and its database is removed, both or
    // neither; refused while a clerk is attached to it.
    Outcome remove(const QString& year);

private:
    void makeTables();
    void adoptOlderYears(const QStringList& knownYears);
    bool adopt(const QString& year); // under a claim: the year's database under its old name
    void nameLeftovers(const QString& year);
    void forget(const QString& fileName);
    QString m_conn, m_side;
    DatabaseServerAddress m_address;
    EngineSite m_site;
    struct Claimed;
    std::unique_ptr<Claimed> m_claim;
    QString m_claimYear, m_claimedFile;
    QStringList m_leftovers;
};

// The years of the registry, or knownYears when the registry cannot be read (the reason goes to the
// log). knownYears as for YearRegistry::open.
QStringList serverYears(const QStringList& knownYears);

} // namespace lp
