#pragma once
// The day dialog of time recording: working time as an expression, overtime and remark of one day.

#include "widgets/FormKit.h"

class QLabel;
class QPushButton;

namespace lp {

class DBComboBox;
class DBEdit;
class TZeitForm;

class TZeitMutForm : public MasterDialog {
    Q_OBJECT
public:
    explicit TZeitMutForm(TZeitForm* zeitForm);

    void SaveBitBtnClick();
    void AbortBitBtnClick();
    bool FormCloseQuery() override;
    // Working time takes digits, "+", "-", "." and backspace only; any other key is dropped.
    static void StdDBEditKeyPress(QChar& key);

    QLabel* pDatum;
    DBEdit* StdDBEdit;
    DBEdit* ExtraDBEdit;
    DBComboBox* InfoDBComboBox;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

    double FSum = 0;

private:
    TZeitForm* m_zeitForm;
    bool m_saved = false;
};

} // namespace lp
