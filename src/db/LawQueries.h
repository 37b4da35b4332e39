#pragma once
// What the age rules and the days of entry and exit of a payroll month are derived from: the
// employee's dates and salutation, the employment's waiver and its first month in the year.

#include <QDate>
#include <QString>
#include <QVariant>

namespace lp {

struct EmploymentDates {
    QDate birth, entry, exit;
    QString salutation;
    bool waiver = false; // the pensioner allowance is not to be applied
    int firstMonth = 0;  // code of the employment's first payroll month before monthCode, 0 if none
};

EmploymentDates employmentDates(const QVariant& employmentId, const QVariant& monthCode);

} // namespace lp
