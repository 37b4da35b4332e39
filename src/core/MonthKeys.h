#pragma once

#include <QString>

#include <array>

namespace lp {

// A payroll month: its name as stored in MONAT, its number (MONATSCODE) and the employment's
// state and sum columns for it.
struct MonthKey {
    int code;
    QString name;
    QString stateColumn;
    QString sumColumn;
};

// The twelve months in calendar order.
const std::array<MonthKey, 12>& monthKeys();
// nullptr when unknown.
const MonthKey* monthByCode(int code);
// Exact name; trailing blanks of fixed-width columns are ignored. nullptr when unknown.
const MonthKey* monthByName(const QString& name);
// The month's name as a window or document shows it, in the run's language ("JANUAR" in German);
// the stored name stays MonthKey::name. Empty for an unknown code.
QString monthDisplayName(int code);

} // namespace lp
