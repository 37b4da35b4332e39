// A French run shows every window in French: no German word left in titles, labels, buttons, group
// boxes, tabs, column headers and tooltips. What the clerk typed (names, the company's data) is data
// and is not read here: bound fields, line edits and grid cells.
#include "../documents/PayslipFixture.h"
#include "EveryWindow.h"
#include "app/RunLanguage.h"
#include "db/Sql.h"
#include "documents/uJahresmeldungenForm.h"
#include "documents/uLohnjournalForm.h"
#include "maintenance/ContactPanel.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"
#include "payroll/uZuschlagForm.h"
#include "widgets/DataWidgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace lp;

namespace {

// German words and abbreviations that a French text never holds (whole words); umlauts and ß count
// as German too.
const char* const kGermanWords[] = {
    "AHV",
    "IV",
    "EO",
    "ALV",
    "UVG",
    "NBUV",
    "BVG",
    "KTG",
    "FAK",
    "AG",
    "und",
    "der",
    "die",
    "das",
    "den",
    "dem",
    "mit",
    "für",
    "von",
    "nicht",
    "ist",
    "oder",
    "bitte",
    "Bitte",
    "Lohn",
    "Löhne",
    "Monat",
    "Monate",
    "Jahr",
    "Jahre",
    "Mitarbeiter",
    "Mitarbeiterin",
    "Speichern",
    "Abbrechen",
    "Schliessen",
    "Löschen",
    "Neu",
    "Drucken",
    "Betrag",
    "Datum",
    "Bemerkungen",
    "Stunden",
    "Firma",
    "Abrechnung",
    "Zulage",
    "Zulagen",
    "Abzug",
    "Abzüge",
    "Anstellung",
    "Ansatz",
    "Einstellungen",
    "Zeiterfassung",
    "Bearbeiten",
    "Suchen",
    "Beenden",
    "Ende",
    "Zurück",
    "Weiter",
    "Hilfe",
    "Name",
    "Vorname",
    "Strasse",
    "Ort",
    "Telefon",
    "Geburtsdatum",
    "Eintritt",
    "Austritt",
    "Stundenlohn",
    "Monatslohn",
    "Bruttolohn",
    "Nettolohn",
    "Auszahlung",
    "Ferien",
    "Feiertag",
    "Übernehmen",
    "Sicherung",
    "Wiederherstellen",
    "Benutzer",
    "Passwort",
    "Kennwort",
    "Anmelden",
    "Lohnart",
    "Lohnarten",
    "Vorlage",
    "Vorlagen",
    "Zahlung",
    "Auftrag",
    "Aufträge",
    "Quellensteuer",
    "Kinderzulage",
    "Ausweis",
    "Lohnausweis",
    "Auswertungen",
    "Kanton",
    "Geschlecht",
    "Zivilstand",
    "Prozent",
    "Wochentag",
    "Bezeichnung",
    "Schnelländerung",
    "Drucken",
    "Vorschau",
    "Freigabe",
    "Programm",
    "Starten",
    "Daten",
    "Jahresmeldungen",
    "Lohnjournal",
    "Kontierung",
    "Buchungen",
    "Arbeitgeber",
    "Beiträge",
    "Konto",
    "Soll",
    "Haben",
    "Lohnsumme",
    "Lohnsummen",
    "Höchstlohn",
    "Pflicht",
    "Ja",
    "Nein",
    "Frau",
    "Herr",
    "Kinder",
    "Art",
    "Tag",
    "Tage",
    "Woche",
    "Soll-Stunden",
    "Ist",
    "Saldo",
    "Ausführungsdatum",
};

// Names and data that stay as they are in both languages.
const QStringList kNotGerman = {
    QStringLiteral("Keller Anna"),
    QStringLiteral("Lohnprogramm"),
    QStringLiteral("Admin"),
};

// The wage articles of the year: the user's data, German in a year created in German.
QStringList articleNames() {
    // Collects the wage article names of the open year. They are the user's data, so looksGerman
    // lets a text through when it equals one of them exactly.
    QStringList out;
    QSqlQuery q = execSql(QStringLiteral("SELECT LOHNART FROM LOHNARTIKEL"));
    // Trimmed so that padded column values compare equal to the trimmed shown text.
    while (q.next())
        out << q.value(0).toString().trimmed();
    return out;
}

// A text counts as German when, after removing & and the kNotGerman names, it holds an umlaut or
// ß, or any listed word standing alone. A text equal to an entry of data is excused as a whole.
bool looksGerman(const QString& text, const QStringList& data = {}) {
    static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    // Built once from kGermanWords, each word escaped and joined with |. The lookarounds forbid a
    // letter, digit, underscore or hyphen on either side. So "AHV" is found in "AHV/IV" but "Lohn"
    // is not found in "Lohnprogramm". Matching is case-sensitive, so "ist" differs from "Ist".
    static const QRegularExpression words = [] {
        QStringList alternatives;
        for (const char* w : kGermanWords)
            alternatives << QRegularExpression::escape(QString::fromUtf8(w));
        return QRegularExpression(QStringLiteral("(?<![\\w-])(") + alternatives.join(QLatin1Char('|')) +
                                  QStringLiteral(")(?![\\w-])"));
    }();
    QString t = text;
    // Removing & first turns "&Abbrechen" into "Abbrechen", which then matches.
    t.remove(QLatin1Char('&')); // keyboard accelerators
    // A title holding only "Keller Anna" has nothing left to match. "Lohn für Keller Anna" still
    // shows "Lohn" and "für".
    for (const QString& name : kNotGerman)
        t.remove(name);
    // Compares the whole trimmed text, so only a text that is exactly an article name is excused.
    // An article name inside a longer label is still checked.
    if (data.contains(t.trimmed()))
        return false;
    return umlaut.match(t).hasMatch() || words.match(t).hasMatch();
}

QString nameOf(QObject* o) {
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// The German texts a window shows, as "control: text", on every page of its tabs.
QStringList germanLeft(QWidget* window) {
    // Static, so the article list is read once per process, on the first call, from whatever year
    // is open then.
    static const QStringList data = articleNames();
    QStringList out;
    auto check = [&](QObject* o, const QString& text) {
        const QString line = nameOf(o) + QStringLiteral(": ") + text;
        if (looksGerman(text, data) && !out.contains(line))
            out << line;
    };
    auto scan = [&] {
        // Checks the window title and, below, every child's tooltip and window title. Empty
        // strings match neither pattern, so untitled widgets add nothing.
        check(window, window->windowTitle());
        for (QWidget* w : window->findChildren<QWidget*>()) {
            check(w, w->toolTip());
            check(w, w->windowTitle());
        }
        // DBText is skipped because it shows bound data, not the program's own text.
        for (QLabel* l : window->findChildren<QLabel*>())
            if (!qobject_cast<DBText*>(l))
                check(l, l->text());
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            check(b, b->text());
        for (QGroupBox* g : window->findChildren<QGroupBox*>())
            check(g, g->title());
        for (QTabWidget* t : window->findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                check(t, t->tabText(i));
        // Reads only each model's horizontal header texts, never its cells. Header views show
        // their table's headers again, and views without a model have none.
        for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
            if (qobject_cast<QHeaderView*>(v) || !v->model())
                continue;
            for (int c = 0; c < v->model()->columnCount(); ++c)
                check(v, v->model()->headerData(c, Qt::Horizontal).toString());
        }
    };
    scan();
    // Same walk as the first scan: every page of every tab widget, then the page that was current
    // is set back.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            scan();
        }
        tabs->setCurrentIndex(was);
    }
    return out;
}

// French for the test, German again afterwards: the other tests of the process read German.
struct FrenchRun {
    // installTranslations switches the running program to French and its result is kept in loaded.
    // The destructor restores German even when an assertion ends the test early.
    explicit FrenchRun(const QString& programDir) : dir(programDir) {
        loaded = installTranslations(Language::French, dir);
    }
    ~FrenchRun() { installTranslations(Language::German, dir); }
    QString dir;
    bool loaded;
};

} // namespace

// Checks looksGerman alone, with no data. Listed words, an accelerator, an umlaut and a word in a
// sentence with a name count as German. French text, kNotGerman names and "AVS/AI/APG" do not.
TEST(FrenchWalk, CheckerFindsGermanAndPassesFrench) {
    struct Case {
        const char* text;
        bool german;
    } cases[] = {
        {"Speichern", true},        {"&Abbrechen", true},
        {"Monatslohn", true},       {"Lohn für Keller Anna", true},
        {"Bitte wählen", true},     {"Enregistrer", false},
        {"Salaire mensuel", false}, {"Décompte de salaire", false},
        {"Keller Anna", false},     {"AVS/AI/APG", false},
        {"Total", false},           {"Lohnprogramm", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(looksGerman(QString::fromUtf8(c.text)), c.german) << c.text;
}

// Same data as the display walk: one employee with a January line, opened for the windows before
// French is switched on.
TEST(FrenchWalk, EveryWindowSpeaksFrench) {
    test::PayslipDb t;
    const int a = t.addEmployment(t.addEmployee(QStringLiteral("Keller Anna"), QStringLiteral("Frau")),
                                  QStringLiteral("Monatslohn"), "6500");
    t.addLine(t.addMonth(a, 1, "6500"), 1, "5.3", "0");
    t.openForWindows(a);
    test::TestEnv& env = t.env;
    YearList years(env.dataRoot());
    TDMClients clients(env.dataRoot(), env.programDir());

    FrenchRun french(env.programDir());
    // Stops here when French could not be loaded, since otherwise every German text of every
    // window would be reported.
    ASSERT_TRUE(french.loaded);
    auto windows = test::everyWindow(env, years, clients);
    windows.push_back({"TJahresmeldungenForm", [] { return std::make_unique<TJahresmeldungenForm>(); }});
    windows.push_back({"TLohnjournalForm", [] { return std::make_unique<TLohnjournalForm>(); }});
    windows.push_back({"ContactPanel", [] { return std::make_unique<ContactPanel>(); }});
    // Faults of all windows are gathered and reported in one failure with their count, so a single
    // run lists every German text left.
    QStringList faults;
    for (const auto& [name, make] : windows) {
        std::unique_ptr<QWidget> w = make();
        for (const QString& f : germanLeft(w.get()))
            faults << QString::fromLatin1(name) + QStringLiteral(" / ") + f;
    }
    // The payroll window is declared before the overview's scope, so it outlives the overview. Its
    // month grid is clicked only after the overview is destroyed.
    TLohnDetailForm payroll;
    {
        TLohnForm overview;
        overview.UebernehmenBitBtnClick();
        for (const QString& f : germanLeft(&overview))
            faults << QStringLiteral("TLohnForm / ") + f;
    }
    payroll.BasisGridCellClick();
    for (const QString& f : germanLeft(&payroll))
        faults << QStringLiteral("TLohnDetailForm with a month / ") + f;
    TZuschlagForm supplements(&payroll);
    for (const QString& f : germanLeft(&supplements))
        faults << QStringLiteral("TZuschlagForm / ") + f;
    // The same control text can be reached from several windows or pages, so repeats are dropped
    // before the count is reported.
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " German texts:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}
