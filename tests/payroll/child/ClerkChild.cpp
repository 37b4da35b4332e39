// Test helper: one clerk working on a year database on a Firebird server (settings from the
// environment: MAROLIND_DATABASESERVER, MAROLIND_DATABASESERVERPATH, MAROLIND_DBPASSWORD). The
// two-clerk tests run two of them at once and step them through stdin; the kill test kills one.
// Usage: lp_clerk_child DATAROOT PROGRAMDIR YEAR COMMAND ARGS...
//   edit EMPLOYMENT BASISID LINEID AMOUNT [hold]  reads the month line, "read AMOUNT"; after a line on
//        stdin sets BETRAG and posts it in the change bracket ("hold": waits for a second line before the
//        commit); then "outcome MESSAGE|ok" and "shown AMOUNT" (what the set holds afterwards)
//   month EMPLOYMENT CODE   reads the employment's months, "ready"; after a line on stdin creates the
//        month as the month choice does: "status N", "outcome MESSAGE|ok", "shows 1|0" (the set is
//        on that month afterwards)
//   numbers N               N new transfer position numbers, one "number N" line each
//   months EMPLOYMENT...    creates every month not created yet, "month EMPLOYMENT CODE" after each

#include "MissingMonths.h"
#include "TestEnv.h"
#include "core/MonthKeys.h"
#include "db/Change.h"
#include "db/DatabaseAddress.h"
#include "db/DatabaseSetup.h"
#include "db/uDBModule.h"
#include "payroll/MonthSets.h"
#include "payroll/PayrollMonth.h"
#include "payroll/uMonatAuswahlForm.h"

#include <cstdio>
#include <iostream>
#include <string>

using namespace lp;

namespace {

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void waitForLine() {
    std::string line;
    std::getline(std::cin, line);
}

bool attach(TDBModule& db, const QString& year) {
    DatabaseServerAddress a;
    QString why;
    if (!databaseServer(&a, &why)) {
        std::fprintf(stderr, "%s\n", why.toUtf8().constData());
        return false;
    }
    db.connectionParams = serverYearParams(a, year);
    db.connect();
    TDatenbank(&db).TabellenStart();
    return true;
}

QString outcomeLine(const Outcome& o) {
    return QStringLiteral("outcome ") + (o.ok ? QStringLiteral("ok") : o.messages.join(QLatin1Char('|')));
}

int edit(TDBModule& db, const QStringList& a) {
    const int employment = a.value(0).toInt(), basis = a.value(1).toInt(), line = a.value(2).toInt();
    const Decimal amount = *Decimal::parse(a.value(3));
    const bool hold = a.value(4) == QLatin1String("hold");
    if (!openEmployment(&db, employment))
        return 3;
    db.openPayrollMonth(employment, basis);
    openMonthSets(&db);
    Dataset* lines = db.FDLohnAbzugQuery;
    if (!lines->locate(QStringLiteral("ABZUG_ID"), line))
        return 4;
    say(QStringLiteral("read ") + lines->fieldByName(QStringLiteral("BETRAG")).asDecimal().toString());
    waitForLine();
    lines->edit();
    lines->fieldByName(QStringLiteral("BETRAG")).setDecimal(amount);
    const Outcome o = tryChange(kChangeFailed, {lines}, [&] {
        lines->post();
        if (hold) {
            say(QStringLiteral("posted"));
            waitForLine();
        }
    });
    say(outcomeLine(o));
    lines->locate(QStringLiteral("ABZUG_ID"), line);
    say(QStringLiteral("shown ") + lines->fieldByName(QStringLiteral("BETRAG")).asDecimal().toString());
    return 0;
}

int month(TDBModule& db, test::ChildEnv& env, const QStringList& a) {
    const int employment = a.value(0).toInt();
    const MonthKey* m = monthByCode(a.value(1).toInt());
    if (!m || !moveToEmployment(&db, employment))
        return 3;
    db.openEmploymentMonths(employment);
    say(QStringLiteral("ready"));
    waitForLine();
    const MonthCreation status = createPayrollMonth(employment, *m);
    say(QStringLiteral("status %1").arg(int(status)));
    Outcome shown;
    for (const QString& t : env.dialogs().texts())
        shown.fail(t);
    say(outcomeLine(shown));
    Dataset* basis = db.FDLohnBasisQuery;
    const bool on =
        basis->recNo() >= 0 && basis->fieldByName(QStringLiteral("MONATSCODE")).asInt() == m->code;
    say(QStringLiteral("shows %1").arg(on ? 1 : 0));
    return 0;
}

int months(TDBModule& db, const QStringList& a) {
    for (const QString& e : a) {
        const int employment = e.toInt();
        const auto report = [employment](int code) {
            say(QStringLiteral("month %1 %2").arg(employment).arg(code));
        };
        if (const int rc = test::createMissingMonths(db, employment, report))
            return rc;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5)
        return 64;
    test::ChildEnv env(argc, argv);
    const QString year = QString::fromLocal8Bit(argv[3]);
    env.state().openYear = year;
    if (!attach(env.db(), year))
        return 2;
    const QString command = QString::fromLocal8Bit(argv[4]);
    QStringList args;
    for (int i = 5; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    int rc = 64;
    if (command == QLatin1String("edit"))
        rc = edit(env.db(), args);
    else if (command == QLatin1String("month"))
        rc = month(env.db(), env, args);
    else if (command == QLatin1String("months"))
        rc = months(env.db(), args);
    else if (command == QLatin1String("numbers"))
        for (int i = 0, n = args.value(0).toInt(); i < n; ++i, rc = 0)
            say(QStringLiteral("number %1").arg(env.db().nextTransferSequence()));
    if (rc != 0)
        for (const QString& t : env.dialogs().texts())
            std::fprintf(stderr, "%s\n", t.toUtf8().constData());
    return rc;
}
