#pragma once
// The payroll computation of one month: wage bases, signed line amounts and the hours wage.
// No window involved; the payroll window, the month creation and the benchmarks drive it.

#include "core/Decimal.h"
#include "core/Language.h"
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

// Which BASIS field a wage article's percentage is taken of.
enum class BaseField { AhvBasis, UvgBasis, AlvBasis, NbuvBasis, Monatslohn };

struct ArticleRule {
    BaseField base;
};

// Rule of the fixed wage articles 1..21; nullptr for any other article.
const ArticleRule* articleRule(int lohnArtikelId);
// The five AHV-liable allowances evaluated before the bases are summed.
bool isAhvAllowance(int lohnArtikelId);
// Whether a line of the article is taken off the pay (a deduction) rather than added to it.
bool isDeduction(int lohnArtikelId, const QString& art);
// Board and lodging, private use of a car: wages in kind, in the gross but never paid out.
bool isBenefitInKind(int lohnArtikelId);
// Remark of the AHV and ALV lines of a month without those contributions by age (stored, compared: German).
inline const QString kUnder18Remark = QStringLiteral("unter 18: keine AHV/ALV");

// Percentage amount: base * 0.01 * rate, rounded to 5 Rappen (ties to the even step).
Decimal percentageAmount(const Decimal& base, const Decimal& rate);
// Rounding to 5 Rappen.
inline Decimal round05(const Decimal& x) {
    return x.roundTo05();
}

// The part of a liable wage that stays under a yearly ceiling, cumulated within the year: the year's
// liable wage up to and including this month, at most the ceiling's room of the employment's months
// so far, less what the earlier months already used. Negative when a correction lowers the year's wage.
Decimal cappedBase(const Decimal& liableSoFar, const Decimal& room, const Decimal& usedBefore);
// The room of a number of whole months: ceiling / 12 each.
Decimal ceilingRoom(const Decimal& ceiling, int months);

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
    // The ceilings' room up to and including this month; without it, a twelfth per month.
    std::optional<Decimal> alvRoom, uvgRoom;
    bool freigrenze = false; // the pensioner allowance reduces the AHV base
    Decimal mitFreigrenze;
    bool under18 = false; // no AHV/ALV by age
    bool alvDue = true;   // false from pension age on
    std::vector<PayrollLine> lines;
};

struct PayrollMonthResult {
    Decimal ahvBasis;
    Decimal uvgBasis;
    Decimal alvBasis;  // ALV base under the ceiling, 0 for a pensioner
    Decimal nbuvBasis; // NBUV base under the ceiling
    Decimal sum1;      // AHV-liable lines
    Decimal sum2;      // UVG-liable lines
    // Bases after the pensioner allowance, before they are clamped at 0 (allowance only).
    Decimal ahvBeforeClamp;
    Decimal uvgBeforeClamp;
    std::vector<Decimal> betrag;   // final signed amount per line, same order as the input
    std::vector<bool> under18Line; // the line is an AHV/ALV line left at 0 by age
    // What the employer owes on top; only with the year's settings (earlier months) at hand.
    std::optional<EmployerAmounts> employer;
};

// The full computation on values only. The wage counts as printed (5 Rappen); a month with a negative
// wage is a correction month, in which every entered fixed amount counts reversed; a percentage line
// is rate x its base and carries the base's sign. The bases are the wage plus the liable lines as
// stored; the pensioner allowance lowers the AHV base only.
PayrollMonthResult computeMonth(const PayrollMonthInput& in);
// The bases a month's lines are taken of.
struct LineBases {
    Decimal ahv, uvg, alv, nbuv, monatslohn;
};
// A closed month (STATUS "0") is history: no computation changes it until it is released.
bool isClosedMonth(RecordSet* basis);
// The bases stored on a month's BASIS row; a month computed before the capped bases existed has none
// and takes the uncapped ones.
LineBases storedBases(RecordSet* basis);
// The line computation alone for given bases; correction: the month's wage is negative.
Decimal computeLineAmount(const PayrollLine& line, const LineBases& bases, bool correction);

// What the hours wage reports when its change was rolled back.
inline constexpr Translatable kHoursFailed{
    "PayrollComputation",
    QT_TRANSLATE_NOOP("PayrollComputation", "Fehler in der Verarbeitung in der Stundentabelle, "
                                            "Daten werden rückgängig gemacht!")};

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
