#pragma once
// libcurl's process-wide initialisation, done once before the first transfer.

namespace lp {

void ensureCurlInitialised();

} // namespace lp
