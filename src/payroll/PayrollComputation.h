#pragma once
// The payroll computation of one month: wage bases, signed line amounts and the hours wage.
// No window involved; the payroll window, the month creation and the benchmarks drive it.

#include "core/Decimal.h"
#include "core/Outcome.h"
#include "db/uDBModule.h"

#include <QString>
#include <optional>
#include <vector>

namespace lp {

class RecordSet;
namespace payrollsql {
struct MonthHead;
struct LineRow;
} // namespace payrollsql

// Which BASIS field a wage article's percentage is taken of, and whose sign picks its branch.
enum class BaseField { AhvBasis, UvgBasis, AlvBasis, NbuvBasis, Monatslohn };
enum class SignRule { None, NegateIfPositive, NegateIfAbzug, NegateIfZulage };

struct ArticleRule {
    BaseField base;
    BaseField test;
    SignRule whenTestNotNegative;
    SignRule whenTestNegative;
};

// Rule of the fixed wage articles 1..21; nullptr for any other article.
const ArticleRule* articleRule(int lohnArtikelId);
// The five AHV-liable allowances evaluated before the bases are summed.
bool isAhvAllowance(int lohnArtikelId);

// Percentage amount: base * 0.01 * rate, rounded to 5 Rappen (ties to the even step).
Decimal percentageAmount(const Decimal& base, const Decimal& rate);
// Rounding to 5 Rappen.
inline Decimal round05(const Decimal& x) {
    return x.roundTo05();
}
Decimal applySignRule(SignRule rule, Decimal amount, const QString& art);

// The part of a liable wage that stays under a yearly ceiling, cumulated within the year: the year's
// liable wage up to and including this month, at most ceiling / 12 per month of the employment so
// far, less what the earlier months already used. Negative when a correction lowers the year's wage.
Decimal cappedBase(const Decimal& liableSoFar, const Decimal& ceiling, int months, const Decimal& usedBefore);

// One line of a month as the computation sees it.
struct PayrollLine {
    int article = 0;
    QString art;        // "Abzug" / "Zulage"
    QString ahvPflicht; // "Ja" puts the line into the AHV base
    QString uvgPflicht;
    Decimal prozent;
    Decimal betrag;
};

struct PayrollMonthInput {
    Decimal monatslohn;
    // The employment's earlier months and the ceilings; without them ALV and NBUV take the liable
    // bases as they are.
    std::optional<EarlierMonths> earlier;
    Decimal storedAhvBasis; // as left by the previous computation, the creation or the hours wage
    bool freigrenze = false;
    Decimal mitFreigrenze;
    std::vector<PayrollLine> lines;
};

struct PayrollMonthResult {
    Decimal ahvBasis;
    Decimal uvgBasis;
    Decimal alvBasis;  // ALV base under the ceiling, 0 for a pensioner
    Decimal nbuvBasis; // NBUV base under the ceiling
    Decimal sum1;      // AHV-liable lines
    Decimal sum2;      // UVG-liable lines
    // Bases after the pensioner exemption, before they are clamped at 0 (exemption only).
    Decimal ahvBeforeClamp;
    Decimal uvgBeforeClamp;
    std::vector<Decimal> betrag; // final signed amount per line, same order as the input
};

// The full computation on values only: amounts made positive, AHV-liable allowances evaluated,
// bases summed, pensioner exemption applied and clamped, every line signed.
PayrollMonthResult computeMonth(const PayrollMonthInput& in);
// The bases a month's lines are taken of.
struct LineBases {
    Decimal ahv, uvg, alv, nbuv, monatslohn;
};
// The bases stored on a month's BASIS row; a month computed before the capped bases existed has none
// and takes the uncapped ones.
LineBases storedBases(RecordSet* basis);
// The line computation alone for given bases (amounts taken as they are).
Decimal computeLineAmount(const PayrollLine& line, const LineBases& bases);
// The same with ALV and NBUV taken of the uncapped bases.
Decimal computeLineAmount(const PayrollLine& line, const Decimal& ahvBasis, const Decimal& uvgBasis,
                          const Decimal& monatslohn);

// What the hours wage reports when its change was rolled back.
inline const QString kHoursFailed =
    QStringLiteral("Fehler in der Verarbeitung in der Stundentabelle, Daten werden rückgängig gemacht!");

// The working values a computation leaves for the payroll window: the liable line sums and, with the
// pensioner allowance, the bases before they were clamped at 0.
struct MonthFigures {
    Decimal sum1, sum2, ahvBasis, uvgBasis;
};

// The computation of one payroll month, addressed by its employment and month code. It reads the
// month through its own typed queries and writes only what changes, inside the caller's transaction
// (PayrollMonth brackets it); database errors are thrown.
class PayrollComputation {
public:
    PayrollComputation(int anstellungId, int monthCode);

    // Full computation: bases, the capped bases and every line's signed amount. None when the month
    // does not exist.
    std::optional<MonthFigures> store();
    // The same on the month as the caller has just read (and changed) it; its lines are read unless
    // given.
    MonthFigures store(const payrollsql::MonthHead& month,
                       const std::vector<payrollsql::LineRow>* lines = nullptr);
    // Hours wage: LOHN (and with rewriteRemarks the remark) of every hours line, MONATSLOHN and both
    // bases from the rounded hours total, also in month. The full computation is left to the caller.
    void storeHoursWage(payrollsql::MonthHead& month, bool rewriteRemarks);

private:
    int m_anstellungId;
    int m_monthCode;
};

// Reads a decimal cell of a record set by visible row; null gives 0.
Decimal decimalAt(const RecordSet& set, int row, const QString& field);
QString textAt(const RecordSet& set, int row, const QString& field);

} // namespace lp
