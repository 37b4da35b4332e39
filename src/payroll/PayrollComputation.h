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

class TDBModule;
class RecordSet;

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

// Works on the current month of the shared queries: FDLohnBasisQuery (current row), FDLohnAbzugQuery
// (its lines), FDLohnStundenQuery (its hours) and FDAnstellungQuery (the employment joined with its
// employee, for MITFREIGRENZE).
class PayrollComputation {
public:
    explicit PayrollComputation(TDBModule* db = nullptr);

    // Full computation. Runs as one transaction: on a database error everything is rolled back, the
    // month's record sets re-read and the outcome fails with "Fehler in der Verarbeitung, Daten werden
    // rückgängig gemacht!". Fails without message when no month is current.
    Outcome calc();
    // The same computation inside the caller's transaction, without refresh or message: writes what
    // changes and throws on database errors.
    void store();
    // Selecting a month in the payroll window: re-open the lines and hours of the current month of
    // FDLohnBasisQuery, then the full computation. The batch print runs exactly this as well.
    Outcome selectMonth();
    // Line computation on the stored bases; writes BETRAG of every line of the articles 1..21.
    // Throws on database errors (the caller's transaction guard rolls back).
    void lohnAbrechnung();
    // Hours wage: rewrites remark and LOHN of every hours line, MONATSLOHN and both bases from the
    // rounded hours total, then the full computation (also after a failure, whose message comes first).
    Outcome stdNeuBerechnen();
    // The same after a single change of the hours (remarks kept). On a database error it rolls back,
    // re-reads the month and its hours and throws; the caller decides about the message and runs
    // calc() afterwards.
    void hoursWage(bool rewriteRemarks);

    // Working values of the last run.
    Decimal Sum, Sum1, Sum2, AHVBasis, UVGBasis;

    // Re-opens the month's lines, hours and supplements for the current month of FDLohnBasisQuery.
    static void openMonthSets(TDBModule* db, bool linesByArticle = true);
    // The same for a month created in the running transaction: its lines are read by article, its
    // hours and supplements are none yet.
    static void openNewMonthSets(TDBModule* db);
    static void openLines(TDBModule* db, bool linesByArticle = true);
    static void openHours(TDBModule* db);
    // Opens FDAnstellungQuery (joined with the employee) and moves to the employment.
    static bool openEmployment(TDBModule* db, int anstellungId);
    // The same, reading the employments only when FDAnstellungQuery does not already hold them (a
    // batch that changes no employment moves through them once).
    static bool moveToEmployment(TDBModule* db, int anstellungId);

private:
    // What a computation of the current month gives and which stored values it changes.
    struct Plan {
        PayrollMonthResult result;
        std::vector<int> changedLines;
        bool basisChanged = false;
        bool changes() const { return basisChanged || !changedLines.empty(); }
    };
    Plan plan();
    void write(const Plan& p);
    Decimal mitFreigrenze() const;
    // The month's lines by article, as openLines(db, true) gives them.
    void showLinesByArticle();
    TDBModule* m_db;
};

// Reads a decimal cell of a record set by visible row; null gives 0.
Decimal decimalAt(const RecordSet& set, int row, const QString& field);
QString textAt(const RecordSet& set, int row, const QString& field);

} // namespace lp
