#pragma once
// Employment dialog ("Angestellter bearbeiten") on the current row of the employment query.

#include "widgets/FormKit.h"

class QLabel;
class QPushButton;

namespace lp {

class Dataset;
class DBCheckBox;
class DBComboBox;
class DBEdit;
class DBText;

class TLohnFormMut : public MasterDialog {
    Q_OBJECT
public:
    explicit TLohnFormMut(QWidget* parent = nullptr);

    void SaveBitBtnClick();
    void AbortBitBtnClick();
    bool FormCloseQuery() override;

    QLabel* pTitel;
    DBText* AHVDBText;
    DBText* AnschriftDBText;
    DBText* Name1DBText;
    DBText* Name2DBText;
    DBText* PostfachDBText;
    DBText* StrasseDBText;
    DBText* StrasseNrDBText;
    DBText* PLZDBText;
    DBText* OrtDBText;
    DBComboBox* LohnDBComboBox;
    DBEdit* LohnEinheitDBEdit;
    DBEdit* StundenTagDBEdit;
    DBEdit* GrundlohnDBEdit;
    DBEdit* FerienDBEdit;
    DBEdit* SaldoFerienDBEdit;
    DBEdit* SaldoStundenDBEdit;
    DBCheckBox* OhneFreibetragDBCheckBox;
    DBEdit* AGBVGFixDBEdit; // fixed employer BVG share, empty for the year's factor
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

private:
    Dataset* m_set;
};

} // namespace lp
