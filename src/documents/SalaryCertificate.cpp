/*
 * Computes a salary certificate from one employment's certificate lines, then writes it into the
 * report header set or into CSV. A static table lists the boxes each wage article 1 to 21 may go
 * to. The stored assignment picks one of those boxes per article. computeSalaryCertificate adds
 * each line's amount, with that box's sign, to a sum per Target, and keeps the line's name for
 * boxes that print a text. The resulting SalaryCertificate derives gross, net and the ordered
 * rows, which csv() and writeTo() both read.
 */
#include "documents/SalaryCertificate.h"

#include "core/Format.h"
#include "core/RecordSet.h"
#include "db/Context.h"
#include "db/Dataset.h"
#include "db/DocumentQueries.h"
#include "db/uDBModule.h"
#include "documents/Csv.h"
#include "documents/FileNames.h"
#include "payroll/EmploymentPeriod.h"
#include "payroll/ReportRecordSets.h"

#include <QCoreApplication>

namespace lp {

namespace {

// Every literal in this file turns into a QString through here.
QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Working values of one computation.
enum Target {
    Lohn,
    AbzugNormal,
    BVG,
    QuellenSt,
    TGZulage,
    Reisespesen,
    Autospesen,
    Beitrag,
    Uebrige,
    Unterkunft,
    AutoPrivat,
    Familien,
    KTGBem,
    // Kept last: it is the number of targets and sizes the array of sums, so a new target must go
    // before it.
    TargetCount
};
// Slots index the texts array of computeSalaryCertificate; NoText marks a box whose lines leave no
// text, and SlotCount, kept last, sizes that array.
enum Slot { NoText, Fam1, Fam2, TG1, TG2, TG3, TG4, Beitrag1, Beitrag2, KTGText, UebrigeText, SlotCount };

// One possible destination of a wage article: the box text the assignment stores, the sum it feeds
// and the slot that takes the line's name.
struct Box {
    // Compared verbatim with the stored assignment text, so it must read "Ziffer X" exactly,
    // without surrounding spaces.
    const char* ziffer;
    Target target;
    int sign; // +1 adds the amount, -1 subtracts it
    // NoText, or the slot that keeps the name of the last line booked to this box.
    Slot text;
};

// Boxes each of the 21 wage articles may go to; the first is the standard.
const std::vector<Box>& boxesOf(int n) {
    // Index 0 stays empty so the article number indexes the table directly; the statics are built
    // once, on first call. Article 14, for example, may go to 9.0 or to 15.0, and article 15 to
    // 9.0 or 10.1.
    static const std::vector<Box> table[22] = {
        {},
        {{"Ziffer 9.0", AbzugNormal, -1, NoText}},
        {{"Ziffer 9.0", AbzugNormal, -1, NoText}},
        {{"Ziffer 9.0", AbzugNormal, -1, NoText}},
        {{"Ziffer 10.1", BVG, -1, NoText}},
        {{"Ziffer 2.1", Unterkunft, 1, NoText}},
        {{"Ziffer 2.2", AutoPrivat, 1, NoText}},
        {{"Ziffer 2.3", Familien, 1, Fam1}},
        {{"Ziffer 2.3", Familien, 1, Fam2}},
        {{"Ziffer 3.0", TGZulage, 1, TG1}},
        {{"Ziffer 3.0", TGZulage, 1, TG2}},
        {{"Ziffer 3.0", TGZulage, 1, TG3}},
        {{"Ziffer 3.0", TGZulage, 1, TG4}},
        {{"Ziffer 1.0", Lohn, 1, NoText}},
        {{"Ziffer 9.0", AbzugNormal, -1, NoText}, {"Ziffer 15.0", KTGBem, -1, KTGText}},
        {{"Ziffer 9.0", AbzugNormal, -1, NoText}, {"Ziffer 10.1", BVG, -1, NoText}},
        {{"Ziffer 12.0", QuellenSt, -1, NoText}}, // withheld amounts are stored negative, printed positive
        {{"Ziffer 13.1.2", Beitrag, 1, Beitrag1}},
        {{"Ziffer 13.2.2", Autospesen, 1, NoText}},
        {{"Ziffer 13.1.1", Reisespesen, 1, NoText}},
        {{"Ziffer 13.1.2", Beitrag, 1, Beitrag2}},
        {{"Ziffer 13.2.3", Uebrige, 1, UebrigeText}},
    };
    // Articles outside 1 to 21 get this empty list, so they have no choices, no standard and no
    // box.
    static const std::vector<Box> none;
    return n >= 1 && n <= 21 ? table[n] : none;
}

// Deductions after the net wage: box 13 lists what the employer reimbursed, so these stay off the
// certificate unless the clerk chooses otherwise.
bool standardIsNone(int n) {
    return n == 17 || n == 20 || n == 21;
}

// Finds the entry whose text equals ziffer exactly. "None", an empty string or a box not allowed
// for the article gives nullptr. The pointer stays valid because it points into the static table.
const Box* boxFor(int n, const QString& ziffer) {
    for (const Box& b : boxesOf(n))
        if (ziffer == QLatin1String(b.ziffer))
            return &b;
    return nullptr;
}

QString joinLines(const QStringList& l) {
    return l.join(S("\r\n"));
}

} // namespace

// "None" comes first, then the article's boxes in table order: article 14 gives None, Ziffer 9.0,
// Ziffer 15.0, and an article outside 1 to 21 gives only None.
QStringList certificateChoices(int n) {
    QStringList out{S("None")};
    for (const Box& b : boxesOf(n))
        out << QLatin1String(b.ziffer);
    return out;
}

// An empty string for articles outside 1 to 21; "None" for 17, 20 and 21 although they have a box;
// otherwise the first table entry, so article 4 gives "Ziffer 10.1".
QString certificateStandard(int n) {
    if (boxesOf(n).empty())
        return QString();
    return standardIsNone(n) ? S("None") : QString::fromLatin1(boxesOf(n).front().ziffer);
}

// Trims before testing the prefix and translates only the part after it, so " Ziffer 2.1 " becomes
// the translation of "Ziffer %1" filled with "2.1"; a value without the prefix comes back
// untrimmed.
QString shownBox(const QString& ziffer) {
    static const QString prefix = S("Ziffer ");
    const QString z = ziffer.trimmed();
    if (!z.startsWith(prefix))
        return ziffer;
    return QCoreApplication::translate("SalaryCertificate", "Ziffer %1").arg(z.mid(prefix.size()));
}

// Any text starting with "Ziffer 13." after trimming counts, not only the boxes the table holds.
bool isBox13(const QString& ziffer) {
    return ziffer.trimmed().startsWith(QLatin1String("Ziffer 13."));
}

// True only when the trimmed text names a box allowed for the article whose target is one of the
// five sums gross() adds; article 14 assigned "Ziffer 15.0", or any unknown text, gives false.
bool boxFeedsGross(int article, const QString& ziffer) {
    const Box* b = boxFor(article, ziffer.trimmed());
    return b && (b->target == Lohn || b->target == TGZulage || b->target == Unterkunft ||
                 b->target == AutoPrivat || b->target == Familien);
}

// Takes ZIFFER from the first 21 records in the dataset's order, so record r fills article r + 1;
// record order alone binds a row to an article, and later records are ignored.
std::array<QString, 22> certificateAssignment() {
    std::array<QString, 22> out;
    Dataset* z = DBModule()->ensureBoxAssignment();
    const int col = z->fieldIndex(S("ZIFFER"));
    for (int r = 0; r < z->recordCount() && r < 21; ++r)
        out[size_t(r + 1)] = z->valueAt(r, col).toString().trimmed();
    return out;
}

QString certificatePdfName(const QString& mitName1, const QString& year) {
    return safeFileNamePart(mitName1) + S("_Lohnausweis_") + safeFileNamePart(year) + S(".pdf");
}

Decimal SalaryCertificate::gross() const {
    return wage + dailyAllowance + lodging + privateCar + family;
}

// The deduction sums hold negated line amounts (sign -1), so a deduction line of -265.00 against a
// wage of 5000.00 gives socialDeductions 265.00 and net 4735.00.
Decimal SalaryCertificate::net() const {
    return gross() - socialDeductions - pensionFund;
}

Decimal SalaryCertificate::box13Total() const {
    return travelExpenses + contributions + carExpenses + otherExpenses;
}

// Boxes 1, 8 and 11 always carry an amount; any other box with a zero sum gets neither amount nor
// text, so a text kept from lines that cancel out is dropped. Rows A to G carry only texts, and
// box E joins the two dates with '-', each empty when invalid.
std::vector<CertificateRow> SalaryCertificate::rows() const {
    const auto always = [](const char* box, const Decimal& v) {
        return CertificateRow{S(box), v, QString()};
    };
    const auto ifAny = [](const char* box, const Decimal& v, const QString& text = QString()) {
        return v.isZero() ? CertificateRow{S(box), std::nullopt, QString()} : CertificateRow{S(box), v, text};
    };
    const auto date = [](const QDate& d) { return d.isValid() ? formatDate(d) : QString(); };
    return {
        // Box A for every employee: this program pays wages, never pensions (box B).
        {S("A"), std::nullopt, S("X")},
        {S("B"), std::nullopt, QString()},
        {S("C"), std::nullopt, ahvNumber},
        {S("Geburtsdatum"), std::nullopt, date(birthDate)},
        {S("E"), std::nullopt, date(from) + QLatin1Char('-') + date(to)},
        {S("F"), std::nullopt, freeTransport ? S("X") : QString()},
        {S("G"), std::nullopt, canteen ? S("X") : QString()},
        always("1", wage),
        ifAny("2.1", lodging),
        ifAny("2.2", privateCar),
        ifAny("2.3", family, familyText),
        ifAny("3", dailyAllowance, dailyAllowanceText),
        always("8", gross()),
        ifAny("9", socialDeductions),
        ifAny("10.1", pensionFund),
        always("11", net()),
        ifAny("12", withholdingTax),
        ifAny("13.1.1", travelExpenses),
        ifAny("13.1.2", contributions, contributionsText),
        ifAny("13.2.2", carExpenses),
        ifAny("13.2.3", otherExpenses, otherText),
        ifAny("15", sicknessInsurance, sicknessInsuranceText),
    };
}

// Rows without an amount write an empty cell, so empty boxes stay blank instead of showing 0.00.
QByteArray SalaryCertificate::csv() const {
    CsvText csv;
    csv.row({S("Name"), employeeName});
    csv.row({S("AHV-Nr"), ahvNumber});
    csv.row({S("Ziffer"), S("Betrag"), S("Text")});
    for (const CertificateRow& r : rows())
        csv.row({r.box, r.amount ? CsvText::amount(*r.amount) : QString(), r.text});
    return csv.bytes();
}

// Leaves the set holding exactly one posted record; opening first lets this run before anything
// else has used the set.
void SalaryCertificate::writeTo(MemDataset* kopf) const {
    if (!kopf->isActive())
        kopf->open();
    kopf->emptyDataSet();
    kopf->append();
    const auto set = [kopf](const char* field, const QVariant& value) {
        kopf->fieldByName(S(field)).setValue(value);
    };
    set("Datum", date);
    set("CodeA", S("X"));
    set("AHVNr", ahvNumber);
    // Skipped fields stay null in the fresh record, so an unknown birth date or a blank info text
    // prints nothing.
    if (birthDate.isValid())
        set("Geburtsdatum", birthDate);
    set("Vorgang", year);
    set("VonDatum", from);
    set("BisDatum", to);
    set("CodeF", freeTransport ? S("X") : QString());
    set("CodeG", canteen ? S("X") : QString());
    set("MitarbeiterMemo", employeeAddress);
    set("FirmenMemoLinks", companyAddress);
    set("FirmenBz", companyName);
    set("OrtDatum", placeAndDate);
    if (!infoText.trimmed().isEmpty())
        set("InfoText", infoText);
    // Report fields of empty boxes stay null, so the form shows nothing there.
    const auto setIf = [kopf](const char* field, const Decimal& value) {
        if (!value.isZero())
            kopf->fieldByName(S(field)).setDecimal(value);
    };
    // The text goes in only when its box's amount is non-zero, the same rule rows() uses, so no
    // text appears beside an empty box.
    const auto setTextIf = [kopf](const char* field, const Decimal& value, const QString& text) {
        if (!value.isZero())
            kopf->fieldByName(S(field)).setValue(text);
    };
    // Wage, gross and net are written even when zero, as boxes 1, 8 and 11 are in rows().
    kopf->fieldByName(S("LohnSumme")).setDecimal(wage);
    setIf("Sozialabzug", socialDeductions);
    setIf("BVGAbzug", pensionFund);
    setIf("Unterkunft", lodging);
    setIf("AutoPrivat", privateCar);
    setIf("Familien", family);
    setTextIf("FamilienText", family, familyText);
    setIf("TGZulage", dailyAllowance);
    setTextIf("TGZulageText", dailyAllowance, dailyAllowanceText);
    setIf("Quellensteuer", withholdingTax);
    setIf("Beitrag", contributions);
    setTextIf("BeitragText", contributions, contributionsText);
    setIf("Verpflegung", travelExpenses);
    setIf("Auto", carExpenses);
    setIf("KTGBem", sicknessInsurance);
    setTextIf("KTGBemText", sicknessInsurance, sicknessInsuranceText);
    setIf("Uebrige", otherExpenses);
    setTextIf("UebrigeText", otherExpenses, otherText);
    kopf->fieldByName(S("BruttoSumme")).setDecimal(gross());
    kopf->fieldByName(S("NettoSumme")).setDecimal(net());
    kopf->post();
}

// Reads the employment query's current record without moving it. The company query is opened if
// needed and moved to its first record, and an empty company query gives empty company fields.
SalaryCertificate computeSalaryCertificate() {
    TDBModule* db = DBModule();
    Dataset* anst = db->FDAnstellungQuery;
    Dataset* firma = db->FDMandantQuery;
    if (!firma->isActive())
        firma->open();
    firma->first();
    const auto fa = [&](const char* f) {
        return firma->isEmpty() ? QString() : firma->fieldByName(S(f)).asString();
    };
    const auto an = [&](const char* f) { return anst->fieldByName(S(f)).asString(); };

    SalaryCertificate c;
    c.date = QDate::currentDate();
    // Without a state the year is empty and toInt() gives 0, and the fallback dates below are
    // parsed from strings that hold no year.
    c.year = ctx().state ? ctx().state->openYear.trimmed() : QString();
    c.employeeName = an("MITNAME1").trimmed();
    c.ahvNumber = anst->fieldByName(S("MITAHVNR")).displayText();
    c.birthDate = anst->fieldByName(S("MITGEBURTSDATUM")).asDate();
    const std::optional<Period> period =
        employedPeriodInYear(anst->fieldByName(S("MITEINTRITT")).asDate(),
                             anst->fieldByName(S("MITAUSTRITT")).asDate(), c.year.toInt());
    // When employedPeriodInYear returns nothing, box E falls back to 01.01. to 31.12. of the year.
    c.from = period ? period->from : parseDate(S("01.01.") + c.year);
    c.to = period ? period->to : parseDate(S("31.12.") + c.year);
    // Only the exact value "Ja", after trimming, ticks box F or G.
    c.freeTransport = an("MITGRATISTRANSPORT").trimmed() == QLatin1String("Ja");
    c.canteen = an("MITKANTINE").trimmed() == QLatin1String("Ja");
    c.employeeAddress = joinLines({anst->fieldByName(S("MITANSCHRIFT")).displayText(), an("MITNAME1"),
                                   an("MITSTRASSE") + QLatin1Char(' ') + an("MITSTRASSENR"),
                                   an("MITPLZ") + QLatin1Char(' ') + an("MITORT")});
    // The address lines are the name and then the contact person, but only when not blank. Street,
    // postcode and place follow, then the phone, or the mobile number when the phone is blank.
    QStringList company{fa("FIRMENBEZEICHNUNG")};
    if (!fa("ANSPRECHPARTNER").trimmed().isEmpty())
        company << fa("ANSPRECHPARTNER");
    company << fa("STRASSE") + QLatin1Char(' ') + fa("STRASSENR") << fa("PLZ") + QLatin1Char(' ') + fa("ORT");
    company << (fa("TELEFON1").trimmed().isEmpty() ? fa("MOBIL1") : fa("TELEFON1"));
    c.companyAddress = joinLines(company);
    c.companyName = fa("FIRMENBEZEICHNUNG");
    c.placeAndDate = fa("ORT") + S(", ") + formatDate(c.date);
    c.infoText = an("INFO");

    // One sum per Target and one text per Slot, filled by the loop below and copied into the
    // certificate after it.
    Decimal v[TargetCount];
    QString texts[SlotCount];
    // Every printed row of the employment, oldest first, so the latest name of an article wins.
    const std::array<QString, 22> assignment = certificateAssignment();
    for (const documentsql::CertificateLine& line :
         documentsql::certificateLines(anst->fieldByName(S("ANSTELLUNG_ID")).asInt())) {
        const int article = line.article;
        const Decimal& amount = line.amount;
        // Article 0 goes straight to box 1 without any assignment lookup, so it cannot be sent to
        // another box.
        if (article == 0) {
            v[Lohn] += amount;
            continue;
        }
        if (article < 1 || article > 21)
            continue;
        // An article assigned "None", left empty or given a box the table does not allow yields no
        // Box, and its lines reach no box at all.
        const Box* b = boxFor(article, assignment[size_t(article)]);
        if (!b)
            continue;
        // With sign -1 a line of -100.00 adds 100.00 to its target, so deductions end up as
        // positive sums.
        if (b->sign > 0)
            v[b->target] += amount;
        else
            v[b->target] -= amount;
        // Each later line overwrites the slot, so the name of the last line stands; lines of a
        // NoText box leave no text.
        if (b->text != NoText)
            texts[b->text] = line.name;
    }
    c.wage = v[Lohn];
    c.socialDeductions = v[AbzugNormal];
    c.pensionFund = v[BVG];
    c.lodging = v[Unterkunft];
    c.privateCar = v[AutoPrivat];
    c.family = v[Familien];
    // Slots are joined with spaces, so an unused slot still contributes its separator.
    c.familyText = texts[Fam1] + QLatin1Char(' ') + texts[Fam2];
    c.dailyAllowance = v[TGZulage];
    c.dailyAllowanceText = QStringList{texts[TG1], texts[TG2], texts[TG3], texts[TG4]}.join(QLatin1Char(' '));
    c.withholdingTax = v[QuellenSt];
    c.contributions = v[Beitrag];
    c.contributionsText = texts[Beitrag1] + QLatin1Char(' ') + texts[Beitrag2];
    c.travelExpenses = v[Reisespesen];
    c.carExpenses = v[Autospesen];
    c.sicknessInsurance = v[KTGBem];
    c.sicknessInsuranceText = texts[KTGText];
    c.otherExpenses = v[Uebrige];
    c.otherText = texts[UebrigeText];
    return c;
}

// The certificate is fully computed before writeTo replaces the record in cdsKopf.
SalaryCertificate fillCertificate() {
    SalaryCertificate c = computeSalaryCertificate();
    c.writeTo(CDSModule()->cdsKopf);
    return c;
}

} // namespace lp
