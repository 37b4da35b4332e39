#include "db/Change.h"

#include "db/Sql.h"
#include "widgets/Dialogs.h"

namespace lp {

bool applyChange(const QString& failureMessage, std::initializer_list<RecordSet*> refreshOnError,
                 const std::function<void()>& change) {
    try {
        Transaction t;
        change();
        t.commit();
        return true;
    } catch (const std::exception&) {
        for (RecordSet* s : refreshOnError) {
            if (!s)
                continue;
            try {
                s->refresh();
            } catch (const std::exception&) {
                // The message below tells the user; a failed re-read leaves the set as it was.
            }
        }
        info(failureMessage);
        return false;
    }
}

} // namespace lp
