#include "masterdata/PayrollHooks.h"

namespace lp {

// One PayrollHooks instance, created on the first call and shared by every caller.
PayrollHooks& payrollHooks() {
    static PayrollHooks hooks;
    return hooks;
}

} // namespace lp
