#include "payroll/PayrollComputation.h"

#include "core/Format.h"
#include "core/RecordSet.h"
#include "db/PayrollQueries.h"
#include "db/TaxTariffQueries.h"
#include "payroll/EmployerContributions.h"
#include "payroll/EmploymentPeriod.h"
#include "payroll/MonthLaw.h"
#include "payroll/ReportRecordSets.h"
#include "payroll/WithholdingTax.h"

#include <algorithm>
#include <array>

namespace lp {

namespace {
using B = BaseField;

// Index 0 is article 1: the base a percentage of the article is taken of.
const std::array<ArticleRule, 21> kRules = {{
    {B::AhvBasis},   // 1 AHV/IV/EO
    {B::AlvBasis},   // 2 ALV
    {B::NbuvBasis},  // 3 NBUV
    {B::AhvBasis},   // 4 BVG
    {B::Monatslohn}, // 5 Verpflegung, Unterkunft
    {B::Monatslohn}, // 6 Privatanteil Fahrzeug
    {B::Monatslohn}, // 7 Kinderzulagen
    {B::Monatslohn}, // 8 Familienzulagen
    {B::Monatslohn}, // 9 Mutterschaftsentschädigung
    {B::Monatslohn}, // 10 EO-Taggeld
    {B::Monatslohn}, // 11 Kranken-Taggeld
    {B::Monatslohn}, // 12 Unfall-Taggeld
    {B::Monatslohn}, // 13 13. Monatslohn
    {B::AhvBasis},   // 14 Kranken-Taggeld-Abzug
    {B::AhvBasis},   // 15 VRM
    {B::AhvBasis},   // 16 Quellensteuer
    {B::Monatslohn}, // 17 Berufsbeitrag
    {B::Monatslohn}, // 18 Fahrspesen
    {B::Monatslohn}, // 19 Reisespesen
    {B::Monatslohn}, // 20 Solidaritätsbeitrag GAV
    {B::Monatslohn}, // 21 Sonstige Abzüge
}};

Decimal pick(BaseField f, const LineBases& b) {
    switch (f) {
    case BaseField::AhvBasis:
        return b.ahv;
    case BaseField::UvgBasis:
        return b.uvg;
    case BaseField::AlvBasis:
        return b.alv;
    case BaseField::NbuvBasis:
        return b.nbuv;
    case BaseField::Monatslohn:
        return b.monatslohn;
    }
    return b.ahv;
}

const QString kAlvBasis = QStringLiteral("ALVBASIS");
const QString kNbuvBasis = QStringLiteral("NBUVBASIS");

// What the month keeps of its tariff tax: all empty when the tax is not by tariff.
payrollsql::TaxColumns taxColumns(const std::optional<MonthTax>& tax) {
    if (!tax)
        return {};
    return {tax->canton,     tax->code, tax->municipality, tax->base,
            tax->rateIncome, tax->rate, tax->validFrom,    tax->imported};
}

// Without a tariff the month only clears what an earlier tariff month left.
bool taxColumnsDiffer(const payrollsql::TaxColumns& stored, const std::optional<MonthTax>& tax) {
    if (!tax)
        return !stored.canton.isEmpty() || !stored.code.isEmpty() || !stored.municipality.isEmpty();
    return stored != taxColumns(tax);
}

} // namespace

const ArticleRule* articleRule(int id) {
    if (id < 1 || id > int(kRules.size()))
        return nullptr;
    return &kRules[size_t(id - 1)];
}

bool isAhvAllowance(int id) {
    return id == 5 || id == 6 || id == 9 || id == 10 || id == 13;
}

bool isDeduction(int id, const QString& art) {
    switch (id) {
    case 1:
    case 2:
    case 3:
    case 14:
    case 15:
    case 16:
    case 17:
    case 20:
    case 21:
        return true;
    case 4:
    case 11:
        return art == QLatin1String("Abzug");
    default:
        return false;
    }
}

bool isBenefitInKind(int id) {
    return id == 5 || id == 6;
}

Decimal percentageAmount(const Decimal& base, const Decimal& rate) {
    return rate.percentOf(base).roundTo05();
}

Decimal ceilingRoom(const Decimal& ceiling, int months) {
    return (ceiling * Decimal(months) / Decimal(12)).round(2);
}

Decimal cappedBase(const Decimal& liableSoFar, const Decimal& room, const Decimal& usedBefore) {
    return std::min(liableSoFar, room) - usedBefore;
}

Decimal computeLineAmount(const PayrollLine& line, const LineBases& bases, bool correction) {
    const ArticleRule* r = articleRule(line.article);
    if (!r)
        return line.betrag;
    // A deduction is taken off, an allowance added; a percentage follows its base's sign and a fixed
    // amount counts reversed in a correction month.
    const Decimal amount =
        line.prozent > Decimal() ? percentageAmount(pick(r->base, bases), line.prozent) : line.betrag.abs();
    const bool negate = isDeduction(line.article, line.art) != (line.prozent <= Decimal() && correction);
    return negate ? -amount : amount;
}

PayrollMonthResult computeMonth(const PayrollMonthInput& in) {
    PayrollMonthResult out;
    const size_t n = in.lines.size();
    out.betrag.assign(n, Decimal());
    out.under18Line.assign(n, false);
    const Decimal wage = in.monatslohn.roundTo05();
    const bool correction = wage < Decimal();
    const LineBases wageOnly{{}, {}, {}, {}, wage};
    // First the lines that do not depend on the bases, so the bases are the sums of what is stored.
    std::vector<bool> done(n, false);
    for (size_t i = 0; i < n; ++i) {
        const PayrollLine& l = in.lines[i];
        const ArticleRule* r = articleRule(l.article);
        if (r && l.prozent > Decimal() && r->base != BaseField::Monatslohn)
            continue;
        out.betrag[i] = computeLineAmount(l, wageOnly, correction);
        done[i] = true;
        if (l.ahvPflicht == QLatin1String("Ja"))
            out.sum1 += out.betrag[i];
        if (l.uvgPflicht == QLatin1String("Ja"))
            out.sum2 += out.betrag[i];
    }
    const Decimal liable = wage + out.sum1;
    out.ahvBasis = liable;
    // Accident insurance counts the whole wage, a pensioner's too.
    out.uvgBasis = wage + out.sum2;
    if (in.freigrenze) {
        out.ahvBeforeClamp = liable - in.mitFreigrenze;
        out.uvgBeforeClamp = out.uvgBasis;
        out.ahvBasis = out.ahvBeforeClamp > Decimal() ? out.ahvBeforeClamp : Decimal();
    }
    if (in.under18)
        out.ahvBasis = Decimal();
    out.alvBasis = in.alvDue ? out.ahvBasis : Decimal();
    out.nbuvBasis = out.uvgBasis;
    if (const auto& e = in.earlier) {
        const Decimal alvRoom = in.alvRoom.value_or(ceilingRoom(e->alvCeiling, e->months + 1));
        const Decimal uvgRoom = in.uvgRoom.value_or(ceilingRoom(e->uvgCeiling, e->months + 1));
        if (in.alvDue)
            out.alvBasis = cappedBase(e->ahv + out.ahvBasis, alvRoom, e->alv);
        out.nbuvBasis = cappedBase(e->uvg + out.uvgBasis, uvgRoom, e->nbuv);
    }
    // Without AHV by age the other lines of the AHV base still take the liable wage.
    const LineBases bases{in.under18 ? liable : out.ahvBasis, out.uvgBasis, out.alvBasis, out.nbuvBasis,
                          wage};
    for (size_t i = 0; i < n; ++i) {
        const PayrollLine& l = in.lines[i];
        if (in.under18 && (l.article == 1 || l.article == 2)) {
            out.betrag[i] = Decimal();
            out.under18Line[i] = true;
            continue;
        }
        if (!done[i])
            out.betrag[i] = computeLineAmount(l, bases, correction);
    }
    if (const auto& e = in.earlier) {
        EmployerInput ag{out.ahvBasis, out.alvBasis, out.uvgBasis, out.nbuvBasis, {}, {}, e->bvgFixed};
        for (size_t i = 0; i < n; ++i) {
            if (in.lines[i].article == 1)
                ag.employeeAhv += out.betrag[i];
            else if (in.lines[i].article == 4 && in.lines[i].art == QLatin1String("Abzug"))
                ag.employeeBvg += out.betrag[i];
        }
        out.employer = employerContributions(e->employer, ag);
    }
    return out;
}

Decimal decimalAt(const RecordSet& set, int row, const QString& field) {
    const int i = set.fieldIndex(field);
    if (i < 0)
        return {};
    const QVariant v = set.valueAt(row, i);
    if (v.isNull())
        return {};
    if (set.fieldDefs()[size_t(i)].type == FieldType::Decimal)
        return Decimal::fromRaw(v.toLongLong());
    return Decimal::fromVariant(v);
}

QString textAt(const RecordSet& set, int row, const QString& field) {
    const int i = set.fieldIndex(field);
    return i < 0 ? QString() : set.valueAt(row, i).toString().trimmed();
}

bool isClosedMonth(RecordSet* basis) {
    return basis->isActive() && !basis->isEmpty() &&
           basis->fieldByName(QStringLiteral("STATUS")).asString().trimmed() == QLatin1String("0");
}

LineBases storedBases(RecordSet* basis) {
    const Decimal ahv = basis->fieldByName(QStringLiteral("AHVBASIS")).asDecimal();
    const Decimal uvg = basis->fieldByName(QStringLiteral("UVGBASIS")).asDecimal();
    const auto capped = [&](const QString& field, const Decimal& uncapped) {
        const Field f = basis->fieldByName(field);
        return f.isNull() ? uncapped : f.asDecimal();
    };
    return {ahv, uvg, capped(kAlvBasis, ahv), capped(kNbuvBasis, uvg),
            basis->fieldByName(QStringLiteral("MONATSLOHN")).asDecimal().roundTo05()};
}

PayrollComputation::PayrollComputation(int anstellungId, int monthCode)
    : m_anstellungId(anstellungId), m_monthCode(monthCode) {}

std::optional<MonthFigures> PayrollComputation::store() {
    std::vector<payrollsql::LineRow> lines;
    const std::optional<payrollsql::MonthHead> head =
        payrollsql::monthHead(m_anstellungId, m_monthCode, &lines);
    if (!head)
        return std::nullopt;
    return store(*head, &lines);
}

namespace {

// Sets the article-16 amount by the employee's withholding-tax mode; the tariff tax is taken of the
// payslip's gross: the printed wage and every line of the first section. Throws TaxNotComputable.
std::optional<MonthTax> withholdingTax(const payrollsql::MonthHead& head, const PayrollMonthInput& in,
                                       const std::vector<payrollsql::LineRow>& rows,
                                       PayrollMonthResult& out) {
    size_t taxRow = rows.size();
    for (size_t i = 0; i < rows.size() && taxRow == rows.size(); ++i)
        if (rows[i].article == kWithholdingTaxArticle)
            taxRow = i;
    if (taxRow == rows.size())
        return std::nullopt; // only a line of the article makes an employee liable
    const TaxEmployee& e = head.taxEmployee;
    if (e.mode == kTaxModeNone) {
        out.betrag[taxRow] = Decimal();
        return std::nullopt;
    }
    if (e.mode != kTaxModeTariff)
        return std::nullopt; // the fixed rate of the line, as computed
    Decimal gross = in.monatslohn.roundTo05();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].printSort == QLatin1String("1"))
            gross += out.betrag[i];
    const int year = e.year != 0 ? e.year : QDate::currentDate().year();
    MonthTax tax = tariffTax(e, year, head.monthCode, gross, taxsql::tariffAt);
    out.betrag[taxRow] = tax.line;
    return tax;
}

} // namespace

MonthFigures PayrollComputation::store(const payrollsql::MonthHead& head,
                                       const std::vector<payrollsql::LineRow>* lines) {
    // A closed month was paid as it stands: it keeps its stored lines until it is released.
    if (head.status == QLatin1String("0"))
        return {};
    const std::vector<payrollsql::LineRow> rows = lines ? *lines : payrollsql::monthLines(head.basisId);
    PayrollMonthInput in;
    in.monatslohn = head.monatslohn;
    in.earlier = head.earlier;
    const bool monthAllowance = head.freigrenze == QLatin1String("Ja");
    const MonthLaw law = monthLaw(head.earlier, head.dates, head.monthYear, head.monthCode, monthAllowance);
    applyMonthLaw(in, law);
    // A pension age derived from the birth date sets the month's switch, so the payslip shows it.
    QString freigrenze = head.freigrenze;
    if (law.age.derived && law.age.allowance != monthAllowance)
        freigrenze = law.age.allowance ? QStringLiteral("Ja") : QStringLiteral("Nein");
    if (in.freigrenze)
        in.mitFreigrenze = head.mitFreigrenze;
    in.lines.reserve(rows.size());
    for (const payrollsql::LineRow& r : rows)
        in.lines.push_back(PayrollLine{r.article, r.art, r.ahvPflicht, r.uvgPflicht, r.prozent,
                                       r.betrag.value_or(Decimal())});
    PayrollMonthResult out = computeMonth(in);
    // Everything is computed before anything is written: a month without its tariff stays as it was.
    const std::optional<MonthTax> tax = withholdingTax(head, in, rows, out);

    // Only what really changes is written; a base or contribution never stored counts as changed.
    const auto differs = [](const std::optional<Decimal>& stored, const Decimal& now) {
        return !stored || *stored != now;
    };
    bool basisChanged = head.ahvBasis != out.ahvBasis || head.uvgBasis != out.uvgBasis ||
                        differs(head.alvBasis, out.alvBasis) || differs(head.nbuvBasis, out.nbuvBasis) ||
                        freigrenze != head.freigrenze || taxColumnsDiffer(head.tax, tax);
    const EmployerAmounts employer = out.employer.value_or(EmployerAmounts{});
    for (size_t k = 0; k < employer.size(); ++k)
        basisChanged = basisChanged || differs(head.employer[k], employer[k]);
    if (basisChanged)
        payrollsql::setMonthFigures(head.basisId, {out.ahvBasis, out.uvgBasis, out.alvBasis, out.nbuvBasis,
                                                   freigrenze, taxColumns(tax), employer});
    std::vector<payrollsql::LineAmount> changed;
    for (size_t i = 0; i < rows.size(); ++i) {
        const payrollsql::LineRow& row = rows[i];
        // The remark says why an AHV or ALV line stays at 0 by age, and which tariff row took the tax.
        std::optional<QString> remark;
        if (out.under18Line[i] ? row.bemerkungen != kUnder18Remark : row.bemerkungen == kUnder18Remark)
            remark = out.under18Line[i] ? kUnder18Remark : QString();
        if (tax && row.article == kWithholdingTaxArticle && row.bemerkungen != tax->remark)
            remark = tax->remark;
        // An empty amount that stays 0 is left empty.
        const bool amountChanged = row.betrag ? *row.betrag != out.betrag[i] : !out.betrag[i].isZero();
        if (amountChanged || remark)
            changed.push_back({row.id, out.betrag[i], remark});
    }
    payrollsql::setLineAmounts(changed);
    MonthFigures f{out.sum1, out.sum2, {}, {}};
    if (in.freigrenze) {
        f.ahvBasis = out.ahvBeforeClamp;
        f.uvgBasis = out.uvgBeforeClamp;
    }
    return f;
}

void PayrollComputation::storeHoursWage(payrollsql::MonthHead& head, bool rewriteRemarks) {
    if (head.status == QLatin1String("0"))
        return;
    const Decimal rate = head.stdZuschlagSumme;
    const QString remark = QStringLiteral("à ") + hourlyRateText(rate) + QStringLiteral(" CHF");
    Decimal sum;
    for (const payrollsql::HoursRow& h : payrollsql::monthHours(head.basisId)) {
        const Decimal lohn = h.stunden * rate;
        const QString text = rewriteRemarks ? remark : h.bemerkungen;
        if (!h.lohn || *h.lohn != lohn || text != h.bemerkungen)
            payrollsql::setHoursWage(h.id, lohn, text);
        sum += lohn;
    }
    sum = round05(sum);
    if (head.monatslohn != sum || head.ahvBasis != sum || head.uvgBasis != sum)
        payrollsql::setMonthWage(head.basisId, sum);
    head.monatslohn = head.ahvBasis = head.uvgBasis = sum;
}

} // namespace lp
