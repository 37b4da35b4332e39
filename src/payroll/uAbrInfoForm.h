#pragma once
// Free note of a payroll month (printed on the payslip) or of an employment (salary certificate).

#include "widgets/FormKit.h"

class QLabel;
class QPushButton;

namespace lp {

class DBMemo;

class TAbrInfoForm : public MasterDialog {
    Q_OBJECT
public:
    enum class Mode { Payroll, Certificate };
    explicit TAbrInfoForm(Mode mode, QWidget* parent = nullptr);

    Mode mode() const { return m_mode; }
    void MitInfoBitBtnClick();
    void SaveBitBtnClick();
    void AbortBitBtnClick();
    bool FormCloseQuery() override;

    QLabel* pInfoEdit;
    DBMemo* DBRichEdit1;
    QPushButton* MitInfoBitBtn;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

private:
    RecordSet* boundSet() const;
    void save();
    void abort();
    Mode m_mode;
};

} // namespace lp
