#pragma once
// Supplements of an hourly-paid month: templates taken over, the month's supplements and the
// hourly rate including them.

#include "payroll/PayrollMonth.h"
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
    DBGrid* supplementsGrid;
    QPushButton* ZuschlagSaveBitBtn;
    QPushButton* ZuschlagDeleteBitBtn;
    QPushButton* CloseBitBtn;

private:
    bool monthlyWage() const;
    // The month of the current row of FDLohnBasisQuery.
    PayrollMonth month() const;
    // Shows a verb's outcome and re-reads the month and its supplements.
    void showResult(const Outcome& o);
    // Stores the rate typed into the month's buffer.
    void storeBaseRate();
    TLohnDetailForm* m_window;
};

} // namespace lp
