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
// The month's name in the run's language as a sentence writes it ("März", "mars"); the number for an
// unknown code. The stored name stays MonthKey::name.
QString monthName(int code);
// In capitals, as windows and documents show the stored names ("MÄRZ", "MARS"); empty when unknown.
QString monthDisplayName(int code);

} // namespace lp
