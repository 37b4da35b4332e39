#pragma once
// Month choice window: offers the months that may still be created and creates the chosen one.

#include "payroll/MonthCreation.h"
#include "widgets/FormKit.h"

#include <QStringList>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace lp {

class TLohnDetailForm;
struct MonthKey;

class TMonatAuswahlForm : public MasterDialog {
    Q_OBJECT
public:
    TMonatAuswahlForm(TLohnDetailForm* payrollWindow, const QStringList& months, QWidget* parent = nullptr);

    void FormActivate() override;
    void AppendBitBtnClick();

    QStringList items() const;
    // Selects an offered month by its name; false when it is not offered.
    bool selectMonth(const QString& name);
    QString selectedMonth() const;

    QGroupBox* LohnRadioGroup;
    QList<QRadioButton*> radios;
    QPushButton* AppendBitBtn;

private:
    TLohnDetailForm* m_window;
};

// The window side of creating a month (addPayrollMonth): shows its messages, opens the print tab and
// computes the month (through the payroll window when it is given).
MonthCreation createPayrollMonth(const MonthKey& month, TLohnDetailForm* window = nullptr);

} // namespace lp
