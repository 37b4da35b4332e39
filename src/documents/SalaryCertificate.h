#pragma once
// The salary certificate of one employment: the box each wage article goes into (LAZIFFERN) and the
// certificate's figures computed from the employment's printed payslips, as typed rows.

#include "core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace lp {

class MemDataset;

// Choices and standard box of assignment row N (1 to 21).
QStringList certificateChoices(int n);
QString certificateStandard(int n);
// Boxes that make up box 8 (gross): 1, 2.1, 2.2, 2.3 and 3.
bool boxFeedsGross(int article, const QString& ziffer);
// A stored box ("Ziffer 2.1") as windows and messages show it in the run's language; other values
// as they are.
QString shownBox(const QString& ziffer);
// Box 13 holds only expenses the employer reimbursed.
bool isBox13(const QString& ziffer);
// The stored assignment, ZIFFER of rows 1 to 21 (index 0 unused; missing rows empty).
std::array<QString, 22> certificateAssignment();

QString certificatePdfName(const QString& mitName1, const QString& year);

// One row of the certificate: its box, its amount (none while the box stays empty) and its text.
struct CertificateRow {
    QString box;
    std::optional<Decimal> amount;
    QString text;
};

struct SalaryCertificate {
    // Header
    QDate date;
    QString employeeName; // whose certificate it is, for a CSV read without its file name
    QString ahvNumber;    // box C
    QDate birthDate;      // invalid: not known
    QString year;
    QDate from, to;             // box E: the part of the year the employee was employed
    bool freeTransport = false; // box F
    bool canteen = false;       // box G
    QString employeeAddress;    // lines joined by CR LF
    QString companyAddress;
    QString companyName;
    QString placeAndDate;
    QString infoText; // empty: none

    // Boxes; a zero amount leaves its box (and its text) empty, except boxes 1, 8 and 11.
    Decimal wage;              // 1
    Decimal lodging;           // 2.1
    Decimal privateCar;        // 2.2
    Decimal family;            // 2.3
    Decimal dailyAllowance;    // 3
    Decimal socialDeductions;  // 9
    Decimal pensionFund;       // 10.1
    Decimal withholdingTax;    // 12
    Decimal travelExpenses;    // 13.1.1
    Decimal contributions;     // 13.1.2
    Decimal carExpenses;       // 13.2.2
    Decimal otherExpenses;     // 13.2.3
    Decimal sicknessInsurance; // 15
    QString familyText, dailyAllowanceText, contributionsText, otherText, sicknessInsuranceText;

    Decimal gross() const; // 8
    Decimal net() const;   // 11
    // Expenses the employer reimbursed: the box 13 amounts.
    Decimal box13Total() const;
    // A to G and every box in the certificate's order, as the CSV lists them.
    std::vector<CertificateRow> rows() const;
    // "Name" and "AHV-Nr" head rows, then "Ziffer;Betrag;Text" and one line per row.
    QByteArray csv() const;
    // Into the report's header set (cdsKopf), replacing what it held.
    void writeTo(MemDataset* kopf) const;
};

// The certificate of the current employment row (FDAnstellungQuery) with the company's address.
SalaryCertificate computeSalaryCertificate();
// The same, written into cdsKopf for the report.
SalaryCertificate fillCertificate();

} // namespace lp
