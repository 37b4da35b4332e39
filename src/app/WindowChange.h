#pragma once
// A change made from a window: the bracket of db/Change.h with its failure shown to the user.

#include "db/Change.h"
#include "widgets/Dialogs.h"

namespace lp {

// Returns false after rollback, refresh and the message shown.
inline bool applyChange(const QString& failureMessage, std::initializer_list<RecordSet*> refreshOnError,
                        const std::function<void()>& change, const QString& conn = kLohnConnection) {
    return showOutcome(tryChange(failureMessage, refreshOnError, change, conn));
}

// Posts the pending edit or insert of set in one transaction.
inline bool postChange(RecordSet* set, const QString& failureMessage) {
    return applyChange(failureMessage, {set}, [set] { set->post(); });
}

} // namespace lp
