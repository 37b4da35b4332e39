#pragma once
// SQL of the year documents (statements, certificate, reconciliation) and the PDF folder of the
// settings; every value is bound.

#include "core/Decimal.h"

#include <QDate>
#include <QString>
#include <vector>

namespace lp {}

namespace lp::documentsql {

// The PDF folder of the settings (DATEIPATH): trimmed, a relative one taken in the data root, a
// trailing slash allowed; empty when none is set.
QString pdfFolder();

// One printed payslip row (BASISDETAIL) for the statements.
struct SnapshotRow {
    int block; // PRINTSORT as a number (1 gross, 2 net, 3 payout)
    int article;
    int month;
    Decimal amount;
};
// The employment's rows whose payroll month still holds them, in entry order.
std::vector<SnapshotRow> employmentSnapshotRows(int anstellungId);
// The rows of the three statement blocks of all employments, in entry order.
std::vector<SnapshotRow> companySnapshotRows();

// AHV and UVG bases of one payroll month (BASIS).
struct MonthBases {
    int basisId;
    int month;
    Decimal ahv, uvg;
};
// By month; the second for all employments.
std::vector<MonthBases> employmentMonthBases(int anstellungId);
std::vector<MonthBases> allMonthBases();

// Every payroll month, by employment and month: open or closed, printed (a snapshot exists) and
// its gross total.
struct PayrollMonthState {
    int anstellungId;
    int month;
    bool printed;
    bool open;
    Decimal gross;
};
std::vector<PayrollMonthState> payrollMonthStates();

// Printed amounts of one employment summed per wage article (article 0, the base line, left out).
struct ArticleTotal {
    int article;
    QString name;
    QString printSort;
    Decimal sum;
};
std::vector<ArticleTotal> articleTotals(int anstellungId);

// Every printed row of one employment in entry order (the certificate).
struct CertificateLine {
    int article;
    Decimal amount;
    QString name;
};
std::vector<CertificateLine> certificateLines(int anstellungId);

// One payroll month of the year with its employee, for the year's declarations.
struct DeclarationMonth {
    int mitarbeiterId; // 0 when the employee no longer exists
    int anstellungId;
    int month;
    bool printed; // a payslip snapshot exists
    QString name, ahvNr, rentner;
    QDate geburtsdatum, eintritt, austritt; // null when not set
    Decimal ahv, uvg;
    bool alvNull, nbuvNull; // no capped base stored (a month computed before the ceilings)
    Decimal alv, nbuv;
    Decimal brutto;             // BRUTTOLOHN stored at printing
    Decimal quellen;            // printed withholding-tax lines (article 16) summed, as stored (negative)
    QString qstKanton, qstCode; // the tariff the tax was computed with (empty for a fixed rate)
    Decimal qstSatz;
};
// Every payroll month, by employment and month.
std::vector<DeclarationMonth> declarationMonths();

} // namespace lp::documentsql
