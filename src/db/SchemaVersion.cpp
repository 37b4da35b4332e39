#include "db/SchemaVersion.h"

#include "db/Change.h"
#include "db/Sql.h"

#include <QSqlQuery>
#include <stdexcept>

namespace lp {

const std::vector<UpgradeStep>& upgradeSteps() {
    // Adding a layout change: append a step with the next number; nothing else changes. It runs on
    // every database below that number, new ones included (the table scripts stay at layout 1), so
    // the change goes here and not into a table script. The step runs in one transaction through
    // execSql; the engine lets a transaction use a column or table only after the transaction that
    // made it committed, so filling a new column takes a second step after the one that adds it.
    static const std::vector<UpgradeStep> steps{};
    return steps;
}

int programSchemaVersion() {
    const auto& steps = upgradeSteps();
    return steps.empty() ? kProbedSchemaVersion : steps.back().version;
}

std::optional<StoredSchema> readSchemaVersion() {
    try {
        QSqlQuery q = execSql(QStringLiteral("SELECT VERSION, MONTHCHECK FROM SCHEMAVERSION"));
        if (!q.next())
            return std::nullopt;
        return StoredSchema{q.value(0).toInt(), q.value(1).toInt() != 0};
    } catch (const DbError&) {
        // Only a missing table means an older database; any other failure is the caller's to report.
        if (scalarSql(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                     "'SCHEMAVERSION'"))
                .toInt() > 0)
            throw;
        return std::nullopt;
    }
}

void storeFirstSchemaVersion(const StoredSchema& schema) {
    // An earlier attempt may have made the table and stopped before its row.
    if (scalarSql(
            QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SCHEMAVERSION'"))
            .toInt() == 0)
        execSql(QStringLiteral(
            "CREATE TABLE SCHEMAVERSION (VERSION INTEGER NOT NULL, MONTHCHECK SMALLINT DEFAULT 0 NOT NULL)"));
    changeOrThrow({}, [&schema] {
        execSql(QStringLiteral("DELETE FROM SCHEMAVERSION"));
        execSql(QStringLiteral("INSERT INTO SCHEMAVERSION (VERSION, MONTHCHECK) VALUES (?, ?)"),
                {schema.version, schema.monthConstraintPending ? 1 : 0});
    });
}

void clearMonthConstraintPending() {
    changeOrThrow({}, [] { execSql(QStringLiteral("UPDATE SCHEMAVERSION SET MONTHCHECK = 0")); });
}

void runUpgradeSteps(TDBModule& db, int from, const std::vector<UpgradeStep>& steps,
                     const std::function<void()>& afterStep) {
    // A gap or a repeated number would skip a step on some databases: such a list runs nothing.
    int expected = kProbedSchemaVersion;
    for (const UpgradeStep& step : steps)
        if (step.version != ++expected)
            throw std::logic_error("upgrade steps are not numbered one after the other");
    for (const UpgradeStep& step : steps) {
        if (step.version <= from)
            continue;
        changeOrThrow({}, [&] {
            step.apply(db);
            execSql(QStringLiteral("UPDATE SCHEMAVERSION SET VERSION = ?"), {step.version});
        });
        afterStep();
    }
}

} // namespace lp
