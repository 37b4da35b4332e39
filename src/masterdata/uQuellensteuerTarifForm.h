#pragma once
// "Quellensteuertarife": the imported withholding-tax tariffs by canton and valid-from date, their
// import and removal, and the collection commission of each canton's settlement.

#include "widgets/FormKit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lp {

class DBGrid;
class MemDataset;

class TQuellensteuerTarifForm : public MasterDialog {
    Q_OBJECT
public:
    explicit TQuellensteuerTarifForm(QWidget* parent = nullptr);

    void FormActivate() override;
    // Asks for a tariff file and imports it.
    void ImportBitBtnClick();
    // Imports the files, one transaction each; the summary or the refusal of each is shown.
    void importFiles(const QStringList& files);
    // Removes the current row's canton with all its valid-from dates, after asking.
    void RemoveBitBtnClick();
    void KantonComboBoxChange();
    void ProvisionSaveBitBtnClick();

    QLabel* pTitel;
    DBGrid* TarifGrid;
    MemDataset* TarifDataSet; // KANTON, GUELTIGAB, CODES, ZEILEN, IMPORTIERT, DATEI
    QPushButton* ImportBitBtn;
    QPushButton* RemoveBitBtn;
    QComboBox* KantonComboBox;
    QLineEdit* ProvisionEdit;
    QPushButton* ProvisionSaveBitBtn;
    QPushButton* CloseBitBtn;

private:
    void readTariffs();
};

} // namespace lp
