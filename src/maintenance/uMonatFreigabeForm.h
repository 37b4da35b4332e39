#pragma once
// "Abgeschlossene Lohnabrechnungen": releases one closed month of the current employment again
// (state column back to 1) and repairs a month marked open without a payroll row.

#include <QDialog>

class QComboBox;
class QPushButton;

namespace lp {

class TDatenRestoreForm : public QDialog {
    Q_OBJECT
public:
    explicit TDatenRestoreForm(QWidget* parent = nullptr);

    QComboBox* MonatComboBox;
    QPushButton* StartBitBtn4;
    QPushButton* AbortBitBtn;

    void StartBitBtn4Click();
    void AbortBitBtnClick();

private:
    int presetMonth() const;
};

} // namespace lp
