#pragma once
// Which language a run speaks and loading its translations (Qt's own and the program's).

#include "core/Language.h"

#include <QString>

namespace lp {

// The language the environment asks for: the message locale (LC_ALL, LC_MESSAGES, LANG, in that
// order), French for fr_*, German otherwise.
Language systemLanguage();

// --lang wins, then the setting "Sprache", then the system; an empty or unknown value passes on.
Language chooseLanguage(const QString& option, const QString& setting, Language system);

// Sets the run's language and installs Qt's texts for it (standard buttons, file dialogs) and, for a
// language other than German, the program's own (<programDir>/translations/lohnprogramm_<code>.qm).
// False when one of them is missing; the run then goes on with what could be loaded.
bool installTranslations(Language language, const QString& programDir);

} // namespace lp
