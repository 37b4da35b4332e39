/*
 * Picks the run's language from the command-line option, the stored setting or the locale
 * environment, and installs Qt's and the program's translators for it. Because the two translators
 * are static and removed before each reload, a second call replaces them rather than stacking
 * them.
 */
#include "app/RunLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lp {

Language systemLanguage() {
    // The first non-empty variable decides, even when it names no known language; its codeset
    // after the dot is cut off, so "fr_CH.UTF-8" is read as "fr_CH".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString v = qEnvironmentVariable(var);
        if (!v.isEmpty())
            return languageOfLocale(QLocale(v.section(QLatin1Char('.'), 0, 0)));
    }
    return Language::German;
}

Language chooseLanguage(const QString& option, const QString& setting, Language system) {
    if (const auto l = languageFromCode(option))
        return *l;
    if (const auto l = languageFromCode(setting))
        return *l;
    return system;
}

bool installTranslations(Language language, const QString& programDir) {
    setRunLanguage(language);
    // Swiss forms of both languages: Qt's texts differ little, but the choice stays explicit.
    const QLocale locale(language == Language::French ? QLocale::French : QLocale::German,
                         QLocale::Switzerland);
    static QTranslator qt;
    static QTranslator own;
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&own);
    bool ok = qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
              QCoreApplication::installTranslator(&qt);
    if (language != Language::German) {
        const QString dir = QDir(programDir).filePath(QStringLiteral("translations"));
        // The program's own file is loaded even when Qt's failed, since the earlier result is
        // checked last; ok stays false if either failed.
        ok = own.load(QStringLiteral("lohnprogramm_") + languageCode(language), dir) &&
             QCoreApplication::installTranslator(&own) && ok;
    }
    return ok;
}

} // namespace lp
