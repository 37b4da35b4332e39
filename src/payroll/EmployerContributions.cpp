#include "payroll/EmployerContributions.h"

#include "payroll/PayrollComputation.h"

namespace lp {

EmployerAmounts employerContributions(const EmployerRates& rates, const EmployerInput& in) {
    EmployerAmounts a{};
    const auto set = [&](EmployerKind k, const Decimal& v) { a[size_t(k)] = v; };
    // A percentage of a negative base comes out negative: a correction month takes back what the
    // employer paid, as the employee's lines are refunded.
    set(EmployerKind::Ahv, percentageAmount(in.ahvBasis, rates[EmployerKind::Ahv]));
    set(EmployerKind::Alv, percentageAmount(in.alvBasis, rates[EmployerKind::Alv]));
    set(EmployerKind::Fak, percentageAmount(in.ahvBasis, rates[EmployerKind::Fak]));
    // Administration costs are charged on the AHV/IV/EO contributions of both sides.
    const Decimal bothAhv = a[size_t(EmployerKind::Ahv)] - in.employeeAhv;
    set(EmployerKind::Vk, percentageAmount(bothAhv, rates[EmployerKind::Vk]));
    set(EmployerKind::Bu, percentageAmount(in.nbuvBasis, rates[EmployerKind::Bu]));
    set(EmployerKind::Ktg, percentageAmount(in.uvgBasis, rates[EmployerKind::Ktg]));
    if (in.bvgFixed)
        set(EmployerKind::Bvg,
            (in.ahvBasis < Decimal() ? -in.bvgFixed->abs() : in.bvgFixed->abs()).roundTo05());
    else
        set(EmployerKind::Bvg, (-in.employeeBvg * rates[EmployerKind::Bvg]).roundTo05());
    return a;
}

} // namespace lp
