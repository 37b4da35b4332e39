#include "documents/uLohnausweisPrt.h"

#include "core/DisplayWords.h"
#include "core/Format.h"
#include "db/Change.h"
#include "db/Context.h"
#include "db/Dataset.h"
#include "db/DocumentQueries.h"
#include "db/uDBModule.h"
#include "documents/Csv.h"
#include "documents/DocumentOutput.h"
#include "documents/FileNames.h"
#include "documents/PreviewCsv.h"
#include "documents/StatementTable.h"
#include "payroll/EmploymentPeriod.h"
#include "payroll/ReportRecordSets.h"
#include "payroll/uAbrInfoForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

namespace lp {

namespace {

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
    TargetCount
};
enum Slot { NoText, Fam1, Fam2, TG1, TG2, TG3, TG4, Beitrag1, Beitrag2, KTGText, UebrigeText, SlotCount };

struct Box {
    const char* ziffer;
    Target target;
    int sign; // +1 adds the amount, -1 subtracts it
    Slot text;
};

// Boxes each of the 21 wage articles may go to; the first is the standard.
const std::vector<Box>& boxesOf(int n) {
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
    static const std::vector<Box> none;
    return n >= 1 && n <= 21 ? table[n] : none;
}

// Deductions after the net wage: box 13 lists what the employer reimbursed, so these stay off the
// certificate unless the clerk chooses otherwise.
bool standardIsNone(int n) {
    return n == 17 || n == 20 || n == 21;
}

bool isBox13(const QString& ziffer) {
    return ziffer.trimmed().startsWith(QLatin1String("Ziffer 13."));
}

const Box* boxFor(int n, const QString& ziffer) {
    for (const Box& b : boxesOf(n))
        if (ziffer == QLatin1String(b.ziffer))
            return &b;
    return nullptr;
}

QString joinLines(const QStringList& l) {
    return l.join(S("\r\n"));
}

// Swallows every key press of a control (the box choices take the mouse only).
class KeySwallower : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride;
    }
};

} // namespace

QStringList certificateChoices(int n) {
    QStringList out{S("None")};
    for (const Box& b : boxesOf(n))
        out << QLatin1String(b.ziffer);
    return out;
}

QString certificateStandard(int n) {
    if (boxesOf(n).empty())
        return QString();
    return standardIsNone(n) ? S("None") : QString::fromLatin1(boxesOf(n).front().ziffer);
}

Decimal certificateBox13Total() {
    MemDataset* k = CDSModule()->cdsKopf;
    k->first();
    Decimal sum;
    for (const char* f : {"Verpflegung", "Beitrag", "Auto", "Uebrige"})
        sum += k->fieldByName(S(f)).asDecimal();
    return sum;
}

bool boxFeedsGross(int article, const QString& ziffer) {
    const Box* b = boxFor(article, ziffer.trimmed());
    return b && (b->target == Lohn || b->target == TGZulage || b->target == Unterkunft ||
                 b->target == AutoPrivat || b->target == Familien);
}

std::array<QString, 22> certificateAssignment() {
    std::array<QString, 22> out;
    Dataset* z = DBModule()->ensureBoxAssignment();
    const int col = z->fieldIndex(S("ZIFFER"));
    for (int r = 0; r < z->recordCount() && r < 21; ++r)
        out[size_t(r + 1)] = z->valueAt(r, col).toString().trimmed();
    return out;
}

void fillCertificate() {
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
    MemDataset* kopf = CDSModule()->cdsKopf;
    if (!kopf->isActive())
        kopf->open();
    kopf->emptyDataSet();

    Decimal v[TargetCount];
    QString texts[SlotCount];

    const QDate today = QDate::currentDate();
    const QString year = ctx().state ? ctx().state->openYear.trimmed() : QString();
    kopf->append();
    kopf->fieldByName(S("Datum")).setValue(today);
    // Box A for every employee: this program pays wages, never pensions (box B).
    kopf->fieldByName(S("CodeA")).setValue(S("X"));
    kopf->fieldByName(S("AHVNr")).setValue(anst->fieldByName(S("MITAHVNR")).displayText());
    const QDate birth = anst->fieldByName(S("MITGEBURTSDATUM")).asDate();
    if (birth.isValid())
        kopf->fieldByName(S("Geburtsdatum")).setValue(birth);
    kopf->fieldByName(S("Vorgang")).setValue(year);
    // Box E: the part of the year the employee was employed.
    const std::optional<Period> period =
        employedPeriodInYear(anst->fieldByName(S("MITEINTRITT")).asDate(),
                             anst->fieldByName(S("MITAUSTRITT")).asDate(), year.toInt());
    kopf->fieldByName(S("VonDatum")).setValue(period ? period->from : parseDate(S("01.01.") + year));
    kopf->fieldByName(S("BisDatum")).setValue(period ? period->to : parseDate(S("31.12.") + year));
    const auto ticked = [&](const char* f) {
        return an(f).trimmed() == QLatin1String("Ja") ? S("X") : QString();
    };
    kopf->fieldByName(S("CodeF")).setValue(ticked("MITGRATISTRANSPORT"));
    kopf->fieldByName(S("CodeG")).setValue(ticked("MITKANTINE"));
    kopf->fieldByName(S("MitarbeiterMemo"))
        .setValue(joinLines({anst->fieldByName(S("MITANSCHRIFT")).displayText(), an("MITNAME1"),
                             an("MITSTRASSE") + QLatin1Char(' ') + an("MITSTRASSENR"),
                             an("MITPLZ") + QLatin1Char(' ') + an("MITORT")}));
    QStringList company{fa("FIRMENBEZEICHNUNG")};
    if (!fa("ANSPRECHPARTNER").trimmed().isEmpty())
        company << fa("ANSPRECHPARTNER");
    company << fa("STRASSE") + QLatin1Char(' ') + fa("STRASSENR") << fa("PLZ") + QLatin1Char(' ') + fa("ORT");
    company << (fa("TELEFON1").trimmed().isEmpty() ? fa("MOBIL1") : fa("TELEFON1"));
    kopf->fieldByName(S("FirmenMemoLinks")).setValue(joinLines(company));
    kopf->fieldByName(S("FirmenBz")).setValue(fa("FIRMENBEZEICHNUNG"));
    kopf->fieldByName(S("OrtDatum")).setValue(fa("ORT") + S(", ") + formatDate(today));
    if (!an("INFO").trimmed().isEmpty())
        kopf->fieldByName(S("InfoText")).setValue(an("INFO"));
    kopf->post();

    // Every printed row of the employment, oldest first, so the latest name of an article wins.
    const std::array<QString, 22> assignment = certificateAssignment();
    for (const documentsql::CertificateLine& line :
         documentsql::certificateLines(anst->fieldByName(S("ANSTELLUNG_ID")).asInt())) {
        const int article = line.article;
        const Decimal& amount = line.amount;
        if (article == 0) {
            v[Lohn] += amount;
            continue;
        }
        if (article < 1 || article > 21)
            continue;
        const Box* b = boxFor(article, assignment[size_t(article)]);
        if (!b)
            continue;
        if (b->sign > 0)
            v[b->target] += amount;
        else
            v[b->target] -= amount;
        if (b->text != NoText)
            texts[b->text] = line.name;
    }

    kopf->edit();
    const auto setIf = [&](const char* field, const Decimal& value) {
        if (!value.isZero())
            kopf->fieldByName(S(field)).setDecimal(value);
    };
    const auto setTextIf = [&](const char* field, const Decimal& value, const QString& text) {
        if (!value.isZero())
            kopf->fieldByName(S(field)).setValue(text);
    };
    kopf->fieldByName(S("LohnSumme")).setDecimal(v[Lohn]);
    setIf("Sozialabzug", v[AbzugNormal]);
    setIf("BVGAbzug", v[BVG]);
    setIf("Unterkunft", v[Unterkunft]);
    setIf("AutoPrivat", v[AutoPrivat]);
    setIf("Familien", v[Familien]);
    setTextIf("FamilienText", v[Familien], texts[Fam1] + QLatin1Char(' ') + texts[Fam2]);
    setIf("TGZulage", v[TGZulage]);
    setTextIf("TGZulageText", v[TGZulage],
              QStringList{texts[TG1], texts[TG2], texts[TG3], texts[TG4]}.join(QLatin1Char(' ')));
    setIf("Quellensteuer", v[QuellenSt]);
    setIf("Beitrag", v[Beitrag]);
    setTextIf("BeitragText", v[Beitrag], texts[Beitrag1] + QLatin1Char(' ') + texts[Beitrag2]);
    setIf("Verpflegung", v[Reisespesen]);
    setIf("Auto", v[Autospesen]);
    setIf("KTGBem", v[KTGBem]);
    setTextIf("KTGBemText", v[KTGBem], texts[KTGText]);
    setIf("Uebrige", v[Uebrige]);
    setTextIf("UebrigeText", v[Uebrige], texts[UebrigeText]);
    const Decimal brutto = v[Lohn] + v[TGZulage] + v[Unterkunft] + v[AutoPrivat] + v[Familien];
    kopf->fieldByName(S("BruttoSumme")).setDecimal(brutto);
    kopf->fieldByName(S("NettoSumme")).setDecimal(brutto - v[AbzugNormal] - v[BVG]);
    kopf->post();
}

QString certificatePdfName(const QString& mitName1, const QString& year) {
    return safeFileNamePart(mitName1) + S("_Lohnausweis_") + safeFileNamePart(year) + S(".pdf");
}

QByteArray certificateCsv() {
    MemDataset* k = CDSModule()->cdsKopf;
    k->first();
    CsvText csv;
    // Whose certificate it is, so the file can be read without its name.
    Dataset* anst = DBModule()->FDAnstellungQuery;
    const auto who = [&](const char* f) {
        return anst->isActive() && !anst->isEmpty() && anst->hasField(S(f))
                   ? anst->fieldByName(S(f)).asString().trimmed()
                   : QString();
    };
    csv.row({S("Name"), who("MITNAME1")});
    csv.row({S("AHV-Nr"), who("MITAHVNR")});
    csv.row({S("Ziffer"), S("Betrag"), S("Text")});
    const auto amount = [&](const char* f) {
        Field fld = k->fieldByName(S(f));
        return fld.isNull() ? QString() : CsvText::amount(fld.asDecimal());
    };
    const auto text = [&](const char* f) { return f ? k->fieldByName(S(f)).asString() : QString(); };
    csv.row({S("A"), QString(), text("CodeA")});
    csv.row({S("B"), QString(), text("CodeB")});
    const auto date = [&](const char* f) {
        const QDate d = k->fieldByName(S(f)).asDate();
        return d.isValid() ? formatDate(d) : QString();
    };
    csv.row({S("C"), QString(), text("AHVNr")});
    csv.row({S("Geburtsdatum"), QString(), date("Geburtsdatum")});
    csv.row({S("E"), QString(), date("VonDatum") + QLatin1Char('-') + date("BisDatum")});
    csv.row({S("F"), QString(), text("CodeF")});
    csv.row({S("G"), QString(), text("CodeG")});
    const struct {
        const char* box;
        const char* amount;
        const char* text;
    } rows[] = {{"1", "LohnSumme", nullptr},        {"2.1", "Unterkunft", nullptr},
                {"2.2", "AutoPrivat", nullptr},     {"2.3", "Familien", "FamilienText"},
                {"3", "TGZulage", "TGZulageText"},  {"8", "BruttoSumme", nullptr},
                {"9", "Sozialabzug", nullptr},      {"10.1", "BVGAbzug", nullptr},
                {"11", "NettoSumme", nullptr},      {"12", "Quellensteuer", nullptr},
                {"13.1.1", "Verpflegung", nullptr}, {"13.1.2", "Beitrag", "BeitragText"},
                {"13.2.2", "Auto", nullptr},        {"13.2.3", "Uebrige", "UebrigeText"},
                {"15", "KTGBem", "KTGBemText"}};
    for (const auto& r : rows)
        csv.row({QString::fromLatin1(r.box), amount(r.amount), text(r.text)});
    return csv.bytes();
}

// ---------------------------------------------------------------- window

TLaVorPrt::TLaVorPrt(QWidget* parent) : MasterDialog(parent) {
    setObjectName(S("TLaVorPrt"));
    setWindowTitle(S("Lohnausweis zum Drucken vorbereiten"));
    resize(1150, 760);
    TDBModule* db = DBModule();
    Dataset* art = db->ensureWageArticles();
    certificateAssignment(); // opens the assignment query when needed

    auto* root = new QVBoxLayout(this);
    root->addWidget(makeTitle(S("pTitel"), S("Lohnausweis zum Drucken vorbereiten"), this));
    auto* body = new QHBoxLayout;
    AbzugArtikelGrid = new DBGrid(this);
    AbzugArtikelGrid->setObjectName(S("AbzugArtikelGrid"));
    AbzugArtikelGrid->setDataSet(art);
    AbzugArtikelGrid->setColumns({{S("LOHNARTIKEL_ID"), S("Id"), 40, true},
                                  {S("LOHNART"), S("Lohnart"), 220, true},
                                  {S("ART"), S("Art"), 70, true}});
    AbzugArtikelGrid->setReadOnly(true);
    ZifferDBGrid = new DBGrid(this);
    ZifferDBGrid->setObjectName(S("ZifferDBGrid"));
    ZifferDBGrid->setDataSet(db->FDZiffernQuery);
    ZifferDBGrid->setColumns({{S("ZIFFER"), S("Ziffer"), 110, true}});
    ZifferDBGrid->setReadOnly(true);
    body->addWidget(AbzugArtikelGrid, 3);
    body->addWidget(ZifferDBGrid, 1);

    auto* choices = new QGridLayout;
    choices->setVerticalSpacing(2);
    choices->addWidget(new QLabel(S("<b>Lohnart</b>"), this), 0, 0, 1, 2);
    choices->addWidget(new QLabel(S("<b>Ziffer im Lohnausweis</b>"), this), 0, 2);
    auto* swallow = new KeySwallower(this);
    for (int n = 1; n <= 21; ++n) {
        auto* label = new QLabel(QString::number(n), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        choices->addWidget(label, n, 0);
        const QVariant name =
            art->locate(S("LOHNARTIKEL_ID"), n) ? art->fieldByName(S("LOHNART")).value() : QVariant();
        choices->addWidget(new QLabel(name.toString(), this), n, 1);
        auto* combo = new QComboBox(this);
        combo->setObjectName(S("ComboBox%1").arg(n));
        for (const QString& box : certificateChoices(n))
            combo->addItem(displayWord(box), box);
        combo->installEventFilter(swallow);
        combo->setMinimumWidth(130);
        connect(combo, &QComboBox::activated, this, guarded([this, n] { ComboBoxChange(n); }));
        choices->addWidget(combo, n, 2);
        ComboBoxes[size_t(n)] = combo;
    }
    choices->setRowStretch(22, 1); // the rows stay together at the top
    art->first();
    body->addLayout(choices, 2);
    root->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    StandartBitBtn = makeButton(S("StandartBitBtn"), S("Ziffer Standard   "), this);
    BemBitBtn = makeButton(S("BemBitBtn"), S("LA Bemerkungen"), this);
    LohnausweisBitBtn = makeButton(S("LohnausweisBitBtn"), S("Lohnausweis       "), this);
    buttons->addWidget(StandartBitBtn);
    buttons->addWidget(BemBitBtn);
    buttons->addStretch();
    buttons->addWidget(LohnausweisBitBtn);
    root->addLayout(buttons);
    connect(StandartBitBtn, &QPushButton::clicked, this, guarded([this] { StandartBitBtnClick(); }));
    connect(BemBitBtn, &QPushButton::clicked, this, guarded([this] { BemBitBtnClick(); }));
    connect(LohnausweisBitBtn, &QPushButton::clicked, this, guarded([this] { LohnausweisBitBtnClick(); }));
    showAssignment();
}

void TLaVorPrt::showAssignment() {
    const std::array<QString, 22> a = certificateAssignment();
    for (int n = 1; n <= 21; ++n) {
        QComboBox* c = ComboBoxes[size_t(n)];
        int i = c->findData(a[size_t(n)]);
        if (i < 0 && !a[size_t(n)].isEmpty()) {
            // A value outside the choices (an old database) is shown as it is stored.
            c->addItem(displayWord(a[size_t(n)]), a[size_t(n)]);
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
    }
    DBModule()->FDZiffernQuery->first();
}

void TLaVorPrt::FormActivate() {
    MasterDialog::FormActivate();
    showAssignment();
}

void TLaVorPrt::ComboBoxChange(int n) {
    Dataset* z = DBModule()->FDZiffernQuery;
    if (n < 1 || n > 21 || z->recordCount() < n)
        return;
    const QString chosen = ComboBoxes[size_t(n)]->currentData().toString();
    z->setRecNo(n - 1);
    if (!applyChange(kChangeFailed, {z}, [&] {
            z->edit();
            z->fieldByName(S("ZIFFER")).setValue(chosen);
            z->post();
        }))
        return;
    Dataset* art = DBModule()->ensureWageArticles();
    if (isBox13(chosen) && art->locate(S("LOHNARTIKEL_ID"), n) &&
        art->fieldByName(S("ART")).asString().trimmed() == QLatin1String("Abzug"))
        dialogs().warning(S("\"%1\" ist ein Abzug. In Ziffer 13 gehören nur Spesen, die der Arbeitgeber "
                            "vergütet hat; der Abzug erscheint dort als negative Spesenvergütung. "
                            "Für Abzüge nach dem Nettolohn ist \"keine\" die richtige Wahl.")
                              .arg(art->fieldByName(S("LOHNART")).asString().trimmed()));
}

void TLaVorPrt::StandartBitBtnClick() {
    if (!dialogs().question(S("Alle Ziffern wieder auf den Standard zurücksetzen?"), true))
        return;
    Dataset* z = DBModule()->FDZiffernQuery;
    applyChange(kChangeFailed, {z}, [&] {
        for (z->first(); !z->eof(); z->next()) {
            z->edit();
            z->fieldByName(S("ZIFFER")).setValue(z->fieldByName(S("TMPZIFFER")).value());
            z->post();
        }
    });
    showAssignment();
}

void TLaVorPrt::BemBitBtnClick() {
    Dataset* a = DBModule()->FDAnstellungQuery;
    if (!a->isActive() || a->isEmpty()) {
        info(S("Keine Daten vorhanden!"));
        return;
    }
    TAbrInfoForm form(TAbrInfoForm::Mode::Certificate, this);
    execModal(&form);
}

void TLaVorPrt::LohnausweisBitBtnClick() {
    Dataset* a = DBModule()->FDAnstellungQuery;
    if (!a->isActive() || a->isEmpty()) {
        info(S("Keine Daten vorhanden!"));
        return;
    }
    fillCertificate();
    const QString pdf = certificatePdfName(a->fieldByName(S("MITNAME1")).asString(), selectedYear());
    showOutcome(
        previewDocument(S("Lohnausweis.fr3"), pdf, {csvSaveAction(pdf, [] { return certificateCsv(); })}));
}

} // namespace lp
