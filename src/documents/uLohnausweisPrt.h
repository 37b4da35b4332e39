#pragma once
// The window that prepares the salary certificate: which box each wage article goes into, and the
// certificate of the chosen employment shown (documents/SalaryCertificate computes it).

#include "widgets/FormKit.h"

#include <array>

class QComboBox;
class QPushButton;

namespace lp {

class DBGrid;

class TLaVorPrt : public MasterDialog {
    Q_OBJECT
public:
    explicit TLaVorPrt(QWidget* parent = nullptr);

    void FormActivate() override;
    void ComboBoxChange(int n); // choice of combo box n stored in LAZIFFERN row n
    void StandartBitBtnClick();
    void BemBitBtnClick();
    void LohnausweisBitBtnClick();

    DBGrid* AbzugArtikelGrid;
    DBGrid* ZifferDBGrid;
    std::array<QComboBox*, 22> boxChoices{}; // ComboBox1 .. ComboBox21 at 1..21
    QPushButton* StandartBitBtn;
    QPushButton* BemBitBtn;
    QPushButton* LohnausweisBitBtn;

private:
    void showAssignment();
};

} // namespace lp
