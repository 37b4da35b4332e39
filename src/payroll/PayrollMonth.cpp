/*
 * Carries out each verb on one payroll month of an employment inside a single change run by
 * tryChange or changeOrThrow, so a throw anywhere ends the whole verb with one failure text. Most
 * line and hours verbs go through computeAfter: read the month head, refuse a closed month, let a
 * lambda write and adjust the head in memory, then store the computation from that head.
 * Supplement verbs instead reprice the supplements and the month's hourly rate through
 * repriceSupplementsOf. Close, release and remove also write the employment's month state column
 * named by the MonthKey. Rows that vanished meanwhile are reported by throwing UpdateConflict.
 */
#include "payroll/PayrollMonth.h"

#include "core/Format.h"
#include "core/Language.h"
#include "core/MonthKeys.h"
#include "db/Change.h"
#include "db/Context.h"
#include "db/PayrollQueries.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "masterdata/EmployeeRules.h"
#include "payroll/EmploymentPeriod.h"
#include "payroll/ReportRecordSets.h"
#include "payroll/WithholdingTax.h"
#include "widgets/Messages.h"

namespace lp {

namespace {

// The store's refusal of a second month is recognised only by the constraint name appearing in the
// exception text, case-insensitively; any other wording takes the generic branch in create.
bool isDuplicateMonth(const std::exception& e) {
    return QString::fromUtf8(e.what()).contains(QLatin1String("UQ_BASIS_MONAT"), Qt::CaseInsensitive);
}

// Status "0" is what close() writes and release() replaces with "1"; every other value, an empty
// one included, counts as open.
bool closed(const payrollsql::MonthHead& h) {
    return h.status == QLatin1String("0");
}

// A month removed by someone else since the clerk saw it ends like any change that came too late.
payrollsql::MonthHead existingMonth(int anstellungId, int monthCode) {
    std::optional<payrollsql::MonthHead> h = payrollsql::monthHead(anstellungId, monthCode);
    if (!h)
        throw UpdateConflict("Lohnmonat nicht mehr vorhanden");
    return *h;
}

// A month of entry or exit proposes the wage of the days employed; an hourly month waits for its hours.
void proposeProRataWage(payrollsql::MonthHead& h) {
    // An hourly month gets its wage from its hours lines, so no monthly wage is prorated here.
    if (h.abrechnung == QLatin1String("Stundenlohn"))
        return;
    const ProRata share = proRataWage(h.monatslohn, h.dates.entry, h.dates.exit, h.jahr.toInt(), h.monthCode);
    // When the result does not apply, the month keeps its full monthly wage and nothing is
    // written.
    if (!share.applies)
        return;
    payrollsql::setProRataWage(h.basisId, share.wage, share.text());
    // Mirroring the stored wage into h lets the computation that follows use it as monthly wage
    // and as both bases without reading the head again.
    h.monatslohn = h.ahvBasis = h.uvgBasis = share.wage;
}

// QT_TRANSLATE_NOOP only marks the text for extraction; it is translated under the context
// "PayrollMonth" when shown.
constexpr Translatable kBaseTableFailed{
    "PayrollMonth",
    QT_TRANSLATE_NOOP("PayrollMonth",
                      "Fehler in der Verarbeitung in der Basistabelle, Daten werden rückgängig gemacht!")};
constexpr Translatable kHoursInsertClosed{
    "PayrollMonth",
    QT_TRANSLATE_NOOP("PayrollMonth", "Stunden können nicht eingefügt werden, Monat bereits abgeschlossen!")};

} // namespace

PayrollMonth::PayrollMonth(int anstellungId, int monthCode)
    : m_anstellungId(anstellungId), m_monthCode(monthCode) {}

// Any exception from the steps below leaves the change and is turned into a failed MonthCreated in
// the catch; nothing is rethrown.
MonthCreated PayrollMonth::create(int anstellungId, const MonthKey& month, bool seenByClerk) {
    MonthCreated created;
    try {
        changeOrThrow({}, [&] {
            // The month row comes first: the store refuses a second one before anything else is locked.
            created.basisId = payrollsql::insertMonthOnTerms(
                anstellungId, ctx().state ? ctx().state->openYear : QString(), month.name, month.code);
            // A false result means the employment row is gone, and the creation ends as a
            // conflict.
            if (!payrollsql::openEmploymentMonth(anstellungId, month.stateColumn))
                throw UpdateConflict("Anstellung nicht mehr vorhanden");
            // The lines arrive with their amounts: copy and computation belong to the creation.
            payrollsql::copyTemplatesOfEmployment(anstellungId, created.basisId, month.code);
            std::vector<payrollsql::LineRow> lines;
            // The head is read only after the templates were copied, together with the lines, so
            // the computation below sees the copied lines without a second query.
            std::optional<payrollsql::MonthHead> h = payrollsql::monthHead(anstellungId, month.code, &lines);
            if (!h)
                throw UpdateConflict("Lohnmonat nicht mehr vorhanden");
            // Proration has to precede the store, which computes from the wage fields of h.
            proposeProRataWage(*h);
            try {
                PayrollComputation(anstellungId, month.code).store(*h, &lines);
            } catch (const TaxNotComputable&) {
                // A month created without its tariff stays uncomputed; choosing it tells the clerk.
            }
        });
    } catch (const std::exception& e) {
        created.status = MonthCreation::MonthFailed;
        // basisId is reset because the insert may have succeeded before a later step threw.
        created.basisId = 0;
        // The store keeps one month per employment; a second creation of the same month ends here.
        if (isDuplicateMonth(e) && !seenByClerk) {
            created.outcome = Outcome::failed(
                QCoreApplication::translate(
                    "PayrollMonth",
                    "Die Lohnabrechnung für %1 wurde inzwischen von einem anderen Benutzer angelegt.")
                    .arg(monthDisplayName(month.code)));
        } else if (isDuplicateMonth(e)) {
            created.outcome = Outcome::failed(
                QCoreApplication::translate(
                    "PayrollMonth",
                    "Die Monatsabrechnung %1 ist bereits vorhanden, Daten werden rückgängig gemacht!")
                    .arg(monthDisplayName(month.code)));
        } else {
            // Every other failure gets one of two fixed texts, chosen by whether it was an update
            // conflict.
            created.outcome = Outcome::failed(isUpdateConflict(e) ? kChangedByOtherUser : kChangeFailed);
        }
    }
    return created;
}

// The refusal and a missing tariff are only recorded inside the change and applied to r
// afterwards; a refused month returns from the lambda without throwing, so nothing was written and
// the change still counts as done. Failures are added in the order closed, tariff, then the
// change's own outcome.
MonthComputed PayrollMonth::computeAfter(const QString& failure,
                                         const std::function<void(payrollsql::MonthHead&)>& change,
                                         bool refuseClosed, const QString& closedMessage) {
    MonthComputed r;
    bool refused = false;
    QString notComputable;
    const Outcome o = tryChange(failure, {}, [&] {
        payrollsql::MonthHead h = existingMonth(m_anstellungId, m_monthCode);
        if (refuseClosed && closed(h)) {
            refused = true;
            return;
        }
        // The change keeps h as it leaves the month, so the computation reads it no second time.
        change(h);
        try {
            // figures stays at its default when the tax cannot be computed.
            r.figures = PayrollComputation(m_anstellungId, m_monthCode).store(h);
        } catch (const TaxNotComputable& e) {
            notComputable = e.message(); // the change stands, the month waits for its tariff
        }
    });
    if (refused)
        r.fail(closedMessage);
    if (!notComputable.isEmpty())
        r.fail(notComputable);
    r.add(o);
    return r;
}

MonthComputed PayrollMonth::recompute() {
    MonthComputed r;
    // Nothing changes before the computation: the month and its lines are one read.
    QString notComputable;
    r.add(tryChange(kChangeFailed, {}, [&] {
        try {
            // store() without a head reads head and lines itself and returns nothing when the
            // month no longer exists, which is turned into a conflict.
            const std::optional<MonthFigures> f = PayrollComputation(m_anstellungId, m_monthCode).store();
            if (!f)
                throw UpdateConflict("Lohnmonat nicht mehr vorhanden");
            r.figures = *f;
        } catch (const TaxNotComputable& e) {
            notComputable = e.message(); // nothing was written
        }
    }));
    if (!notComputable.isEmpty())
        r.fail(notComputable);
    return r;
}

// Asking for the "Herr" column only tests whether the article has sex-dependent rates; an empty
// column name means it has none. The rate itself follows the head's anschrift, and the question
// for men is chosen only for "Herr", the one for women for any other anschrift that has a rate.
std::optional<RateChoice> PayrollMonth::rateChoice(int article) const {
    if (socialRateColumn(article, QStringLiteral("Herr")).isEmpty())
        return std::nullopt;
    const std::optional<payrollsql::MonthHead> h = payrollsql::monthHead(m_anstellungId, m_monthCode);
    if (!h)
        return std::nullopt;
    const std::optional<QVariant> rate = socialRateFor(article, h->anschrift);
    if (!rate)
        return std::nullopt;
    return RateChoice{
        h->anschrift == QLatin1String("Herr")
            ? QCoreApplication::translate("PayrollMonth", "Möchten Sie den Abzug für Herren hinzufügen?")
            : QCoreApplication::translate("PayrollMonth", "Möchten Sie den Abzug für Frauen hinzufügen?"),
        *rate};
}

// A read outside any change: the answer can be stale by the time addLine runs, which checks again
// inside its change.
bool PayrollMonth::hasLine(int article) const {
    const std::optional<payrollsql::MonthHead> h = payrollsql::monthHead(m_anstellungId, m_monthCode);
    if (!h)
        return false;
    for (const payrollsql::LineRow& l : payrollsql::monthLines(h->basisId))
        if (l.article == article)
            return true;
    return false;
}

LineAdded PayrollMonth::addLine(int article, const QVariant& rate) {
    LineAdded r;
    bool duplicate = false;
    // Only the MonthComputed part of r is assigned, so the lineId set inside the lambda survives.
    static_cast<MonthComputed&>(r) = computeAfter(
        kDeductionChangeFailed,
        [&](payrollsql::MonthHead& h) {
            // Every wage article appears at most once in a month.
            for (const payrollsql::LineRow& l : payrollsql::monthLines(h.basisId))
                if (l.article == article) {
                    // Returning instead of throwing lets computeAfter finish normally and
                    // recompute the unchanged month; the refusal is reported after it.
                    duplicate = true;
                    return;
                }
            const std::optional<payrollsql::Article> a = payrollsql::wageArticle(article);
            if (!a)
                throw UpdateConflict("Lohnartikel nicht mehr vorhanden");
            // A null rate takes the article's own percentage.
            r.lineId = payrollsql::insertLine(
                {h.basisId, m_anstellungId, m_monthCode, *a, rate.isNull() ? a->prozent : rate});
        },
        true,
        QCoreApplication::translate(
            "PayrollMonth", "Abzüge/Zulagen können nicht eingefügt werden, Monat bereits abgeschlossen!"));
    if (duplicate) {
        r.duplicate = true;
        r.lineId = 0;
        // This failure is added on top of the outcome computeAfter returned.
        r.fail(QCoreApplication::translate("PayrollMonth", "Doppelte Datensätze nicht erlaubt!"));
    }
    return r;
}

MonthComputed PayrollMonth::editLine(int lineId, const LineEdit& read, const LineEdit& now) {
    // The values the clerk read serve as the expected state of the row; when it no longer holds
    // them updateLine returns false and the change ends as a conflict.
    const auto values = [](const LineEdit& e) {
        return payrollsql::LineValues{e.lohnart, e.art, e.prozent, e.betrag, e.bemerkungen};
    };
    return computeAfter(
        kDeductionChangeFailed,
        [&](payrollsql::MonthHead&) {
            if (!payrollsql::updateLine(lineId, values(read), values(now)))
                throw UpdateConflict("Zeile inzwischen geändert");
        },
        true,
        QCoreApplication::translate(
            "PayrollMonth", "Abzüge/Zulagen können nicht bearbeitet werden, Monat bereits abgeschlossen!"));
}

MonthComputed PayrollMonth::removeLine(int lineId) {
    return computeAfter(
        kDeductionChangeFailed,
        [&](payrollsql::MonthHead& h) {
            // deleteLine gets the month's basisId along with the line id; a false result ends the
            // change as a conflict before the computation.
            if (!payrollsql::deleteLine(h.basisId, lineId))
                throw UpdateConflict("Zeile nicht mehr vorhanden");
        },
        true,
        QCoreApplication::translate(
            "PayrollMonth", "Abzüge/Zulagen können nicht gelöscht werden, Monat bereits abgeschlossen!"));
}

// A month rate of 32.5 gives the new line the remark "à 32.50 CHF". Each hours verb refuses a
// closed month and reprices the hours with storeHoursWage(h, false), where recomputeHoursWage
// passes true, before the computation runs.
MonthComputed PayrollMonth::addHours(const Decimal& hours, const QString& art) {
    return computeAfter(
        kChangeFailed,
        [&](payrollsql::MonthHead& h) {
            // The new line names the rate as the month shows it; repricing writes the full rate.
            payrollsql::insertHours(h.basisId, m_anstellungId, m_monthCode, hours, art,
                                    QStringLiteral("à ") +
                                        formatDecimal(h.stdZuschlagSumme, QStringLiteral("0.00")) +
                                        QStringLiteral(" CHF"));
            PayrollComputation(m_anstellungId, m_monthCode).storeHoursWage(h, false);
        },
        true, kHoursInsertClosed);
}

MonthComputed PayrollMonth::setHours(int hoursId, const Decimal& hours) {
    return computeAfter(
        kChangeFailed,
        [&](payrollsql::MonthHead& h) {
            // setHours gets the month's basisId with the hours id; a false result ends the change
            // as a conflict before any repricing.
            if (!payrollsql::setHours(h.basisId, hoursId, hours))
                throw UpdateConflict("Stunden nicht mehr vorhanden");
            PayrollComputation(m_anstellungId, m_monthCode).storeHoursWage(h, false);
        },
        true, kHoursInsertClosed);
}

MonthComputed PayrollMonth::removeHours(int hoursId) {
    return computeAfter(
        kChangeFailed,
        [&](payrollsql::MonthHead& h) {
            if (!payrollsql::deleteHours(h.basisId, hoursId))
                throw UpdateConflict("Stunden nicht mehr vorhanden");
            PayrollComputation(m_anstellungId, m_monthCode).storeHoursWage(h, false);
        },
        true,
        QCoreApplication::translate("PayrollMonth",
                                    "Stunden können nicht gelöscht werden, Monat bereits abgeschlossen!"));
}

// Without a month head there is no year to ask time recording for, so nothing is returned.
std::optional<Decimal> PayrollMonth::recordedHours() const {
    const std::optional<payrollsql::MonthHead> h = payrollsql::monthHead(m_anstellungId, m_monthCode);
    if (!h)
        return std::nullopt;
    return payrollsql::recordedHours(m_anstellungId, h->jahr, m_monthCode);
}

MonthComputed PayrollMonth::recomputeHoursWage() {
    // Unlike the line and hours verbs this one does not refuse a closed month, since refuseClosed
    // keeps its default false.
    return computeAfter(kHoursFailed, [&](payrollsql::MonthHead& h) {
        PayrollComputation(m_anstellungId, m_monthCode).storeHoursWage(h, true);
    });
}

MonthComputed PayrollMonth::setPensionerAllowance(bool on) {
    // Also open to closed months. h.freigrenze is set before the store so the computation reads
    // the new value from h.
    return computeAfter(kChangeFailed, [&](payrollsql::MonthHead& h) {
        h.freigrenze = on ? QStringLiteral("Ja") : QStringLiteral("Nein");
        payrollsql::setPensionerAllowance(h.basisId, h.freigrenze);
    });
}

// A month that already has a base rate keeps it; without employment terms the month's base rate is
// written as null.
Outcome PayrollMonth::takeEmploymentBaseRate() {
    return tryChange(kBaseTableFailed, {}, [&] {
        const payrollsql::MonthHead h = existingMonth(m_anstellungId, m_monthCode);
        if (h.grundlohn)
            return;
        const std::optional<payrollsql::EmploymentTerms> t = payrollsql::employmentTerms(m_anstellungId);
        payrollsql::setMonthBaseRate(h.basisId, t ? t->grundlohn : QVariant());
    });
}

namespace {
constexpr Translatable kSupplementFailed{
    "PayrollMonth",
    QT_TRANSLATE_NOOP("PayrollMonth",
                      "Fehler in der Verarbeitung Zuschlag, Daten werden rückgängig gemacht!")};

// Supplement per hour = percentage of the base rate; the month's rate is the base rate plus all of them.
void repriceSupplementsOf(const payrollsql::MonthHead& h) {
    // An empty supplement list leaves the month's rate as it is; removeSupplement sets it itself
    // when the last one goes. A missing base rate counts as 0.
    const std::vector<payrollsql::SupplementRow> rows = payrollsql::monthSupplements(h.basisId);
    if (rows.empty())
        return;
    const Decimal base = h.grundlohn.value_or(Decimal());
    Decimal sum;
    for (const payrollsql::SupplementRow& s : rows) {
        // For example 10 % and 5 % of a base rate of 30.00 give 3.00 and 1.50 per hour, and the
        // month's rate becomes 34.50.
        const Decimal amount = s.prozent * base * Decimal::fromRaw(Decimal::Scale / 100);
        // Only missing or differing amounts are written; unchanged rows are left alone.
        if (!s.summe || *s.summe != amount)
            payrollsql::setSupplementAmount(s.id, amount);
        sum += amount;
    }
    payrollsql::setMonthRates(h.basisId, QVariant(), (base + sum).toVariant());
}
} // namespace

// An empty list returns the default Outcome without opening a change. Each template is inserted
// with the current base rate, and repricing then fills its amount and the month's rate.
Outcome PayrollMonth::addSupplements(const std::vector<SupplementTemplate>& templates) {
    if (templates.empty())
        return {};
    return tryChange(kSupplementFailed, {}, [&] {
        const payrollsql::MonthHead h = existingMonth(m_anstellungId, m_monthCode);
        const QVariant base = h.grundlohn ? h.grundlohn->toVariant() : QVariant();
        for (const SupplementTemplate& t : templates)
            payrollsql::insertSupplement(h.basisId, t.text, t.prozent, base);
        repriceSupplementsOf(h);
    });
}

Outcome PayrollMonth::editSupplement(int supplementId, const QVariant& text, const QVariant& prozent) {
    return tryChange(kSupplementFailed, {}, [&] {
        const payrollsql::MonthHead h = existingMonth(m_anstellungId, m_monthCode);
        if (!payrollsql::updateSupplement(h.basisId, supplementId, text, prozent))
            throw UpdateConflict("Zuschlag nicht mehr vorhanden");
        repriceSupplementsOf(h);
    });
}

Outcome PayrollMonth::removeSupplement(int supplementId) {
    // Fails with the employee-change text, unlike the other supplement edits.
    return tryChange(kEmployeeChangeFailed, {}, [&] {
        const payrollsql::MonthHead h = existingMonth(m_anstellungId, m_monthCode);
        if (!payrollsql::deleteSupplement(h.basisId, supplementId))
            throw UpdateConflict("Zuschlag nicht mehr vorhanden");
        // Without supplements the rate is the base rate itself.
        if (payrollsql::monthSupplements(h.basisId).empty())
            payrollsql::setMonthRates(h.basisId, QVariant(),
                                      h.grundlohn ? h.grundlohn->toVariant() : QVariant());
        // When none remain, repricing returns at once, so the rate written above stands.
        repriceSupplementsOf(h);
    });
}

Outcome PayrollMonth::setBaseRate(const Decimal& grundlohn) {
    return tryChange(kBaseTableFailed, {}, [&] {
        payrollsql::MonthHead h = existingMonth(m_anstellungId, m_monthCode);
        const bool none = payrollsql::monthSupplements(h.basisId).empty();
        // With no supplements the month's rate is the base rate at once; with some it is left to
        // the repricing below.
        payrollsql::setMonthRates(h.basisId, grundlohn.toVariant(),
                                  none ? grundlohn.toVariant() : QVariant());
        payrollsql::setSupplementsBaseRate(h.basisId, grundlohn.toVariant());
        // repriceSupplementsOf reads the base rate from h, not from the store, so h must carry the
        // new value or the amounts would be priced at the old one.
        h.grundlohn = grundlohn;
        repriceSupplementsOf(h);
    });
}

Outcome PayrollMonth::repriceSupplements() {
    return tryChange(kEmployeeChangeFailed, {},
                     [&] { repriceSupplementsOf(existingMonth(m_anstellungId, m_monthCode)); });
}

// Does nothing for a month without supplements; Stundenberechnung prints the base rate and
// supplement lines only when STDZULAGEN is "Wahr".
Outcome PayrollMonth::markSupplements() {
    return tryChange(kChangeFailed, {}, [&] {
        const payrollsql::MonthHead h = existingMonth(m_anstellungId, m_monthCode);
        if (!payrollsql::monthSupplements(h.basisId).empty())
            payrollsql::setMonthRates(h.basisId, QVariant(), QVariant(), QStringLiteral("Wahr"));
    });
}

// An unknown month code fails with an empty message before any change. Closing an already closed
// month succeeds without writing; otherwise the month's payout goes into the employment's sum
// column.
Outcome PayrollMonth::close() {
    const MonthKey* key = monthByCode(m_monthCode);
    if (!key)
        return Outcome::failed(QString());
    return tryChange(kChangeFailed, {}, [&] {
        const payrollsql::MonthHead h = existingMonth(m_anstellungId, m_monthCode);
        if (closed(h))
            return;
        payrollsql::setMonthStatus(h.basisId, QStringLiteral("0"));
        payrollsql::setEmploymentMonthState(m_anstellungId, key->stateColumn, 0, key->sumColumn,
                                            h.payout.toVariant());
    });
}

// No check for a closed month: status and employment state are set to open either way, and the sum
// column is not touched.
Outcome PayrollMonth::release() {
    const MonthKey* key = monthByCode(m_monthCode);
    if (!key)
        return Outcome::failed(QString());
    return tryChange(kChangeFailed, {}, [&] {
        const payrollsql::MonthHead h = existingMonth(m_anstellungId, m_monthCode);
        payrollsql::setMonthStatus(h.basisId, QStringLiteral("1"));
        payrollsql::setEmploymentMonthState(m_anstellungId, key->stateColumn, 1);
    });
}

// A closed month is refused; an unknown month code still deletes the month but leaves the
// employment's state and sum alone. For a known code the state is cleared to null and the sum to
// zero before the delete.
Outcome PayrollMonth::remove() {
    const MonthKey* key = monthByCode(m_monthCode);
    bool refused = false;
    Outcome o = tryChange(kChangeFailed, {}, [&] {
        const payrollsql::MonthHead h = existingMonth(m_anstellungId, m_monthCode);
        if (closed(h)) {
            refused = true;
            return;
        }
        if (key)
            payrollsql::setEmploymentMonthState(m_anstellungId, key->stateColumn, QVariant(), key->sumColumn,
                                                Decimal().toVariant());
        // Lines, hours, supplements and the print snapshot go with their month.
        payrollsql::deleteMonth(h.basisId);
    });
    if (refused)
        return Outcome::failed(QCoreApplication::translate(
            "PayrollMonth", "Monat kann nicht gelöscht werden, ist bereits abgeschlossen!"));
    return o;
}

} // namespace lp
