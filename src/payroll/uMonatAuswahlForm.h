#pragma once
// Month choice window: offers the months that may still be created and creates the chosen one.

#include "payroll/PayrollMonth.h"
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

    // The offered months by their stored names (the buttons show them in the run's language).
    QStringList items() const;
    // Selects an offered month by its stored name; false when it is not offered.
    bool selectMonth(const QString& name);
    QString selectedMonth() const;

    QGroupBox* LohnRadioGroup;
    QList<QRadioButton*> radios;
    QPushButton* AppendBitBtn;

private:
    TLohnDetailForm* m_window;
};

// The window side of creating a month of an employment (PayrollMonth::create): shows its messages and
// shows the month in the payroll window when it is given (opens its print tab and takes its working
// values), otherwise on the module's payroll sets.
MonthCreation createPayrollMonth(int anstellungId, const MonthKey& month, TLohnDetailForm* window = nullptr);

} // namespace lp
