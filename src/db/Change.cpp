#include "db/Change.h"

#include "db/Sql.h"
#include "widgets/Dialogs.h"

namespace lp {

void refreshQuietly(std::initializer_list<RecordSet*> sets) {
    for (RecordSet* s : sets) {
        if (!s)
            continue;
        try {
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
        t.commit();
    } catch (...) {
        refreshQuietly(refreshOnError);
        throw;
    }
}

bool applyChange(const QString& failureMessage, std::initializer_list<RecordSet*> refreshOnError,
                 const std::function<void()>& change, const QString& conn) {
    try {
        changeOrThrow(refreshOnError, change, conn);
        return true;
    } catch (const std::exception&) {
        if (!failureMessage.isEmpty())
            info(failureMessage);
        return false;
    }
}

} // namespace lp
