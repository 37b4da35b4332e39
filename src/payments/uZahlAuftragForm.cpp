/*
 * Lists the payment orders in a read-only grid and acts on the current row of FDZahlAuftragQuery.
 * "OK" hands an open order back to the generator window by setting the chosen mark and closing, or
 * offers to reopen a closed one. "Löschen" removes the order together with its transfers, and
 * "Drucken" prints its payment list. The OK button shows only when a generator was passed and at
 * least one order exists.
 */
#include "payments/uZahlAuftragForm.h"

#include "app/WindowChange.h"
#include "core/DisplayWords.h"
#include "core/Language.h"
#include "db/PaymentQueries.h"
#include "db/uDBModule.h"
#include "payments/PaymentList.h"
#include "payroll/PayrollComputation.h"
#include "payroll/uLohnDetailForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/Messages.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

namespace {
constexpr Translatable kTitle{"TZahlAuftragForm",
                              QT_TRANSLATE_NOOP("TZahlAuftragForm", "   Verwaltung Zahlungsaufträge")};
} // namespace

TZahlAuftragForm::TZahlAuftragForm(QWidget* parent, TZahlAuftragDetailForm* generator)
    : MasterDialog(parent), m_generator(generator) {
    setObjectName(QStringLiteral("ZahlAuftragForm"));
    setWindowTitle(kTitle);
    Dataset* h = DBModule()->ensureOrders();
    auto* root = new QVBoxLayout(this);
    root->addWidget(makeTitle(QStringLiteral("pTitel"), kTitle.str().trimmed(), this));
    ZahlGrid = new DBGrid(this);
    ZahlGrid->setObjectName(QStringLiteral("ZahlGrid"));
    ZahlGrid->setDataSet(h);
    ZahlGrid->setColumns({{QStringLiteral("ZAHLAUFTRAGDATUM"), tr("Datum"), 80, true},
                          {QStringLiteral("AUSFUHRDATUM"), tr("Valuta-Datum"), 95, true},
                          {QStringLiteral("TRANSFERCOUNT"), tr("Anzahl"), 50, true},
                          {QStringLiteral("SAMMELBUCHUNG"), tr("Sammel-Buchung"), 115, true},
                          {QStringLiteral("HAUSBANKNAME"), tr("Hausbank"), 120, true},
                          {QStringLiteral("ZAHLUNGSPFLICHTIGER"), tr("Zahlunspflichtiger"), 150, true},
                          {QStringLiteral("IBAN"), tr("Iban"), 170, true},
                          {QStringLiteral("KONTROLLSUMME"), tr("Summe"), 90, true},
                          {QStringLiteral("GEBUCHT"), tr("St"), 30, true}});
    ZahlGrid->setReadOnly(true);
    ZahlGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Column 7 is the control sum and column 8 the status mark. These indices follow the column
    // list above and must move with it if it is reordered.
    alignGridColumn(ZahlGrid, 7, Qt::AlignRight | Qt::AlignVCenter);
    alignGridColumn(ZahlGrid, 8, Qt::AlignCenter);
    // Only two columns are restyled here; every other cell keeps its stored text.
    ZahlGrid->onDrawCell = [this](CellStyle& st, int row, const QString& f) {
        RecordSet* set = ZahlGrid->dataSet();
        if (f == QLatin1String("SAMMELBUCHUNG")) {
            // Stored "Ja"/"Nein", shown in the run's language.
            const QString value = textAt(*set, row, f);
            // The stored text is replaced only when displayWord returns something different for
            // it.
            if (const QString shown = displayWord(value); shown != value)
                st.text = shown;
            return;
        }
        if (f != QLatin1String("GEBUCHT"))
            return;
        // A trimmed GEBUCHT of "1" marks an open order and draws the dot green. Any other value,
        // such as "0" for a closed order, draws it red.
        const bool open = set->valueAt(row, set->fieldIndex(f)).toString().trimmed() == QLatin1String("1");
        st.text = QStringLiteral("●");
        st.foreground = open ? QColor(0, 160, 0) : QColor(200, 0, 0);
    };
    root->addWidget(ZahlGrid, 1);
    auto* row = new QHBoxLayout;
    DeleteBitBtn = makeButton(QStringLiteral("DeleteBitBtn"), tr("Löschen"), this);
    PrtBitBtn = makeButton(QStringLiteral("PrtBitBtn"), tr("Drucken"), this);
    OKBitBtn = makeButton(QStringLiteral("OKBitBtn"), tr("OK"), this);
    row->addWidget(DeleteBitBtn);
    row->addWidget(PrtBitBtn);
    row->addStretch(1);
    row->addWidget(OKBitBtn);
    root->addLayout(row);
    resize(1000, 480);
    connect(DeleteBitBtn, &QPushButton::clicked, this, guarded([this] { DeleteBitBtnClick(); }));
    connect(PrtBitBtn, &QPushButton::clicked, this, guarded([this] { PrtBitBtnClick(); }));
    connect(OKBitBtn, &QPushButton::clicked, this, guarded([this] { OKBitBtnClick(); }));
    // DeleteBitBtnClick calls this again, so OK disappears once the last order is deleted.
    updateOk();
}

void TZahlAuftragForm::updateOk() {
    OKBitBtn->setVisible(m_generator && !DBModule()->FDZahlAuftragQuery->isEmpty());
}

void TZahlAuftragForm::OKBitBtnClick() {
    Dataset* h = DBModule()->FDZahlAuftragQuery;
    if (h->isEmpty()) {
        info(kNoData);
        closeForm();
        return;
    }
    // Any GEBUCHT other than "0" counts as open. The order is marked chosen and the list closes,
    // so the caller can read chosen() and load that row.
    if (h->fieldByName(QStringLiteral("GEBUCHT")).asString().trimmed() != QLatin1String("0")) {
        m_chosen = true;
        closeForm();
        return;
    }
    if (!ask(tr("Dieser Zahlungs-Auftrag ist bereits abgeschlossen, möchten Sie diesen nochmals "
                "bearbeiten?")))
        return;
    // Reopening sets GEBUCHT back to "1" and leaves the list open. After the refresh the order
    // shows a green dot and can be chosen with OK.
    applyChange(kChangeFailed, {h}, [h] {
        h->edit();
        h->fieldByName(QStringLiteral("GEBUCHT")).setString(QStringLiteral("1"));
        h->post();
    });
    h->refresh();
}

void TZahlAuftragForm::DeleteBitBtnClick() {
    Dataset* h = DBModule()->FDZahlAuftragQuery;
    if (h->isEmpty()) {
        info(kNoDataToDelete);
        return;
    }
    if (!dialogs().question(tr("Diesen Datensatz wirklich löschen?"), false, true))
        return;
    // The id is read from the current row before deleting. The list is refreshed only when
    // applyChange reports success.
    const int id = h->fieldByName(QStringLiteral("ZAHLAUFTRAG_ID")).asInt();
    // The order goes together with its transfers.
    if (applyChange(tr("Fehler beim Löschen des Auftrages!"), {h}, [id] { DBModule()->deleteOrder(id); }))
        h->refresh();
    updateOk();
}

void TZahlAuftragForm::PrtBitBtnClick() {
    Dataset* h = DBModule()->FDZahlAuftragQuery;
    if (h->isEmpty()) {
        info(kNoData);
        return;
    }
    QString error;
    // An error is shown only when printing gave an empty result and also set a message. An empty
    // result without a message shows nothing.
    if (printPaymentList(h->fieldByName(QStringLiteral("ZAHLAUFTRAG_ID")).asInt(), true, &error).isEmpty() &&
        !error.isEmpty())
        info(error);
}

} // namespace lp
