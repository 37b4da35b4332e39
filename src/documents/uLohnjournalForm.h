#pragma once
// "Lohnjournal": the payroll journal of a month or of the year with preview, print, PDF and CSV,
// and the export of its postings to the accounts.

#include "documents/PayrollJournal.h"
#include "widgets/FormKit.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace lp {

class TLohnjournalForm : public MasterDialog {
    Q_OBJECT
public:
    explicit TLohnjournalForm(QWidget* parent = nullptr);

    // Reads the journal of the month chosen (index 0: the year).
    void MonatComboBoxChange();
    void VorschauBitBtnClick();
    void DruckenBitBtnClick();
    void PdfBitBtnClick();
    void CsvBitBtnClick();
    void BuchungenBitBtnClick();
    void KontierungBitBtnClick();

    const PayrollJournal& journal() const { return m_journal; }

    QComboBox* MonatComboBox;
    QTableWidget* JournalTabelle;
    QPushButton* VorschauBitBtn;
    QPushButton* DruckenBitBtn;
    QPushButton* PdfBitBtn;
    QPushButton* CsvBitBtn;
    QPushButton* BuchungenBitBtn;
    QCheckBox* ProMitarbeiterCheckBox; // one booking per employee
    QPushButton* KontierungBitBtn;

private:
    PayrollJournal m_journal;
    // The journal filled into the report sets; false (message shown) when there is nothing.
    bool fillSets();
};

// "Kontierung": the year's posting plan, every account editable.
class TKontierungForm : public MasterDialog {
    Q_OBJECT
public:
    explicit TKontierungForm(QWidget* parent = nullptr);
    void SaveBitBtnClick();
    void AbortBitBtnClick();
    QTableWidget* KontierungTabelle;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

private:
    void load();
    std::vector<QString> m_keys;
};

} // namespace lp
