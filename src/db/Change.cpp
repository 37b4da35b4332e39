/*
 * Runs one database change inside a Transaction and commits it only when the change returns. If
 * the change throws, the given record sets are re-read before the error passes on. tryChange turns
 * a std::exception into a failed Outcome after writing the reason to the log.
 */
#include "db/Change.h"

#include "core/Log.h"
#include "db/Sql.h"

namespace lp {

void refreshQuietly(std::initializer_list<RecordSet*> sets) {
    for (RecordSet* s : sets) {
        // Null entries in the list are skipped.
        if (!s)
            continue;
        try {
            // A refresh that throws a std::exception is ignored and the next set is tried. Other
            // exception types propagate.
            s->refresh();
        } catch (const std::exception&) {
        }
    }
}

void changeOrThrow(std::initializer_list<RecordSet*> refreshOnError, const std::function<void()>& change,
                   const QString& conn) {
    try {
        Transaction t(conn);
        change();
        // Reached only if change returned; an exception leaves the scope before the commit.
        t.commit();
    } catch (...) {
        refreshQuietly(refreshOnError);
        throw;
    }
}

Outcome tryChange(const QString& failureMessage, std::initializer_list<RecordSet*> refreshOnError,
                  const std::function<void()>& change, const QString& conn) {
    try {
        // Only std::exception is caught here. Anything else is rethrown by changeOrThrow and
        // escapes tryChange.
        changeOrThrow(refreshOnError, change, conn);
        return {};
    } catch (const std::exception& e) {
        // The message names the operation; the reason goes to the log (masked there).
        logfile::write(QStringLiteral("Änderung zurückgenommen: ") +
                       (failureMessage.isEmpty() ? QStringLiteral("(ohne Meldung)") : failureMessage) +
                       QStringLiteral(" – ") + QString::fromUtf8(e.what()));
        // An empty failureMessage yields a failed Outcome whose message is empty.
        return Outcome::failed(isUpdateConflict(e) ? kChangedByOtherUser.str() : failureMessage);
    }
}

} // namespace lp
