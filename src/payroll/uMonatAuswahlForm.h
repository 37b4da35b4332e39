#pragma once
// Month choice window: offers the months that may still be created and creates the chosen one.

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

enum class MonthCreation { Created, MonthFailed, TemplatesFailed };

// Creates the month for the current employment of FDAnstellungQuery: the BASIS row and its state,
// the copied template lines and the computation (through the payroll window when it is given).
// Messages are shown here; the month's record sets end up open on the new month.
MonthCreation createPayrollMonth(const MonthKey& month, TLohnDetailForm* window = nullptr);

} // namespace lp
