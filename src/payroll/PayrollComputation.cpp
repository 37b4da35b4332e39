#include "payroll/PayrollComputation.h"

#include "core/Format.h"
#include "db/Change.h"
#include "db/LawQueries.h"
#include "db/uDBModule.h"
#include "payroll/EmployerContributions.h"
#include "payroll/MonthLaw.h"
#include "payroll/ReportRecordSets.h"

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
const QString kRemark = QStringLiteral("BEMERKUNGEN");
const QString kNbuvBasis = QStringLiteral("NBUVBASIS");

// Stored value of a field of the current record, null kept apart from 0.
std::optional<Decimal> currentDecimal(RecordSet& set, const QString& field) {
    Field f = set.fieldByName(field);
    if (f.isNull())
        return std::nullopt;
    return f.asDecimal();
}

// Writes a decimal into the current record only when it differs; returns whether it did.
bool setIfChanged(RecordSet& set, const QString& field, const Decimal& v) {
    const auto old = currentDecimal(set, field);
    if (old && *old == v)
        return false;
    if (set.state() == RecordSet::State::Browse)
        set.edit();
    set.fieldByName(field).setDecimal(v);
    return true;
}

// What a month keeps of its tariff tax, so the settlement and the checks read it later; all empty
// when the month's tax is not by tariff.
const char* const kTaxTexts[] = {"QSTKANTON", "QSTCODE", "QSTGEMEINDE"};
const char* const kTaxDecimals[] = {"QSTBASIS", "QSTSATZBESTIMMEND", "QSTSATZ"};

bool taxColumnsDiffer(RecordSet& basis, const std::optional<MonthTax>& tax) {
    if (!basis.hasField(QStringLiteral("QSTKANTON")))
        return false;
    const auto field = [&](const char* name) { return basis.fieldByName(QLatin1String(name)); };
    if (!tax) {
        for (const char* f : kTaxTexts)
            if (!field(f).isNull())
                return true;
        return false;
    }
    const QString texts[] = {tax->canton, tax->code, tax->municipality};
    const Decimal decimals[] = {tax->base, tax->rateIncome, tax->rate};
    for (int i = 0; i < 3; ++i)
        if (field(kTaxTexts[i]).asString().trimmed() != texts[i] || field(kTaxDecimals[i]).isNull() ||
            field(kTaxDecimals[i]).asDecimal() != decimals[i])
            return true;
    return field("QSTGUELTIGAB").asDate() != tax->validFrom ||
           field("QSTIMPORTIERT").value().toDateTime() != tax->imported;
}

void writeTaxColumns(RecordSet& basis, const std::optional<MonthTax>& tax) {
    if (!taxColumnsDiffer(basis, tax))
        return;
    if (basis.state() == RecordSet::State::Browse)
        basis.edit();
    const auto field = [&](const char* name) { return basis.fieldByName(QLatin1String(name)); };
    if (!tax) {
        for (const char* f : kTaxTexts)
            field(f).clear();
        for (const char* f : kTaxDecimals)
            field(f).clear();
        field("QSTGUELTIGAB").clear();
        field("QSTIMPORTIERT").clear();
        return;
    }
    const QString texts[] = {tax->canton, tax->code, tax->municipality};
    const Decimal decimals[] = {tax->base, tax->rateIncome, tax->rate};
    for (int i = 0; i < 3; ++i) {
        field(kTaxTexts[i]).setValue(texts[i].isEmpty() ? QVariant() : QVariant(texts[i]));
        field(kTaxDecimals[i]).setDecimal(decimals[i]);
    }
    field("QSTGUELTIGAB").setValue(tax->validFrom);
    field("QSTIMPORTIERT").setValue(tax->imported);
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

PayrollComputation::PayrollComputation(TDBModule* db) : m_db(db ? db : DBModule()) {}

Decimal PayrollComputation::mitFreigrenze() const {
    Dataset* a = m_db->FDAnstellungQuery;
    if (a->isActive() && !a->isEmpty() && a->hasField(QStringLiteral("MITFREIGRENZE")))
        return a->fieldByName(QStringLiteral("MITFREIGRENZE")).asDecimal();
    // Without the joined employment row the employee's amount is read directly.
    Dataset* b = m_db->FDLohnBasisQuery;
    return Decimal::fromVariant(
        m_db->employeeAllowance(b->fieldByName(QStringLiteral("ANSTELLUNGID")).value()));
}

void PayrollComputation::planWithholdingTax(Plan& p, const PayrollMonthInput& in,
                                            const std::vector<QString>& printSorts) {
    for (size_t i = 0; i < in.lines.size() && p.taxRow < 0; ++i)
        if (in.lines[i].article == kWithholdingTaxArticle)
            p.taxRow = int(i);
    if (p.taxRow < 0)
        return; // only a line of the article makes an employee liable
    Dataset* basis = m_db->FDLohnBasisQuery;
    const TaxEmployee e = taxsql::taxEmployee(basis->fieldByName(QStringLiteral("ANSTELLUNGID")).asInt());
    if (e.mode == kTaxModeNone) {
        p.result.betrag[size_t(p.taxRow)] = Decimal();
        return;
    }
    if (e.mode != kTaxModeTariff)
        return; // the fixed rate of the line, as computed
    // The gross of the payslip: the printed wage and every line of the first section.
    Decimal gross = in.monatslohn.roundTo05();
    for (size_t i = 0; i < printSorts.size(); ++i)
        if (printSorts[i] == QLatin1String("1"))
            gross += p.result.betrag[i];
    int year = e.year;
    if (year == 0)
        year = QDate::currentDate().year();
    const int month = basis->fieldByName(QStringLiteral("MONATSCODE")).asInt();
    p.tax = tariffTax(e, year, month, gross, taxsql::tariffAt);
    p.result.betrag[size_t(p.taxRow)] = p.tax->line;
}

PayrollComputation::Plan PayrollComputation::plan() {
    Dataset* basis = m_db->FDLohnBasisQuery;
    Dataset* lines = m_db->FDLohnAbzugQuery;
    Plan p;
    const int n = lines->isActive() ? lines->recordCount() : 0;
    PayrollMonthInput in;
    in.monatslohn = basis->fieldByName(QStringLiteral("MONATSLOHN")).asDecimal();
    const bool monthAllowance =
        basis->fieldByName(QStringLiteral("FREIGRENZE")).asString().trimmed() == QLatin1String("Ja");
    in.earlier = m_db->earlierMonths(basis->fieldByName(QStringLiteral("ANSTELLUNGID")).value(),
                                     basis->fieldByName(QStringLiteral("MONATSCODE")).value());
    const MonthLaw law = monthLaw(*in.earlier,
                                  employmentDates(basis->fieldByName(QStringLiteral("ANSTELLUNGID")).value(),
                                                  basis->fieldByName(QStringLiteral("MONATSCODE")).value()),
                                  basis->fieldByName(QStringLiteral("YAER")).asString().toInt(),
                                  basis->fieldByName(QStringLiteral("MONATSCODE")).asInt(), monthAllowance);
    applyMonthLaw(in, law);
    // A pension age derived from the birth date sets the month's switch, so the payslip shows it.
    if (law.age.derived && law.age.allowance != monthAllowance)
        p.freigrenze = law.age.allowance ? QStringLiteral("Ja") : QStringLiteral("Nein");
    if (in.freigrenze)
        in.mitFreigrenze = mitFreigrenze();
    std::vector<QString> printSorts;
    for (int row = 0; row < n; ++row) {
        PayrollLine l;
        l.article = lines->valueAt(row, lines->fieldIndex(QStringLiteral("LOHNARTIKELID"))).toInt();
        printSorts.push_back(textAt(*lines, row, QStringLiteral("PRINTSORT")));
        l.art = textAt(*lines, row, QStringLiteral("ART"));
        l.ahvPflicht = textAt(*lines, row, QStringLiteral("AHVPFLICHT"));
        l.uvgPflicht = textAt(*lines, row, QStringLiteral("UVGPFLICHT"));
        l.prozent = decimalAt(*lines, row, QStringLiteral("PROZENT"));
        l.betrag = decimalAt(*lines, row, QStringLiteral("BETRAG"));
        in.lines.push_back(l);
    }
    p.result = computeMonth(in);
    planWithholdingTax(p, in, printSorts);
    Sum1 = p.result.sum1;
    Sum2 = p.result.sum2;
    if (in.freigrenze) {
        AHVBasis = p.result.ahvBeforeClamp;
        UVGBasis = p.result.uvgBeforeClamp;
    }
    p.basisChanged = !p.freigrenze.isEmpty();
    for (const auto& [field, value] :
         {std::pair{QStringLiteral("AHVBASIS"), p.result.ahvBasis},
          std::pair{QStringLiteral("UVGBASIS"), p.result.uvgBasis}, std::pair{kAlvBasis, p.result.alvBasis},
          std::pair{kNbuvBasis, p.result.nbuvBasis}}) {
        const std::optional<Decimal> stored = currentDecimal(*basis, field);
        p.basisChanged = p.basisChanged || !stored || *stored != value;
    }
    p.basisChanged = p.basisChanged || taxColumnsDiffer(*basis, p.tax);
    if (const auto& ag = p.result.employer)
        for (const EmployerKindInfo& k : employerKinds()) {
            const std::optional<Decimal> stored = currentDecimal(*basis, QString::fromLatin1(k.basisColumn));
            p.basisChanged = p.basisChanged || !stored || *stored != (*ag)[size_t(k.kind)];
        }
    // A line is written when its amount really changes; an empty amount that stays 0 is left.
    const int bi = lines->fieldIndex(QStringLiteral("BETRAG"));
    for (int row = 0; row < n; ++row) {
        const QVariant old = lines->valueAt(row, bi);
        const Decimal& now = p.result.betrag[size_t(row)];
        const QString remark = textAt(*lines, row, QStringLiteral("BEMERKUNGEN"));
        const bool remarkChanges =
            p.result.under18Line[size_t(row)] ? remark != kUnder18Remark : remark == kUnder18Remark;
        if (remarkChanges ||
            (old.isNull() ? !now.isZero() : decimalAt(*lines, row, QStringLiteral("BETRAG")) != now))
            p.changedLines.push_back(row);
        else if (row == p.taxRow && p.tax && textAt(*lines, row, kRemark) != p.tax->remark)
            p.changedLines.push_back(row);
    }
    return p;
}

void PayrollComputation::write(const Plan& p) {
    Dataset* basis = m_db->FDLohnBasisQuery;
    Dataset* lines = m_db->FDLohnAbzugQuery;
    if (p.basisChanged) {
        setIfChanged(*basis, QStringLiteral("AHVBASIS"), p.result.ahvBasis);
        setIfChanged(*basis, QStringLiteral("UVGBASIS"), p.result.uvgBasis);
        setIfChanged(*basis, kAlvBasis, p.result.alvBasis);
        setIfChanged(*basis, kNbuvBasis, p.result.nbuvBasis);
        if (!p.freigrenze.isEmpty()) {
            if (basis->state() == RecordSet::State::Browse)
                basis->edit();
            basis->fieldByName(QStringLiteral("FREIGRENZE")).setString(p.freigrenze);
        }
        writeTaxColumns(*basis, p.tax);
        if (const auto& ag = p.result.employer)
            for (const EmployerKindInfo& k : employerKinds())
                setIfChanged(*basis, QString::fromLatin1(k.basisColumn), (*ag)[size_t(k.kind)]);
        basis->post();
    }
    if (p.changedLines.empty())
        return;
    const int keep = lines->recNo();
    ControlsOff quiet(lines);
    for (int row : p.changedLines) {
        lines->setRecNo(row);
        lines->edit();
        lines->fieldByName(QStringLiteral("BETRAG")).setDecimal(p.result.betrag[size_t(row)]);
        Field remark = lines->fieldByName(QStringLiteral("BEMERKUNGEN"));
        if (p.result.under18Line[size_t(row)])
            remark.setString(kUnder18Remark);
        else if (remark.asString().trimmed() == kUnder18Remark)
            remark.setString(QString());
        if (row == p.taxRow && p.tax)
            lines->fieldByName(kRemark).setString(p.tax->remark);
        lines->post();
    }
    if (keep >= 0)
        lines->setRecNo(keep);
}

bool isClosedMonth(RecordSet* basis) {
    return basis->isActive() && !basis->isEmpty() &&
           basis->fieldByName(QStringLiteral("STATUS")).asString().trimmed() == QLatin1String("0");
}

void PayrollComputation::store() {
    Sum1 = Sum2 = AHVBasis = UVGBasis = Decimal();
    Dataset* basis = m_db->FDLohnBasisQuery;
    if (!basis->isActive() || basis->isEmpty() || isClosedMonth(basis))
        return;
    Plan p;
    try {
        p = plan();
    } catch (const TaxNotComputable&) {
        return; // a month created without its tariff stays uncomputed; choosing it tells the clerk
    }
    if (p.changes())
        write(p);
}

Outcome PayrollComputation::calc() {
    Dataset* basis = m_db->FDLohnBasisQuery;
    Dataset* lines = m_db->FDLohnAbzugQuery;
    Sum1 = Sum2 = AHVBasis = UVGBasis = Decimal();
    if (!basis->isActive() || basis->isEmpty())
        return Outcome::failed(QString());
    const auto fail = [&] {
        refreshQuietly({basis, lines, m_db->FDLohnStundenQuery});
        return Outcome::failed(kChangeFailed);
    };
    // Computed on the values first; only what really changes is written, in one transaction. A closed
    // month was paid as it stands and keeps its stored lines.
    Plan p;
    try {
        if (!isClosedMonth(basis))
            p = plan();
    } catch (const TaxNotComputable& e) {
        return Outcome::failed(e.message()); // nothing was written
    } catch (const std::exception&) {
        return fail();
    }
    if (p.changes()) {
        Outcome stored =
            tryChange(kChangeFailed, {basis, lines, m_db->FDLohnStundenQuery}, [&] { write(p); });
        if (!stored)
            return stored;
    }
    try {
        showLinesByArticle();
        if (TCDSModule* cds = CDSModule())
            cds->Stundenberechnung();
    } catch (const std::exception&) {
        return fail();
    }
    return {};
}

namespace {
QVariant monthCodeOf(TDBModule* db) {
    return db->FDLohnBasisQuery->fieldByName(QStringLiteral("MONATSCODE")).value();
}

QVariant basisIdOf(TDBModule* db) {
    return db->FDLohnBasisQuery->fieldByName(QStringLiteral("BASIS_ID")).value();
}

// Whether the rows stand in the order a fresh read by article gives (equal articles in entry order).
bool inArticleOrder(const RecordSet& lines) {
    const int article = lines.fieldIndex(QStringLiteral("LOHNARTIKELID"));
    const int id = lines.fieldIndex(QStringLiteral("ABZUG_ID"));
    if (article < 0 || id < 0)
        return false;
    for (int row = 1; row < lines.recordCount(); ++row) {
        const int a0 = lines.valueAt(row - 1, article).toInt(), a1 = lines.valueAt(row, article).toInt();
        if (a0 > a1 ||
            (a0 == a1 && lines.valueAt(row - 1, id).toLongLong() >= lines.valueAt(row, id).toLongLong()))
            return false;
    }
    return true;
}
} // namespace

void PayrollComputation::showLinesByArticle() {
    // The computation posted every change through the set itself, so a set already holding this
    // month's lines by article is what a fresh read would give; it is only moved to its first line.
    Dataset* lines = m_db->FDLohnAbzugQuery;
    if (m_db->showsMonthLines(monthCodeOf(m_db), basisIdOf(m_db), true) && inArticleOrder(*lines)) {
        lines->first();
        return;
    }
    openLines(m_db, true);
}

Outcome PayrollComputation::selectMonth() {
    Dataset* basis = m_db->FDLohnBasisQuery;
    if (!basis->isActive() || basis->isEmpty())
        return Outcome::failed(QString());
    openMonthSets(m_db, true);
    return calc();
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

void PayrollComputation::lohnAbrechnung() {
    Dataset* basis = m_db->FDLohnBasisQuery;
    Dataset* lines = m_db->FDLohnAbzugQuery;
    if (isClosedMonth(basis))
        return;
    const LineBases bases = storedBases(basis);
    const bool correction = bases.monatslohn.roundTo05() < Decimal();
    changeOrThrow({lines}, [&] {
        for (lines->first(); !lines->eof(); lines->next()) {
            PayrollLine l;
            l.article = lines->fieldByName(QStringLiteral("LOHNARTIKELID")).asInt();
            if (!articleRule(l.article))
                continue;
            l.art = lines->fieldByName(QStringLiteral("ART")).asString().trimmed();
            l.prozent = lines->fieldByName(QStringLiteral("PROZENT")).asDecimal();
            l.betrag = lines->fieldByName(QStringLiteral("BETRAG")).asDecimal();
            if (setIfChanged(*lines, QStringLiteral("BETRAG"), computeLineAmount(l, bases, correction)))
                lines->post();
        }
    });
}

void PayrollComputation::hoursWage(bool rewriteRemarks) {
    Dataset* basis = m_db->FDLohnBasisQuery;
    Dataset* hours = m_db->FDLohnStundenQuery;
    Sum = Decimal();
    if (isClosedMonth(basis))
        return;
    changeOrThrow({basis, hours}, [&] {
        const Decimal rate = basis->fieldByName(QStringLiteral("STDZUSCHLAGSUMME")).asDecimal();
        const QString remark = QStringLiteral("à ") + hourlyRateText(rate) + QStringLiteral(" CHF");
        if (hours->isActive()) {
            ControlsOff quiet(hours);
            for (hours->first(); !hours->eof(); hours->next()) {
                if (rewriteRemarks &&
                    hours->fieldByName(QStringLiteral("BEMERKUNGEN")).asString() != remark) {
                    hours->edit();
                    hours->fieldByName(QStringLiteral("BEMERKUNGEN")).setString(remark);
                }
                const Decimal lohn = hours->fieldByName(QStringLiteral("STUNDEN")).asDecimal() * rate;
                if (setIfChanged(*hours, QStringLiteral("LOHN"), lohn) ||
                    hours->state() != RecordSet::State::Browse)
                    hours->post();
                Sum += lohn;
            }
        }
        Sum = round05(Sum);
        bool changed = setIfChanged(*basis, QStringLiteral("MONATSLOHN"), Sum);
        changed = setIfChanged(*basis, QStringLiteral("AHVBASIS"), Sum) || changed;
        changed = setIfChanged(*basis, QStringLiteral("UVGBASIS"), Sum) || changed;
        if (changed)
            basis->post();
    });
}

Outcome PayrollComputation::stdNeuBerechnen() {
    Outcome out;
    try {
        hoursWage(true); // re-reads the hours and the month itself when it fails
    } catch (const std::exception&) {
        out.fail(kHoursFailed);
    }
    return out.add(calc());
}

void PayrollComputation::openMonthSets(TDBModule* db, bool linesByArticle) {
    openLines(db, linesByArticle);
    openHours(db);
    db->openSupplements(basisIdOf(db));
}

void PayrollComputation::openNewMonthSets(TDBModule* db) {
    openLines(db, true);
    db->openMonthHours(monthCodeOf(db), basisIdOf(db), true);
    db->openSupplements(basisIdOf(db), true);
}

void PayrollComputation::openLines(TDBModule* db, bool linesByArticle) {
    db->openMonthLines(monthCodeOf(db), basisIdOf(db), linesByArticle);
}

void PayrollComputation::openHours(TDBModule* db) {
    db->openMonthHours(monthCodeOf(db), basisIdOf(db));
}

bool PayrollComputation::openEmployment(TDBModule* db, int anstellungId) {
    return db->openEmploymentsWithEmployee()->locate(QStringLiteral("ANSTELLUNG_ID"), anstellungId);
}

bool PayrollComputation::moveToEmployment(TDBModule* db, int anstellungId) {
    Dataset* a = db->FDAnstellungQuery;
    if (db->showsEmploymentsWithEmployee() && a->locate(QStringLiteral("ANSTELLUNG_ID"), anstellungId))
        return true;
    return openEmployment(db, anstellungId);
}

} // namespace lp
