#pragma once
// Requests to end the program from outside (SIGTERM at logout or shutdown, SIGINT, SIGHUP). The
// handler only records the request: a command stops at its next step with the open transaction
// rolled back, the window ends as if it were closed.

#include <functional>

namespace lp::stop {

// Takes the three signals; onRequest runs in the event loop once one arrived (may be empty).
void install(std::function<void()> onRequest = {});
// The signal received, 0 when none.
int requested();
// In a command a request refuses every commit that follows it, so the step under way is rolled back.
void setCommand(bool command);
bool refusesCommit();
// The exit status of a run ended by the request: 128 + the signal (143 for SIGTERM).
int exitCode();
// The status a command ends with: its own, or exitCode() when a request stopped it.
int commandStatus(int rc);

} // namespace lp::stop
