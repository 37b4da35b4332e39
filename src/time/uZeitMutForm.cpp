/*
 * Edits one day row of FDAnstellungDetailQuery. The working time is typed as an expression of
 * numbers joined by "+" and "-", and overtime and the remark are bound straight to their fields.
 * On save, TStundenberechnung evaluates the expression, and the result must be finite and below
 * kMaxHours. Overtime must parse as a number. The hours then go to TZeitForm::saveDay. Closing
 * without saving goes through closeEditWindow, which can still run the save.
 */
#include "time/uZeitMutForm.h"

#include "core/DisplayWords.h"
#include "db/uDBModule.h"
#include "time/CalendarSets.h"
#include "time/HourExpression.h"
#include "time/uZeitForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace lp {

namespace {
// Hours beyond this cannot be stored in a day row.
constexpr double kMaxHours = 1e13;
} // namespace

TZeitMutForm::TZeitMutForm(TZeitForm* zeitForm) : MasterDialog(zeitForm), m_zeitForm(zeitForm) {
    setObjectName(QStringLiteral("ZeitMutForm"));
    Dataset* detail = DBModule()->FDAnstellungDetailQuery;
    auto* root = new QVBoxLayout(this);
    pDatum = makeTitle(QStringLiteral("pDatum"), QString(), this);
    root->addWidget(pDatum);
    auto* heading = new QLabel(tr("Anwendbare Operatoren: Addition und Subtration"), this);
    root->addWidget(heading);
    auto* g = new QGridLayout;
    StdDBEdit = placeField<DBEdit>(g, 0, 0, QStringLiteral("StdDBEdit"), tr("Operatoren bei Arbeitszeit"),
                                   detail, QStringLiteral("ARBEITSZEIT"), false, this);
    ExtraDBEdit = placeField<DBEdit>(g, 1, 0, QStringLiteral("ExtraDBEdit"), tr("Überstunden"), detail,
                                     QStringLiteral("EXTRASTUNDEN"), false, this);
    InfoDBComboBox = new DBComboBox(this);
    InfoDBComboBox->setObjectName(QStringLiteral("InfoDBComboBox"));
    // The items carry the German remark as their data, so a stored remark is found by findData and
    // shown translated. Because the box is editable, a remark that is not in the list still shows
    // as edit text.
    InfoDBComboBox->setEditable(true);
    // The remark is stored in German; the item shows it in the run's language.
    for (const QString& remark :
         {QStringLiteral("Normaler Arbeitstag"), QStringLiteral("Gesetzlicher Feiertag"),
          QStringLiteral("Bezahlter Freier Tag"), QStringLiteral("Verrechnung Überstunden"),
          QStringLiteral("Unbezahlter Ferientag"), QStringLiteral("Bezahlter Krankheitstag")})
        InfoDBComboBox->addItem(displayWord(remark), remark);
    InfoDBComboBox->setDataField(detail, QStringLiteral("BEMERKUNGEN"));
    g->addWidget(makeLabel(tr("Bemerkungen"), this), 2, 0);
    g->addWidget(InfoDBComboBox, 2, 1);
    g->setColumnStretch(1, 1);
    root->addLayout(g);
    root->addStretch();
    addSaveAbortRow(
        root, SaveBitBtn, AbortBitBtn, [this] { SaveBitBtnClick(); }, [this] { AbortBitBtnClick(); });
    applyMaxLengths(this);
    onKeyPress(StdDBEdit, &TZeitMutForm::StdDBEditKeyPress);
    resize(460, 230);
}

void TZeitMutForm::StdDBEditKeyPress(QChar& key) {
    const bool allowed = (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == QLatin1Char('+') ||
                         key == QLatin1Char('-') || key == QLatin1Char('.') || key == QChar(8);
    if (!allowed)
        key = QChar();
}

void TZeitMutForm::SaveBitBtnClick() {
    const QString expression = StdDBEdit->text();
    // When Wert returns false, FSum stays 0 and the day is saved with zero hours. Only a thrown
    // HourExpressionError ends as NaN and is refused below.
    FSum = 0;
    {
        // The calculator exists only inside this block, so it is gone before any refusal message
        // appears.
        auto FStundenberechnung = std::make_unique<TStundenberechnung>();
        try {
            if (FStundenberechnung->Wert(expression))
                FSum = FStundenberechnung->ResultAsFloat();
        } catch (const HourExpressionError&) {
            FSum = NAN;
        }
    }
    // For example, "5+3.5" gives 8.5 and passes. An error's NaN fails isfinite, and any result of
    // 1e13 or more is refused, quoting the expression and pointing back to StdDBEdit.
    if (!std::isfinite(FSum) || std::fabs(FSum) >= kMaxHours)
        return refuseEntry(this, tr("Die Arbeitszeit \"%1\" kann nicht berechnet werden!").arg(expression),
                           StdDBEdit);
    // Overtime is stored as typed, but it has to be a number.
    const QString overtime = ExtraDBEdit->text().trimmed();
    // An empty overtime field is accepted; only non-empty text has to parse.
    if (!overtime.isEmpty() && !Decimal::parse(overtime))
        return refuseEntry(this, tr("'%1' ist kein gültiger Wert.").arg(overtime), ExtraDBEdit);
    // FSum is turned into text and then parsed as a Decimal. If that parse fails, saveDay gets a
    // default Decimal instead.
    const auto hours = Decimal::parse(TStundenberechnung::formatNumber(FSum));
    m_zeitForm->saveDay(hours ? *hours : Decimal());
    // Setting m_saved lets FormCloseQuery pass the close without asking again.
    m_saved = true;
    closeForm();
}

void TZeitMutForm::AbortBitBtnClick() {
    closeForm();
}

bool TZeitMutForm::FormCloseQuery() {
    if (m_saved)
        return true;
    Dataset* detail = DBModule()->FDAnstellungDetailQuery;
    // Unsaved edits bring up the question. Answering yes runs SaveBitBtnClick, which can still
    // refuse the entry.
    return closeEditWindow(
        detail, tr("Diese Änderungen sind nicht gespeichert, Speichern?"), [this] { SaveBitBtnClick(); },
        AbortBitBtn, false);
}

} // namespace lp
