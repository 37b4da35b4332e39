#pragma once
// Supplements of an hourly-paid month: templates taken over, the month's supplements and the
// hourly rate including them.

#include "widgets/FormKit.h"

class QLabel;
class QPushButton;

namespace lp {

class DBEdit;
class DBGrid;
class TLohnDetailForm;

class TZuschlagForm : public MasterDialog {
    Q_OBJECT
public:
    explicit TZuschlagForm(TLohnDetailForm* payrollWindow, QWidget* parent = nullptr);

    void VorlagePlusBitBtnClick();
    void VorlageEditBitBtnClick();
    void VorlageDeleteBitBtnClick();
    void UebernehmenBitBtnClick();
    void ZuschlagEditBitBtnClick();
    void ZuschlagSaveBitBtnClick();
    void ZuschlagDeleteBitBtnClick();
    void GrundlohnDBEditExit();
    void CloseBitBtnClick();
    bool FormCloseQuery() override;
    // Supplement per hour and the month's rate including supplements.
    void ZuschlagBerechnen();

    QLabel* pTitel;
    DBEdit* GrundlohnDBEdit;
    DBGrid* VorlageDBGrid;
    QPushButton* VorlagePlusBitBtn;
    QPushButton* VorlageEditBitBtn;
    QPushButton* VorlageDeleteBitBtn;
    QPushButton* UebernehmenBitBtn;
    QPushButton* ZuschlagEditBitBtn;
    DBEdit* ZulageTextDBEdit;
    DBEdit* ProzentDBEdit;
    DBGrid* DBGrid2;
    QPushButton* ZuschlagSaveBitBtn;
    QPushButton* ZuschlagDeleteBitBtn;
    QPushButton* CloseBitBtn;

private:
    bool monthlyWage() const;
    TLohnDetailForm* m_window;
};

} // namespace lp
