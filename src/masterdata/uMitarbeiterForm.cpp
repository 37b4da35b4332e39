/*
 * Runs the employee master window. The upper grid lists FDMitarbeiterQuery; the lower grid lists
 * the current employee's deduction templates from FDAbzugVorlageQuery. Each click or key release
 * in the upper grid reopens the templates for the employee now current and renews both count
 * labels. The buttons open TMitarbeiterMut, TLohnAbzugForm and TLohnVorlageMut, or act through
 * EmployeeRules, which is built from the current employee's id and MITANSCHRIFT; after those
 * actions the outcome is shown and the datasets are refreshed. When the window is opened from the
 * overview, a further button creates an employment for the open year, selects it in
 * FDAnstellungQuery and closes the window.
 */
#include "masterdata/uMitarbeiterForm.h"

#include "app/Launchers.h"
#include "app/WindowChange.h"
#include "app/uHelpForm.h"
#include "core/DisplayWords.h"
#include "core/Format.h"
#include "core/Language.h"
#include "db/Change.h"
#include "db/Context.h"
#include "db/Dataset.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "masterdata/EmployeeRules.h"
#include "masterdata/EntryChecks.h"
#include "masterdata/uLohnAbzugForm.h"
#include "masterdata/uLohnVorlageMut.h"
#include "masterdata/uMitarbeiterMut.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

namespace {
// Placeholder %1 is filled with the number of template rows in updateCounts.
constexpr Translatable kTemplateCount{
    "TMitarbeiterForm",
    QT_TRANSLATE_NOOP("TMitarbeiterForm", "    In der Datenbank befinden sich nun %1 Datensätze.")};

// Returns a null QVariant when the employee query is closed or empty. Callers then pass that null
// on, and rules() turns it into id 0 through toInt().
QVariant currentEmployeeId() {
    Dataset* emp = DBModule()->FDMitarbeiterQuery;
    if (!emp->isActive() || emp->isEmpty())
        return {};
    return emp->fieldByName(QStringLiteral("MITARBEITER_ID")).value();
}
} // namespace

// Gives nullopt when socialRateFor has no rate for this article and salutation; otherwise the rate
// is converted to a Decimal.
std::optional<Decimal> socialRate(int articleId, const QString& anschrift) {
    const std::optional<QVariant> rate = socialRateFor(articleId, anschrift);
    if (!rate)
        return std::nullopt;
    return Decimal::fromVariant(*rate);
}

void openEmployeeTemplates() {
    DBModule()->openEmployeeTemplates(currentEmployeeId());
}

void ensureEmploymentQueryOpen() {
    DBModule()->ensureEmploymentsWithEmployee();
}

void ensureArticleQueryOpen() {
    DBModule()->ensureWageArticles();
}

// The default favourites are marked first, and then the article query is opened and refreshed, so
// the marks show in it.
void initFavourites() {
    markDefaultFavourites();
    ensureArticleQueryOpen();
    DBModule()->FDLohnArtikelQuery->refresh();
}

// ---------------------------------------------------------------- TMitarbeiterForm

TMitarbeiterForm::TMitarbeiterForm(QWidget* parent, bool fromOverview)
    : MasterDialog(parent), m_emp(DBModule()->FDMitarbeiterQuery), m_tpl(DBModule()->FDAbzugVorlageQuery) {
    setObjectName(QStringLiteral("TMitarbeiterForm"));
    resize(1100, 720);
    // The employees must be opened before the templates, because openEmployeeTemplates reads the
    // current employee's id.
    DBModule()->ensureEmployees();
    openEmployeeTemplates();

    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    HelpBitBtn = makeButton(QStringLiteral("HelpBitBtn"), QStringLiteral("?"), this);
    HelpBitBtn->setFixedWidth(32);
    pTitel = makeTitle(QStringLiteral("pTitel"), tr("Mitarbeiterstamm"), this);
    head->addWidget(HelpBitBtn);
    head->addWidget(pTitel, 1);
    root->addLayout(head);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    ArbeiterGrid = new DBGrid(this);
    ArbeiterGrid->setObjectName(QStringLiteral("ArbeiterGrid"));
    ArbeiterGrid->setReadOnly(true);
    ArbeiterGrid->setDataSet(m_emp);
    ArbeiterGrid->setColumns({{QStringLiteral("MITARBEITER_ID"), tr("Mitarbeiter-Nr"), 95, true},
                              {QStringLiteral("MITBEZEICHNUNG"), tr("Kurzbezeichnung"), 180, true},
                              {QStringLiteral("MITNAME1"), tr("Name1"), 120, true},
                              {QStringLiteral("MITNAME2"), tr("Name2"), 120, true},
                              {QStringLiteral("MITANSPRECHPARTNER"), tr("Ansprechpartner"), 110, true},
                              {QStringLiteral("MITSTRASSE"), tr("Strasse"), 130, true},
                              {QStringLiteral("MITSTRASSENR"), tr("Nr"), 40, true},
                              {QStringLiteral("MITPLZ"), tr("Postleitzahl"), 80, true},
                              {QStringLiteral("MITORT"), tr("Ort"), 130, true}});
    // The employee number reads like a code, so it is left-aligned.
    alignGridColumn(ArbeiterGrid, 0, Qt::AlignLeft);
    // Drawn here as well: re-reading the employees renews their field formats.
    ArbeiterGrid->onDrawCell = [this](CellStyle& st, int row, const QString& field) {
        // The cell uses the same "M00000" pattern that FormActivate sets as the field's display
        // format.
        if (field == QLatin1String("MITARBEITER_ID"))
            st.text = formatInt(m_emp->valueAt(row, m_emp->fieldIndex(field)).toLongLong(),
                                QStringLiteral("M00000"));
    };
    left->addWidget(ArbeiterGrid, 1);
    pDBCount = new QLabel(this);
    pDBCount->setObjectName(QStringLiteral("pDBCount"));
    left->addWidget(pDBCount);
    top->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    NeuBitBtn = makeButton(QStringLiteral("NeuBitBtn"), tr("Mitarbeiter       "), this);
    EditBitBtn = makeButton(QStringLiteral("EditBitBtn"), tr("Bearbeiten   "), this);
    DeleteBitBtn = makeButton(QStringLiteral("DeleteBitBtn"), tr("Löschen      "), this);
    PrtBitBtn = makeButton(QStringLiteral("PrtBitBtn"), tr("Drucken     "), this);
    AnstellungBitBtn =
        makeButton(QStringLiteral("AnstellungBitBtn"), tr("Übernehmen in die Lohnverwaltung"), this);
    // The hire button shows only when fromOverview is true.
    AnstellungBitBtn->setVisible(fromOverview);
    for (QPushButton* b : {NeuBitBtn, EditBitBtn, DeleteBitBtn, PrtBitBtn, AnstellungBitBtn})
        right->addWidget(b);
    right->addStretch();
    top->addLayout(right);
    root->addLayout(top, 3);

    auto* bottom = new QHBoxLayout;
    auto* left2 = new QVBoxLayout;
    left2->addWidget(new QLabel(tr("Vorlage für Lohnabzüge"), this));
    AbzugVorlageGrid = new DBGrid(this);
    AbzugVorlageGrid->setObjectName(QStringLiteral("AbzugVorlageGrid"));
    AbzugVorlageGrid->setReadOnly(true);
    AbzugVorlageGrid->setDataSet(m_tpl);
    AbzugVorlageGrid->setColumns({{QStringLiteral("LOHNARTIKELID"), QStringLiteral("Id"), 40, true},
                                  {QStringLiteral("LOHNART"), tr("Lohnart"), 200, true},
                                  {QStringLiteral("ART"), tr("Art"), 70, true},
                                  {QStringLiteral("PROZENT"), tr("Ansatz %"), 80, true},
                                  {QStringLiteral("BETRAG"), tr("Betrag"), 80, true},
                                  {QStringLiteral("AHVPFLICHT"), tr("AHVPflicht"), 80, true},
                                  {QStringLiteral("UVGPFLICHT"), tr("UVGPflicht"), 80, true},
                                  {QStringLiteral("BEMERKUNGEN"), tr("Bemerkungen"), 200, true}});
    AbzugVorlageGrid->onDrawCell = [this](CellStyle& st, int row, const QString& field) {
        AbzugVorlageGridDrawColumnCell(st, row, field);
    };
    left2->addWidget(AbzugVorlageGrid, 1);
    pVorlageCount = new QLabel(this);
    pVorlageCount->setObjectName(QStringLiteral("pVorlageCount"));
    left2->addWidget(pVorlageCount);
    bottom->addLayout(left2, 1);
    auto* right2 = new QVBoxLayout;
    StandardBitBtn = makeButton(QStringLiteral("StandardBitBtn"), tr("Basis Vorlagen einfügen "), this);
    AddVorlageBitBtn =
        makeButton(QStringLiteral("AddVorlageBitBtn"), tr("Vorlage einfügen           "), this);
    Edit2BitBtn = makeButton(QStringLiteral("Edit2BitBtn"), tr("Vorlage bearbeiten       "), this);
    VorlageDelBitBtn =
        makeButton(QStringLiteral("VorlageDelBitBtn"), tr("Vorlage löschen            "), this);
    RefreshBitBtn = makeButton(QStringLiteral("RefreshBitBtn"), tr("NBUV/KTG aktualisieren"), this);
    for (QPushButton* b : {StandardBitBtn, AddVorlageBitBtn, Edit2BitBtn, VorlageDelBitBtn, RefreshBitBtn})
        right2->addWidget(b);
    right2->addStretch();
    bottom->addLayout(right2);
    root->addLayout(bottom, 2);

    connect(NeuBitBtn, &QPushButton::clicked, this, guarded([this] { NeuBitBtnClick(); }));
    connect(EditBitBtn, &QPushButton::clicked, this, guarded([this] { EditBitBtnClick(); }));
    connect(DeleteBitBtn, &QPushButton::clicked, this, guarded([this] { DeleteBitBtnClick(); }));
    connect(PrtBitBtn, &QPushButton::clicked, this, guarded([this] { PrtBitBtnClick(); }));
    connect(AnstellungBitBtn, &QPushButton::clicked, this, guarded([this] { AnstellungBitBtnClick(); }));
    connect(StandardBitBtn, &QPushButton::clicked, this, guarded([this] { StandardBitBtnClick(); }));
    connect(AddVorlageBitBtn, &QPushButton::clicked, this, guarded([this] { AddVorlageBitBtnClick(); }));
    connect(Edit2BitBtn, &QPushButton::clicked, this, guarded([this] { Edit2BitBtnClick(); }));
    connect(VorlageDelBitBtn, &QPushButton::clicked, this, guarded([this] { VorlageDelBitBtnClick(); }));
    connect(RefreshBitBtn, &QPushButton::clicked, this, guarded([this] { RefreshBitBtnClick(); }));
    connect(HelpBitBtn, &QPushButton::clicked, this, guarded([this] { HelpBitBtnClick(); }));
    // A click and a key release both reload the templates, so mouse and keyboard moves keep the
    // lower grid in step with the upper one.
    connect(ArbeiterGrid, &QAbstractItemView::clicked, this, guarded([this] { ArbeiterGridCellClick(); }));
    onKeyUp(ArbeiterGrid, [this] { ArbeiterGridKeyUp(); });
    connect(ArbeiterGrid, &DBGrid::cellDoubleClicked, this, guarded([this] { EditBitBtnClick(); }));
    connect(AbzugVorlageGrid, &DBGrid::cellDoubleClicked, this, guarded([this] { Edit2BitBtnClick(); }));
    // This is called once here, so the counts and the id format are set before the window is first
    // shown.
    FormActivate();
}

void TMitarbeiterForm::FormActivate() {
    MasterDialog::FormActivate();
    m_emp->setDisplayFormat(QStringLiteral("MITARBEITER_ID"), QStringLiteral("M00000"));
    updateCounts();
}

void TMitarbeiterForm::updateCounts() {
    // An inactive dataset counts as 0 without recordCount being asked; the same rule applies to
    // the template count below.
    pDBCount->setText(tr("    Erfasst %1 Mitarbeiter").arg(m_emp->isActive() ? m_emp->recordCount() : 0));
    pVorlageCount->setText(kTemplateCount.arg(m_tpl->isActive() ? m_tpl->recordCount() : 0));
}

void TMitarbeiterForm::NeuBitBtnClick() {
    TMitarbeiterMut dlg(this);
    // The birth date starts empty: a pre-filled "today" would be saved unnoticed as a real date.
    m_emp->append();
    // The modal dialog edits the row appended just before it opened.
    execModal(&dlg);
    // A dialog that never ran its close protocol leaves nothing half-edited behind.
    if (isEditing(m_emp))
        m_emp->cancel();
    updateCounts();
}

void TMitarbeiterForm::EditBitBtnClick() {
    if (m_emp->isEmpty()) {
        info(tr("Keine Mitarbeiter vorhanden!"));
        return;
    }
    TMitarbeiterMut dlg(this);
    // Here the existing current row is put into edit before the dialog opens, in place of an
    // appended one.
    m_emp->edit();
    execModal(&dlg);
    if (isEditing(m_emp))
        m_emp->cancel();
    updateCounts();
}

void TMitarbeiterForm::DeleteBitBtnClick() {
    if (m_emp->isEmpty()) {
        info(kNoDataToDelete);
        return;
    }
    // An employee who has an employment is refused before the user is asked anything.
    if (DBModule()->employeeHasEmployment(currentEmployeeId())) {
        dialogs().warning(tr("Dieser Mitarbeiter befindet sich in der aktiven Lohnverwaltung, "
                             "kann daher nicht gelöscht werden!"));
        return;
    }
    if (!dialogs().question(tr("Diesen Datensatz wirklich löschen?"), false, true))
        return;
    // After the delete, whether it worked or not, the employees are refreshed. The templates are
    // then reopened for whichever row is current afterwards.
    const Outcome removed = rules().remove();
    showOutcome(removed);
    refreshQuietly({m_emp});
    if (!removed) {
        openEmployeeTemplates();
        updateCounts();
        return;
    }
    openEmployeeTemplates();
    updateCounts();
}

void TMitarbeiterForm::PrtBitBtnClick() {
    if (launchers().printEmployeeList)
        launchers().printEmployeeList();
}

void TMitarbeiterForm::ArbeiterGridCellClick() {
    openEmployeeTemplates();
    updateCounts();
}

void TMitarbeiterForm::ArbeiterGridKeyUp() {
    openEmployeeTemplates();
    updateCounts();
}

void TMitarbeiterForm::StandardBitBtnClick() {
    if (m_emp->isEmpty()) {
        info(tr("Der Mitarbeiterstamm ist noch leer, gehen Sie zu +Neu!"));
        return;
    }
    // Standard templates are added only to an employee who has none yet.
    if (!m_tpl->isEmpty()) {
        info(tr("Sind bereits Vorlagen vorhanden!"));
        return;
    }
    showOutcome(rules().applyStandardTemplates());
    // The new templates are reloaded. The article query is refreshed and moved to its first row.
    m_tpl->refresh();
    ensureArticleQueryOpen();
    Dataset* art = DBModule()->FDLohnArtikelQuery;
    art->refresh();
    art->first();
    updateCounts();
}

void TMitarbeiterForm::AddVorlageBitBtnClick() {
    if (m_emp->isEmpty()) {
        info(tr("Keine Mitarbeiter vorhanden!"));
        return;
    }
    TLohnAbzugForm form(this, true);
    execModal(&form);
    updateCounts();
}

void TMitarbeiterForm::Edit2BitBtnClick() {
    if (m_tpl->isEmpty()) {
        info(kNoDataToEdit);
        return;
    }
    // The dialog edits the current template row. If it leaves that row in edit, the row is
    // cancelled.
    TLohnVorlageMut dlg(this);
    execModal(&dlg);
    if (isEditing(m_tpl))
        m_tpl->cancel();
    updateCounts();
}

void TMitarbeiterForm::VorlageDelBitBtnClick() {
    if (m_tpl->isEmpty()) {
        info(kNoDataToDelete);
        updateCounts();
        return;
    }
    // The row to remove is the current template's ABZUGVORLAGE_ID.
    showOutcome(rules().removeTemplate(m_tpl->fieldByName(QStringLiteral("ABZUGVORLAGE_ID")).asInt()));
    m_tpl->refresh();
    updateCounts();
}

void TMitarbeiterForm::RefreshBitBtnClick() {
    // With no templates this does nothing. Otherwise the rates are renewed and the templates
    // reloaded; the count labels are not updated.
    if (m_tpl->isEmpty())
        return;
    showOutcome(rules().refreshSocialRates());
    m_tpl->refresh();
}

void TMitarbeiterForm::AbzugVorlageGridDrawColumnCell(CellStyle& style, int row, const QString& field) {
    // Flags and remarks are shown through displayWord. ART is compared in its stored form before
    // translation: "Abzug" is drawn red and "Zulage" green.
    if (field == QLatin1String("AHVPFLICHT") || field == QLatin1String("UVGPFLICHT") ||
        field == QLatin1String("BEMERKUNGEN"))
        style.text = displayWord(m_tpl->valueAt(row, m_tpl->fieldIndex(field)).toString());
    if (field != QLatin1String("ART"))
        return;
    const QString art = m_tpl->valueAt(row, m_tpl->fieldIndex(QStringLiteral("ART"))).toString();
    style.text = displayWord(art);
    if (art == QLatin1String("Abzug"))
        style.foreground = delphiColor(0x0000FF); // clRed
    else if (art == QLatin1String("Zulage"))
        style.foreground = delphiColor(0x008000); // clGreen
}

void TMitarbeiterForm::HelpBitBtnClick() {
    showHelp(QStringLiteral("Mitarbeiter.rtf"));
}

EmployeeRules TMitarbeiterForm::rules() const {
    // A fresh rules object is built on each call from the current employee. With no employee, the
    // id is 0.
    return EmployeeRules(currentEmployeeId().toInt(),
                         m_emp->fieldByName(QStringLiteral("MITANSCHRIFT")).asString());
}

void TMitarbeiterForm::AnstellungBitBtnClick() {
    TDBModule* db = DBModule();
    if (m_emp->isEmpty()) {
        info(tr("Der Mitarbeiterstamm ist noch leer, gehen Sie zu + Mitabeiter!"));
        return;
    }
    if (m_tpl->isEmpty()) {
        dialogs().warning(tr("Mindestens eine Vorlage für Lohnabzüge/Lohnzulagen muss definiert sein!"));
        return;
    }
    const EmploymentCreated created =
        rules().createEmployment(ctx().state ? ctx().state->openYear : QString());
    // A warning ends the action with a warning dialog, and showOutcome is not called.
    if (created.warning) {
        dialogs().warning(created.first());
        return;
    }
    if (!showOutcome(created))
        return;
    ensureEmploymentQueryOpen();
    Dataset* ans = db->FDAnstellungQuery;
    ans->refresh();
    // The new employment row is made current, and the templates are reopened in entry order before
    // the window closes.
    ans->locate(QStringLiteral("ANSTELLUNG_ID"), created.anstellungId);
    db->openEmployeeTemplatesInEntryOrder(currentEmployeeId());
    closeForm();
}

} // namespace lp
