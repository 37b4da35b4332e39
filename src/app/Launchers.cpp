/*
 * Provides one Launchers table, created on first use and shared.
 */
#include "app/Launchers.h"

namespace lp {

Launchers& launchers() {
    static Launchers l;
    return l;
}

} // namespace lp
