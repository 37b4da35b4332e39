/*
 * Holds the run's language in one process-wide variable without locking, and maps it to and from
 * two-letter codes, locales and per-language file paths. localizedFile reads the same variable, so
 * setRunLanguage has to come first.
 */
#include "core/Language.h"

#include <QDir>
#include <QFileInfo>

namespace lp {

namespace {
Language g_language = Language::German;
}

Language runLanguage() {
    return g_language;
}

void setRunLanguage(Language language) {
    g_language = language;
}

QString languageCode(Language language) {
    return language == Language::French ? QStringLiteral("fr") : QStringLiteral("de");
}

std::optional<Language> languageFromCode(const QString& code) {
    // Blanks and case are ignored, so " FR " gives French; any other code gives no value.
    const QString c = code.trimmed().toLower();
    if (c == QLatin1String("de"))
        return Language::German;
    if (c == QLatin1String("fr"))
        return Language::French;
    return std::nullopt;
}

Language languageOfLocale(const QLocale& locale) {
    return locale.language() == QLocale::French ? Language::French : Language::German;
}

QString localizedFile(const QString& programDir, const QString& name) {
    const QDir dir(programDir);
    // A German run never looks in a subfolder. A French run falls back to the base file when
    // fr/<name> is missing.
    if (g_language != Language::German) {
        const QString local = dir.filePath(languageCode(g_language) + QLatin1Char('/') + name);
        if (QFileInfo::exists(local))
            return local;
    }
    return dir.filePath(name);
}

} // namespace lp
