#include "documents/PayslipPrint.h"

#include "core/Format.h"
#include "core/Language.h"
#include "core/MonthKeys.h"
#include "core/PrivateFile.h"
#include "core/Stop.h"
#include "db/Change.h"
#include "db/Context.h"
#include "db/DocumentQueries.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "documents/DocumentOutput.h"
#include "documents/FileNames.h"
#include "documents/PayrollJournal.h"
#include "documents/PrintModule.h"
#include "documents/ReportCsv.h"
#include "payroll/MonthSets.h"
#include "payroll/PayrollComputation.h"
#include "payroll/PayrollMonth.h"
#include "payroll/ReportRecordSets.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lp {

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// A text of the program's own into the current row of a payslip set: shown in the run's language,
// German in the payslip's CSV.
void setOwnText(MemDataset* set, const char* field, const QString& shown, const QString& german) {
    set->fieldByName(S(field)).setValue(shown);
    keepGermanInCsv(set, S(field), shown, german);
}

Decimal dec(RecordSet* set, const char* name) {
    return set->fieldByName(S(name)).asDecimal();
}

QString text(RecordSet* set, const char* name) {
    return set->fieldByName(S(name)).asString();
}

// Lines of the current month with the given section, in the order of the lines query.
template <typename F> void forEachLine(const QString& printSort, F f) {
    Dataset* lines = DBModule()->FDLohnAbzugQuery;
    if (!lines->isActive() || lines->isEmpty())
        return;
    const int keep = lines->recNo();
    lines->first();
    while (!lines->eof()) {
        if (text(lines, "PRINTSORT").trimmed() == printSort)
            f(lines);
        lines->next();
    }
    lines->setRecNo(keep);
}

void setOrClear(MemDataset* set, const char* field, const Decimal& v, bool clear) {
    if (clear)
        set->fieldByName(S(field)).clear();
    else
        set->fieldByName(S(field)).setDecimal(v);
}

// A fixed amount (no percentage) prints with empty percentage and base columns.
void appendLine(MemDataset* set, const QString& label, const QString* remark, const Decimal& rate,
                const Decimal& base, const Decimal& amount) {
    set->append();
    set->fieldByName(S("TextLeistung")).setValue(label);
    if (remark && set->hasField(S("TextLeistung2")))
        set->fieldByName(S("TextLeistung2")).setValue(*remark);
    setOrClear(set, "PosRabatt", rate, rate.isZero());
    setOrClear(set, "Einheitspreis", base, rate.isZero());
    set->fieldByName(S("PosSumme")).setDecimal(amount);
    set->post();
}

// Into the month's edit buffer; the print posts all totals at once.
void storeTotals(const char* labelColumn, const Decimal& labelValue, const char* sumColumn,
                 const Decimal& sum) {
    Dataset* basis = DBModule()->FDLohnBasisQuery;
    if (basis->state() == RecordSet::State::Browse)
        basis->edit();
    basis->fieldByName(S(labelColumn)).setDecimal(labelValue);
    basis->fieldByName(S(sumColumn)).setDecimal(sum);
}

void setHeader(const char* field, const Decimal& v) {
    MemDataset* kopf = CDSModule()->cdsKopf;
    kopf->first();
    kopf->edit();
    kopf->fieldByName(S(field)).setDecimal(v);
    kopf->post();
}

QString joinLines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

// The two payslip layouts, from the program folder into the data root.
void copyPayslipTemplates() {
    TPrtModule::copyTemplate(S("Lohnabrechnung.fr3"));
    TPrtModule::copyTemplate(S("Lohnabrechnung1.fr3"));
}

// A file name of the PDF folder: the plain name, else the one with the employee number, else the
// one with employee number and employment, whichever is free or already this employment's. The last
// tailLength characters of name (document kind, month, suffix) survive any shortening.
QString ownFileName(const QString& folder, const QString& name, int tailLength, const QString& owner,
                    int mitarbeiterId, int anstellungId) {
    const auto freeFor = [&](const QString& candidate) {
        const QString path = QDir(folder).filePath(candidate);
        if (!QFileInfo::exists(path))
            return true;
        const QString tag = report::Report::pdfOwnerTag(path);
        return tag.isEmpty() || tag == owner;
    };
    if (freeFor(name))
        return name;
    const QString stem = name.left(name.size() - 4);
    const QString number = QStringLiteral("_M%1").arg(mitarbeiterId, 5, 10, QLatin1Char('0'));
    const QString withNumber =
        fitFileName(stem + number + QStringLiteral(".pdf"), tailLength + number.size());
    if (freeFor(withNumber))
        return withNumber;
    const QString both = number + QStringLiteral("_A%1").arg(anstellungId);
    return fitFileName(stem + both + QStringLiteral(".pdf"), tailLength + both.size());
}

} // namespace

// ---------------------------------------------------------------- sections

std::vector<BenefitTakeOff> benefitTakeOffs() {
    return benefitTakeOffs(*DBModule()->FDLohnAbzugQuery);
}

void PrintSort1() {
    TCDSModule* cds = CDSModule();
    Dataset* basis = DBModule()->FDLohnBasisQuery;
    MemDataset* rumpf = cds->cdsRumpf;
    const Decimal monatslohn = dec(basis, "MONATSLOHN");
    rumpf->append();
    rumpf->fieldByName(S("TextLeistung")).setValue(text(basis, "MONATSABRECHNUNG"));
    const Decimal wage = monatslohn.roundTo05();
    rumpf->fieldByName(S("PosSumme")).setDecimal(wage);
    rumpf->post();
    Decimal brutto = wage;
    // Every line prints with the amount the computation stored, a correction month's too, so the
    // payslip, the statements and the certificate add up the same numbers; the gross is the sum
    // of the printed lines.
    forEachLine(QStringLiteral("1"), [&](Dataset* l) {
        const QString remark = text(l, "BEMERKUNGEN");
        const Decimal amount = dec(l, "BETRAG");
        appendLine(rumpf, text(l, "LOHNART"), &remark, dec(l, "PROZENT"), wage, amount);
        brutto += amount;
    });
    storeTotals("BRUTTOLOHN", brutto, "BRUTTOSUMME", brutto);
    setHeader("BruttoSumme", brutto);
}

void PrintSort2() {
    TCDSModule* cds = CDSModule();
    Dataset* basis = DBModule()->FDLohnBasisQuery;
    MemDataset* set = cds->LohnAbzugDataSet1;
    Decimal sum1;
    if (text(basis, "FREIGRENZE").trimmed() == QLatin1String("Ja")) {
        // Informative only: the allowance is already in the bases and does not count in the sum.
        set->append();
        setOwnText(set, "TextLeistung",
                   QCoreApplication::translate("PayslipPrint", "AHV/ALV/UVG Rentner-Freibetrag"),
                   S("AHV/ALV/UVG Rentner-Freibetrag"));
        set->fieldByName(S("Einheitspreis")).setDecimal(-dec(DBModule()->FDAnstellungQuery, "MITFREIGRENZE"));
        set->post();
    }
    // ALV and NBUV are taken of their capped bases.
    const LineBases bases = storedBases(basis);
    forEachLine(QStringLiteral("2"), [&](Dataset* l) {
        const QString remark = text(l, "BEMERKUNGEN");
        const int article = l->fieldByName(S("LOHNARTIKELID")).asInt();
        const Decimal base = (article == 2 ? bases.alv : article == 3 ? bases.nbuv : bases.ahv).roundTo05();
        appendLine(set, text(l, "LOHNART"), &remark, dec(l, "PROZENT"), base, dec(l, "BETRAG"));
        sum1 += dec(l, "BETRAG");
    });
    setHeader("Sozialabzug", sum1);
    storeTotals("SOZIALLOHN", sum1, "SOZIALSUMME", sum1);
    const Decimal netto = dec(cds->cdsKopf, "BruttoSumme") + sum1;
    setHeader("NettoSumme", netto);
    storeTotals("NETTOLOHN", netto, "NETTOSUMME", netto);
}

void PrintSort3() {
    TCDSModule* cds = CDSModule();
    Dataset* basis = DBModule()->FDLohnBasisQuery;
    MemDataset* set = cds->LohnAbzugDataSet2;
    Decimal sum2;
    const Decimal ahv = dec(basis, "AHVBASIS");
    forEachLine(QStringLiteral("3"), [&](Dataset* l) {
        appendLine(set, text(l, "LOHNART"), nullptr, dec(l, "PROZENT"), ahv, dec(l, "BETRAG"));
        sum2 += dec(l, "BETRAG");
    });
    // Board and lodging or a car's private use were received in kind: taken off again, never paid out.
    for (const BenefitTakeOff& b : benefitTakeOffs()) {
        // The stored text keeps its German prefix; the payslip shows it in the run's language.
        const QString german = S("Naturalleistung: ");
        const QString shown =
            b.text.startsWith(german)
                ? QCoreApplication::translate("PayslipPrint", "Naturalleistung: ") + b.text.mid(german.size())
                : b.text;
        appendLine(set, shown, nullptr, Decimal(), Decimal(), b.amount);
        keepGermanInCsv(set, S("TextLeistung"), shown, b.text);
        sum2 += b.amount;
    }
    const Decimal zahl = dec(cds->cdsKopf, "NettoSumme") + sum2;
    setHeader("ZahlSumme", zahl);
    storeTotals("AUSZLOHN", zahl, "AUSSUMME", zahl);
}

// ---------------------------------------------------------------- helpers

QString activeLogoChoice() {
    if (ctx().state && !ctx().state->imageChoice.isNull())
        return ctx().state->imageChoice;
    QFile f(DBModule()->Stammverzeichnis + QStringLiteral("Image.txt"));
    if (!f.exists())
        return QStringLiteral("1");
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readLine()).trimmed();
}

QString payslipPdfName(const QString& mitName1, const QString& year, int monthCode) {
    const QString tail = QStringLiteral("_Lohn_") + safeFileNamePart(year) + QLatin1Char('-') +
                         QStringLiteral("%1").arg(monthCode, 2, 10, QLatin1Char('0')) +
                         QStringLiteral(".pdf");
    return fitFileName(safeFileNamePart(mitName1) + tail, tail.size());
}

bool payrollMonthOpen() {
    Dataset* basis = DBModule()->FDLohnBasisQuery;
    return basis->isActive() && !basis->isEmpty() && text(basis, "STATUS").trimmed() == QLatin1String("1");
}

Outcome closePayrollMonth() {
    TDBModule* db = DBModule();
    Dataset* basis = db->FDLohnBasisQuery;
    Dataset* anst = db->FDAnstellungQuery;
    if (!payrollMonthOpen())
        return {};
    const Outcome closed = PayrollMonth(basis->fieldByName(S("ANSTELLUNGID")).asInt(),
                                        basis->fieldByName(S("MONATSCODE")).asInt())
                               .close();
    refreshQuietly({basis, anst});
    return closed;
}

// ---------------------------------------------------------------- printing

namespace {

bool hasHours() {
    Dataset* h = DBModule()->FDLohnStundenQuery;
    return h->isActive() && !h->isEmpty();
}

void fillHeader() {
    TDBModule* db = DBModule();
    Dataset* basis = db->FDLohnBasisQuery;
    Dataset* anst = db->FDAnstellungQuery;
    Dataset* firma = db->FDMandantQuery;
    MemDataset* kopf = CDSModule()->cdsKopf;
    kopf->append();
    kopf->fieldByName(S("Datum")).setValue(QDate::currentDate());
    const QString month = text(basis, "MONAT").trimmed();
    const MonthKey* key = monthByName(month);
    const QString year = QLatin1Char(' ') + text(basis, "YAER").trimmed();
    setOwnText(kopf, "Titel",
               QCoreApplication::translate("PayslipPrint", "Lohnabrechnung ") +
                   (key ? shownStoredMonth(key->code) : month) + year,
               S("Lohnabrechnung ") + month + year);
    kopf->fieldByName(S("FirmenBz")).setValue(text(firma, "FIRMENBEZEICHNUNG"));
    kopf->fieldByName(S("FirmenZusatz")).setValue(text(firma, "FIRMENZUSATZ"));
    kopf->fieldByName(S("FirmenMemoLinks"))
        .setValue(joinLines({text(firma, "NAME1"),
                             text(firma, "STRASSE") + QLatin1Char(' ') + text(firma, "STRASSENR"),
                             text(firma, "PLZ") + QLatin1Char(' ') + text(firma, "ORT")}));
    kopf->fieldByName(S("FirmenMemoRechts"))
        .setValue(joinLines({text(firma, "TELEFON1"), text(firma, "MOBIL1"), text(firma, "EMAIL1")}));
    QStringList mit;
    for (const char* optional : {"MITANSCHRIFT"})
        if (!text(anst, optional).trimmed().isEmpty())
            mit << text(anst, optional);
    mit << text(anst, "MITNAME1");
    for (const char* optional : {"MITNAME2", "MITPOSTFACH"})
        if (!text(anst, optional).trimmed().isEmpty())
            mit << text(anst, optional);
    mit << text(anst, "MITSTRASSE") + QLatin1Char(' ') + text(anst, "MITSTRASSENR");
    mit << text(anst, "MITPLZ") + QLatin1Char(' ') + text(anst, "MITORT");
    kopf->fieldByName(S("MitarbeiterMemo")).setValue(joinLines(mit));
    const auto shown = [&](const char* f) { return anst->fieldByName(S(f)).displayText(); };
    setOwnText(kopf, "KopfMemoLinks",
               joinLines({text(firma, "ORT"), QCoreApplication::translate("PayslipPrint", "Personal-Nr."),
                          QCoreApplication::translate("PayslipPrint", "AHV-Nr."),
                          QCoreApplication::translate("PayslipPrint", "Angestellt seit:"),
                          QCoreApplication::translate("PayslipPrint", "Anstellung"),
                          QCoreApplication::translate("PayslipPrint", "Beschäftigung")}),
               joinLines({text(firma, "ORT"), S("Personal-Nr."), S("AHV-Nr."), S("Angestellt seit:"),
                          S("Anstellung"), S("Beschäftigung")}));
    kopf->fieldByName(S("KopfMemoRechts"))
        .setValue(joinLines({formatDate(QDate::currentDate()), shown("MITARBEITER_ID"), shown("MITAHVNR"),
                             shown("MITEINTRITT"), shown("MITEINGESTELLT"), shown("MITARTARBEITSZEIT")}));
    if (!text(basis, "LOHNINFO").trimmed().isEmpty())
        kopf->fieldByName(S("InfoText")).setValue(text(basis, "LOHNINFO"));
    const QString iban = text(anst, "MITIBAN").trimmed();
    if (iban.isEmpty())
        setOwnText(kopf, "BankMemo",
                   QCoreApplication::translate("PayslipPrint", "Barzahlung oder keine Angaben!"),
                   S("Barzahlung oder keine Angaben!"));
    else
        kopf->fieldByName(S("BankMemo")).setValue(QStringLiteral("IBAN ") + iban);
    kopf->post();
}

// Runs inside the payslip's transaction.
void deleteSnapshot() {
    Dataset* basis = DBModule()->FDLohnBasisQuery;
    const QVariant basisId = basis->fieldByName(S("BASIS_ID")).value();
    DBModule()->deleteMonthSnapshot(basis->fieldByName(S("MONATSCODE")).value(), basisId);
    // Only this month's rows: the new snapshot is appended to it.
    DBModule()->openMonthSnapshot(basisId);
}

void writeSnapshot() {
    TDBModule* db = DBModule();
    Dataset* basis = db->FDLohnBasisQuery;
    Dataset* snap = db->FDBasisDetailQuery;
    snap->append();
    snap->fieldByName(S("LOHNARTIKELID")).setValue(0);
    snap->fieldByName(S("LOHNART")).setValue(text(db->FDAnstellungQuery, "ABRECHNUNGSEINHEIT"));
    // The base pay as the payslip printed it, so the statements and the certificate add up to it.
    snap->fieldByName(S("BETRAG")).setDecimal(dec(basis, "MONATSLOHN").roundTo05());
    snap->fieldByName(S("ART")).setValue(S("Zulage"));
    snap->fieldByName(S("PRINTSORT")).setValue(S("1"));
    snap->post();
    Dataset* lines = db->FDLohnAbzugQuery;
    if (lines->isActive() && !lines->isEmpty()) {
        const int keep = lines->recNo();
        for (lines->first(); !lines->eof(); lines->next()) {
            snap->append();
            for (const char* f : {"LOHNARTIKELID", "PRINTSORT", "LOHNART", "ART", "PROZENT", "BETRAG"})
                snap->fieldByName(S(f)).setValue(lines->fieldByName(S(f)).value());
            snap->post();
        }
        lines->setRecNo(keep);
    }
    // The take-off of a benefit in kind under the negative article id, so the statements' payout
    // agrees and the certificate, which counts articles 1..21 only, passes it.
    for (const BenefitTakeOff& b : benefitTakeOffs()) {
        snap->append();
        snap->fieldByName(S("LOHNARTIKELID")).setValue(-b.article);
        snap->fieldByName(S("PRINTSORT")).setValue(S("3"));
        snap->fieldByName(S("LOHNART")).setValue(b.text);
        snap->fieldByName(S("ART")).setValue(S("Abzug"));
        snap->fieldByName(S("PROZENT")).setDecimal(Decimal());
        snap->fieldByName(S("BETRAG")).setDecimal(b.amount);
        snap->post();
    }
}

} // namespace

namespace {
// Added to the message when a payslip's copy could not be written and so nothing was stored.
constexpr Translatable kNotStored{
    "PayslipPrint",
    QT_TRANSLATE_NOOP("PayslipPrint", "\nDie Lohnabrechnung wurde nicht gespeichert und bleibt offen.")};
} // namespace

namespace {

PayslipResult printPayslipOrThrow(const PayslipRequest& rq) {
    PayslipResult res;
    // commandLine: the failure as a command prints it; shown: what the window shows.
    const auto failWith = [&](const QString& commandLine, const QString& shown) {
        res.failureLine = commandLine;
        res.fail(shown);
        return res;
    };
    const auto refuse = [&](const QString& msg) { return failWith(msg, msg); };
    TDBModule* db = DBModule();
    Dataset* basis = db->FDLohnBasisQuery;
    Dataset* anst = db->FDAnstellungQuery;
    Dataset* firma = db->FDMandantQuery;
    if (rq.withLogo && rq.jpegUnsaved)
        return refuse(QCoreApplication::translate(
            "PayslipPrint",
            "Die JPEG-Grafikdatei (*.jpeg) ist nicht gespeichert, Speichern oder Abbrechen!"));
    if (rq.withLogo && rq.svgUnsaved)
        return refuse(QCoreApplication::translate(
            "PayslipPrint",
            "Die Scalable Vector Graphics (*.svg) ist nicht gespeichert, Speichern oder Abbrechen!"));
    if (!rq.employeeOpen || !anst->isActive() || anst->isEmpty())
        return refuse(QCoreApplication::translate(
            "PayslipPrint", "Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!"));
    if (!basis->isActive() || basis->isEmpty())
        return refuse(
            QCoreApplication::translate("PayslipPrint", "Lohnabrechnung kann nicht gedruckt werden!"));
    if (text(basis, "MONATSABRECHNUNG").trimmed() == QLatin1String("Stundenlohn") && !hasHours())
        return refuse(
            QCoreApplication::translate("PayslipPrint", "Es sind noch keine Stunden erfasst worden!"));
    if (!firma->isActive())
        firma->open();
    firma->first();
    if (firma->isEmpty() || text(firma, "TELEFON1").trimmed().isEmpty())
        return refuse(QCoreApplication::translate(
            "PayslipPrint", "Telefon der Firma hat noch keinen Eintrag, bitte zuerst ergänzen!"));

    TPrtModule* prt = PrtModule();
    if (!rq.templatesCopied)
        copyPayslipTemplates();
    TCDSModule* cds = CDSModule();
    anst->setDisplayFormat(S("MITARBEITER_ID"), S("M00000"));
    cds->cdsRumpf->setDisplayFormat(S("PosRabatt"), S("0.000%"));
    for (MemDataset* s : {cds->cdsKopf, cds->cdsRumpf, cds->LohnAbzugDataSet1, cds->LohnAbzugDataSet2}) {
        if (!s->isActive())
            s->open();
        s->emptyDataSet();
    }
    const int monthCode = basis->fieldByName(S("MONATSCODE")).asInt();
    fillHeader();

    const QString folder = documentsql::pdfFolder();
    const int anstellungId = anst->fieldByName(S("ANSTELLUNG_ID")).asInt();
    const QString owner = QStringLiteral("Anstellung %1").arg(anstellungId);
    const QString year = text(anst, "YAER");
    const QString name = ownFileName(folder, payslipPdfName(text(anst, "MITNAME1"), year, monthCode),
                                     payslipPdfName(QString(), year, monthCode).size(), owner,
                                     anst->fieldByName(S("MITARBEITER_ID")).asInt(), anstellungId);
    report::Report* rep = prt->frxReport2;
    rep->ownerTag = owner;
    rep->setDataSets({cds->cdsKopf, cds->cdsRumpf, cds->LohnAbzugDataSet1, cds->LohnAbzugDataSet2});
    rep->exportFolder = folder;
    rep->exportFileName = name;
    // Any logo choice but "1" and "2" prints the logo template without picture, like "Kein Bild".
    const QString templ = rq.withLogo ? S("Lohnabrechnung1.fr3") : S("Lohnabrechnung.fr3");
    QString templateError;
    if (!TPrtModule::loadTemplate(*rep, templ, &templateError))
        return failWith(
            QCoreApplication::translate("PayslipPrint", "Die Druckvorlage \"%1\" kann nicht geladen werden.")
                .arg(templ),
            templateError);
    const QString target = QDir(folder).filePath(name);
    if (folder.isEmpty() || QFileInfo(target).absolutePath() != QFileInfo(folder).absoluteFilePath() ||
        !makePrivateDir(folder)) {
        const QString invalid =
            QCoreApplication::translate("PayslipPrint", "Das PDF-Verzeichnis \"%1\" ist ungültig.")
                .arg(folder);
        return failWith(invalid, invalid + kNotStored);
    }
    // The logo goes into the template once, before the copy; the preview shows the same pages.
    prt->frxReport2Preview();
    res.note(prt->logoProblem);
    // The PDF waits under a temporary name until the snapshot is committed: a stop in between
    // leaves the old PDF beside the old snapshot, and the next run removes the waiting copy.
    const QString pending = target + QStringLiteral(".tmp");
    prt->frxPDFExport1.FileName = QFileInfo(pending).fileName();
    prt->frxPDFExport1.DefaultPath = folder;
    prt->frxPDFExport1.ShowDialog = false;
    prt->frxPDFExport1.OpenAfterExport = false;
    prt->frxPDFExport1.OverwritePrompt = false;

    // The old snapshot and totals stay until the new ones and the PDF copy are complete: one
    // transaction, committed only once the copy is written, so a payslip without its PDF stores
    // nothing. The failure text carries the reason, so the bracket rethrows.
    QString pdfError;
    try {
        // A closed month prints what it stored and keeps its snapshot and totals as they were paid.
        const bool closed = isClosedMonth(basis);
        changeOrThrow({basis, db->FDBasisDetailQuery}, [&] {
            if (!closed)
                deleteSnapshot();
            cds->Stundenberechnung();
            PrintSort1();
            PrintSort2();
            PrintSort3();
            if (closed) {
                basis->cancel();
            } else {
                basis->post();
                writeSnapshot();
            }
            try {
                rep->prepare();
                res.pdfPath = prt->exportPdf(*rep, &pdfError);
            } catch (const report::TemplateError& e) {
                pdfError = e.message();
            }
            if (res.pdfPath.isEmpty()) {
                if (pdfError.isEmpty())
                    pdfError = QCoreApplication::translate("PayslipPrint",
                                                           "Die PDF-Datei \"%1\" wurde nicht geschrieben.")
                                   .arg(target);
                throw std::runtime_error(pdfError.toStdString());
            }
            // What would refuse the rename after the commit refuses it now: nothing is stored.
            if (QString why; !canTakePlaceOf(target, &why)) {
                pdfError = QCoreApplication::translate(
                               "PayslipPrint", "Die PDF-Datei \"%1\" konnte nicht geschrieben werden: %2")
                               .arg(target, why);
                throw std::runtime_error(pdfError.toStdString());
            }
        });
    } catch (const std::exception& e) {
        res.pdfPath.clear();
        QFile::remove(pending);
        if (!pdfError.isEmpty())
            return failWith(pdfError, pdfError + kNotStored);
        return failWith(kChangeFailed + QStringLiteral(" (") + QString::fromUtf8(e.what()) + QLatin1Char(')'),
                        kChangeFailed);
    }
    res.printed = true;
    res.payout = dec(cds->cdsKopf, "ZahlSumme");
    QString why;
    if (!renameIntoPlace(pending, target, &why)) {
        QFile::remove(pending);
        res.pdfPath.clear();
        return refuse(QCoreApplication::translate(
                          "PayslipPrint",
                          "Die Lohnabrechnung ist gespeichert, die PDF-Datei \"%1\" konnte aber nicht "
                          "geschrieben werden: %2")
                          .arg(target, why));
    }
    res.pdfPath = target;
    res.pdfWritten = true;
    return res;
}

} // namespace

PayslipResult printPayslip(const PayslipRequest& rq) {
    // Reading the company, the settings or the template may meet a database error before anything
    // is written; it is this payslip's failure, told as it stands, and never reaches the window.
    try {
        return printPayslipOrThrow(rq);
    } catch (const std::exception& e) {
        PayslipResult res;
        res.failureLine = QString::fromUtf8(e.what());
        res.fail(res.failureLine);
        return res;
    }
}

int printPayslipsBatch(int monthCode, QTextStream& out) {
    if (!monthByCode(monthCode)) {
        out << QCoreApplication::translate("PayslipPrint", "Ungültiger Monat: %1").arg(monthCode) << Qt::endl;
        return 2;
    }
    TDBModule* db = DBModule();
    std::vector<std::pair<int, int>> months; // employment, payroll month
    try {
        months = db->payrollMonthsOfCode(monthCode);
        // The employments are read once for the whole batch; printing does not change them.
        db->openEmploymentsWithEmployee();
    } catch (const std::exception& e) {
        out << QCoreApplication::translate("PayslipPrint", "Fehler: ")
            << cleanLine(QString::fromUtf8(e.what())) << Qt::endl;
        return 1;
    }
    const QString month = shownStoredMonth(monthCode);
    // Once for the whole batch: the templates do not change while it runs.
    copyPayslipTemplates();
    removeLeftoverCopies(documentsql::pdfFolder());
    int failed = 0;
    for (const auto& [anstellungId, basisId] : months) {
        if (stop::requested())
            break;
        QString who = QCoreApplication::translate("PayslipPrint", "Anstellung %1").arg(anstellungId);
        PayslipResult r;
        try {
            if (!moveToEmployment(db, anstellungId))
                throw std::runtime_error(
                    QCoreApplication::translate("PayslipPrint", "Anstellung nicht gefunden").toStdString());
            who = text(db->FDAnstellungQuery, "MITNAME1").trimmed();
            // The same operation as choosing the month in the payroll window, then its sets for the print.
            const Outcome computed = PayrollMonth(anstellungId, monthCode).recompute();
            if (computed && !openMonthOf(db, anstellungId, basisId))
                throw std::runtime_error(
                    QCoreApplication::translate("PayslipPrint", "Lohnmonat nicht gefunden").toStdString());
            if (!computed) {
                r.failureLine = computed.first().isEmpty() ? kChangeFailed : computed.first();
                r.fail(r.failureLine);
            } else {
                PayslipRequest rq;
                rq.templatesCopied = true;
                r = printPayslip(rq);
            }
        } catch (const std::exception& e) {
            r.failureLine = QString::fromUtf8(e.what());
            r.fail(r.failureLine);
        }
        QStringList fields{cleanLine(who), month};
        if (r) {
            fields << formatAmount(r.payout) << cleanLine(r.pdfPath);
            if (isClosedMonth(db->FDLohnBasisQuery))
                fields << QCoreApplication::translate(
                    "PayslipPrint", "abgeschlossen: gespeicherte Zeilen gedruckt, nicht neu berechnet");
        } else {
            ++failed;
            fields << QCoreApplication::translate("PayslipPrint", "FEHLER: ") + cleanLine(r.failureLine);
        }
        out << fields.join(QLatin1Char('\t')) << Qt::endl;
    }
    return failed ? 1 : 0;
}

} // namespace lp
