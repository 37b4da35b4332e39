#pragma once
// "Jahresmeldungen": the year's AHV salary declaration, UVG salary totals and withholding-tax list,
// each with preview, print, PDF and CSV, and the findings of their checks.

#include "db/EmployerQueries.h"
#include "documents/Declarations.h"
#include "widgets/FormKit.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lp {

class TJahresmeldungenForm : public MasterDialog {
    Q_OBJECT
public:
    explicit TJahresmeldungenForm(QWidget* parent = nullptr);

    // Each works on the list of the current tab.
    void VorschauBitBtnClick();
    void DruckenBitBtnClick();
    void PdfBitBtnClick();
    void CsvBitBtnClick();
    // The withholding-tax settlement of the month chosen on the withholding-tax tab, per canton.
    void AbrechnungBitBtnClick();

    const Declarations& declarations() const { return m_data; }

    // Advance payments of the settlement: add the entered one, remove the selected one.
    void AkontoPlusBitBtnClick();
    void AkontoDeleteBitBtnClick();
    QTableWidget* AkontoTabelle;
    QDateEdit* AkontoDatumEdit;
    QLineEdit* AkontoBetragEdit;
    QPushButton* AkontoPlusBitBtn;
    QPushButton* AkontoDeleteBitBtn;

    QTabWidget* ListenTabs;
    std::vector<QTableWidget*> Tabellen; // AHV, UVG, withholding tax, AHV settlement
    QPlainTextEdit* HinweisMemo;
    QPushButton* VorschauBitBtn;
    QPushButton* DruckenBitBtn;
    QPushButton* PdfBitBtn;
    QPushButton* CsvBitBtn;
    QComboBox* MonatComboBox; // withholding-tax tab: month of the settlement
    QPushButton* AbrechnungBitBtn;

private:
    Declarations m_data;
    std::vector<employersql::AdvancePayment> m_advances;
    QWidget* buildAdvancePayments();
    void showAdvancePayments();
    void reloadSettlement();
    // The current tab's list, filled into the report sets; nullptr (message shown) when there is none.
    const DeclarationList* currentList();
};

} // namespace lp
