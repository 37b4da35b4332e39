/*
 * Initialises libcurl globally once; static-local initialisation makes concurrent first calls
 * wait.
 */
#include "net/CurlGlobal.h"

#include <curl/curl.h>

namespace lp {

void ensureCurlInitialised() {
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

} // namespace lp
