#pragma once
// Payslips: the three ordering operations that turn a month's lines into the payslip sections,
// the print procedure of both payslip buttons, closing a month and the batch print of a month.

#include "core/Decimal.h"
#include "core/Outcome.h"
#include "payroll/MonthTotals.h"

#include <QString>
#include <QTextStream>
#include <vector>

namespace lp {

// Sections of the current month (FDLohnBasisQuery row, FDLohnAbzugQuery lines, FDAnstellungQuery
// employment) into the report sets of CDSModule(); totals into the header and the edit buffer of the
// BASIS row, which the caller posts.
void PrintSort1();
void PrintSort2();
void PrintSort3();

// The benefits in kind of the current month's lines, taken off again after the net wage.
std::vector<BenefitTakeOff> benefitTakeOffs();

struct PayslipRequest {
    bool withLogo = false;    // "Mit Logo Drucken": Lohnabrechnung1.fr3 with the active logo
    bool jpegUnsaved = false; // the print tab's marks of a chosen but unsaved picture
    bool svgUnsaved = false;
    bool employeeOpen = true;     // an employee is open in the payroll window
    bool templatesCopied = false; // the templates are in the data root already (a batch copies once)
};

// Succeeds when the payslip is stored and its PDF written. The messages are what the window shows,
// in order: a logo that could not be read (a note), then the failure. The command's line words the
// same failure differently (with the store's reason, without the window's advice), so it is kept apart.
struct PayslipResult : Outcome {
    bool printed = false; // the snapshot and totals were written
    bool pdfWritten = false;
    QString pdfPath;
    QString failureLine; // the failure as a command prints it; empty on success
    Decimal payout;      // ZahlSumme
};

// The payslip of the current rows as "Als Standard Drucken" / "Mit Logo Drucken" make it: checks,
// sections, snapshot, totals and the PDF copy; the report stays prepared for the window's preview.
// Asks and shows nothing; a database error on the way becomes the failure.
PayslipResult printPayslip(const PayslipRequest& request);

// The question before closing: the current month is still open.
bool payrollMonthOpen();
// Closes the current month (status, the employment's month mark and payout) in one transaction;
// nothing to do when it is not open.
Outcome closePayrollMonth();

// "1" (JPEG), "2" (SVG) or anything else (no logo): the program state, else the first line of
// Image.txt in the data root, "1" when that file does not exist.
QString activeLogoChoice();

// MITNAME1 + "_Lohn_" + year + "-" + MM + ".pdf", reduced to a plain file name that stays inside
// the PDF folder (no folder separators, no "..", no control or format characters). When that name
// is taken by another employment's payslip, printing adds "_M" + the employee number before ".pdf".
QString payslipPdfName(const QString& mitName1, const QString& year, int monthCode);

// Every employment with a payroll in that month, in ANSTELLUNG_ID order: select the month as the
// payroll window does (lines re-read, full computation), print without preview and without closing,
// one line per payslip on out. 0 when all succeeded.
int printPayslipsBatch(int monthCode, QTextStream& out);

} // namespace lp
