/*
 * Shows the employer contributions stored on the current month row, one right-aligned selectable
 * label per kind from employerKinds() plus a bold total. The labels are redrawn whenever the month
 * dataset moves, changes a field, is reset or reports changed data.
 */
#include "payroll/EmployerPanel.h"

#include "core/Format.h"
#include "core/RecordSet.h"
#include "db/EmployerQueries.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>

namespace lp {

EmployerPanel::EmployerPanel(RecordSet* months, QWidget* parent)
    : QGroupBox(tr("Arbeitgeber"), parent), m_months(months) {
    setObjectName(QStringLiteral("pArbeitgeber"));
    auto* form = new QFormLayout(this);
    const auto value = [this](const QString& name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    // Each label is named after its kind's column plus "Label" and kept in the amounts slot for
    // that kind, so refresh finds it again by kind.
    for (const EmployerKindInfo& k : employerKinds()) {
        QLabel*& l = amounts[size_t(k.kind)];
        l = value(QString::fromLatin1(k.basisColumn) + QStringLiteral("Label"));
        form->addRow(k.shownLabel(), l);
    }
    total = value(QStringLiteral("AGTotalLabel"));
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
    form->addRow(tr("Total"), total);
    connect(m_months, &RecordSet::currentChanged, this, &EmployerPanel::refresh);
    connect(m_months, &RecordSet::fieldChanged, this, &EmployerPanel::refresh);
    connect(m_months, &QAbstractItemModel::modelReset, this, &EmployerPanel::refresh);
    connect(m_months, &QAbstractItemModel::dataChanged, this, &EmployerPanel::refresh);
    refresh();
}

void EmployerPanel::refresh() {
    // Values appear only on an active, non-empty dataset that has the AGAHV column. Otherwise
    // every label and the total are cleared.
    const bool month =
        m_months->isActive() && !m_months->isEmpty() && m_months->fieldIndex(QStringLiteral("AGAHV")) >= 0;
    Decimal sum;
    for (const EmployerKindInfo& k : employerKinds()) {
        QLabel* l = amounts[size_t(k.kind)];
        if (!month) {
            l->clear();
            continue;
        }
        const Decimal v = m_months->fieldByName(QString::fromLatin1(k.basisColumn)).asDecimal();
        // The total is the plain sum of the shown columns; for example, 300.00 and 45.50 give
        // 345.50.
        sum += v;
        l->setText(formatAmount(v));
    }
    total->setText(month ? formatAmount(sum) : QString());
}

} // namespace lp
