#pragma once
// A payroll database with the record-set and report modules and a company, ready for payslips.
#include "../payroll/PayrollFixture.h"
#include "documents/PrintModule.h"
#include "payroll/MonthSets.h"
#include "payroll/ReportRecordSets.h"

#include <QDir>
#include <utility>
#include <vector>

namespace lp::test {

using CompanyColumns = std::vector<std::pair<QString, QString>>;

inline CompanyColumns zurichCompany() {
    return {{QStringLiteral("FIRMENBEZEICHNUNG"), QStringLiteral("Muster Treuhand AG")},
            {QStringLiteral("NAME1"), QStringLiteral("Muster Treuhand AG")},
            {QStringLiteral("STRASSE"), QStringLiteral("Bahnhofstrasse")},
            {QStringLiteral("STRASSENR"), QStringLiteral("12")},
            {QStringLiteral("PLZ"), QStringLiteral("8001")},
            {QStringLiteral("ORT"), QStringLiteral("Zürich")},
            {QStringLiteral("TELEFON1"), QStringLiteral("044 123 45 67")}};
}

struct PayslipDb : PayrollDb {
    TCDSModule cds;
    TPrtModule prt;
    explicit PayslipDb(const CompanyColumns& company = zurichCompany()) {
        setCDSModule(&cds);
        setPrtModule(&prt);
        if (scalarSql(QStringLiteral("SELECT COUNT(*) FROM MANDANTTBL")).toInt() == 0)
            execSql(QStringLiteral("INSERT INTO MANDANTTBL (FIRMENBEZEICHNUNG) VALUES ('x')"));
        for (const auto& [column, value] : company)
            execSql(QStringLiteral("UPDATE MANDANTTBL SET %1 = ?").arg(column), {value});
        env.db().FDMandantQuery->close();
    }
    ~PayslipDb() {
        setCDSModule(nullptr);
        setPrtModule(nullptr);
    }
    // The PDF folder as the program resolves it (a relative value lies inside the data root).
    QString pdfDir() {
        return QDir::cleanPath(
            QDir(env.dataRoot())
                .absoluteFilePath(scalarSql(QStringLiteral("SELECT DATEIPATH FROM APPSETTINGS")).toString()));
    }
    // The employment open as the windows find it after a clerk chose it: the employee and wage-article
    // sets read, the first employee current.
    void openForWindows(int anstellungId) {
        TDBModule* db = &env.db();
        for (Dataset* q : {db->FDMitarbeiterQuery, db->FDLohnArtikelQuery})
            q->isActive() ? q->refresh() : q->open();
        db->FDMitarbeiterQuery->first();
        openEmployment(db, anstellungId);
    }
    int snapshotRows(int basisId) {
        return scalarSql(QStringLiteral("SELECT COUNT(*) FROM BASISDETAIL WHERE BASISID = ?"), {basisId})
            .toInt();
    }
};

} // namespace lp::test
