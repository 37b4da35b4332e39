#pragma once
// The rules an employee's master data writes: wage-line templates from the favourite articles, their
// rates by sex, the employment that takes the employee into the payroll, and the removal. Each
// operation is one transaction, asks and shows nothing and touches no window's record set.

#include "core/Decimal.h"
#include "core/Outcome.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace lp {

// The social-rate column a line of the wage article takes by the salutation ("Herr" / "Frau"):
// NBUV (article 3) and KTG (article 14); empty for every other case.
QString socialRateColumn(int article, const QString& anschrift);
// That rate from the social rates; none when there is no column or no rates row.
std::optional<QVariant> socialRateFor(int article, const QString& anschrift);

// Marks the articles computed by the program ("Automatic") as favourites unless favourites were
// chosen already; one transaction, throws on database errors.
void markDefaultFavourites();

// Created employment: refused with a warning (duplicates, already employed), or its id.
struct EmploymentCreated : Outcome {
    bool warning = false;
    int anstellungId = 0;
};

class EmployeeRules {
public:
    EmployeeRules(int employeeId, const QString& anschrift);

    // Templates from the favourite articles (the automatic ones when none are chosen yet); NBUV takes
    // the rate of the employee's sex.
    Outcome applyStandardTemplates();
    // NBUV and KTG of every template take the rate of the employee's sex.
    Outcome refreshSocialRates();
    Outcome removeTemplate(int templateId);
    // Takes the employee into the payroll of the year: refused while an article appears twice among
    // the templates or the employee already has an employment.
    EmploymentCreated createEmployment(const QString& year);
    Outcome remove();

private:
    int m_employeeId;
    QString m_anschrift;
};

} // namespace lp
