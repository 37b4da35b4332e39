#pragma once
// "Jahresmeldungen": the year's AHV salary declaration, UVG salary totals and withholding-tax list,
// each with preview, print, PDF and CSV, and the findings of their checks.

#include "documents/Declarations.h"
#include "widgets/FormKit.h"

class QComboBox;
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

    QTabWidget* ListenTabs;
    std::vector<QTableWidget*> Tabellen; // AHV, UVG, withholding tax
    QPlainTextEdit* HinweisMemo;
    QPushButton* VorschauBitBtn;
    QPushButton* DruckenBitBtn;
    QPushButton* PdfBitBtn;
    QPushButton* CsvBitBtn;
    QComboBox* MonatComboBox; // withholding-tax tab: month of the settlement
    QPushButton* AbrechnungBitBtn;

private:
    Declarations m_data;
    // The current tab's list, filled into the report sets; nullptr (message shown) when there is none.
    const DeclarationList* currentList();
};

} // namespace lp
