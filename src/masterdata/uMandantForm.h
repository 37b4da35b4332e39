/*
 * Declares TMandantForm: the save, abort and close handlers, postcode and help handlers, the
 * static IBAN text, and public pointers to every widget on the company window.
 */
#pragma once
// The company window: the one MANDANTTBL row of the year with address, contact, house bank and
// the person responsible for payroll.

#include "widgets/FormKit.h"

class QLabel;
class QPushButton;

namespace lp {

class Dataset;
class DBEdit;
class DBComboBox;
class DBMemo;

class TMandantForm : public MasterDialog {
    Q_OBJECT
public:
    explicit TMandantForm(QWidget* parent = nullptr);

    void SaveBitBtnClick();
    void AbortBitBtnClick();
    bool FormCloseQuery() override;
    void PLZDBEditExit();
    void PLZDBEditKeyPress(QChar& key);
    void HelpBitBtnClick();
    void HelpBitBtn1Click();

    // Because it is static, the IBAN text can be fetched without building the window.
    static QString ibanInfoText();

    QLabel* pTitel;
    DBEdit* FirmenNameDBEdit;
    DBEdit* FirmenZusatzDBEdit;
    DBComboBox* AnschriftDBComboBox;
    DBEdit* Name1DBEdit;
    DBEdit* Name2DBEdit;
    DBEdit* AnsprechpDBEdit;
    DBEdit* PostfachDBEdit;
    // These four address pointers are not assigned in the constructor's own statements, unlike the
    // other fields.
    DBEdit* StrasseDBEdit;
    DBEdit* StrasseNrDBEdit;
    DBEdit* PLZDBEdit;
    DBEdit* OrtDBEdit;
    DBEdit* Telefon1DBEdit;
    DBEdit* Mobil1DBEdit;
    DBEdit* EMail1DBEdit;
    DBEdit* WebseiteDBEdit;
    DBEdit* MwStDBEdit;
    DBEdit* ZahlpflichtigerDBEdit;
    DBEdit* BankNameDBEdit;
    DBEdit* KontoNrDBEdit;
    DBEdit* IBANDBEdit;
    DBEdit* SWIFTDBEdit;
    DBEdit* BuchHaltungDBEdit;
    DBEdit* EMailBuchHaltDBEdit;
    DBMemo* DBMemo1;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;
    QPushButton* HelpBitBtn;
    QPushButton* HelpBitBtn1;

private:
    // This is the data module's company query, taken at construction. It is the only dataset the
    // window reads and writes.
    Dataset* m_set;
};

} // namespace lp
