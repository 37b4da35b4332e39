#pragma once
// One payroll month of an employment as an operation object, addressed by ids: create it, add, edit
// and remove its lines, set or take over its hours, recompute, close, release and remove it. Every
// verb is one transaction that ends with the month computed; it asks and shows nothing and touches
// no record set of a window: the caller shows the outcome and re-reads what it shows.

#include "core/Decimal.h"
#include "core/Outcome.h"
#include "payroll/PayrollComputation.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace lp {

struct MonthKey;
namespace payrollsql {
struct MonthHead;
}

enum class MonthCreation { Created, MonthFailed };

struct MonthCreated {
    MonthCreation status = MonthCreation::Created;
    Outcome outcome; // the reason when it failed
    int basisId = 0;
};

// The result of a verb that ends with the computation: its outcome and the working values.
struct MonthComputed : Outcome {
    MonthFigures figures;
};

// A line added: refused as a duplicate (the window warns), or added with its id.
struct LineAdded : MonthComputed {
    bool duplicate = false;
    int lineId = 0;
};

// A payroll line as the clerk sees and edits it.
struct LineEdit {
    QVariant lohnart, art, prozent, betrag, bemerkungen;
};

// The choice of the rate by sex for a new line of articles 3 and 14: the question for the clerk and
// the rate a "yes" takes.
struct RateChoice {
    QString question;
    QVariant rate;
};

class PayrollMonth {
public:
    PayrollMonth(int anstellungId, int monthCode);

    // A new open month with the employee's templates as its lines, computed. seenByClerk: the clerk's
    // list already showed this month (a refusal then is a plain duplicate, otherwise another user
    // created it meanwhile).
    static MonthCreated create(int anstellungId, const MonthKey& month, bool seenByClerk = false);

    // The full computation of the month.
    MonthComputed recompute();

    // The rate a new line of this article may take by the employee's sex; none for other articles,
    // an employee without "Herr"/"Frau" or without social rates.
    std::optional<RateChoice> rateChoice(int article) const;
    // Whether the month already has a line of the wage article.
    bool hasLine(int article) const;
    // Adds a line of the wage article with its rate (the article's own when rate is null), refusing a
    // second line of the same article and a closed month.
    LineAdded addLine(int article, const QVariant& rate = QVariant());
    // Writes a line as edited, only while it still holds what the clerk read.
    MonthComputed editLine(int lineId, const LineEdit& read, const LineEdit& now);
    MonthComputed removeLine(int lineId);

    // Hours lines of an hourly month; each reprices the month.
    MonthComputed addHours(const Decimal& hours, const QString& art = QString());
    MonthComputed setHours(int hoursId, const Decimal& hours);
    MonthComputed removeHours(int hoursId);
    // The hours of time recording for the month (none when none are recorded).
    std::optional<Decimal> recordedHours() const;
    // Reprices every hours line at the month's rate, remarks rewritten.
    MonthComputed recomputeHoursWage();

    // Pensioner allowance of the month on or off.
    MonthComputed setPensionerAllowance(bool on);
    // A month without base rate takes the employment's (supplements off).
    Outcome takeEmploymentBaseRate();

    // Supplements of an hourly month. Each change reprices the supplements and the month's rate with
    // them; the hours follow that rate when the clerk is done (recomputeHoursWage).
    struct SupplementTemplate {
        QVariant text;
        Decimal prozent;
    };
    Outcome addSupplements(const std::vector<SupplementTemplate>& templates);
    Outcome editSupplement(int supplementId, const QVariant& text, const QVariant& prozent);
    Outcome removeSupplement(int supplementId);
    // A new base rate for the month and its supplements (empty counts as 0).
    Outcome setBaseRate(const Decimal& grundlohn);
    // Reprices the supplements and the month's rate with them.
    Outcome repriceSupplements();
    // The month's rate carries supplements (STDZULAGEN "Wahr") when it has any.
    Outcome markSupplements();

    // Closing after the payslip: STATUS "0", the employment's month state 0 and its payout sum.
    Outcome close();
    // Releasing a closed month: open again in BASIS and the employment.
    Outcome release();
    // Removes an open month with everything that belongs to it; the employment's month becomes free.
    Outcome remove();

    int anstellungId() const { return m_anstellungId; }
    int monthCode() const { return m_monthCode; }

private:
    // Runs change on the month as read in one transaction, then the computation.
    MonthComputed computeAfter(const QString& failure,
                               const std::function<void(payrollsql::MonthHead&)>& change,
                               bool refuseClosed = false, const QString& closedMessage = QString());
    int m_anstellungId;
    int m_monthCode;
};

} // namespace lp
