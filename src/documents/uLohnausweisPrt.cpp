/*
 * Lets the user assign each wage article numbered 1 to 21 to a salary-certificate box and then
 * preview the certificate. The constructor shows two read-only grids, one for the wage articles
 * and one for the stored assignment in FDZiffernQuery, and beside them one label and one combo per
 * article number, whose item data is the stored box code. Choosing in a combo writes that code
 * into the matching row (ComboBoxChange); showAssignment reads the assignment back into the combos
 * when the window is built, when it is activated and after a reset. The remarks and certificate
 * buttons need an active, non-empty employment query.
 */
#include "documents/uLohnausweisPrt.h"

#include "app/WindowChange.h"
#include "core/DisplayWords.h"
#include "core/Format.h"
#include "db/Context.h"
#include "db/Dataset.h"
#include "db/DocumentQueries.h"
#include "db/uDBModule.h"
#include "documents/Csv.h"
#include "documents/DocumentOutput.h"
#include "documents/FileNames.h"
#include "documents/PreviewCsv.h"
#include "documents/SalaryCertificate.h"
#include "documents/StatementTable.h"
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

// Swallows every key press of a control (the box choices take the mouse only).
class KeySwallower : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows key presses and shortcut overrides; every other event, mouse clicks
    // included, passes through.
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride;
    }
};

} // namespace

TLaVorPrt::TLaVorPrt(QWidget* parent) : MasterDialog(parent) {
    setObjectName(S("TLaVorPrt"));
    setWindowTitle(tr("Lohnausweis zum Drucken vorbereiten"));
    resize(1150, 760);
    TDBModule* db = DBModule();
    Dataset* art = db->ensureWageArticles();
    certificateAssignment(); // opens the assignment query when needed

    auto* root = new QVBoxLayout(this);
    root->addWidget(makeTitle(S("pTitel"), tr("Lohnausweis zum Drucken vorbereiten"), this));
    auto* body = new QHBoxLayout;
    AbzugArtikelGrid = new DBGrid(this);
    AbzugArtikelGrid->setObjectName(S("AbzugArtikelGrid"));
    AbzugArtikelGrid->setDataSet(art);
    AbzugArtikelGrid->setColumns({{S("LOHNARTIKEL_ID"), tr("Id"), 40, true},
                                  {S("LOHNART"), tr("Lohnart"), 220, true},
                                  {S("ART"), tr("Art"), 70, true}});
    AbzugArtikelGrid->setReadOnly(true);
    ZifferDBGrid = new DBGrid(this);
    ZifferDBGrid->setObjectName(S("ZifferDBGrid"));
    ZifferDBGrid->setDataSet(db->FDZiffernQuery);
    ZifferDBGrid->setColumns({{S("ZIFFER"), tr("Ziffer"), 110, true}});
    ZifferDBGrid->setReadOnly(true);
    body->addWidget(AbzugArtikelGrid, 3);
    body->addWidget(ZifferDBGrid, 1);

    auto* choices = new QGridLayout;
    choices->setVerticalSpacing(2);
    choices->addWidget(new QLabel(tr("<b>Lohnart</b>"), this), 0, 0, 1, 2);
    choices->addWidget(new QLabel(tr("<b>Ziffer im Lohnausweis</b>"), this), 0, 2);
    auto* swallow = new KeySwallower(this);
    // n is both the LOHNARTIKEL_ID shown in the row and the index into boxChoices, so
    // boxChoices[0] stays null.
    for (int n = 1; n <= 21; ++n) {
        auto* label = new QLabel(QString::number(n), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        choices->addWidget(label, n, 0);
        // When no article has id n, the row's name label stays empty.
        const QVariant name =
            art->locate(S("LOHNARTIKEL_ID"), n) ? art->fieldByName(S("LOHNART")).value() : QVariant();
        choices->addWidget(new QLabel(name.toString(), this), n, 1);
        auto* combo = new QComboBox(this);
        combo->setObjectName(S("ComboBox%1").arg(n));
        for (const QString& box : certificateChoices(n))
            combo->addItem(displayWord(shownBox(box)), box);
        combo->installEventFilter(swallow);
        combo->setMinimumWidth(130);
        connect(combo, &QComboBox::activated, this, guarded([this, n] { ComboBoxChange(n); }));
        choices->addWidget(combo, n, 2);
        boxChoices[size_t(n)] = combo;
    }
    choices->setRowStretch(22, 1); // the rows stay together at the top
    // The locate calls moved the cursor of the article dataset the grid shows; this puts it back
    // on the first row.
    art->first();
    body->addLayout(choices, 2);
    root->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    StandartBitBtn = makeButton(S("StandartBitBtn"), tr("Ziffer Standard   "), this);
    BemBitBtn = makeButton(S("BemBitBtn"), tr("LA Bemerkungen"), this);
    LohnausweisBitBtn = makeButton(S("LohnausweisBitBtn"), tr("Lohnausweis       "), this);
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

// Both the assignment array and boxChoices use indexes 1..21. An empty stored value not found
// among the choices gives index -1, which leaves the combo blank.
void TLaVorPrt::showAssignment() {
    const std::array<QString, 22> a = certificateAssignment();
    for (int n = 1; n <= 21; ++n) {
        QComboBox* c = boxChoices[size_t(n)];
        int i = c->findData(a[size_t(n)]);
        if (i < 0 && !a[size_t(n)].isEmpty()) {
            // A value outside the choices (an old database) is shown as it is stored.
            c->addItem(displayWord(shownBox(a[size_t(n)])), a[size_t(n)]);
            // The added item stays in the combo, so a later call finds it with findData and does
            // not add it again.
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
    }
    // Puts the box grid back on its first row, since ComboBoxChange moves its cursor.
    DBModule()->FDZiffernQuery->first();
}

void TLaVorPrt::FormActivate() {
    MasterDialog::FormActivate();
    showAssignment();
}

// Stores the chosen code in the row reached with setRecNo(n - 1); the guard needs n in 1..21 and
// at least n rows, so for n = 5 a dataset of 4 rows is left unchanged.
void TLaVorPrt::ComboBoxChange(int n) {
    Dataset* z = DBModule()->FDZiffernQuery;
    if (n < 1 || n > 21 || z->recordCount() < n)
        return;
    const QString chosen = boxChoices[size_t(n)]->currentData().toString();
    z->setRecNo(n - 1);
    if (!applyChange(kChangeFailed, {z}, [&] {
            z->edit();
            z->fieldByName(S("ZIFFER")).setValue(chosen);
            z->post();
        }))
        return;
    Dataset* art = DBModule()->ensureWageArticles();
    // The warning comes only after the choice is stored and does not undo it; it is shown when box
    // 13 is chosen for an article whose ART is "Abzug".
    if (isBox13(chosen) && art->locate(S("LOHNARTIKEL_ID"), n) &&
        art->fieldByName(S("ART")).asString().trimmed() == QLatin1String("Abzug"))
        dialogs().warning(tr("\"%1\" ist ein Abzug. In Ziffer 13 gehören nur Spesen, die der Arbeitgeber "
                             "vergütet hat; der Abzug erscheint dort als negative Spesenvergütung. "
                             "Für Abzüge nach dem Nettolohn ist \"keine\" die richtige Wahl.")
                              .arg(art->fieldByName(S("LOHNART")).asString().trimmed()));
}

// Copies TMPZIFFER into ZIFFER for every row in a single change, after the user confirms.
void TLaVorPrt::StandartBitBtnClick() {
    if (!dialogs().question(tr("Alle Ziffern wieder auf den Standard zurücksetzen?"), true))
        return;
    Dataset* z = DBModule()->FDZiffernQuery;
    applyChange(kChangeFailed, {z}, [&] {
        for (z->first(); !z->eof(); z->next()) {
            z->edit();
            z->fieldByName(S("ZIFFER")).setValue(z->fieldByName(S("TMPZIFFER")).value());
            z->post();
        }
    });
    // Runs even when the change failed, so the combos always show what is stored.
    showAssignment();
}

void TLaVorPrt::BemBitBtnClick() {
    Dataset* a = DBModule()->FDAnstellungQuery;
    if (!a->isActive() || a->isEmpty()) {
        info(tr("Keine Daten vorhanden!"));
        return;
    }
    TAbrInfoForm form(TAbrInfoForm::Mode::Certificate, this);
    execModal(&form);
}

void TLaVorPrt::LohnausweisBitBtnClick() {
    Dataset* a = DBModule()->FDAnstellungQuery;
    if (!a->isActive() || a->isEmpty()) {
        info(tr("Keine Daten vorhanden!"));
        return;
    }
    // The certificate is computed once and captured by value, so the CSV saved from the preview
    // matches the previewed certificate.
    const SalaryCertificate certificate = fillCertificate();
    // The file name comes from the employee's MITNAME1 and the selected year.
    const QString pdf = certificatePdfName(a->fieldByName(S("MITNAME1")).asString(), selectedYear());
    showOutcome(previewDocument(S("Lohnausweis.fr3"), pdf,
                                {csvSaveAction(pdf, [certificate] { return certificate.csv(); })}));
}

} // namespace lp
