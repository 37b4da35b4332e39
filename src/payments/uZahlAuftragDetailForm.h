#pragma once
// The payment order generator: creates an order, inserts the closed months of employees as
// transfers, keeps numbering and control sum current, and writes the payment file.

#include "payments/PaymentMessage.h"
#include "widgets/FormKit.h"

#include <QDateTime>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace lp {

class DateField;
class DBGrid;
class DBText;
class DBComboBox;
struct DebitAccount;

class TZahlAuftragDetailForm : public MasterDialog {
    Q_OBJECT
public:
    explicit TZahlAuftragDetailForm(QWidget* parent = nullptr);
    ~TZahlAuftragDetailForm() override;

    QPushButton* NeuBitBtn;
    QPushButton* OpenBitBtn;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;
    QPushButton* CalcBitBtn;
    QPushButton* XMLBitBtn;
    QComboBox* FormatComboBox; // version of the payment file (setting PaymentFormat)
    QPushButton* HelpBitBtn;
    QPushButton* HinweisBitBtn;
    QComboBox* MonatComboBox;
    QPushButton* Add1BitBtn;
    QPushButton* DeleteBitBtn;
    QComboBox* BankComboBox;
    DateField* MasterCalendar1;
    DateField* ValutaCalendar1;
    DBGrid* AnstellungGrid;
    DBGrid* ZahlDetailGrid;
    QLabel* SummeLabel;
    DBText* IdDBText;
    DBText* PflichtigerDBText;
    DBText* IbanDBText;
    DBText* BicDBText;
    DBComboBox* SammelDBComboBox;

    // Editing mark: 1 while the loaded order has unsaved changes.
    int ActivEditor = 0;

    void NeuBitBtnClick();
    void OpenBitBtnClick();
    void SaveBitBtnClick();
    void AbortBitBtnClick();
    void CalcBitBtnClick();
    void XMLBitBtnClick();
    void HinweisBitBtnClick();
    void Add1BitBtnClick();
    void DeleteBitBtnClick();
    void BankComboBoxChange();
    void MasterCalendar1Change();
    void ValutaCalendar1Change();
    void FormatComboBoxChange();

    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormKeyDown(int key) override;

    // Used by the order list's "OK": loads the current order of FDZahlAuftragQuery.
    void loadCurrentOrder();
    bool orderLoaded() const { return m_loaded; }
    bool editing() const;
    PaymentFormat paymentFormat() const;

    // Clock of the payment file's time stamps (tests fix it).
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

private:
    void attachHeader(bool on);
    void fillBankList();
    void showSum();
    int orderId() const;
    bool recalculate();
    const DebitAccount* chosenAccount() const;
    bool m_loaded = false;
    int m_unsavedNewOrder = 0; // made by "Neu" and not saved yet: "Abbrechen" takes it away again
    bool m_filling = false;
    struct Accounts;
    Accounts* m_accounts;
};

} // namespace lp
