/*
 * Holds the in-memory record sets that the payslip and statement reports read, built once by the
 * TCDSModule constructor with named columns and display formats. CDSModule() creates the module
 * lazily as a child of the application and hands out the same one until it is destroyed or
 * replaced through setCDSModule. Each report set carries a report name that byReportName resolves,
 * and applyFormats reruns the hook that restores its formats. Stundenberechnung sums the month's
 * hours from the database module and writes the hours line and, for months with supplements, the
 * base rate and one line per supplement into the payslip body cdsRumpf.
 */
#include "payroll/ReportRecordSets.h"

#include "core/CsvWords.h"
#include "core/Format.h"
#include "db/uDBModule.h"
#include "payroll/PayrollComputation.h"

#include <QCoreApplication>
#include <QPointer>

namespace lp {

namespace {
// QPointer turns null when the module is destroyed, so the next CDSModule() call builds a new one
// rather than returning a dangling pointer.
QPointer<TCDSModule> g_cds;

// The format of the thirteen money columns that addMonthColumns adds.
const QString kMoney = QStringLiteral("#,##0.00");
const QString k2 = QStringLiteral("0.00");
const QString kPct = QStringLiteral("0.000%");

// One column of a set; an empty format is skipped when the constructor collects the display
// formats.
struct Col {
    const char* name;
    FieldType type;
    int size;
    const char* format;
};

void addCols(MemDataset* s, std::initializer_list<Col> cols) {
    for (const Col& c : cols)
        s->addField(QString::fromUtf8(c.name), c.type, c.size, QString::fromUtf8(c.format));
}

constexpr FieldType T = FieldType::String;
constexpr FieldType I = FieldType::Integer;
constexpr FieldType F = FieldType::Decimal; // float columns: amounts with four exact places
constexpr FieldType M = FieldType::Memo;
constexpr FieldType D = FieldType::Date;

// withArticle adds a leading integer article id; every set gets a 200-character label and thirteen
// money columns, one per month plus a total.
void addMonthColumns(MemDataset* s, bool withArticle) {
    if (withArticle)
        s->addField(QStringLiteral("LohnArtId"), I);
    s->addField(QStringLiteral("Bezeichnung"), T, 200);
    for (const char* m :
         {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Spt", "Okt", "Nov", "Dez", "Total"})
        s->addField(QString::fromLatin1(m), F, 0, kMoney);
}
} // namespace

// The pattern keeps two decimals and shows up to two more, e.g. 32.125 gives "32.125" and 30 gives
// "30.00".
QString hourlyRateText(const Decimal& rate) {
    return formatDecimal(rate, QStringLiteral("#,##0.00##"));
}

// Built on first use as a child of the application instance, which then owns it.
TCDSModule* CDSModule() {
    if (!g_cds)
        g_cds = new TCDSModule(QCoreApplication::instance());
    return g_cds;
}

// Replaces the module CDSModule() hands out; passing null makes the next call build a new one.
void setCDSModule(TCDSModule* module) {
    g_cds = module;
}

// Every set is a child of the module, which is how the constructor's findChildren loop reaches all
// of them; reportName is the name a report binds to.
MemDataset* TCDSModule::make(const QString& name, const QString& reportName) {
    auto* s = new MemDataset(this);
    s->setObjectName(name);
    s->reportName = reportName;
    return s;
}

TCDSModule::TCDSModule(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("CDSModule"));
    cdsKopf = make(QStringLiteral("cdsKopf"), QStringLiteral("frxDBDataset1"));
    addCols(cdsKopf, {{"VorgangId", I, 0, ""},
                      {"Vorgang", T, 100, ""},
                      {"Datum", D, 0, ""},
                      {"Titel", T, 100, ""},
                      {"RentnerText", T, 100, ""},
                      {"CodeA", T, 1, ""},
                      {"CodeB", T, 1, ""},
                      {"AHVNr", T, 20, ""},
                      {"VonDatum", D, 0, ""},
                      {"BisDatum", D, 0, ""},
                      {"Geburtsdatum", D, 0, ""},
                      {"CodeF", T, 1, ""},
                      {"CodeG", T, 1, ""},
                      {"FirmenBz", T, 100, ""},
                      {"FirmenZusatz", T, 100, ""},
                      {"FirmenMemoLinks", M, 300, ""},
                      {"FirmenMemoRechts", M, 300, ""},
                      {"MitarbeiterMemo", M, 300, ""},
                      {"KopfMemoLinks", M, 300, ""},
                      {"KopfMemoRechts", M, 300, ""},
                      {"LohnSumme", F, 0, "#,##0.00"},
                      {"BruttoSumme", F, 0, "#,##0.00"},
                      {"NettoSumme", F, 0, "#,##0.00"},
                      {"Sozialabzug", F, 0, "#,##0.00"},
                      {"Verpflegung", F, 0, "0.00"},
                      {"Auto", F, 0, "0.00"},
                      {"Unterkunft", F, 0, "0.00"},
                      {"AutoPrivat", F, 0, "0.00"},
                      {"Familien", F, 0, "0.00"},
                      {"FamilienText", T, 150, ""},
                      {"TGZulageText", T, 150, ""},
                      {"TGZulage", F, 0, "0.00"},
                      {"TGText", T, 50, ""},
                      {"BVGAbzug", F, 0, "0.00"},
                      {"Quellensteuer", F, 0, "0.00"},
                      {"Beitrag", F, 0, "0.00"},
                      {"BeitragText", T, 150, ""},
                      {"Uebrige", F, 0, "0.00"},
                      {"UebrigeText", T, 150, ""},
                      {"KTGBem", F, 0, "0.00"},
                      {"KTGBemText", T, 150, ""},
                      {"ZahlSumme", F, 0, "#,##0.00"},
                      {"BankMemo", M, 300, ""},
                      {"AnzahlDS", I, 0, ""},
                      {"Iban", T, 100, ""},
                      {"Bic", T, 20, ""},
                      {"Sammelbuchung", T, 10, ""},
                      {"Hausbank", T, 50, ""},
                      {"Valuta", T, 10, ""},
                      {"ZahlAuftragDatum", T, 10, ""},
                      {"OrtDatum", T, 100, ""},
                      {"InfoText", T, 500, ""}});

    // The payslip body, into which Stundenberechnung writes its hours and supplement lines.
    cdsRumpf = make(QStringLiteral("cdsRumpf"), QStringLiteral("frxDBDataset2"));
    addCols(cdsRumpf, {{"TextLeistung", T, 200, ""},
                       {"TextLeistung2", T, 200, ""},
                       {"TextLeistung3", T, 100, ""},
                       {"Einheitspreis", F, 0, "#,##0.00"},
                       {"PosRabatt", F, 0, "0.000%"},
                       {"PosSumme", F, 0, "#,##0.00"},
                       {"Valuta", T, 10, ""},
                       {"Monat", T, 20, ""},
                       {"Name", T, 100, ""},
                       {"Strasse", T, 100, ""},
                       {"Plz", T, 10, ""},
                       {"Ort", T, 100, ""},
                       {"Iban", T, 100, ""},
                       {"Betrag", F, 0, "#,##0.00"}});

    LohnAbzugDataSet1 = make(QStringLiteral("LohnAbzugDataSet1"), QStringLiteral("frxDBDataset3"));
    // Every amount column of the payslip in one format, with the thousands separator.
    addCols(LohnAbzugDataSet1, {{"TextLeistung", T, 200, ""},
                                {"TextLeistung2", T, 200, ""},
                                {"PosRabatt", F, 0, "0.000%"},
                                {"Einheitspreis", F, 0, "#,##0.00"},
                                {"PosSumme", F, 0, "#,##0.00"}});
    LohnAbzugDataSet2 = make(QStringLiteral("LohnAbzugDataSet2"), QStringLiteral("frxDBDataset4"));
    addCols(LohnAbzugDataSet2, {{"TextLeistung", T, 200, ""},
                                {"PosRabatt", F, 0, "0.000%"},
                                {"Einheitspreis", F, 0, "#,##0.00"},
                                {"PosSumme", F, 0, "#,##0.00"}});

    // Seven statement sets share the month layout and differ only in their names and in whether
    // they lead with an article id.
    AuszugDetailDataSet1 = make(QStringLiteral("AuszugDetailDataSet1"), QStringLiteral("frxDBDataset6"));
    AuszugDetailDataSet2 = make(QStringLiteral("AuszugDetailDataSet2"), QStringLiteral("frxDBDataset7"));
    AuszugDetailDataSet3 = make(QStringLiteral("AuszugDetailDataSet3"), QStringLiteral("frxDBDataset8"));
    AuszugDetailDataSet4 = make(QStringLiteral("AuszugDetailDataSet4"), QStringLiteral("frxDBDataset9"));
    AuszugTotalDataSet1 = make(QStringLiteral("AuszugTotalDataSet1"), QStringLiteral("frxDBDataset10"));
    AuszugTotalDataSet2 = make(QStringLiteral("AuszugTotalDataSet2"), QStringLiteral("frxDBDataset11"));
    AuszugTotalDataSet3 = make(QStringLiteral("AuszugTotalDataSet3"), QStringLiteral("frxDBDataset12"));
    for (MemDataset* s : {AuszugDetailDataSet1, AuszugDetailDataSet2, AuszugDetailDataSet3})
        addMonthColumns(s, true);
    for (MemDataset* s :
         {AuszugDetailDataSet4, AuszugTotalDataSet1, AuszugTotalDataSet2, AuszugTotalDataSet3})
        addMonthColumns(s, false);

    // TmpDataSet has no report name and is left out of reportSets(), so byReportName never returns
    // it; the loop below still opens it.
    TmpDataSet = make(QStringLiteral("TmpDataSet"), QString());
    addCols(TmpDataSet, {{"Id", I, 0, ""},
                         {"MitarbeiterId", I, 0, ""},
                         {"Mitarbeiter", T, 200, ""},
                         {"MonatId", I, 0, ""},
                         {"Monat", T, 100, ""},
                         {"Bruttolohntext", T, 100, ""},
                         {"BruttolohnSumme", F, 0, ""},
                         {"Nettolohntext", T, 100, ""},
                         {"NettolohnSumme", F, 0, ""},
                         {"Auszahlungtext", T, 100, ""},
                         {"AuszahlungSumme", F, 0, ""},
                         {"Basentext", T, 100, ""},
                         {"BasenSumme", F, 0, ""}});

    // Formats are part of each set's definition and come back whenever a set is opened again.
    for (MemDataset* s : findChildren<MemDataset*>()) {
        // The formats are copied out of the field definitions once, and the lambda keeps its own
        // copy by value.
        std::vector<std::pair<QString, QString>> formats;
        for (const FieldDef& d : s->fieldDefs())
            if (!d.displayFormat.isEmpty())
                formats.emplace_back(d.name, d.displayFormat);
        s->afterOpen = [formats](RecordSet& set) {
            for (const auto& [field, format] : formats)
                set.setDisplayFormat(field, format);
        };
        // Opening comes after the hook is set, so the first open already formats the set.
        s->open();
    }
}

// The eleven sets reports can bind, in a fixed order; TmpDataSet is not among them.
QList<MemDataset*> TCDSModule::reportSets() const {
    return {cdsKopf,
            cdsRumpf,
            LohnAbzugDataSet1,
            LohnAbzugDataSet2,
            AuszugDetailDataSet1,
            AuszugDetailDataSet2,
            AuszugDetailDataSet3,
            AuszugDetailDataSet4,
            AuszugTotalDataSet1,
            AuszugTotalDataSet2,
            AuszugTotalDataSet3};
}

// Linear search by report name; the first match wins and an unknown name gives nullptr.
MemDataset* TCDSModule::byReportName(const QString& reportName) const {
    for (MemDataset* s : reportSets())
        if (s->reportName == reportName)
            return s;
    return nullptr;
}

// Reruns the stored hook on demand; a set without a hook is left as it is.
void TCDSModule::applyFormats(MemDataset* set) {
    if (set->afterOpen)
        set->afterOpen(*set);
}

// Without the database module nothing happens, not even the reset of Std.
void TCDSModule::Stundenberechnung() {
    TDBModule* db = DBModule();
    if (!db)
        return;
    Dataset* hours = db->FDLohnStundenQuery;
    Dataset* basis = db->FDLohnBasisQuery;
    // Std is reset on each call, so repeated calls do not accumulate. Each row's hours are rounded
    // to four places before summing, e.g. 1.23456 and 2 add up to 3.2346, shown as "3.23".
    Std = Decimal();
    if (hours->isActive()) {
        const int n = hours->recordCount();
        for (int row = 0; row < n; ++row)
            Std += decimalAt(*hours, row, QStringLiteral("STUNDEN")).round(4);
    }
    StundenText = formatDecimal(Std, QStringLiteral("0.00"));
    // The signal carries the hours text even when the month row is missing and no lines are
    // written.
    emit hoursComputed(StundenText);
    if (!basis->isActive() || basis->isEmpty())
        return;
    const QString abrechnung = basis->fieldByName(QStringLiteral("MONATSABRECHNUNG")).asString().trimmed();
    const QString zulagen = basis->fieldByName(QStringLiteral("STDZULAGEN")).asString().trimmed();
    // Only hourly months get lines; STDZULAGEN selects the layout: "Falsch" a single hours line,
    // "Wahr" base rate, supplements and hours, any other value none.
    const bool hourly = abrechnung == QLatin1String("Stundenlohn");
    // The rate with the decimals it has, so hours times rate gives the wage printed beside it.
    const QString rateText =
        hourlyRateText(basis->fieldByName(QStringLiteral("STDZUSCHLAGSUMME")).asDecimal());
    // The payslip shows the line in the run's language, its CSV in German.
    const QString germanLine =
        StundenText + QStringLiteral(" Stunden à ") + rateText + QStringLiteral(" CHF");
    // Both texts are built up front because keepGermanInCsv needs the German line beside the
    // translated one.
    const QString hoursLine = StundenText + QCoreApplication::translate("TCDSModule", " Stunden à ") +
                              rateText + QStringLiteral(" CHF");
    if (hourly && zulagen == QLatin1String("Falsch")) {
        cdsRumpf->edit(); // on the empty body of a payslip this adds its first line
        cdsRumpf->fieldByName(QStringLiteral("TextLeistung")).setString(hoursLine);
        keepGermanInCsv(cdsRumpf, QStringLiteral("TextLeistung"), hoursLine, germanLine);
        cdsRumpf->post();
    }
    // The supplements are fetched for every month but read only in the "Wahr" branch.
    Dataset* z = db->supplementsOf(basis->fieldByName(QStringLiteral("BASIS_ID")).value());
    if (hourly && zulagen == QLatin1String("Wahr")) {
        cdsRumpf->append();
        const QString base = QCoreApplication::translate("TCDSModule", "Grundlage/Stundenansatz");
        cdsRumpf->fieldByName(QStringLiteral("TextLeistung")).setString(base);
        keepGermanInCsv(cdsRumpf, QStringLiteral("TextLeistung"), base,
                        QStringLiteral("Grundlage/Stundenansatz"));
        // The base rate goes into TextLeistung3 as text with its decimals and the currency.
        cdsRumpf->fieldByName(QStringLiteral("TextLeistung3"))
            .setString(hourlyRateText(basis->fieldByName(QStringLiteral("GRUNDLOHN")).asDecimal()) +
                       QStringLiteral(" CHF"));
        cdsRumpf->post();
        for (z->first(); !z->eof(); z->next()) {
            cdsRumpf->append();
            cdsRumpf->fieldByName(QStringLiteral("TextLeistung"))
                .setString(z->fieldByName(QStringLiteral("LOHNZULAGE")).asString());
            // The percentage goes into the rate column, the amount per hour into the base column.
            const Field pct = z->fieldByName(QStringLiteral("PROZENT"));
            // A null percentage leaves PosRabatt empty instead of writing 0.
            if (!pct.isNull())
                cdsRumpf->fieldByName(QStringLiteral("PosRabatt")).setDecimal(pct.asDecimal());
            cdsRumpf->fieldByName(QStringLiteral("TextLeistung3"))
                .setString(hourlyRateText(z->fieldByName(QStringLiteral("LOHNZULAGSUMME")).asDecimal()) +
                           QStringLiteral(" CHF"));
            cdsRumpf->post();
        }
        // Rewinding leaves the supplement set at its first row after the loop ran to its end.
        z->first();
        cdsRumpf->append();
        // The hours line closes the list, after the base rate and the supplements.
        cdsRumpf->fieldByName(QStringLiteral("TextLeistung")).setString(hoursLine);
        keepGermanInCsv(cdsRumpf, QStringLiteral("TextLeistung"), hoursLine, germanLine);
        cdsRumpf->post();
    }
}

} // namespace lp
