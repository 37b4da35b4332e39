/*
 * Closes the working database and an embedded account store for the lifetime of a QuietDatabase,
 * then reopens what was open. It also provides the program's hard exit after a restore or an
 * update. The constructor records which queries were active before disconnecting, because the
 * destructor reopens exactly those. Release turns the reopen off when the program is about to end.
 */
#include "maintenance/QuietDatabase.h"

#include "db/AccountStore.h"
#include "db/Context.h"
#include "db/uDBModule.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

namespace lp {

namespace {
// Flushes every C stdio stream and then calls _exit. Atexit handlers and static destructors do not
// run, so nothing is copied back or saved on the way out.
void realEnd(int code) {
    std::fflush(nullptr);
    ::_exit(code);
}
void (*g_end)(int) = realEnd;
} // namespace

void endProgram(int code) {
    g_end(code);
}

void setEndProgram(void (*f)(int)) {
    // A null pointer switches back to the real exit, so a test cannot leave the program without
    // one.
    g_end = f ? f : realEnd;
}

QuietDatabase::QuietDatabase() {
    if (TDBModule* db = DBModule(); db && db->connected()) {
        m_db = true;
        // Active queries are collected before the disconnect, which would otherwise leave no way
        // to tell which ones to reopen.
        for (Dataset* q : db->allQueries())
            if (q->isActive())
                m_open << q;
        db->disconnect();
    }
    if (TDMClients* c = ctx().clients; c && c->connected()) {
        m_clients = true;
        c->disconnect();
    }
}

// The reopen runs in the same order as the close, connection first and then the recorded queries.
// A query cannot open without its connection.
QuietDatabase::~QuietDatabase() {
    if (!m_resume)
        return;
    // Any exception is swallowed because a destructor must not throw, and it may run while another
    // exception is unwinding.
    try {
        if (m_db && DBModule()) {
            DBModule()->connect();
            for (RecordSet* q : m_open)
                q->open();
        }
        if (m_clients && ctx().clients)
            ctx().clients->openStore();
    } catch (...) {
        // A failed reopen shows up at the next database action with its own message.
    }
}

} // namespace lp
