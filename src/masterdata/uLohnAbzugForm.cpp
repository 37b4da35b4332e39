/*
 * Shows the wage articles in a read-only grid and lets the user edit an article in TLohnAbzugMut,
 * restore its text from TMPLOHNART, or copy it into the current employee's deduction templates.
 * Below the grid, DBEdits edit the company-wide NBUV/KTG rates in the social query and the year's
 * wage ceilings and employer rates in the settings record in place. Save posts whichever of the
 * two datasets is in edit state inside one applyChange; Abort cancels and refreshes both. While
 * either dataset is being edited, opening the article editor and closing the window are refused
 * with the same message. wageArticleFixUp is a separate pass over the article query.
 */
#include "masterdata/uLohnAbzugForm.h"

#include "app/WindowChange.h"
#include "app/uHelpForm.h"
#include "core/DisplayWords.h"
#include "core/Language.h"
#include "db/Dataset.h"
#include "db/EmployerQueries.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "masterdata/EntryChecks.h"
#include "masterdata/uLohnAbzugMut.h"
#include "masterdata/uMitarbeiterForm.h"
#include "masterdata/uQuellensteuerTarifForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

namespace {
constexpr Translatable kUnsavedRates{
    "TLohnAbzugForm",
    QT_TRANSLATE_NOOP("TLohnAbzugForm", "Bitte speichern Sie die NBUV / KTG - Abzüge, oder brechen Sie ab!")};
constexpr Translatable kRatesNote{
    "TLohnAbzugForm",
    QT_TRANSLATE_NOOP("TLohnAbzugForm", "Diese Abzüge können sich von Jahr zu Jahr ändern!")};
} // namespace

// Runs initFavourites, then sets STATUS to "1" on every article row whose AHVPFLICHT is not
// "Automatic". All the posts run inside one changeOrThrow over the article query.
void wageArticleFixUp() {
    initFavourites();
    Dataset* art = DBModule()->FDLohnArtikelQuery;
    {
        // The inner block ends the ControlsOff scope before the final repositioning.
        ControlsOff off(art);
        changeOrThrow({art}, [art] {
            for (art->first(); !art->eof(); art->next()) {
                // Rows marked "Automatic" are skipped whatever their STATUS is, so they keep their
                // current value.
                if (art->fieldByName(QStringLiteral("AHVPFLICHT")).asString() == QLatin1String("Automatic"))
                    continue;
                art->edit();
                art->fieldByName(QStringLiteral("STATUS")).setValue(QStringLiteral("1"));
                art->post();
            }
        });
    }
    // The loop leaves the cursor at eof, so the cursor is moved back to the first article.
    art->first();
}

// The article query, the social-rate query and the settings record are shared dataset objects
// taken from the DB module, not copies. Edits made here show wherever else those datasets are
// bound.
TLohnAbzugForm::TLohnAbzugForm(QWidget* parent, bool fromEmployeeList)
    : MasterDialog(parent), m_art(DBModule()->FDLohnArtikelQuery), m_sozial(DBModule()->FDSozialQuery),
      m_settings(DBModule()->ensureSettings()) {
    setObjectName(QStringLiteral("TLohnAbzugForm"));
    resize(1000, 640);
    // Both ensure calls run before the grid and the edits below bind to the datasets.
    ensureArticleQueryOpen();
    DBModule()->ensureSocialRates();

    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    HelpBitBtn = makeButton(QStringLiteral("HelpBitBtn"), QStringLiteral("?"), this);
    HelpBitBtn->setFixedWidth(32);
    pTitel = makeTitle(QStringLiteral("pTitel"), tr("Lohnabzüge/Lohnzulagen in Prozent oder Betrag"), this);
    head->addWidget(HelpBitBtn);
    head->addWidget(pTitel, 1);
    root->addLayout(head);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    AbzugArtikelGrid = new DBGrid(this);
    AbzugArtikelGrid->setObjectName(QStringLiteral("AbzugArtikelGrid"));
    AbzugArtikelGrid->setReadOnly(true);
    AbzugArtikelGrid->setDataSet(m_art);
    AbzugArtikelGrid->setColumns({{QStringLiteral("LOHNARTIKEL_ID"), QStringLiteral("Id"), 40, true},
                                  {QStringLiteral("LOHNART"), tr("Lohnart"), 220, true},
                                  {QStringLiteral("ART"), tr("Art"), 70, true},
                                  {QStringLiteral("PROZENT"), tr("Ansatz %"), 80, true},
                                  {QStringLiteral("BETRAG"), tr("Betrag"), 80, true},
                                  {QStringLiteral("AHVPFLICHT"), tr("AHVPflicht"), 85, true},
                                  {QStringLiteral("UVGPFLICHT"), tr("UVGPflicht"), 85, true},
                                  {QStringLiteral("FAVORITEN"), tr("Favoriten"), 80, true}});
    // Index 7 is the eighth entry of the column list above, FAVORITEN, which is centred.
    alignGridColumn(AbzugArtikelGrid, 7, Qt::AlignHCenter);
    AbzugArtikelGrid->onDrawCell = [this](CellStyle& st, int row, const QString& field) {
        AbzugArtikelGridDrawColumnCell(st, row, field);
    };
    left->addWidget(AbzugArtikelGrid, 1);
    pDBCount = new QLabel(this);
    pDBCount->setObjectName(QStringLiteral("pDBCount"));
    left->addWidget(pDBCount);
    top->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    EditBitBtn = makeButton(QStringLiteral("EditBitBtn"), tr("Bearbeiten   "), this);
    StandardBitBtn = makeButton(QStringLiteral("StandardBitBtn"), tr("Original-Text herstellen "), this);
    OKBitBtn = makeButton(QStringLiteral("OKBitBtn"), tr("Übernehmen in die  Vorlage"), this);
    // The button that copies into the employee template exists in every instance but is only
    // visible when the window was opened from the employee list.
    OKBitBtn->setVisible(fromEmployeeList);
    right->addWidget(EditBitBtn);
    right->addWidget(StandardBitBtn);
    right->addWidget(OKBitBtn);
    QstTarifBitBtn = makeButton(QStringLiteral("QstTarifBitBtn"), tr("Quellensteuertarife"), this);
    right->addWidget(QstTarifBitBtn);
    right->addStretch();
    top->addLayout(right);
    root->addLayout(top, 1);

    // Builds one group box with two edits bound to social-query columns. The edit pointers are
    // taken by reference, so the lambda fills the form's own member fields.
    auto rateGroup = [&](const QString& title, DBEdit*& nbuv, DBEdit*& ktg, const QString& nbuvName,
                         const QString& ktgName, const char* nbuvField, const char* ktgField) {
        auto* box = new QGroupBox(title, this);
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(kRatesNote.str(), box), 0, 0, 1, 2);
        nbuv = new DBEdit(box);
        nbuv->setObjectName(nbuvName);
        nbuv->setDataField(m_sozial, QString::fromLatin1(nbuvField));
        ktg = new DBEdit(box);
        ktg->setObjectName(ktgName);
        ktg->setDataField(m_sozial, QString::fromLatin1(ktgField));
        g->addWidget(makeLabel(tr(" NBUV %"), box), 1, 0);
        g->addWidget(nbuv, 1, 1);
        g->addWidget(makeLabel(tr(" KTG %"), box), 2, 0);
        g->addWidget(ktg, 2, 1);
        return box;
    };
    auto* rates = new QHBoxLayout;
    rates->addWidget(rateGroup(tr("Aktuelle Abzüge Frauen"), NBUVFrauDBEdit, KTGFrauDBEdit,
                               QStringLiteral("NBUVFrauDBEdit"), QStringLiteral("KTGFrauDBEdit"), "NBUV_FRAU",
                               "KTG_FRAU"));
    rates->addWidget(rateGroup(tr("Aktuelle Abzüge Männer"), NBUVMannDBEdit, KTGMannDBEdit,
                               QStringLiteral("NBUVMannDBEdit"), QStringLiteral("KTGMannDBEdit"), "NBUV_MANN",
                               "KTG_MANN"));
    auto* ceilings = new QGroupBox(tr("Höchstlohn pro Jahr"), this);
    {
        auto* g = new QGridLayout(ceilings);
        g->addWidget(new QLabel(tr("ALV und UVG, je Jahr festgelegt"), ceilings), 0, 0, 1, 2);
        ALVHoechstDBEdit = new DBEdit(ceilings);
        ALVHoechstDBEdit->setObjectName(QStringLiteral("ALVHoechstDBEdit"));
        ALVHoechstDBEdit->setDataField(m_settings, QStringLiteral("ALVHOECHSTLOHN"));
        UVGHoechstDBEdit = new DBEdit(ceilings);
        UVGHoechstDBEdit->setObjectName(QStringLiteral("UVGHoechstDBEdit"));
        UVGHoechstDBEdit->setDataField(m_settings, QStringLiteral("UVGHOECHSTLOHN"));
        g->addWidget(makeLabel(tr(" ALV CHF"), ceilings), 1, 0);
        g->addWidget(ALVHoechstDBEdit, 1, 1);
        g->addWidget(makeLabel(tr(" UVG CHF"), ceilings), 2, 0);
        g->addWidget(UVGHoechstDBEdit, 2, 1);
    }
    rates->addWidget(ceilings);
    auto* employer = new QGroupBox(tr("Arbeitgeberbeiträge"), this);
    employer->setObjectName(QStringLiteral("ArbeitgeberGroupBox"));
    {
        auto* g = new QGridLayout(employer);
        int i = 0;
        // Each employer kind's edit is stored at the array slot given by its kind and bound to its
        // rateColumn in the settings record. Its object name is "AG" plus the column name without
        // its first two characters. Labels and edits fill four rows per column pair; for example i
        // = 5 gives row 1, label column 2 and edit column 3. The BVG entry is a factor of the
        // deduction, so it is labelled "× Abzug" instead of "%".
        for (const EmployerKindInfo& k : employerKinds()) {
            DBEdit*& e = AGSatzDBEdits[size_t(k.kind)];
            e = new DBEdit(employer);
            e->setObjectName(QStringLiteral("AG%1DBEdit").arg(QLatin1String(k.rateColumn).mid(2)));
            e->setDataField(m_settings, QString::fromLatin1(k.rateColumn));
            const QString unit = k.kind == EmployerKind::Bvg ? tr(" × Abzug") : QStringLiteral(" %");
            g->addWidget(makeLabel(QStringLiteral(" ") + k.shownLabel() + unit, employer), i % 4,
                         (i / 4) * 2);
            g->addWidget(e, i % 4, (i / 4) * 2 + 1);
            ++i;
        }
    }
    rates->addWidget(employer);
    auto* rateButtons = new QVBoxLayout;
    SaveBitBtn = makeButton(QStringLiteral("SaveBitBtn"), tr("Speichern"), this);
    AbortBitBtn = makeButton(QStringLiteral("AbortBitBtn"), tr("Abbrechen"), this);
    rateButtons->addWidget(SaveBitBtn);
    rateButtons->addWidget(AbortBitBtn);
    pStatus = new QLabel(this);
    pStatus->setObjectName(QStringLiteral("pStatus"));
    rateButtons->addWidget(pStatus);
    rateButtons->addStretch();
    rates->addLayout(rateButtons);
    root->addLayout(rates);
    // Every rate and ceiling edit gets the same key filter and is set to "0" when left empty, so a
    // blank never reaches Save's checks.
    for (DBEdit* e :
         {NBUVFrauDBEdit, KTGFrauDBEdit, NBUVMannDBEdit, KTGMannDBEdit, ALVHoechstDBEdit, UVGHoechstDBEdit}) {
        onKeyPress(e, [](QChar& k) { amountKeyPress(k); });
        onExit(e, [e] { zeroWhenEmpty(e); });
    }
    for (DBEdit* e : AGSatzDBEdits) {
        onKeyPress(e, [](QChar& k) { amountKeyPress(k); });
        onExit(e, [e] { zeroWhenEmpty(e); });
    }

    connect(EditBitBtn, &QPushButton::clicked, this, guarded([this] { EditBitBtnClick(); }));
    connect(StandardBitBtn, &QPushButton::clicked, this, guarded([this] { StandardBitBtnClick(); }));
    connect(OKBitBtn, &QPushButton::clicked, this, guarded([this] { OKBitBtnClick(); }));
    connect(SaveBitBtn, &QPushButton::clicked, this, guarded([this] { SaveBitBtnClick(); }));
    connect(AbortBitBtn, &QPushButton::clicked, this, guarded([this] { AbortBitBtnClick(); }));
    // Once either dataset goes into edit state again, the "saved" message is cleared so that it
    // never describes unsaved values.
    for (Dataset* set : {m_sozial, m_settings})
        connect(set, &RecordSet::stateChanged, pStatus, [this] {
            if (ratesEdited())
                pStatus->clear();
        });
    connect(HelpBitBtn, &QPushButton::clicked, this, guarded([this] { HelpBitBtnClick(); }));
    connect(QstTarifBitBtn, &QPushButton::clicked, this, guarded([this] { QstTarifBitBtnClick(); }));
    // A double-click on the grid behaves exactly like the edit button, including its refusal while
    // rates are unsaved.
    connect(AbzugArtikelGrid, &DBGrid::cellDoubleClicked, this, guarded([this] { EditBitBtnClick(); }));
    // Called once here so that the record count label is filled before the first activation.
    FormActivate();
}

void TLohnAbzugForm::FormActivate() {
    MasterDialog::FormActivate();
    pDBCount->setText(tr("    In der Datenbank befinden sich nun %1 Datensätze.").arg(m_art->recordCount()));
}

// True when the social rates or the settings record have unposted changes. This gates editing,
// closing and the Abort question.
bool TLohnAbzugForm::ratesEdited() const {
    return isEditing(m_sozial) || isEditing(m_settings);
}

// Refused while rates are pending, because the article dialog must not run over an unsaved rate
// edit. An empty article list does nothing.
void TLohnAbzugForm::EditBitBtnClick() {
    if (ratesEdited()) {
        info(kUnsavedRates);
        return;
    }
    if (m_art->isEmpty())
        return;
    TLohnAbzugMut dlg(this);
    dlg.setupArticleMode();
    execModal(&dlg);
    // If the dialog closed without posting, the article row is still in edit state; cancelling
    // here drops those unposted changes.
    if (isEditing(m_art))
        m_art->cancel();
}

// Only STATUS "1" articles have a user-editable text. For these, LOHNART is reset to the copy kept
// in TMPLOHNART inside applyChange.
void TLohnAbzugForm::StandardBitBtnClick() {
    if (m_art->isEmpty() || m_art->fieldByName(QStringLiteral("STATUS")).asString() != QLatin1String("1"))
        return;
    applyChange(kDeductionChangeFailed, {m_art}, [&] {
        m_art->edit();
        m_art->fieldByName(QStringLiteral("LOHNART"))
            .setValue(m_art->fieldByName(QStringLiteral("TMPLOHNART")).value());
        m_art->post();
    });
}

// Copies the current article into the current employee's templates. It returns silently if there
// is no employee or no article, and it refuses an article the templates already contain.
void TLohnAbzugForm::OKBitBtnClick() {
    TDBModule* db = DBModule();
    Dataset* emp = db->FDMitarbeiterQuery;
    Dataset* tpl = db->FDAbzugVorlageQuery;
    if (emp->isEmpty() || m_art->isEmpty())
        return;
    if (!tpl->isActive())
        openEmployeeTemplates();
    const int articleId = m_art->fieldByName(QStringLiteral("LOHNARTIKEL_ID")).asInt();

    // The template article ids are copied into a memory dataset so the duplicate test can filter
    // on them without moving the template query's cursor. For example, articleId 7 with a template
    // row for 7 leaves one filtered record, which triggers the warning.
    MemDataset tmp;
    tmp.addField(QStringLiteral("Id"), FieldType::Integer);
    tmp.open();
    const int tplId = tpl->fieldIndex(QStringLiteral("LOHNARTIKELID"));
    for (int r = 0; r < tpl->recordCount(); ++r) {
        tmp.append();
        tmp.fieldByName(QStringLiteral("Id")).setValue(tpl->valueAt(r, tplId));
        tmp.post();
    }
    tmp.setFilter(
        [articleId](const RecordSet& s, int row) { return s.storageValue(row, 0).toInt() == articleId; });
    if (tmp.recordCount() > 0) {
        dialogs().warning(tr("Doppelte Datensätze!"));
        tmp.clearFilter();
        return;
    }

    const QString anschrift = emp->fieldByName(QStringLiteral("MITANSCHRIFT")).asString();
    // The new template row takes the article's text, kind, rate, amount and flags, with SORT as
    // PRINTSORT. If socialRate yields a value for this article and the employee's MITANSCHRIFT,
    // PROZENT is overwritten in a second edit/post within the same change. The templates are
    // refreshed only on success, but the window closes either way.
    if (applyChange(
            tr("Fehler in der Verarbeitung von Vorlagen, Daten werden rückgängig gemacht!"), {tpl}, [&] {
                tpl->append();
                tpl->fieldByName(QStringLiteral("LOHNARTIKELID")).setValue(articleId);
                tpl->fieldByName(QStringLiteral("PRINTSORT"))
                    .setValue(m_art->fieldByName(QStringLiteral("SORT")).asString());
                for (const char* f : {"LOHNART", "ART", "PROZENT", "BETRAG", "AHVPFLICHT", "UVGPFLICHT"})
                    tpl->fieldByName(QString::fromLatin1(f))
                        .setValue(m_art->fieldByName(QString::fromLatin1(f)).value());
                tpl->post();
                if (const auto rate = socialRate(articleId, anschrift)) {
                    tpl->edit();
                    tpl->fieldByName(QStringLiteral("PROZENT")).setDecimal(*rate);
                    tpl->post();
                }
            }))
        tpl->refresh();
    closeForm();
}

// Rejects a save unless all four NBUV/KTG fields are filled. The ceiling and employer-rate checks
// apply only while the settings record is in edit state.
void TLohnAbzugForm::SaveBitBtnClick() {
    if (!checkCompulsory(this, m_sozial,
                         {{"NBUV_MANN", tr("NBUV braucht einen Eintrag!"), NBUVMannDBEdit},
                          {"KTG_MANN", tr("KTG braucht einen Eintrag!"), KTGMannDBEdit},
                          {"NBUV_FRAU", tr("NBUV braucht einen Eintrag!"), NBUVFrauDBEdit},
                          {"KTG_FRAU", tr("KTG braucht einen Eintrag!"), KTGFrauDBEdit}}))
        return;
    if (isEditing(m_settings)) {
        for (const auto& [field, edit] :
             {std::pair{"ALVHOECHSTLOHN", ALVHoechstDBEdit}, std::pair{"UVGHOECHSTLOHN", UVGHoechstDBEdit}}) {
            // A ceiling must be strictly above Decimal(), the 0 of the message. A value of 0 is
            // rejected and focus moves to that edit.
            if (!(m_settings->fieldByName(QString::fromLatin1(field)).asDecimal() > Decimal())) {
                info(tr("Der Höchstlohn muss grösser als 0 sein!"));
                focusControl(edit);
                return;
            }
        }
    }
    // Employer rates may be zero but not negative; the first negative rate in employerKinds()
    // order gets the focus.
    if (isEditing(m_settings))
        for (const EmployerKindInfo& k : employerKinds())
            if (m_settings->fieldByName(QString::fromLatin1(k.rateColumn)).asDecimal() < Decimal()) {
                info(tr("Die Arbeitgeberbeiträge dürfen nicht negativ sein!"));
                focusControl(AGSatzDBEdits[size_t(k.kind)]);
                return;
            }
    // Rates and ceilings in one transaction.
    if (applyChange(kDeductionChangeFailed, {m_sozial, m_settings}, [&] {
            // Only datasets still in edit state are posted, so saving just the rates leaves the
            // settings record untouched.
            for (Dataset* set : {m_sozial, m_settings})
                if (isEditing(set))
                    set->post();
        }))
        pStatus->setText(tr("Abzüge und Höchstlöhne gespeichert."));
}

// The question appears only when something is pending; declining keeps the window open. Both
// datasets are then cancelled and refreshed whether they were edited or not, before closing.
void TLohnAbzugForm::AbortBitBtnClick() {
    if (ratesEdited() &&
        !dialogs().question(tr("Die geänderten Abzüge und Höchstlöhne verwerfen?"), false, true))
        return;
    for (Dataset* set : {m_sozial, m_settings}) {
        set->cancel();
        set->refresh();
    }
    closeForm();
}

// The three flag columns and ART show their stored words through displayWord. ART additionally
// gets one foreground colour for "Abzug" and another for "Zulage"; any other kind keeps the
// default.
void TLohnAbzugForm::AbzugArtikelGridDrawColumnCell(CellStyle& style, int row, const QString& field) {
    if (field == QLatin1String("AHVPFLICHT") || field == QLatin1String("UVGPFLICHT") ||
        field == QLatin1String("FAVORITEN"))
        style.text = displayWord(m_art->valueAt(row, m_art->fieldIndex(field)).toString());
    if (field != QLatin1String("ART"))
        return;
    const QString art = m_art->valueAt(row, m_art->fieldIndex(QStringLiteral("ART"))).toString();
    style.text = displayWord(art);
    if (art == QLatin1String("Abzug"))
        style.foreground = delphiColor(0x0000FF);
    else if (art == QLatin1String("Zulage"))
        style.foreground = delphiColor(0x008000);
}

// Closing is refused while rates or settings are unposted; the user must save or abort first.
bool TLohnAbzugForm::FormCloseQuery() {
    if (ratesEdited()) {
        info(kUnsavedRates);
        return false;
    }
    return true;
}

// Hides the template button again when the window closes.
void TLohnAbzugForm::FormClose() {
    OKBitBtn->setVisible(false);
}

void TLohnAbzugForm::HelpBitBtnClick() {
    showHelp(QStringLiteral("OriginalTabelle.rtf"));
}

// The tax-rate window runs modally with this form as its parent.
void TLohnAbzugForm::QstTarifBitBtnClick() {
    TQuellensteuerTarifForm form(this);
    execModal(&form);
}

} // namespace lp
