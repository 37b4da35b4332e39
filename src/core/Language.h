#pragma once
// The language of this run (German unless chosen otherwise) and texts that are translated where
// they are shown rather than where they are defined.

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <optional>
#include <utility>

namespace lp {

enum class Language { German, French };

// Set once at start, before the first window or document; German until then.
Language runLanguage();
void setRunLanguage(Language language);

QString languageCode(Language language); // "de", "fr"
std::optional<Language> languageFromCode(const QString& code);
// French for a French locale (fr_CH, fr_FR, …), German for every other.
Language languageOfLocale(const QLocale& locale);

// A shipped file in the run's language: <programDir>/fr/<name> in a French run when it is there,
// otherwise <programDir>/<name>.
QString localizedFile(const QString& programDir, const QString& name);

// A text constant that reads in the run's language wherever it is used. The context is written
// twice so the translation tools find the text:
//   inline constexpr Translatable kNoData{"Messages", QT_TRANSLATE_NOOP("Messages", "Keine Daten
//   vorhanden!")};
struct Translatable {
    const char* context;
    const char* source;

    constexpr Translatable(const char* ctx, const char* text) : context(ctx), source(text) {}
    QString str() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return str(); }
    template <class... Args> QString arg(Args&&... args) const {
        return str().arg(std::forward<Args>(args)...);
    }
};

inline QString operator+(const QString& a, const Translatable& b) {
    return a + b.str();
}
inline QString operator+(const Translatable& a, const QString& b) {
    return a.str() + b;
}
inline bool operator==(const QString& a, const Translatable& b) {
    return a == b.str();
}
inline bool operator==(const Translatable& a, const QString& b) {
    return a.str() == b;
}

} // namespace lp
