/*
 * A dialog for editing the current employment record of FDAnstellungQuery. It shows the employee's
 * address from the MIT columns and lets the user edit the wage unit, wage, daily hours, holiday
 * and overtime balances, the pensioner option and a fixed employer BVG share. Saving checks the
 * compulsory fields in an order that depends on the chosen unit, sets the unused wage to 0 and
 * posts the record. It then lets a registered launcher re-bind the payroll window's wage field and
 * closes. The close question reuses the save handler.
 */
#include "masterdata/uAnstellungMut.h"

#include "app/Launchers.h"
#include "app/WindowChange.h"
#include "db/Dataset.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "masterdata/EntryChecks.h"
#include "masterdata/uMitarbeiterForm.h"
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

// m_set is fixed to DBModule()->FDAnstellungQuery, so the dialog edits whatever record that shared
// query is on.
TLohnFormMut::TLohnFormMut(QWidget* parent) : MasterDialog(parent), m_set(DBModule()->FDAnstellungQuery) {
    setObjectName(QStringLiteral("TLohnFormMut"));
    // Escape has no function here; only the buttons and the title bar close the dialog.
    setEscapeCloses(false);
    resize(760, 420);
    ensureEmploymentQueryOpen();

    auto* root = new QVBoxLayout(this);
    pTitel = makeTitle(QStringLiteral("pTitel"), tr("Angestellter bearbeiten"), this);
    root->addWidget(pTitel);

    auto* address = new QGroupBox(tr("Anschrift"), this);
    auto* ag = new QGridLayout(address);
    // Each address value is a DBText on a grey background. Its label goes in column col and the
    // value in col + 1, which forms two label/value column pairs.
    auto text = [&](DBText*& t, const QString& name, const QString& label, const char* field, int row,
                    int col) {
        t = new DBText(address);
        t->setObjectName(name);
        t->setDataField(m_set, QString::fromLatin1(field));
        t->setAutoFillBackground(true);
        QPalette p = t->palette();
        p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        t->setPalette(p);
        t->setMinimumWidth(120);
        ag->addWidget(makeLabel(label, address), row, col);
        ag->addWidget(t, row, col + 1);
    };
    text(AHVDBText, QStringLiteral("AHVDBText"), tr(" AHV-Nr"), "MITAHVNR", 0, 0);
    text(AnschriftDBText, QStringLiteral("AnschriftDBText"), tr(" Anschrift"), "MITANSCHRIFT", 1, 0);
    text(Name1DBText, QStringLiteral("Name1DBText"), tr(" Name 1"), "MITNAME1", 2, 0);
    text(Name2DBText, QStringLiteral("Name2DBText"), tr(" Name 2"), "MITNAME2", 3, 0);
    text(PostfachDBText, QStringLiteral("PostfachDBText"), tr(" Postfach"), "MITPOSTFACH", 0, 2);
    text(StrasseDBText, QStringLiteral("StrasseDBText"), tr(" Strasse"), "MITSTRASSE", 1, 2);
    text(StrasseNrDBText, QStringLiteral("StrasseNrDBText"), tr(" Nr."), "MITSTRASSENR", 2, 2);
    text(PLZDBText, QStringLiteral("PLZDBText"), tr(" Plz"), "MITPLZ", 3, 2);
    text(OrtDBText, QStringLiteral("OrtDBText"), tr(" Ortschaft"), "MITORT", 4, 2);
    root->addWidget(address);

    // Every field made by this helper is marked compulsory; the matching checks are in
    // SaveBitBtnClick.
    auto edit = [&](QGridLayout* g, DBEdit*& e, const QString& name, const QString& label, const char* field,
                    int row, QWidget* parentBox) {
        e = new DBEdit(parentBox);
        e->setObjectName(name);
        e->setDataField(m_set, QString::fromLatin1(field));
        markCompulsory(e);
        g->addWidget(makeLabel(label, parentBox, true), row, 0);
        g->addWidget(e, row, 1);
    };
    auto* wage = new QGroupBox(tr("Übersicht Abrechnung/Arbeitszeit/Stundenansatz"), this);
    auto* wg = new QGridLayout(wage);
    LohnDBComboBox = new DBComboBox(wage);
    LohnDBComboBox->setObjectName(QStringLiteral("LohnDBComboBox"));
    // The combo shows the translated unit but stores Monatslohn or Stundenlohn; SaveBitBtnClick
    // compares the stored value against "Stundenlohn".
    addStoredWords(LohnDBComboBox, {QT_TRANSLATE_NOOP("StoredWords", "Monatslohn"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Stundenlohn")});
    LohnDBComboBox->setDataField(m_set, QStringLiteral("ABRECHNUNGSEINHEIT"));
    markCompulsory(LohnDBComboBox);
    wg->addWidget(makeLabel(tr("Wählen Sie die Abrechnung"), wage, true), 0, 0);
    wg->addWidget(LohnDBComboBox, 0, 1);
    edit(wg, LohnEinheitDBEdit, QStringLiteral("LohnEinheitDBEdit"), tr("Monatslohn in CHF"), "LOHNEINHEIT",
         1, wage);
    edit(wg, StundenTagDBEdit, QStringLiteral("StundenTagDBEdit"), tr("Arbeitsstunden pro Tag"), "STUNDENTAG",
         2, wage);
    edit(wg, GrundlohnDBEdit, QStringLiteral("GrundlohnDBEdit"), tr("Stundenansatz ohne Zuschläge"),
         "GRUNDLOHN", 3, wage);
    auto* holidays = new QGroupBox(tr("Übersicht Ferien/Überstunden"), this);
    auto* hg = new QGridLayout(holidays);
    edit(hg, FerienDBEdit, QStringLiteral("FerienDBEdit"), tr("Ferienanspruch pro Jahr"), "FERIENANSPRUCH", 0,
         holidays);
    edit(hg, SaldoFerienDBEdit, QStringLiteral("SaldoFerienDBEdit"), tr("Ferien Saldo Vorjahr"),
         "FERIENVORJAHR", 1, holidays);
    edit(hg, SaldoStundenDBEdit, QStringLiteral("SaldoStundenDBEdit"), tr("Überstunden Saldo Vorjahr"),
         "STUNDENVORJAHR", 2, holidays);
    // A pensioner may ask that the allowance not be applied: AHV is then taken from the whole wage.
    OhneFreibetragDBCheckBox = new DBCheckBox(tr("Rentner-Freibetrag nicht anwenden"), wage);
    OhneFreibetragDBCheckBox->setObjectName(QStringLiteral("OhneFreibetragDBCheckBox"));
    OhneFreibetragDBCheckBox->setDataField(m_set, QStringLiteral("OHNEFREIBETRAG"));
    wg->addWidget(OhneFreibetragDBCheckBox, 4, 0, 1, 2);
    // The wage and holiday boxes share one row with equal stretch.
    auto* row = new QHBoxLayout;
    row->addWidget(wage, 1);
    row->addWidget(holidays, 1);
    root->addLayout(row);
    // The employer's BVG share is the employee's deduction times the year's factor unless a fixed
    // monthly amount is agreed for this employment.
    auto* employer = new QGroupBox(tr("Arbeitgeber"), this);
    auto* eg = new QGridLayout(employer);
    // AGBVGFIX is not marked compulsory: an empty value means the factor is used, as its label
    // says.
    AGBVGFixDBEdit = new DBEdit(employer);
    AGBVGFixDBEdit->setObjectName(QStringLiteral("AGBVGFixDBEdit"));
    AGBVGFixDBEdit->setDataField(m_set, QStringLiteral("AGBVGFIX"));
    eg->addWidget(makeLabel(tr("BVG-Anteil Arbeitgeber fest in CHF (leer: nach Faktor)"), employer), 0, 0);
    eg->addWidget(AGBVGFixDBEdit, 0, 1);
    root->addWidget(employer);

    addSaveAbortRow(
        root, SaveBitBtn, AbortBitBtn, [this] { SaveBitBtnClick(); }, [this] { AbortBitBtnClick(); });
}

void TLohnFormMut::SaveBitBtnClick() {
    // The unit is checked first because the later checks depend on it.
    if (!checkCompulsory(this, m_set,
                         {{"ABRECHNUNGSEINHEIT", tr("Abrechnung braucht einen Eintrag!"), LohnDBComboBox}}))
        return;
    // Only the wage of the chosen unit is needed; the other one counts as 0.
    const bool hourly =
        m_set->fieldByName(QStringLiteral("ABRECHNUNGSEINHEIT")).asString() == QLatin1String("Stundenlohn");
    // A monthly wage needs LOHNEINHEIT here. An hourly wage needs GRUNDLOHN, which is checked only
    // after the shared fields.
    if (!hourly && !checkCompulsory(this, m_set,
                                    {{"LOHNEINHEIT", tr("Monats- oder Stundenlohn braucht einen Eintrag!"),
                                      LohnEinheitDBEdit}}))
        return;
    if (!checkCompulsory(
            this, m_set,
            {{"STUNDENTAG", tr("Arbeitsstunden pro Tag braucht einen Eintrag!"), StundenTagDBEdit},
             {"FERIENANSPRUCH", tr("Ferienanspruch pro Jahr braucht einen Eintrag!"), FerienDBEdit},
             {"FERIENVORJAHR", tr("Ferien Saldo Vorjahr braucht einen Eintrag, mindestens 0!"),
              SaldoFerienDBEdit},
             {"STUNDENVORJAHR", tr("Überstunden Saldo Vorjahr braucht einen Eintrag, mindestens 0!"),
              SaldoStundenDBEdit}}))
        return;
    if (hourly && !checkCompulsory(this, m_set,
                                   {{"GRUNDLOHN", tr("Stundenansatz braucht einen Eintrag, mindestens 0!"),
                                     GrundlohnDBEdit}}))
        return;
    // Example: with Stundenlohn and an empty LOHNEINHEIT, LOHNEINHEIT gets Decimal(), and the
    // record is put into edit first if needed. A field that already holds a value is left as it
    // is.
    const QString unused = hourly ? QStringLiteral("LOHNEINHEIT") : QStringLiteral("GRUNDLOHN");
    if (m_set->fieldByName(unused).isNull()) {
        if (!isEditing(m_set))
            m_set->edit();
        m_set->fieldByName(unused).setDecimal(Decimal());
    }
    // Text lengths are checked after the zeroing, so nothing is posted while any check fails.
    if (!checkTextLengths(this, m_set))
        return;
    postChange(m_set, kEmployeeChangeFailed);
    // The launcher is optional. It is called with the unit just stored, and only when the query
    // still has a record.
    if (launchers().rebindWageField && !m_set->isEmpty())
        launchers().rebindWageField(m_set->fieldByName(QStringLiteral("ABRECHNUNGSEINHEIT")).asString());
    closeForm();
}

void TLohnFormMut::AbortBitBtnClick() {
    abortEdit(m_set, false);
}

bool TLohnFormMut::FormCloseQuery() {
    // SaveBitBtnClick is passed as the save action, so saving from the close question runs the
    // same checks as the save button.
    return closeEditWindow(
        m_set, tr("Dieser Angestellte ist nicht gespeichert, Speichern?"), [this] { SaveBitBtnClick(); },
        AbortBitBtn, false);
}

} // namespace lp
