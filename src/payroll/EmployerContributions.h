#pragma once
// What the employer owes on top of a month's wage: AHV/IV/EO, ALV, family allowance fund,
// administration costs, occupational accident, daily sickness and pension fund, each rounded to
// 5 Rappen. Pure: the month's computation passes its bases and the employee's lines.

#include "db/EmployerQueries.h"

#include <optional>

namespace lp {

struct EmployerInput {
    Decimal ahvBasis;                // after the pensioner allowance; negative in a correction month
    Decimal alvBasis;                // under the ceiling, 0 for a pensioner
    Decimal uvgBasis;                // the whole UVG base (daily sickness)
    Decimal nbuvBasis;               // the UVG base under the ceiling (occupational accident)
    Decimal employeeAhv;             // the month's AHV/IV/EO line(s) as stored (a deduction is negative)
    Decimal employeeBvg;             // the month's BVG deduction line(s) as stored
    std::optional<Decimal> bvgFixed; // the employment's fixed employer share, replaces the factor
};

EmployerAmounts employerContributions(const EmployerRates& rates, const EmployerInput& in);

} // namespace lp
