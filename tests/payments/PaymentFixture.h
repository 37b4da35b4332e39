/*
 * Builds a company, its staff and their employments in a real test database, and runs the program
 * binary against that database. The constructor marks the current year open and writes one company
 * row carrying kCompanyIban. addEmployment adds one employee with one employment of that year, and
 * standardStaff calls it five times. runCommand closes the test's own connection while the child
 * process runs on the same data root, then reopens it, so data should be written before the call
 * and read after it. fileMode reports a file's permission bits.
 */
#pragma once
// A company with a bank account, employees and employments with closed, open and missing months,
// written into a real test database.

#include "TestEnv.h"
#include "TestFiles.h"
#include "core/Decimal.h"
#include "db/Sql.h"
#include "db/uDBModule.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QVariant>
#include <sys/stat.h>

namespace lp::test {

// Bound as a parameter into the company row by the constructor, so the company IBAN is defined in
// one place.
inline const QString kCompanyIban = QStringLiteral("CH93 0076 2011 6238 5295 7");

struct PaymentDb {
    TestEnv env;
    PaymentDb() {
        // Set before any employment is added, because addEmployment writes this value into YAER.
        env.state().openYear = QString::number(QDate::currentDate().year());
        execSql(QStringLiteral(
                    "INSERT INTO MANDANTTBL (FIRMENBEZEICHNUNG, FIRMENZUSATZ, NAME1, STRASSE, STRASSENR, "
                    "PLZ, ORT, TELEFON1, MOBIL1, EMAIL1, BANKNAME, IBAN, SWIFTCODE, NAMEZAHLPFLICHT) "
                    "VALUES ('Muster AG', 'Bäckerei', 'Hans Muster', 'Bahnhofstrasse', '12', '8001', "
                    "'Zürich', '044 123 45 67', '079 123 45 67', 'info@muster.ch', 'ZKB', ?, "
                    "'ZKBKCHZZ80A', 'Muster AG')"),
                {kCompanyIban});
    }

    // An employee with one employment; month states (null, 1 open, 0 closed) and sums by month code.
    int addEmployment(const QString& name, const QString& iban,
                      std::map<int, std::pair<int, const char*>> months,
                      const QString& town = QStringLiteral("Bern"),
                      const QString& street = QStringLiteral("Weg")) {
        // An empty IBAN is stored as NULL rather than as an empty string, which gives an employee
        // without IBAN.
        execSql(QStringLiteral(
                    "INSERT INTO MITARBEITER (MITBEZEICHNUNG, MITNAME1, MITSTRASSE, MITSTRASSENR, MITPLZ, "
                    "MITORT, MITIBAN, MITRENTNER, MITFREIGRENZE) VALUES (?, ?, ?, '5', '3000', ?, ?, "
                    "'Nein', 0)"),
                {name, name, street, town, iban.isEmpty() ? QVariant() : QVariant(iban)});
        // The new row's id is read back as the largest id in the table, so it is the row just
        // inserted as long as ids only grow.
        const int mid = scalarSql(QStringLiteral("SELECT MAX(MITARBEITER_ID) FROM MITARBEITER")).toInt();
        execSql(QStringLiteral(
                    "INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, ANSTELLUNGDATUM, ABRECHNUNGSEINHEIT, "
                    "LOHNEINHEIT) VALUES (?, ?, ?, 'Monatslohn', 5000)"),
                {mid, env.state().openYear, QDate(QDate::currentDate().year(), 1, 1)});
        const int aid = scalarSql(QStringLiteral("SELECT MAX(ANSTELLUNG_ID) FROM ANSTELLUNG")).toInt();
        // Month code 1 selects cols[0], so codes must lie in 1 to 12; for example, code 2 writes
        // FEB and FEBSUMME.
        static const char* cols[] = {"JAN", "FEB", "MRZ", "APR", "MAI", "JUN",
                                     "JUL", "AUG", "SPT", "OKT", "NOV", "DEZ"};
        // Each month map entry becomes one UPDATE on the same employment: the state goes into the
        // month column and the parsed sum into its SUMME column.
        for (const auto& [code, v] : months)
            execSql(QStringLiteral("UPDATE ANSTELLUNG SET %1 = ?, %1SUMME = ? WHERE ANSTELLUNG_ID = ?")
                        .arg(QString::fromLatin1(cols[code - 1])),
                    {v.first, Decimal::parse(QString::fromLatin1(v.second))->toVariant(), aid});
        return aid;
    }

    // Three employees paid in January, one without IBAN, one with January still open.
    void standardStaff() {
        // January is closed and February is still open, both with the same sum.
        addEmployment(QStringLiteral("Anna Muster"), QStringLiteral("CH56 0483 5012 3456 7800 9"),
                      {{1, {0, "5940.95"}}, {2, {1, "5940.95"}}});
        addEmployment(QStringLiteral("Jörg Müller & Söhne"), QStringLiteral("CH3908704016075473007"),
                      {{1, {0, "5016.45"}}}, QStringLiteral("ÜSSLINGEN"));
        addEmployment(QStringLiteral("Ohne Iban"), QString(), {{1, {0, "100.00"}}});
        addEmployment(QStringLiteral("Offen Monat"), QStringLiteral("CH5604835012345678009"),
                      {{1, {1, "200.00"}}});
        addEmployment(QStringLiteral("Clara Zeller"), QStringLiteral("CH9300762011623852957"),
                      {{1, {0, "3200.10"}}});
    }

    // Runs the program's command on this data root; the test's connection is closed meanwhile.
    struct Run {
        int exitCode = -1;
        QString out, err;
    };
    QString programDir; // the program folder of the command; the build's when empty
    Run runCommand(const QStringList& args) {
        // Closed first so that the child process can use the database alone; it is reopened after
        // the process ends.
        env.db().disconnect();
        QProcess p;
        QStringList all{QStringLiteral("--data-root"), env.dataRoot(), QStringLiteral("--program-dir"),
                        programDir.isEmpty() ? env.programDir() : programDir};
        all << args;
        p.start(QStringLiteral(LP_BINARY), all);
        // Waits at most 180000 ms before reading the exit code and the output.
        p.waitForFinished(180000);
        Run r{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
              QString::fromUtf8(p.readAllStandardError())};
        env.db().connect();
        return r;
    }
};

inline int fileMode(const QString& path) {
    struct stat st {};
    // Masking with 0777 keeps only the permission bits, so a regular file with mode 0100640 gives
    // 0640; a failed stat gives -1.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

} // namespace lp::test
