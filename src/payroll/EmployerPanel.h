#pragma once
// The payroll window's read-only panel "Arbeitgeber": the employer's contributions of the current
// month as the computation stored them, and their total.

#include <QGroupBox>
#include <array>

class QLabel;

namespace lp {

class RecordSet;

class EmployerPanel : public QGroupBox {
    Q_OBJECT
public:
    // Follows the current row of months (the BASIS rows of the payroll window).
    EmployerPanel(RecordSet* months, QWidget* parent = nullptr);
    void refresh();

    std::array<QLabel*, 7> amounts{}; // in the order of employerKinds()
    QLabel* total = nullptr;

private:
    RecordSet* m_months;
};

} // namespace lp
