#pragma once
// Withholding-tax tariffs of the year database: the imported rows per canton, code and valid-from
// date, the import stamps, the settlement settings per canton and what each month was computed with.
// Every value is bound.

#include "core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

namespace lp {

// One progressive row of a canton's tariff for one code: it covers the monthly income from
// incomeFrom up to (not including) incomeFrom + step.
struct TaxTariffRow {
    Decimal incomeFrom;
    Decimal step;
    Decimal minimumTax;
    Decimal rate; // percent
};

// The employee's withholding-tax settings and employment period, as a month's computation needs them.
struct TaxEmployee {
    QString name;
    QString mode; // kTaxModeNone / kTaxModeTariff / kTaxModeFixed
    QString canton, code, municipality;
    QDate entry, exit;
    int year = 0; // of the employment
};

} // namespace lp

namespace lp::taxsql {

// A row as read from a tariff file: amounts in Rappen, the rate in hundredths of a percent.
struct ImportRow {
    QString code;
    QDate validFrom;
    qint64 incomeFrom = 0, step = 0, minimumTax = 0;
    int rate = 0;
};

// Replaces the canton's rows of every valid-from date the rows hold, inside the caller's transaction,
// and stamps each of those dates as imported now from file.
void replaceTariffs(const QString& canton, const QString& file, const std::vector<ImportRow>& rows);
// Removes every imported row and stamp of the canton, inside the caller's transaction.
void removeCanton(const QString& canton);

// What is imported, by canton and valid-from date.
struct ImportedTariff {
    QString canton;
    QDate validFrom;
    QDateTime imported;
    QString file;
    int codes = 0;
    int rows = 0;
};
std::vector<ImportedTariff> importedTariffs();

// The tariff of a canton and code valid at a date: the latest valid-from on or before it, its import
// stamp and its rows by income. Read once per connection and import.
struct TariffTable {
    QDate validFrom;
    QDateTime imported;
    std::vector<TaxTariffRow> rows;
};
std::optional<TariffTable> tariffAt(const QString& canton, const QString& code, const QDate& date);

// Collection commission in percent per canton (0 when none is set).
QMap<QString, Decimal> commissions();
// Stores one canton's commission, inside the caller's transaction.
void setCommission(const QString& canton, const Decimal& percent);

// The withholding-tax settings of an employment's employee.
TaxEmployee taxEmployee(int anstellungId);
// Every employee whose withholding tax goes by the tariff, by name.
std::vector<TaxEmployee> tariffEmployees();

// One payroll month with withholding tax as its computation left it, for the settlement and the checks.
struct TaxMonth {
    int anstellungId = 0;
    int mitarbeiterId = 0;
    int year = 0; // of the employment
    int month = 0;
    bool printed = false;
    bool closed = false;
    QString name, ahvNr, canton, code, municipality;
    QDate geburtsdatum, eintritt, austritt;
    Decimal base, rateIncome, rate;
    QDate validFrom;
    QDateTime imported;
    Decimal tax; // the printed article-16 amount, as stored (negative when withheld)
};
// Every month that holds tariff data, by employment and month.
std::vector<TaxMonth> taxMonths();

} // namespace lp::taxsql
