/*
 * Hands every caller one shared Context, built on first use.
 */
#include "db/Context.h"

namespace lp {

Context& ctx() {
    static Context c;
    return c;
}

} // namespace lp
