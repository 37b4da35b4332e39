#pragma once
// Every change to the payroll database is bracketed the same way: one transaction; on any error it
// is rolled back, the affected record sets are refreshed and the outcome carries the failure message
// (a window shows it through app/WindowChange.h).

#include "core/Language.h"
#include "core/Outcome.h"
#include "core/RecordSet.h"
#include "db/Sql.h"

#include <QString>
#include <functional>
#include <initializer_list>

namespace lp {

// The failure message most changes show.
inline constexpr Translatable kChangeFailed{
    "Change", QT_TRANSLATE_NOOP("Change", "Fehler in der Verarbeitung, Daten werden rückgängig gemacht!")};

// A change of the company that was rolled back.
inline constexpr Translatable kCompanyChangeFailed{
    "Change",
    QT_TRANSLATE_NOOP("Change", "Fehler in der Verarbeitung Mandant, Daten werden rückgängig gemacht!")};

// What a change ends with when another user changed or removed its row since it was read (the
// engine's lock and update conflicts included); the sets are re-read in any case.
inline constexpr Translatable kChangedByOtherUser{
    "Change",
    QT_TRANSLATE_NOOP("Change", "Dieser Eintrag wurde inzwischen von einem anderen Benutzer geändert. "
                                "Die Anzeige wird neu gelesen.")};

// Re-reads the sets after a failed change; a set that cannot be re-read stays as it was (the caller's
// failure message already tells the user).
void refreshQuietly(std::initializer_list<RecordSet*> sets);

// Runs change in one transaction on the connection; on any error rolls back, re-reads the sets and
// rethrows (for changes whose caller reports the failure itself).
void changeOrThrow(std::initializer_list<RecordSet*> refreshOnError, const std::function<void()>& change,
                   const QString& conn = kLohnConnection);

// Runs change in one transaction on the connection. After rollback and refresh the outcome fails with
// failureMessage (none when it is empty), or with kChangedByOtherUser after a conflict with another
// user's change; the caller shows it.
Outcome tryChange(const QString& failureMessage, std::initializer_list<RecordSet*> refreshOnError,
                  const std::function<void()>& change, const QString& conn = kLohnConnection);

} // namespace lp
