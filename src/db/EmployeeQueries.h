#pragma once
// SQL of an employee's rules: the wage-line templates, the employment and the removal. Every value
// is bound.

#include "core/Decimal.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace lp::employeesql {

// Marks the articles whose AHV duty is "Automatic" as favourites, unless favourites were chosen
// already (the first article carries a mark).
void markDefaultFavourites();
// The favourite wage articles in article order, as a new template takes them over.
struct TemplateArticle {
    int id = 0;
    QVariant sort, lohnart, art, prozent, betrag, ahvPflicht, uvgPflicht;
};
std::vector<TemplateArticle> favouriteArticles();
void insertTemplate(int employeeId, const TemplateArticle& a, const QVariant& prozent);

// The employee's templates (id, wage article) in entry order.
std::vector<std::pair<int, int>> templates(int employeeId);
void setTemplateRate(int templateId, const Decimal& rate);
void deleteTemplate(int templateId);
// Wage articles that appear more than once among the employee's templates.
int duplicateTemplateArticles(int employeeId);

// The first row of the social rates in one column (NBUV_MANN, …); none without a row.
std::optional<QVariant> socialRate(const QString& column);

bool hasEmployment(int employeeId);
// A new employment of the year with its defaults; returns its id.
int insertEmployment(int employeeId, const QString& year);
void deleteEmployee(int employeeId);

} // namespace lp::employeesql
