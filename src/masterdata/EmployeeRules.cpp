/*
 * Writes an employee's payroll master data: wage-line templates taken from the favourite articles,
 * NBUV and KTG rates chosen by the salutation, the employment row, and the removal of a template
 * or of the employee. Each EmployeeRules method hands its employeesql work to tryChange as a
 * lambda, together with the failure message to report. The constructor trims the salutation once,
 * and socialRateFor trims it again, so both paths compare it without surrounding blanks.
 */
#include "masterdata/EmployeeRules.h"

#include "db/Change.h"
#include "db/EmployeeQueries.h"
#include "widgets/Messages.h"

#include <QCoreApplication>

namespace lp {

// Example: article 3 with "Frau" gives NBUV_FRAU, and article 14 with "Herr" gives KTG_MANN.
// Article 5, or a salutation such as "Firma", gives an empty text. The comparison is exact and
// case-sensitive, so callers must pass a trimmed salutation.
QString socialRateColumn(int article, const QString& anschrift) {
    QString column;
    if (article == 3)
        column = QStringLiteral("NBUV_");
    else if (article == 14)
        column = QStringLiteral("KTG_");
    else
        return {};
    if (anschrift == QLatin1String("Herr"))
        return column + QStringLiteral("MANN");
    if (anschrift == QLatin1String("Frau"))
        return column + QStringLiteral("FRAU");
    return {};
}

std::optional<QVariant> socialRateFor(int article, const QString& anschrift) {
    const QString column = socialRateColumn(article, anschrift.trimmed());
    // When there is no column, no rate is read, and callers keep the rate they already have.
    if (column.isEmpty())
        return std::nullopt;
    return employeesql::socialRate(column);
}

void markDefaultFavourites() {
    changeOrThrow({}, [] { employeesql::markDefaultFavourites(); });
}

EmployeeRules::EmployeeRules(int employeeId, const QString& anschrift)
    : m_employeeId(employeeId), m_anschrift(anschrift.trimmed()) {}

Outcome EmployeeRules::applyStandardTemplates() {
    return tryChange(kEmployeeChangeFailed, {}, [&] {
        employeesql::markDefaultFavourites();
        // Only NBUV follows the salutation here; "NBUV/KTG aktualisieren" also sets KTG.
        const std::optional<QVariant> nbuv = socialRateFor(3, m_anschrift);
        // Only article 3 takes the looked-up NBUV rate. Every other favourite, and article 3 when
        // no rate was found, keeps the article's own prozent.
        for (const employeesql::TemplateArticle& a : employeesql::favouriteArticles())
            employeesql::insertTemplate(
                m_employeeId, a, a.id == 3 && nbuv ? Decimal::fromVariant(*nbuv).toVariant() : a.prozent);
    });
}

Outcome EmployeeRules::refreshSocialRates() {
    return tryChange(kEmployeeChangeFailed, {}, [&] {
        // Lines of article 3 and article 14 are both rewritten. Templates of any other article get
        // no column and are skipped.
        for (const auto& [id, article] : employeesql::templates(m_employeeId))
            if (const std::optional<QVariant> rate = socialRateFor(article, m_anschrift))
                employeesql::setTemplateRate(id, Decimal::fromVariant(*rate));
    });
}

Outcome EmployeeRules::removeTemplate(int templateId) {
    return tryChange(QCoreApplication::translate("EmployeeRules", "Fehler, Daten werden rückgängig gemacht!"),
                     {}, [&] { employeesql::deleteTemplate(templateId); });
}

EmploymentCreated EmployeeRules::createEmployment(const QString& year) {
    QString refusal;
    int id = 0;
    // A refusal is recorded in a captured variable instead of being thrown, so the lambda still
    // returns normally.
    const Outcome o = tryChange(kDeductionChangeFailed, {}, [&] {
        // Every wage article may appear at most once among the templates.
        if (const int doubles = employeesql::duplicateTemplateArticles(m_employeeId))
            refusal =
                QCoreApplication::translate("EmployeeRules", "Es sind %1 doppelte Datensätze vorhanden!")
                    .arg(doubles);
        else if (employeesql::hasEmployment(m_employeeId))
            refusal = QCoreApplication::translate("EmployeeRules",
                                                  "Dieser Mitarbeiter ist bereits in der Lohnverwaltung!");
        else
            id = employeesql::insertEmployment(m_employeeId, year);
    });
    // A refusal takes precedence over the transaction's outcome: it is reported as a failure with
    // the warning flag set, and no id is returned.
    EmploymentCreated r;
    if (!refusal.isEmpty()) {
        r.warning = true;
        r.fail(refusal);
        return r;
    }
    static_cast<Outcome&>(r) = o;
    // The id counts only when the change succeeded; a failed transaction yields 0.
    r.anstellungId = o ? id : 0;
    return r;
}

Outcome EmployeeRules::remove() {
    return tryChange(QCoreApplication::translate(
                         "EmployeeRules", "Mitarbeiter kann nicht gelöscht werden, Umsätze vorhanden!"),
                     {}, [&] { employeesql::deleteEmployee(m_employeeId); });
}

} // namespace lp
