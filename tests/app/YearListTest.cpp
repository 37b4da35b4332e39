/*
 * Tests the year list, its add/delete dialog and the carry-over of payroll data into a new year.
 * The dialog stub from TestEnv runs queued modalScripts in place of a user and records each
 * message text and the yes/no answers it gives. Each test builds a fresh TestEnv, so folders, the
 * list file and the database start empty. The list tests work on folders and the list file
 * Jahr.txt. The carry-over tests seed one employee with two months of payroll rows through
 * PayrollFixture and check what YearCarryOver::run resets, keeps or removes.
 */
#include "db/YearList.h"
#include "TestEnv.h"
#include "app/uBuchjahrMut.h"
#include "widgets/DataWidgets.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lp;

namespace {

// Reads the "Jahr" column row by row in record order, so comparing the result against a list also
// checks the order of the years.
QStringList years(const YearList& y) {
    QStringList out;
    const int f = y.GJahrDataSet->fieldIndex(QStringLiteral("Jahr"));
    for (int r = 0; r < y.GJahrDataSet->recordCount(); ++r)
        out << y.GJahrDataSet->valueAt(r, f).toString();
    return out;
}

// Returns "<missing>" when the file cannot be opened, so an absent list file is told apart from
// one that exists but is empty.
QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

// Runs the year dialog with the given entry and then the given action.
std::function<int(QDialog*)> enterYear(const QString& text, bool save = true) {
    // Captures by value because the lambda runs later, inside addYear, while the dialog is shown
    // modally.
    return [text, save](QDialog* d) {
        auto* dlg = static_cast<TBuchjahrMut*>(d);
        dlg->BuchJahrDBComboBox->setEditText(text);
        if (save)
            dlg->SaveBitBtnClick();
        // A refused entry leaves the dialog open or its result at 0; clicking Abort then ends the
        // modal loop, so addYear sees the rejected result instead of waiting.
        if (dlg->isVisible() || dlg->result() == 0)
            dlg->AbortBitBtnClick();
        return dlg->result();
    };
}

} // namespace

TEST(YearList, AddCreatesFoldersAndFlagsDuplicateAndEmptyAreRefused) {
    test::TestEnv env(false);
    YearList y(env.dataRoot());
    auto& dlg = env.dialogs();

    // The script is pushed before addYear because the dialog runs modally inside that call.
    dlg.modalScripts.push_back(enterYear(QStringLiteral("2026")));
    EXPECT_TRUE(TBuchjahrMut::addYear(y));
    EXPECT_EQ(years(y), QStringList{QStringLiteral("2026")});
    EXPECT_EQ(y.GJahrDataSet->fieldByName(QStringLiteral("JahrText")).asString(),
              QStringLiteral("Abrechnungsjahr"));
    EXPECT_TRUE(QDir(env.dataRoot() + "2026").exists());
    EXPECT_TRUE(QDir(env.dataRoot() + "Data_2026").exists());
    // NewYear 1 marks a pending carry-over; the last test shows it drops to 0 once
    // runPendingCarryOver is called with the added year.
    EXPECT_EQ(y.NewYear, 1);
    EXPECT_EQ(y.JahrMemo, QStringList{QStringLiteral("2026")});
    // Added but not started: the list file is not written yet.
    EXPECT_FALSE(QFile::exists(y.filePath()));
    EXPECT_EQ(dlg.modalTitles, QStringList{QStringLiteral("TBuchjahrMut")});

    // A duplicate entry is refused with a warning, and the list keeps its single year.
    dlg.modalScripts.push_back(enterYear(QStringLiteral("2026")));
    EXPECT_FALSE(TBuchjahrMut::addYear(y));
    EXPECT_EQ(dlg.last(), QStringLiteral("Mehrere gleiche Jahre sind ungültig, Abbruch!"));
    EXPECT_EQ(dlg.messages.back().kind, test::Message::Warning);
    EXPECT_EQ(years(y), QStringList{QStringLiteral("2026")});

    dlg.modalScripts.push_back(enterYear(QString()));
    EXPECT_FALSE(TBuchjahrMut::addYear(y));
    EXPECT_TRUE(dlg.saw(QStringLiteral("Abrechnungsjahr braucht einen Eintrag!")));
    EXPECT_EQ(years(y), QStringList{QStringLiteral("2026")});

    // A free entry that is no year would name a folder; it is refused.
    dlg.modalScripts.push_back(enterYear(QStringLiteral("../x")));
    EXPECT_FALSE(TBuchjahrMut::addYear(y));
    EXPECT_EQ(years(y), QStringList{QStringLiteral("2026")});
    EXPECT_FALSE(QDir(env.dataRoot() + "../x").exists());

    // Free entry beyond the offered years.
    dlg.modalScripts.push_back(enterYear(QStringLiteral("2040")));
    EXPECT_TRUE(TBuchjahrMut::addYear(y));
    EXPECT_EQ(years(y), (QStringList{QStringLiteral("2026"), QStringLiteral("2040")}));
    EXPECT_EQ(y.addedYear, QStringLiteral("2040"));
}

TEST(YearList, DialogOffersYearsAndAsksOnUnsavedClose) {
    test::TestEnv env(false);
    YearList y(env.dataRoot());
    auto& dlg = env.dialogs();

    QStringList offered;
    // Escape with an entry: "No" discards it.
    dlg.answers = {false};
    // Captures offered by reference so the combo items can be checked after addYear returns; they
    // are read before the edit text changes.
    dlg.modalScripts.push_back([&offered](QDialog* d) {
        auto* f = static_cast<TBuchjahrMut*>(d);
        for (int i = 0; i < f->BuchJahrDBComboBox->count(); ++i)
            offered << f->BuchJahrDBComboBox->itemText(i);
        EXPECT_TRUE(f->BuchJahrDBComboBox->isEditable());
        EXPECT_EQ(f->SaveBitBtn->text(), QStringLiteral("Speichern"));
        EXPECT_EQ(f->AbortBitBtn->text(), QStringLiteral("Abbrechen"));
        f->BuchJahrDBComboBox->setEditText(QStringLiteral("2027"));
        // Rejecting with unsaved text raises the save question; the queued answer false stands for
        // "No".
        f->reject();
        return f->result();
    });
    EXPECT_FALSE(TBuchjahrMut::addYear(y));
    // Eleven years offered, 2025 through 2035.
    EXPECT_EQ(offered.size(), 11);
    EXPECT_EQ(offered.first(), QStringLiteral("2025"));
    EXPECT_EQ(offered.last(), QStringLiteral("2035"));
    EXPECT_EQ(dlg.last(), QStringLiteral("Dieses Jahr ist nicht gespeichert, Speichern?"));
    EXPECT_TRUE(y.isEmpty());
    EXPECT_FALSE(QDir(env.dataRoot() + "2027").exists());

    // "Yes" saves it.
    dlg.answers = {true};
    dlg.modalScripts.push_back([](QDialog* d) {
        auto* f = static_cast<TBuchjahrMut*>(d);
        f->BuchJahrDBComboBox->setEditText(QStringLiteral("2027"));
        // close() takes the same unsaved-entry path as reject(); the answer true makes the dialog
        // save 2027.
        f->close();
        return f->result();
    });
    EXPECT_TRUE(TBuchjahrMut::addYear(y));
    EXPECT_EQ(years(y), QStringList{QStringLiteral("2027")});
    EXPECT_TRUE(QDir(env.dataRoot() + "2027").exists());
}

TEST(YearList, DeleteRemovesSavedDatabaseKeepsFoldersAndRewritesList) {
    test::TestEnv env(false);
    YearList y(env.dataRoot());
    auto& dlg = env.dialogs();

    // With an empty list, deleteYear refuses and shows the "no data" message.
    EXPECT_FALSE(TBuchjahrMut::deleteYear(y));
    EXPECT_EQ(dlg.last(), QStringLiteral("Keine Daten zum Löschen vorhanden!"));

    // Builds two saved years on disk, each with its folder, its Data_ folder and a one-byte
    // MAROLIND.FDB, plus an empty working MAROLIND.FDB in the data root.
    for (const char* year : {"2025", "2026"}) {
        QDir().mkpath(env.dataRoot() + year);
        QDir().mkpath(env.dataRoot() + "Data_" + year);
        QFile f(env.dataRoot() + year + "/MAROLIND.FDB");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QFile working(env.dataRoot() + "MAROLIND.FDB");
    ASSERT_TRUE(working.open(QIODevice::WriteOnly));
    working.close();
    {
        QFile list(y.filePath());
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("2025\n2026\n");
    }
    y.load();
    // Selects 2025 as the current row; deleteYear acts on the selected row.
    y.GJahrDataSet->locate(QStringLiteral("Jahr"), QStringLiteral("2025"));

    // Answering "No" to the confirmation leaves the saved database in place.
    dlg.answers = {false};
    EXPECT_FALSE(TBuchjahrMut::deleteYear(y));
    EXPECT_EQ(dlg.last(), QStringLiteral("Diesen Abrechnungsjahr wirklich löschen?"));
    EXPECT_TRUE(QFile::exists(env.dataRoot() + "2025/MAROLIND.FDB"));

    dlg.answers = {true};
    EXPECT_TRUE(TBuchjahrMut::deleteYear(y));
    EXPECT_FALSE(QFile::exists(env.dataRoot() + "2025/MAROLIND.FDB"));
    EXPECT_TRUE(QDir(env.dataRoot() + "2025").exists());
    EXPECT_TRUE(QDir(env.dataRoot() + "Data_2025").exists());
    EXPECT_TRUE(QFile::exists(env.dataRoot() + "2026/MAROLIND.FDB"));
    // The list file is rewritten with only the remaining year.
    EXPECT_EQ(fileText(y.filePath()), QStringLiteral("2026\n"));

    // Deleting the only year empties the list file and leaves the working file.
    dlg.answers = {true};
    EXPECT_TRUE(TBuchjahrMut::deleteYear(y));
    // An empty string, not "<missing>": the list file still exists but has no lines.
    EXPECT_EQ(fileText(y.filePath()), QString());
    EXPECT_TRUE(y.isEmpty());
    EXPECT_TRUE(QFile::exists(env.dataRoot() + "MAROLIND.FDB"));
}

TEST(YearList, LoadSkipsBlankDuplicateAndForeignLinesAndSaveRoundTrips) {
    test::TestEnv env(false);
    {
        QFile f(env.dataRoot() + "Jahr.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Input mixes a CRLF ending, blank and whitespace-only lines, a repeated 2025, a
        // non-number, a padded " 2027 " and a five-digit "20288"; only 2025, 2026 and 2027
        // survive, trimmed and in first-seen order.
        f.write("2025\r\n\n   \n2026\n2025\nabc\n 2027 \n20288\n");
    }
    YearList y(env.dataRoot());
    y.load();
    const QStringList expected{QStringLiteral("2025"), QStringLiteral("2026"), QStringLiteral("2027")};
    EXPECT_EQ(years(y), expected);
    EXPECT_EQ(y.JahrMemo, expected);
    // After load, the first row is the selected one.
    EXPECT_EQ(y.selectedYear(), QStringLiteral("2025"));
    y.save();
    EXPECT_EQ(fileText(y.filePath()), QStringLiteral("2025\n2026\n2027\n"));

    // A directory without a list file loads as an empty list.
    YearList none(env.dataRoot() + "missing/");
    none.load();
    EXPECT_TRUE(none.isEmpty());
}

// ------------------------------------------------------------------ carry-over

namespace {

// Inserts one employee and one employment for the given year with month flags JAN 0, FEB 1, DEZ 0,
// three month sums and holiday/hour balances. For months 1 and 2 it adds one BASIS row with its
// ABZUG, STUNDEN and LOHNZUSCHLAG rows, plus BASISDETAIL when withSnapshot is set. employment
// keeps the ANSTELLUNG id; basis ends as the month-2 BASIS id.
struct PayrollFixture {
    int employment = 0;
    int basis = 0;
    explicit PayrollFixture(const QString& year, bool withSnapshot = true) {
        execSql(QStringLiteral("INSERT INTO MITARBEITER DEFAULT VALUES"));
        // Takes MAX(id) right after an insert as the id of the new row, which holds only while ids
        // grow with each insert.
        const int emp = scalarSql(QStringLiteral("SELECT MAX(MITARBEITER_ID) FROM MITARBEITER")).toInt();
        execSql(
            QStringLiteral("INSERT INTO ANSTELLUNG (MITARBEITERID, YAER, JAN, FEB, DEZ, JANSUMME, FEBSUMME, "
                           "DEZSUMME, FERIENHABEN, FERIENVORJAHR, STUNDENHABEN, STUNDENVORJAHR) "
                           "VALUES (?, ?, 0, 1, 0, 5100.25, 4800, 300, 12.5, 3, 7.75, 1)"),
            {emp, year});
        employment = scalarSql(QStringLiteral("SELECT MAX(ANSTELLUNG_ID) FROM ANSTELLUNG")).toInt();
        for (int month : {1, 2}) {
            execSql(QStringLiteral(
                        "INSERT INTO BASIS (ANSTELLUNGID, YAER, MONATSCODE, STATUS) VALUES (?, ?, ?, '1')"),
                    {employment, year, month});
            basis = scalarSql(QStringLiteral("SELECT MAX(BASIS_ID) FROM BASIS")).toInt();
            execSql(QStringLiteral("INSERT INTO ABZUG (BASISID, ANSTELLUNGID, MONATSCODE) VALUES (?, ?, ?)"),
                    {basis, employment, month});
            execSql(
                QStringLiteral("INSERT INTO STUNDEN (BASISID, ANSTELLUNGID, MONATSCODE) VALUES (?, ?, ?)"),
                {basis, employment, month});
            execSql(QStringLiteral("INSERT INTO LOHNZUSCHLAG (BASISID) VALUES (?)"), {basis});
            if (withSnapshot)
                execSql(QStringLiteral(
                            "INSERT INTO BASISDETAIL (BASISID, ANSTELLUNGID, MONATSCODE) VALUES (?, ?, ?)"),
                        {basis, employment, month});
        }
    }
};

// Splices the table name into the SQL text; it is only called with literal table names here.
int count(const char* table) {
    return scalarSql(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
}

} // namespace

// The bool parameter is withSnapshot, so each carry-over check runs both with and without
// BASISDETAIL rows.
class CarryOver : public ::testing::TestWithParam<bool> {};

TEST_P(CarryOver, ResetsEmploymentsAndRemovesPreviousPayrolls) {
    test::TestEnv env;
    PayrollFixture fx(QStringLiteral("2025"), GetParam());
    EXPECT_EQ(YearCarryOver::run(QStringLiteral("2026")), YearCarryOver::Result::Done);

    QSqlQuery q =
        execSql(QStringLiteral("SELECT * FROM ANSTELLUNG WHERE ANSTELLUNG_ID = ?"), {fx.employment});
    ASSERT_TRUE(q.next());
    // Every month flag must become NULL, and each month sum must become 0 while not being NULL.
    for (const char* m :
         {"JAN", "FEB", "MRZ", "APR", "MAI", "JUN", "JUL", "AUG", "SPT", "OKT", "NOV", "DEZ"}) {
        EXPECT_TRUE(q.value(QLatin1String(m)).isNull()) << m;
        EXPECT_EQ(Decimal::fromVariant(q.value(QLatin1String(m) + QStringLiteral("SUMME"))), Decimal()) << m;
        EXPECT_FALSE(q.value(QLatin1String(m) + QStringLiteral("SUMME")).isNull()) << m;
    }
    EXPECT_EQ(q.value("YAER").toString(), QStringLiteral("2026"));
    // The previous-year balances take the old FERIENHABEN 12.5 and STUNDENHABEN 7.75, replacing
    // the seeded 3 and 1; FERIENHABEN itself stays 12.50.
    EXPECT_EQ(Decimal::fromVariant(q.value("FERIENVORJAHR")).toFixed(2), QStringLiteral("12.50"));
    EXPECT_EQ(Decimal::fromVariant(q.value("STUNDENVORJAHR")).toFixed(2), QStringLiteral("7.75"));
    EXPECT_EQ(Decimal::fromVariant(q.value("FERIENHABEN")).toFixed(2), QStringLiteral("12.50"));
    for (const char* t : {"BASIS", "ABZUG", "STUNDEN", "LOHNZUSCHLAG", "BASISDETAIL"})
        EXPECT_EQ(count(t), 0) << t;
    // The employee row survives; only payroll rows are removed.
    EXPECT_EQ(count("MITARBEITER"), 1);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSnapshots, CarryOver, ::testing::Bool());

TEST(CarryOverGuard, YearWithOwnPayrollsIsUntouchedAndOnlyTheAddedYearIsCarried) {
    test::TestEnv env;
    YearList y(env.dataRoot());
    PayrollFixture fx(QStringLiteral("2026"));
    // A target year that already has its own BASIS rows is skipped, and the employment keeps its
    // month flag and year.
    EXPECT_EQ(YearCarryOver::run(QStringLiteral("2026")), YearCarryOver::Result::SkippedOwnPayrolls);
    EXPECT_EQ(count("BASIS"), 2);
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT JAN FROM ANSTELLUNG")).toInt(), 0);
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT YAER FROM ANSTELLUNG")).toString(), QStringLiteral("2026"));

    // Added 2027, but 2026 is started first: the list is saved, 2026 keeps its data.
    env.dialogs().modalScripts.push_back(enterYear(QStringLiteral("2027")));
    ASSERT_TRUE(TBuchjahrMut::addYear(y));
    // Starting a year other than the added one returns true and writes the list file, but leaves
    // the payroll rows and the NewYear flag as they were.
    EXPECT_TRUE(y.runPendingCarryOver(QStringLiteral("2026")));
    // The list holds only 2027: 2026 exists only in the database, not in this YearList.
    EXPECT_EQ(fileText(y.filePath()), QStringLiteral("2027\n"));
    EXPECT_EQ(count("BASIS"), 2);
    EXPECT_EQ(y.NewYear, 1);

    // Starting the added year carries over and clears the flag.
    EXPECT_TRUE(y.runPendingCarryOver(QStringLiteral("2027")));
    EXPECT_EQ(count("BASIS"), 0);
    EXPECT_EQ(scalarSql(QStringLiteral("SELECT YAER FROM ANSTELLUNG")).toString(), QStringLiteral("2027"));
    EXPECT_EQ(y.NewYear, 0);
}
