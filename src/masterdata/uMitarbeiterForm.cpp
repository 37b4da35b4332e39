#include "masterdata/uMitarbeiterForm.h"

#include "app/Launchers.h"
#include "app/WindowChange.h"
#include "app/uHelpForm.h"
#include "core/Format.h"
#include "db/Dataset.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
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
const QString kTemplateCount = QStringLiteral("    In der Datenbank befinden sich nun %1 Datensätze.");

QVariant currentEmployeeId() {
    Dataset* emp = DBModule()->FDMitarbeiterQuery;
    if (!emp->isActive() || emp->isEmpty())
        return {};
    return emp->fieldByName(QStringLiteral("MITARBEITER_ID")).value();
}
} // namespace

std::optional<Decimal> socialRate(int articleId, const QString& anschrift) {
    QString column;
    if (articleId == 3)
        column = QStringLiteral("NBUV_");
    else if (articleId == 14)
        column = QStringLiteral("KTG_");
    else
        return std::nullopt;
    if (anschrift == QLatin1String("Herr"))
        column += QStringLiteral("MANN");
    else if (anschrift == QLatin1String("Frau"))
        column += QStringLiteral("FRAU");
    else
        return std::nullopt;
    Dataset* sozial = DBModule()->ensureSocialRates();
    if (sozial->isEmpty())
        return std::nullopt;
    return sozial->fieldByName(column).asDecimal();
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

void initFavourites() {
    ensureArticleQueryOpen();
    Dataset* art = DBModule()->FDLohnArtikelQuery;
    if (art->isEmpty() || !art->fieldByName(QStringLiteral("FAVORITEN")).isNull())
        return;
    ControlsOff off(art);
    changeOrThrow({art}, [art] {
        for (art->first(); !art->eof(); art->next()) {
            if (art->fieldByName(QStringLiteral("AHVPFLICHT")).asString() == QLatin1String("Automatic")) {
                art->edit();
                art->fieldByName(QStringLiteral("FAVORITEN")).setValue(QStringLiteral("Wahr"));
                art->post();
            }
        }
    });
}

// ---------------------------------------------------------------- TMitarbeiterForm

TMitarbeiterForm::TMitarbeiterForm(QWidget* parent, bool fromOverview)
    : MasterDialog(parent), m_emp(DBModule()->FDMitarbeiterQuery), m_tpl(DBModule()->FDAbzugVorlageQuery) {
    setObjectName(QStringLiteral("TMitarbeiterForm"));
    resize(1100, 720);
    DBModule()->ensureEmployees();
    openEmployeeTemplates();

    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    HelpBitBtn = makeButton(QStringLiteral("HelpBitBtn"), QStringLiteral("?"), this);
    HelpBitBtn->setFixedWidth(32);
    pTitel = makeTitle(QStringLiteral("pTitel"), QStringLiteral("Mitarbeiterstamm"), this);
    head->addWidget(HelpBitBtn);
    head->addWidget(pTitel, 1);
    root->addLayout(head);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    ArbeiterGrid = new DBGrid(this);
    ArbeiterGrid->setObjectName(QStringLiteral("ArbeiterGrid"));
    ArbeiterGrid->setReadOnly(true);
    ArbeiterGrid->setDataSet(m_emp);
    ArbeiterGrid->setColumns(
        {{QStringLiteral("MITARBEITER_ID"), QStringLiteral("Mitarbeiter-Nr"), 95, true},
         {QStringLiteral("MITBEZEICHNUNG"), QStringLiteral("Kurzbezeichnung"), 180, true},
         {QStringLiteral("MITNAME1"), QStringLiteral("Name1"), 120, true},
         {QStringLiteral("MITNAME2"), QStringLiteral("Name2"), 120, true},
         {QStringLiteral("MITANSPRECHPARTNER"), QStringLiteral("Ansprechpartner"), 110, true},
         {QStringLiteral("MITSTRASSE"), QStringLiteral("Strasse"), 130, true},
         {QStringLiteral("MITSTRASSENR"), QStringLiteral("Nr"), 40, true},
         {QStringLiteral("MITPLZ"), QStringLiteral("Postleitzahl"), 80, true},
         {QStringLiteral("MITORT"), QStringLiteral("Ort"), 130, true}});
    // The employee number reads like a code, so it is left-aligned.
    alignGridColumn(ArbeiterGrid, 0, Qt::AlignLeft);
    // Drawn here as well: re-reading the employees renews their field formats.
    ArbeiterGrid->onDrawCell = [this](CellStyle& st, int row, const QString& field) {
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
    NeuBitBtn = makeButton(QStringLiteral("NeuBitBtn"), QStringLiteral("Mitarbeiter       "), this);
    EditBitBtn = makeButton(QStringLiteral("EditBitBtn"), QStringLiteral("Bearbeiten   "), this);
    DeleteBitBtn = makeButton(QStringLiteral("DeleteBitBtn"), QStringLiteral("Löschen      "), this);
    PrtBitBtn = makeButton(QStringLiteral("PrtBitBtn"), QStringLiteral("Drucken     "), this);
    AnstellungBitBtn = makeButton(QStringLiteral("AnstellungBitBtn"),
                                  QStringLiteral("Übernehmen in die Lohnverwaltung"), this);
    AnstellungBitBtn->setVisible(fromOverview);
    for (QPushButton* b : {NeuBitBtn, EditBitBtn, DeleteBitBtn, PrtBitBtn, AnstellungBitBtn})
        right->addWidget(b);
    right->addStretch();
    top->addLayout(right);
    root->addLayout(top, 3);

    auto* bottom = new QHBoxLayout;
    auto* left2 = new QVBoxLayout;
    left2->addWidget(new QLabel(QStringLiteral("Vorlage für Lohnabzüge"), this));
    AbzugVorlageGrid = new DBGrid(this);
    AbzugVorlageGrid->setObjectName(QStringLiteral("AbzugVorlageGrid"));
    AbzugVorlageGrid->setReadOnly(true);
    AbzugVorlageGrid->setDataSet(m_tpl);
    AbzugVorlageGrid->setColumns({{QStringLiteral("LOHNARTIKELID"), QStringLiteral("Id"), 40, true},
                                  {QStringLiteral("LOHNART"), QStringLiteral("Lohnart"), 200, true},
                                  {QStringLiteral("ART"), QStringLiteral("Art"), 70, true},
                                  {QStringLiteral("PROZENT"), QStringLiteral("Ansatz %"), 80, true},
                                  {QStringLiteral("BETRAG"), QStringLiteral("Betrag"), 80, true},
                                  {QStringLiteral("AHVPFLICHT"), QStringLiteral("AHVPflicht"), 80, true},
                                  {QStringLiteral("UVGPFLICHT"), QStringLiteral("UVGPflicht"), 80, true},
                                  {QStringLiteral("BEMERKUNGEN"), QStringLiteral("Bemerkungen"), 200, true}});
    AbzugVorlageGrid->onDrawCell = [this](CellStyle& st, int row, const QString& field) {
        AbzugVorlageGridDrawColumnCell(st, row, field);
    };
    left2->addWidget(AbzugVorlageGrid, 1);
    pVorlageCount = new QLabel(this);
    pVorlageCount->setObjectName(QStringLiteral("pVorlageCount"));
    left2->addWidget(pVorlageCount);
    bottom->addLayout(left2, 1);
    auto* right2 = new QVBoxLayout;
    StandardBitBtn =
        makeButton(QStringLiteral("StandardBitBtn"), QStringLiteral("Basis Vorlagen einfügen "), this);
    AddVorlageBitBtn =
        makeButton(QStringLiteral("AddVorlageBitBtn"), QStringLiteral("Vorlage einfügen           "), this);
    Edit2BitBtn =
        makeButton(QStringLiteral("Edit2BitBtn"), QStringLiteral("Vorlage bearbeiten       "), this);
    VorlageDelBitBtn =
        makeButton(QStringLiteral("VorlageDelBitBtn"), QStringLiteral("Vorlage löschen            "), this);
    RefreshBitBtn =
        makeButton(QStringLiteral("RefreshBitBtn"), QStringLiteral("NBUV/KTG aktualisieren"), this);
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
    connect(ArbeiterGrid, &QAbstractItemView::clicked, this, guarded([this] { ArbeiterGridCellClick(); }));
    onKeyUp(ArbeiterGrid, [this] { ArbeiterGridKeyUp(); });
    connect(ArbeiterGrid, &DBGrid::cellDoubleClicked, this, guarded([this] { EditBitBtnClick(); }));
    connect(AbzugVorlageGrid, &DBGrid::cellDoubleClicked, this, guarded([this] { Edit2BitBtnClick(); }));
    FormActivate();
}

void TMitarbeiterForm::FormActivate() {
    MasterDialog::FormActivate();
    m_emp->setDisplayFormat(QStringLiteral("MITARBEITER_ID"), QStringLiteral("M00000"));
    updateCounts();
}

void TMitarbeiterForm::updateCounts() {
    pDBCount->setText(
        QStringLiteral("    Erfasst %1 Mitarbeiter").arg(m_emp->isActive() ? m_emp->recordCount() : 0));
    pVorlageCount->setText(kTemplateCount.arg(m_tpl->isActive() ? m_tpl->recordCount() : 0));
}

void TMitarbeiterForm::NeuBitBtnClick() {
    TMitarbeiterMut dlg(this);
    // The birth date starts empty: a pre-filled "today" would be saved unnoticed as a real date.
    m_emp->append();
    execModal(&dlg);
    // A dialog that never ran its close protocol leaves nothing half-edited behind.
    if (isEditing(m_emp))
        m_emp->cancel();
    updateCounts();
}

void TMitarbeiterForm::EditBitBtnClick() {
    if (m_emp->isEmpty()) {
        info(QStringLiteral("Keine Mitarbeiter vorhanden!"));
        return;
    }
    TMitarbeiterMut dlg(this);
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
    if (DBModule()->employeeHasEmployment(currentEmployeeId())) {
        dialogs().warning(QStringLiteral("Dieser Mitarbeiter befindet sich in der aktiven Lohnverwaltung, "
                                         "kann daher nicht gelöscht werden!"));
        return;
    }
    if (!dialogs().question(QStringLiteral("Diesen Datensatz wirklich löschen?"), false, true))
        return;
    if (!applyChange(QStringLiteral("Mitarbeiter kann nicht gelöscht werden, Umsätze vorhanden!"), {m_emp},
                     [this] { m_emp->remove(); })) {
        openEmployeeTemplates();
        updateCounts();
        return;
    }
    m_emp->refresh();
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
        info(QStringLiteral("Der Mitarbeiterstamm ist noch leer, gehen Sie zu +Neu!"));
        return;
    }
    if (!m_tpl->isEmpty()) {
        info(QStringLiteral("Sind bereits Vorlagen vorhanden!"));
        return;
    }
    try {
        initFavourites();
    } catch (const std::exception&) {
        info(kEmployeeChangeFailed);
        return;
    }
    Dataset* art = DBModule()->FDLohnArtikelQuery;
    const QString anschrift = m_emp->fieldByName(QStringLiteral("MITANSCHRIFT")).asString();
    ControlsOff off(art);
    const bool stored = applyChange(kEmployeeChangeFailed, {m_tpl}, [&] {
        for (art->first(); !art->eof(); art->next()) {
            if (art->fieldByName(QStringLiteral("FAVORITEN")).asString() != QLatin1String("Wahr"))
                continue;
            const int id = art->fieldByName(QStringLiteral("LOHNARTIKEL_ID")).asInt();
            m_tpl->append();
            m_tpl->fieldByName(QStringLiteral("LOHNARTIKELID")).setValue(id);
            m_tpl->fieldByName(QStringLiteral("PRINTSORT"))
                .setValue(art->fieldByName(QStringLiteral("SORT")).asString());
            for (const char* f : {"LOHNART", "ART", "PROZENT", "BETRAG", "AHVPFLICHT", "UVGPFLICHT"})
                m_tpl->fieldByName(QString::fromLatin1(f))
                    .setValue(art->fieldByName(QString::fromLatin1(f)).value());
            m_tpl->post();
            // Only NBUV follows the salutation here; "NBUV/KTG aktualisieren" also sets KTG.
            if (id == 3) {
                if (const auto rate = socialRate(3, anschrift)) {
                    m_tpl->edit();
                    m_tpl->fieldByName(QStringLiteral("PROZENT")).setDecimal(*rate);
                    m_tpl->post();
                }
            }
        }
    });
    if (stored)
        m_tpl->refresh();
    art->first();
    updateCounts();
}

void TMitarbeiterForm::AddVorlageBitBtnClick() {
    if (m_emp->isEmpty()) {
        info(QStringLiteral("Keine Mitarbeiter vorhanden!"));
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
    applyChange(QStringLiteral("Fehler, Daten werden rückgängig gemacht!"), {m_tpl},
                [&] { m_tpl->remove(); });
    updateCounts();
}

void TMitarbeiterForm::RefreshBitBtnClick() {
    if (m_tpl->isEmpty())
        return;
    const QString anschrift = m_emp->fieldByName(QStringLiteral("MITANSCHRIFT")).asString();
    ControlsOff off(m_tpl);
    applyChange(kEmployeeChangeFailed, {m_tpl}, [&] {
        for (m_tpl->first(); !m_tpl->eof(); m_tpl->next()) {
            const int id = m_tpl->fieldByName(QStringLiteral("LOHNARTIKELID")).asInt();
            if (const auto rate = socialRate(id, anschrift)) {
                m_tpl->edit();
                m_tpl->fieldByName(QStringLiteral("PROZENT")).setDecimal(*rate);
                m_tpl->post();
            }
        }
    });
}

void TMitarbeiterForm::AbzugVorlageGridDrawColumnCell(CellStyle& style, int row, const QString& field) {
    if (field != QLatin1String("ART"))
        return;
    const QString art = m_tpl->valueAt(row, m_tpl->fieldIndex(QStringLiteral("ART"))).toString();
    if (art == QLatin1String("Abzug"))
        style.foreground = delphiColor(0x0000FF); // clRed
    else if (art == QLatin1String("Zulage"))
        style.foreground = delphiColor(0x008000); // clGreen
}

void TMitarbeiterForm::HelpBitBtnClick() {
    showHelp(QStringLiteral("Mitarbeiter.rtf"));
}

void TMitarbeiterForm::AnstellungBitBtnClick() {
    TDBModule* db = DBModule();
    if (m_emp->isEmpty()) {
        info(QStringLiteral("Der Mitarbeiterstamm ist noch leer, gehen Sie zu + Mitabeiter!"));
        return;
    }
    if (m_tpl->isEmpty()) {
        dialogs().warning(
            QStringLiteral("Mindestens eine Vorlage für Lohnabzüge/Lohnzulagen muss definiert sein!"));
        return;
    }
    // Duplicate test: every wage article may appear at most once among the templates.
    MemDataset tmp;
    tmp.addField(QStringLiteral("Id"), FieldType::Integer);
    tmp.open();
    const int tplId = m_tpl->fieldIndex(QStringLiteral("LOHNARTIKELID"));
    for (int r = 0; r < m_tpl->recordCount(); ++r) {
        tmp.append();
        tmp.fieldByName(QStringLiteral("Id")).setValue(m_tpl->valueAt(r, tplId));
        tmp.post();
    }
    ensureArticleQueryOpen();
    Dataset* art = db->FDLohnArtikelQuery;
    const int artId = art->fieldIndex(QStringLiteral("LOHNARTIKEL_ID"));
    int doubles = 0;
    for (int r = 0; r < art->recordCount(); ++r) {
        const int id = art->valueAt(r, artId).toInt();
        tmp.setFilter([id](const RecordSet& s, int row) { return s.storageValue(row, 0).toInt() == id; });
        if (tmp.recordCount() > 1)
            ++doubles;
    }
    tmp.clearFilter();
    if (doubles > 0) {
        dialogs().warning(QStringLiteral("Es sind %1 doppelte Datensätze vorhanden!").arg(doubles));
        return;
    }
    const QVariant empId = currentEmployeeId();
    if (db->employeeHasEmployment(empId)) {
        dialogs().warning(QStringLiteral("Dieser Mitarbeiter ist bereits in der Lohnverwaltung!"));
        return;
    }
    ensureEmploymentQueryOpen();
    Dataset* ans = db->FDAnstellungQuery;
    if (!applyChange(kDeductionChangeFailed, {ans}, [&] {
            ans->append();
            ans->fieldByName(QStringLiteral("MITARBEITERID")).setValue(empId);
            ans->fieldByName(QStringLiteral("ANSTELLUNGDATUM")).setValue(QDate::currentDate());
            ans->post();
        }))
        return;
    ans->refresh();
    db->openEmployeeTemplatesInEntryOrder(ans->fieldByName(QStringLiteral("MITARBEITERID")).value());
    closeForm();
}

} // namespace lp
