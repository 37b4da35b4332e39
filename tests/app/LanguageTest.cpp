// The run's language: how it is chosen, and that the French translation holds every text of the
// program, finished and with the German text's placeholders.

#include "TestEnv.h"
#include "app/RunLanguage.h"
#include "app/uBasicForm.h"
#include "core/DisplayWords.h"
#include "core/MonthKeys.h"
#include "db/Config.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace lp;

namespace {

// Restores the environment variable a test changed.
class EnvVar {
public:
    // Records whether the variable existed and what it held before changing it. A null QByteArray
    // removes the variable, while an empty but non-null one sets it to the empty string, so
    // callers pass QByteArray() to mean "unset".
    EnvVar(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)) {
        m_old = qgetenv(name);
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    // Puts back the exact earlier state: the old value if the variable was set, even an empty one,
    // otherwise removes it, so each loop iteration starts from the environment the test began
    // with.
    ~EnvVar() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the object; every use in this file passes
    // a string literal.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// One entry of a Qt .ts file: its context, the source text, the translation and whether that
// translation is still marked unfinished.
struct Message {
    QString context, source, translation;
    bool unfinished = false;
};

// Reads the XML as a flat stream of start elements. A name element sets the current context,
// message starts a fresh entry in it, source fills the text, and translation completes the entry
// and appends it, so an entry counts only once its translation element has been read. A file that
// cannot be opened gives an empty list, which the caller's lower bound on the count then rejects.
QList<Message> readTs(const QString& path) {
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Any element called name is taken as the context name; entries read afterwards carry it
        // until the next one.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            m = Message{context, {}, {}, false};
        else if (xml.name() == QLatin1String("source"))
            m.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute must be read before readElementText, which moves the reader past the
            // element.
            m.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            m.translation = xml.readElementText();
            out << m;
        }
    }
    return out;
}

// Sorting makes the comparison ignore order but not count, since a translation may reorder
// placeholders. For example "%2 von %1" and "%1 of %2" both give [%1, %2], while "%1 %1" gives
// [%1, %1] and differs from "%1".
QStringList placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%\\d+"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    out.sort();
    return out;
}

} // namespace

// The expected results show the command-line option beats the stored setting, which beats the
// system language. A setting padded with spaces or written in upper case still counts, and an
// empty or unknown value falls through to the next source.
TEST(Language, OptionBeforeSettingBeforeSystem) {
    struct Case {
        const char *option, *setting;
        Language system, expected;
    } cases[] = {
        {"fr", "de", Language::German, Language::French}, {"de", "fr", Language::French, Language::German},
        {"", "fr", Language::German, Language::French},   {"", "de", Language::French, Language::German},
        {"", "", Language::French, Language::French},     {"", " FR ", Language::German, Language::French},
        {"", "it", Language::German, Language::German}, // an unknown setting passes on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + "/" + c.setting);
        EXPECT_EQ(chooseLanguage(QString::fromLatin1(c.option), QString::fromLatin1(c.setting), c.system),
                  c.expected);
    }
}

// The expected results show LC_ALL outranks LC_MESSAGES, which outranks LANG. A French locale of
// any country gives French, and any other locale, C, or no variable at all gives German.
TEST(Language, SystemLocaleDecidesWhenNothingElseDoes) {
    struct Case {
        const char *all, *messages, *lang;
        Language expected;
    } cases[] = {
        {nullptr, nullptr, "fr_CH.UTF-8", Language::French},
        {nullptr, nullptr, "fr_FR", Language::French},
        {nullptr, nullptr, "de_CH.UTF-8", Language::German},
        {nullptr, nullptr, "it_CH.UTF-8", Language::German},
        {nullptr, nullptr, "C.UTF-8", Language::German},
        {nullptr, "fr_BE.UTF-8", "de_CH.UTF-8", Language::French},
        {"de_CH.UTF-8", "fr_CH.UTF-8", "fr_CH.UTF-8", Language::German},
        {nullptr, nullptr, nullptr, Language::German},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "(none)");
        // All three variables are set or removed in every case, so the locale of the machine
        // running the test cannot decide. The EnvVar objects restore them at the end of each
        // iteration.
        EnvVar all("LC_ALL", c.all ? QByteArray(c.all) : QByteArray());
        EnvVar messages("LC_MESSAGES", c.messages ? QByteArray(c.messages) : QByteArray());
        EnvVar lang("LANG", c.lang ? QByteArray(c.lang) : QByteArray());
        EXPECT_EQ(systemLanguage(), c.expected);
    }
}

// The data root is left uncreated so the test can show that reading a missing setting creates
// neither the folder nor the file.
TEST(Language, SettingIsReadWithoutCreatingTheFileAndStaysWithTheWorkstation) {
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/daten/");
    EnvVar env("MAROLIND_SPRACHE", QByteArray());
    EXPECT_EQ(Config::storedValue(root, QStringLiteral("Sprache")), QString());
    EXPECT_FALSE(QFileInfo::exists(root)) << "reading the language creates nothing";
    QDir().mkpath(root);
    Config(root).setValue(QStringLiteral("Sprache"), QStringLiteral("fr"));
    EXPECT_EQ(Config::storedValue(root, QStringLiteral("Sprache")), QStringLiteral("fr"));
    // The message ties isMachineKey to what a restore keeps: this key stays with the workstation.
    EXPECT_TRUE(Config::isMachineKey(QStringLiteral("Sprache")))
        << "a restore keeps the workstation's language";
}

TEST(Language, FrenchTranslationHoldsEveryTextFinishedWithItsPlaceholders) {
    const QString ts = QStringLiteral(LP_SOURCE_DIR "/translations/lohnprogramm_fr.ts");
    // The texts of today's sources, with the translations the file holds.
    QTemporaryDir dir;
    // lupdate works on a copy, so the checked-in file is never changed. It merges the texts found
    // in today's sources into the copy, keeping their existing translations. -no-obsolete drops
    // texts the sources no longer have, and -locations none leaves out file references.
    const QString current = dir.filePath(QStringLiteral("current.ts"));
    ASSERT_TRUE(QFile::copy(ts, current));
    QProcess lupdate;
    lupdate.start(QStringLiteral("/usr/lib/qt6/bin/lupdate"),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("-I"), QStringLiteral(LP_SOURCE_DIR "/src"),
                   QStringLiteral(LP_SOURCE_DIR "/src"), QStringLiteral("-ts"), current});
    // Two minutes are allowed. A timeout or a non-zero exit stops the test, and lupdate's stderr
    // is shown.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const QList<Message> messages = readTs(current);
    // The lower bound keeps an empty or unreadable result from passing with no faults.
    EXPECT_GT(messages.size(), 500);
    QStringList faults;
    for (const Message& m : messages) {
        // Faults are gathered and reported together, so one run lists every text that needs work.
        const QString where = m.context + QStringLiteral(" | ") + m.source;
        if (m.unfinished || m.translation.isEmpty())
            faults << QStringLiteral("untranslated: ") + where;
        else if (placeholders(m.source) != placeholders(m.translation))
            faults << QStringLiteral("placeholders differ: ") + where + QStringLiteral(" -> ") +
                          m.translation;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size()
                                  << " faults (scripts/update-translations, then translate):\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

// Installing French translates both the program's texts and Qt's own dialog texts. Switching back
// to German returns the German source text unchanged.
TEST(Language, FrenchLoadsTheProgramsAndQtsTexts) {
    test::TestEnv env(false);
    ASSERT_TRUE(installTranslations(Language::French, env.programDir()));
    EXPECT_EQ(runLanguage(), Language::French);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(QCoreApplication::translate("Messages", "Keine Daten vorhanden!"),
              QStringLiteral("Aucune donnée disponible !"));
    ASSERT_TRUE(installTranslations(Language::German, env.programDir()));
    EXPECT_EQ(runLanguage(), Language::German);
    EXPECT_EQ(QCoreApplication::translate("Messages", "Keine Daten vorhanden!"),
              QStringLiteral("Keine Daten vorhanden!"));
}

// The window opens on the running language. Saving writes "fr" into the configuration's ini file,
// but runLanguage stays German, so the choice takes effect only at the next start.
TEST(Language, SettingsWindowStoresTheChoiceForTheNextStart) {
    test::TestEnv env(false);
    TBasicForm form;
    EXPECT_EQ(form.languageChoice->currentData().toString(), QStringLiteral("de"));
    form.languageChoice->setCurrentIndex(form.languageChoice->findData(QStringLiteral("fr")));
    form.languageSave->click();
    EXPECT_EQ(env.dialogs().last(), QStringLiteral("Sprache gespeichert! Sie gilt ab dem nächsten Start."));
    EXPECT_EQ(
        QSettings(env.config().filePath(), QSettings::IniFormat).value(QStringLiteral("Sprache")).toString(),
        QStringLiteral("fr"));
    EXPECT_EQ(runLanguage(), Language::German) << "the running program keeps its language";
}

// displayWord maps stored words to the run's language. Month names in capitals, even with trailing
// spaces, become French month names, and a stored "Wahr" shows as yes. A person's name and the
// empty string pass through. In German only "Wahr" changes, to "Ja".
TEST(Language, StoredWordsShowInTheRunsLanguageAndStayAsTheyAreInGerman) {
    test::TestEnv env(false);
    struct Case {
        const char *stored, *german, *french;
    } cases[] = {
        {"MÄRZ", "MÄRZ", "MARS"},        {"JANUAR  ", "JANUAR  ", "JANVIER"},           {"Wahr", "Ja", "Oui"},
        {"Abzug", "Abzug", "Déduction"}, {"Keller Anna", "Keller Anna", "Keller Anna"}, {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(displayWord(QString::fromUtf8(c.stored)), QString::fromUtf8(c.german)) << c.stored;
    ASSERT_TRUE(installTranslations(Language::French, env.programDir()));
    for (const Case& c : cases)
        EXPECT_EQ(displayWord(QString::fromUtf8(c.stored)), QString::fromUtf8(c.french)) << c.stored;
    // monthName follows the installed language as well.
    EXPECT_EQ(monthName(8), QStringLiteral("août"));
    // Switching back keeps later tests in the same process in German; the result is not checked
    // here.
    installTranslations(Language::German, env.programDir());
    EXPECT_EQ(monthName(3), QStringLiteral("März"));
}
