#pragma once
// The employer's side of the year database: contribution rates, the contributions stored with each
// payroll month, the advance payments to the compensation office and the posting plan. Every value
// is bound.

#include "core/Decimal.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace lp {

// The employer's contributions, in the order of the journal's columns.
enum class EmployerKind { Ahv, Alv, Fak, Vk, Bu, Ktg, Bvg };
inline constexpr int kEmployerKinds = 7;

struct EmployerKindInfo {
    EmployerKind kind;
    const char* basisColumn; // the amount on the month's BASIS row
    const char* rateColumn;  // the rate in APPSETTINGS
    // Marked for translation in context "EmployerKinds"; shown through QCoreApplication::translate, but
    // the German text goes into the postings file.
    const char* heading;     // journal column
    const char* label;       // payroll window, settlement, postings
    const char* defaultRate; // a new year's value

    // In the run's language, for windows and documents.
    QString shownHeading() const { return QCoreApplication::translate("EmployerKinds", heading); }
    QString shownLabel() const { return QCoreApplication::translate("EmployerKinds", label); }
};
const std::array<EmployerKindInfo, kEmployerKinds>& employerKinds();
const EmployerKindInfo& employerKind(EmployerKind k);

// The year's rates in percent; bvgFactor multiplies the employee's BVG deduction.
struct EmployerRates {
    std::array<Decimal, kEmployerKinds> rate{};
    Decimal& operator[](EmployerKind k) { return rate[size_t(k)]; }
    const Decimal& operator[](EmployerKind k) const { return rate[size_t(k)]; }
    static EmployerRates defaults();
};

// The amounts of one month, one per kind.
using EmployerAmounts = std::array<Decimal, kEmployerKinds>;

namespace employersql {

// The year's rates (defaults where none is stored).
EmployerRates rates();

// One advance payment to the compensation office.
struct AdvancePayment {
    int id = 0;
    QDate datum;
    Decimal betrag;
};
std::vector<AdvancePayment> advancePayments();
int addAdvancePayment(const QDate& datum, const Decimal& betrag);
void removeAdvancePayment(int id);

// One printed payroll month for the journal and the postings.
struct JournalMonth {
    int basisId = 0;
    int anstellungId = 0;
    int mitarbeiterId = 0; // 0 when the employee no longer exists
    int month = 0;
    QString name;
    Decimal ahvBasis;
    Decimal brutto, netto, auszahlung; // stored at printing
    EmployerAmounts employer{};
};
// Printed months of the year, or of one month code (0: the year), by month and employment.
std::vector<JournalMonth> journalMonths(int monthCode);

// A printed line of a month summed per wage article (article 0 is the wage itself).
struct JournalLine {
    int basisId = 0;
    int article = 0;
    QString text;
    QString printSort;
    Decimal amount;
};
std::vector<JournalLine> journalLines(int monthCode);

// One line of the posting plan: a positive amount books debit konto, credit gegenkonto.
struct PostingAccount {
    QString key; // "LOHN", "LA1".."LA21", "AG_AHV", ...
    QString text;
    QString konto;
    QString gegenkonto;
};
std::vector<PostingAccount> postingPlan();
// Writes the accounts of the listed keys.
void savePostingPlan(const std::vector<PostingAccount>& accounts);

} // namespace employersql

} // namespace lp
