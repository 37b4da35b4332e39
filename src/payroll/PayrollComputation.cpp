#include "payroll/PayrollComputation.h"

#include "core/Format.h"
#include "core/RecordSet.h"
#include "db/PayrollQueries.h"
#include "payroll/ReportRecordSets.h"

#include <algorithm>
#include <array>

namespace lp {

namespace {
using B = BaseField;
using R = SignRule;

// Index 0 is article 1.
const std::array<ArticleRule, 21> kRules = {{
    {B::AhvBasis, B::AhvBasis, R::NegateIfPositive, R::None},         // 1 AHV/IV/EO
    {B::AlvBasis, B::AlvBasis, R::NegateIfPositive, R::None},         // 2 ALV
    {B::NbuvBasis, B::NbuvBasis, R::NegateIfPositive, R::None},       // 3 NBUV
    {B::AhvBasis, B::AhvBasis, R::NegateIfAbzug, R::NegateIfZulage},  // 4 BVG
    {B::Monatslohn, B::AhvBasis, R::None, R::None},                   // 5 Verpflegung, Unterkunft
    {B::Monatslohn, B::AhvBasis, R::None, R::None},                   // 6 Privatanteil Fahrzeug
    {B::Monatslohn, B::AhvBasis, R::None, R::None},                   // 7 Kinderzulagen
    {B::Monatslohn, B::AhvBasis, R::None, R::None},                   // 8 Familienzulagen
    {B::Monatslohn, B::AhvBasis, R::None, R::None},                   // 9 Mutterschaftsentschädigung
    {B::Monatslohn, B::AhvBasis, R::None, R::None},                   // 10 EO-Taggeld
    {B::Monatslohn, B::AhvBasis, R::NegateIfAbzug, R::NegateIfAbzug}, // 11 Kranken-Taggeld
    {B::Monatslohn, B::AhvBasis, R::None, R::None},                   // 12 Unfall-Taggeld
    {B::Monatslohn, B::AhvBasis, R::None, R::None},                   // 13 13. Monatslohn
    {B::AhvBasis, B::AhvBasis, R::NegateIfPositive, R::None},         // 14 Kranken-Taggeld-Abzug
    {B::AhvBasis, B::AhvBasis, R::NegateIfPositive, R::None},         // 15 VRM
    {B::AhvBasis, B::AhvBasis, R::NegateIfPositive, R::None},         // 16 Quellensteuer
    {B::Monatslohn, B::AhvBasis, R::NegateIfPositive, R::None},       // 17 Berufsbeitrag
    {B::Monatslohn, B::AhvBasis, R::None, R::NegateIfPositive},       // 18 Fahrspesen
    {B::Monatslohn, B::AhvBasis, R::None, R::NegateIfPositive},       // 19 Reisespesen
    {B::Monatslohn, B::AhvBasis, R::NegateIfPositive, R::None},       // 20 Solidaritätsbeitrag GAV
    {B::Monatslohn, B::AhvBasis, R::NegateIfPositive, R::None},       // 21 Sonstige Abzüge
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

} // namespace

const ArticleRule* articleRule(int id) {
    if (id < 1 || id > int(kRules.size()))
        return nullptr;
    return &kRules[size_t(id - 1)];
}

bool isAhvAllowance(int id) {
    return id == 5 || id == 6 || id == 9 || id == 10 || id == 13;
}

Decimal percentageAmount(const Decimal& base, const Decimal& rate) {
    return rate.percentOf(base).roundTo05();
}

Decimal applySignRule(SignRule rule, Decimal amount, const QString& art) {
    switch (rule) {
    case SignRule::None:
        return amount;
    case SignRule::NegateIfPositive:
        return amount > Decimal() ? -amount : amount;
    case SignRule::NegateIfAbzug:
        return art == QLatin1String("Abzug") ? -amount : amount;
    case SignRule::NegateIfZulage:
        return art == QLatin1String("Zulage") ? -amount : amount;
    }
    return amount;
}

Decimal cappedBase(const Decimal& liableSoFar, const Decimal& ceiling, int months,
                   const Decimal& usedBefore) {
    const Decimal room = (ceiling * Decimal(months) / Decimal(12)).round(2);
    return std::min(liableSoFar, room) - usedBefore;
}

Decimal computeLineAmount(const PayrollLine& line, const Decimal& ahv, const Decimal& uvg,
                          const Decimal& ml) {
    return computeLineAmount(line, LineBases{ahv, uvg, ahv, uvg, ml});
}

Decimal computeLineAmount(const PayrollLine& line, const LineBases& bases) {
    const ArticleRule* r = articleRule(line.article);
    if (!r)
        return line.betrag;
    const Decimal test = pick(r->test, bases);
    const Decimal base = pick(r->base, bases);
    Decimal b = line.betrag;
    if (test >= Decimal()) {
        if (line.prozent > Decimal())
            b = percentageAmount(base, line.prozent);
        return applySignRule(r->whenTestNotNegative, b, line.art);
    }
    if (line.prozent > Decimal())
        b = -percentageAmount(base, line.prozent);
    return applySignRule(r->whenTestNegative, b, line.art);
}

PayrollMonthResult computeMonth(const PayrollMonthInput& in) {
    PayrollMonthResult out;
    std::vector<PayrollLine> lines = in.lines;
    // Amounts are entered without sign; signs are given anew on every run, which keeps it repeatable.
    for (PayrollLine& l : lines)
        l.betrag = l.betrag.abs();
    if (!in.storedAhvBasis.isZero()) {
        for (PayrollLine& l : lines)
            if (isAhvAllowance(l.article) && l.prozent > Decimal())
                l.betrag = percentageAmount(in.monatslohn, l.prozent);
    }
    const bool add = in.storedAhvBasis >= Decimal();
    for (const PayrollLine& l : lines) {
        if (l.ahvPflicht == QLatin1String("Ja"))
            out.sum1 += add ? l.betrag : -l.betrag;
        if (l.uvgPflicht == QLatin1String("Ja"))
            out.sum2 += add ? l.betrag : -l.betrag;
    }
    out.ahvBasis = in.monatslohn + out.sum1;
    out.uvgBasis = in.monatslohn + out.sum2;
    if (in.freigrenze) {
        out.ahvBasis -= in.mitFreigrenze;
        out.uvgBasis -= in.mitFreigrenze;
        out.ahvBeforeClamp = out.ahvBasis;
        out.uvgBeforeClamp = out.uvgBasis;
        if (!(out.ahvBasis > Decimal()))
            out.ahvBasis = Decimal();
        if (!(out.uvgBasis > Decimal()))
            out.uvgBasis = Decimal();
    }
    out.alvBasis = out.ahvBasis;
    out.nbuvBasis = out.uvgBasis;
    if (const auto& e = in.earlier) {
        out.alvBasis = e->pensioner ? Decimal()
                                    : cappedBase(e->ahv + out.ahvBasis, e->alvCeiling, e->months + 1, e->alv);
        out.nbuvBasis = cappedBase(e->uvg + out.uvgBasis, e->uvgCeiling, e->months + 1, e->nbuv);
    }
    const LineBases bases{out.ahvBasis, out.uvgBasis, out.alvBasis, out.nbuvBasis, in.monatslohn};
    out.betrag.reserve(lines.size());
    for (const PayrollLine& l : lines)
        out.betrag.push_back(computeLineAmount(l, bases));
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

LineBases storedBases(RecordSet* basis) {
    const Decimal ahv = basis->fieldByName(QStringLiteral("AHVBASIS")).asDecimal();
    const Decimal uvg = basis->fieldByName(QStringLiteral("UVGBASIS")).asDecimal();
    const auto capped = [&](const QString& field, const Decimal& uncapped) {
        const Field f = basis->fieldByName(field);
        return f.isNull() ? uncapped : f.asDecimal();
    };
    return {ahv, uvg, capped(kAlvBasis, ahv), capped(kNbuvBasis, uvg),
            basis->fieldByName(QStringLiteral("MONATSLOHN")).asDecimal()};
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

MonthFigures PayrollComputation::store(const payrollsql::MonthHead& head,
                                       const std::vector<payrollsql::LineRow>* lines) {
    const std::vector<payrollsql::LineRow> rows = lines ? *lines : payrollsql::monthLines(head.basisId);
    PayrollMonthInput in;
    in.monatslohn = head.monatslohn;
    in.storedAhvBasis = head.ahvBasis;
    in.freigrenze = head.freigrenze == QLatin1String("Ja");
    if (in.freigrenze)
        in.mitFreigrenze = head.mitFreigrenze;
    in.earlier = head.earlier;
    in.lines.reserve(rows.size());
    for (const payrollsql::LineRow& r : rows)
        in.lines.push_back(PayrollLine{r.article, r.art, r.ahvPflicht, r.uvgPflicht, r.prozent,
                                       r.betrag.value_or(Decimal())});
    const PayrollMonthResult out = computeMonth(in);

    // Only what really changes is written; a base never stored counts as changed.
    const auto differs = [](const std::optional<Decimal>& stored, const Decimal& now) {
        return !stored || *stored != now;
    };
    if (head.ahvBasis != out.ahvBasis || head.uvgBasis != out.uvgBasis ||
        differs(head.alvBasis, out.alvBasis) || differs(head.nbuvBasis, out.nbuvBasis))
        payrollsql::setMonthBases(head.basisId, out.ahvBasis, out.uvgBasis, out.alvBasis, out.nbuvBasis);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::optional<Decimal>& old = rows[i].betrag;
        // An empty amount that stays 0 is left empty.
        if (old ? *old != out.betrag[i] : !out.betrag[i].isZero())
            payrollsql::setLineAmount(rows[i].id, out.betrag[i]);
    }
    MonthFigures f{out.sum1, out.sum2, {}, {}};
    if (in.freigrenze) {
        f.ahvBasis = out.ahvBeforeClamp;
        f.uvgBasis = out.uvgBeforeClamp;
    }
    return f;
}

void PayrollComputation::storeHoursWage(payrollsql::MonthHead& head, bool rewriteRemarks) {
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
