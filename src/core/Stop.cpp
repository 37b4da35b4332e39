/*
 * Records an outside request to end the program (SIGTERM, SIGINT or SIGHUP) and hands it to the
 * event loop through a self-pipe. The handler stores the signal and writes one byte to the pipe. A
 * socket notifier on the read end drains it and runs the callback once. The other functions read
 * the stored signal to pick exit statuses and to decide whether a command may still commit.
 */
#include "core/Stop.h"

#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace lp::stop {

namespace {
std::atomic<int> g_signal{0};
std::atomic<bool> g_command{false};
int g_pipe[2] = {-1, -1};

void handler(int sig) {
    int expected = 0;
    // Only the first signal is kept; later ones find a non-zero value and leave it unchanged.
    g_signal.compare_exchange_strong(expected, sig);
    if (g_pipe[1] >= 0) {
        const char c = 1;
        // If the non-blocking pipe is full, a wake-up byte is already pending, so a failed write
        // is harmless.
        [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &c, 1);
    }
}
} // namespace

void install(std::function<void()> onRequest) {
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        g_pipe[0] = g_pipe[1] = -1;
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
    if (!onRequest || g_pipe[0] < 0)
        return;
    // The notifier lives as long as the program; it hands the request to the event loop.
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, onRequest] {
        char buf[16];
        while (::read(g_pipe[0], buf, sizeof buf) > 0) {
        }
        // Later signals still reach the pipe, but onRequest stays a one-time call.
        notifier->setEnabled(false);
        onRequest();
    });
}

int requested() {
    return g_signal.load();
}

void setCommand(bool command) {
    g_command = command;
}

bool refusesCommit() {
    return g_command.load() && requested() != 0;
}

int exitCode() {
    // SIGINT (2) gives 130; without a signal the result is SIGTERM's 143.
    return 128 + (requested() ? requested() : SIGTERM);
}

int commandStatus(int rc) {
    return requested() ? exitCode() : rc;
}

} // namespace lp::stop
