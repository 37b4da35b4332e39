/*
 * Exercises the data module's record sets against a seeded test database: insert rules that fill
 * parent keys and defaults, display formats set on open, the transaction guard, exact decimal
 * round trips, the keep-alive query, read-only joined columns, and column types checked against
 * the system catalogue. Each test builds its own test::TestEnv and reaches the record sets through
 * env.db(). Results are checked both in the record set and directly with execSql and scalarSql, so
 * what a set shows and what was stored are compared separately.
 */
#include "TestEnv.h"

#include <gtest/gtest.h>

using namespace lp;

// Runs the chain employee, employment, wage basis, deduction, where each append takes its key from
// the record current in the parent set. Each parent is therefore posted and its key read back
// before its child is appended.
TEST(DBModule, InsertRulesTakeParentKeysAndDefaults) {
    test::TestEnv env;
    TDBModule& db = env.db();
    // The open year is set before any append so that the employment's YAER default can be compared
    // with it.
    env.state().openYear = "2026";
    execSql("INSERT INTO MITARBEITER (MITNAME1) VALUES ('A')");
    // The refresh makes the inserted employee the current record, so it can act as parent of the
    // employment appended next.
    db.FDMitarbeiterQuery->refresh();

    db.FDAnstellungQuery->open();
    db.FDAnstellungQuery->append();
    EXPECT_EQ(db.FDAnstellungQuery->fieldByName("YAER").asString(), "2026");
    EXPECT_EQ(db.FDAnstellungQuery->fieldByName("GRUNDLOHN").asDecimal(), Decimal(0));
    db.FDAnstellungQuery->post();
    // The generated key can only be read after post; a value of 0 or less would mean no key was
    // assigned.
    const int anst = db.FDAnstellungQuery->fieldByName("ANSTELLUNG_ID").asInt();
    EXPECT_GT(anst, 0);

    db.FDLohnBasisQuery->open();
    db.FDLohnBasisQuery->append();
    EXPECT_EQ(db.FDLohnBasisQuery->fieldByName("ANSTELLUNGID").asInt(), anst);
    EXPECT_EQ(db.FDLohnBasisQuery->fieldByName("FREIGRENZE").asString(), "Nein");
    EXPECT_EQ(db.FDLohnBasisQuery->fieldByName("STDZULAGEN").asString(), "Falsch");
    EXPECT_EQ(db.FDLohnBasisQuery->fieldByName("DATUM").asDate(), QDate::currentDate());
    // Month code 3 is set here so the deduction appended below can be checked for taking it over
    // from the basis.
    db.FDLohnBasisQuery->fieldByName("MONATSCODE").setValue(3);
    db.FDLohnBasisQuery->post();
    const int basis = db.FDLohnBasisQuery->fieldByName("BASIS_ID").asInt();

    // Moves the wage article set to id 2, which the deduction's LOHNARTIKELID default is expected
    // to copy.
    db.FDLohnArtikelQuery->locate("LOHNARTIKEL_ID", 2);
    db.FDLohnAbzugQuery->open();
    db.FDLohnAbzugQuery->append();
    EXPECT_EQ(db.FDLohnAbzugQuery->fieldByName("BASISID").asInt(), basis);
    EXPECT_EQ(db.FDLohnAbzugQuery->fieldByName("MONATSCODE").asInt(), 3);
    EXPECT_EQ(db.FDLohnAbzugQuery->fieldByName("LOHNARTIKELID").asInt(), 2);
    // cancel drops the appended row, so only the defaults are checked and no deduction or hours
    // row is written.
    db.FDLohnAbzugQuery->cancel();

    db.FDLohnStundenQuery->open();
    db.FDLohnStundenQuery->append();
    EXPECT_EQ(db.FDLohnStundenQuery->fieldByName("ART").asString(), "Bezahlte Stunden");
    db.FDLohnStundenQuery->cancel();

    db.FDMitarbeiterQuery->append();
    EXPECT_EQ(db.FDMitarbeiterQuery->fieldByName("MITRENTNER").asString(), "Nein");
    db.FDMitarbeiterQuery->cancel();

    // Payment order: SUBID copies the key before every post.
    db.FDZahlAuftragQuery->append();
    EXPECT_EQ(db.FDZahlAuftragQuery->fieldByName("GEBUCHT").asString(), "1");
    db.FDZahlAuftragQuery->post();
    // The edit-then-post path shows that SUBID is also copied on update. scalarSql reads the
    // stored row rather than the record buffer.
    db.FDZahlAuftragQuery->edit();
    db.FDZahlAuftragQuery->fieldByName("IBAN").setValue("CH00");
    db.FDZahlAuftragQuery->post();
    EXPECT_EQ(scalarSql("SELECT SUBID FROM ZAHLAUFTRAG").toInt(),
              db.FDZahlAuftragQuery->fieldByName("ZAHLAUFTRAG_ID").asInt());
    db.FDZahlDetailQuery->open();
    db.FDZahlDetailQuery->append();
    EXPECT_EQ(db.FDZahlDetailQuery->fieldByName("WAEHRUNG").asString(), "CHF");
    EXPECT_EQ(db.FDZahlDetailQuery->fieldByName("ZAHLAUFTRAGID").asInt(),
              db.FDZahlAuftragQuery->fieldByName("ZAHLAUFTRAG_ID").asInt());
}

// Display formats are applied when a set is opened or refreshed, so kommaFormat is set before each
// refresh. With the four-place format, 5.3 shows as 5.3000, while the amount column keeps two
// places.
TEST(DBModule, OpenRulesUsePercentFormat) {
    test::TestEnv env;
    env.state().kommaFormat = "0.0000";
    TDBModule& db = env.db();
    db.FDLohnArtikelQuery->refresh();
    db.FDLohnArtikelQuery->first();
    EXPECT_EQ(db.FDLohnArtikelQuery->fieldByName("PROZENT").displayText(), "5.3000");
    EXPECT_EQ(db.FDLohnArtikelQuery->fieldByName("BETRAG").displayText(), "0.00");
    db.FDZuschlagVorlageQuery->refresh();
    db.FDZuschlagVorlageQuery->first();
    EXPECT_EQ(db.FDZuschlagVorlageQuery->fieldByName("ZULAGEPROZENT").displayText(), "8.33%");
    // The new format only takes effect at FDSozialQuery's refresh below, so 0 shows with three
    // places as 0.000.
    env.state().kommaFormat = "0.000";
    db.FDSozialQuery->refresh();
    EXPECT_EQ(db.FDSozialQuery->fieldByName("NBUV_MANN").displayText(), "0.000");
}

// The Transaction object goes out of scope while the exception unwinds. The test checks that the
// posted employee is gone from the table and from the refreshed set, and that no transaction stays
// active.
TEST(DBModule, TransactionGuardRollsBackOnError) {
    test::TestEnv env;
    Dataset* q = env.db().FDMitarbeiterQuery;
    try {
        Transaction t;
        q->append();
        q->fieldByName("MITNAME1").setValue("Rolled back");
        q->post();
        throw std::runtime_error("boom");
    } catch (const std::exception&) {
        // The refresh rereads the set after the rollback, so its record count reflects the
        // database and not the posted buffer.
        q->refresh();
    }
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM MITARBEITER").toInt(), 0);
    EXPECT_EQ(q->recordCount(), 0);
    EXPECT_FALSE(Transaction::active());
}

// Each value is posted, reread from the database and compared as Decimal, so any trip through a
// binary floating type would show up as a changed digit. The list covers negative, four-place and
// very large values.
TEST(DBModule, DecimalsRoundTripExactly) {
    test::TestEnv env;
    Dataset* q = env.db().FDLohnArtikelQuery;
    q->first();
    const QStringList values{"246.45", "0.29", "4321.23", "-0.0001", "99999999.9999", "0.57"};
    for (const QString& v : values) {
        q->edit();
        q->fieldByName("BETRAG").setValue(v);
        q->post();
        q->refresh();
        EXPECT_EQ(q->fieldByName("BETRAG").asDecimal(), Decimal::parse(v).value()) << v.toStdString();
    }
}

// The keep-alive is expected to run from connection until disconnect, and a manual
// keepConnectionAlive call must leave its query active.
TEST(DBModule, KeepAliveRunsWhileConnected) {
    test::TestEnv env;
    EXPECT_TRUE(env.db().keepAliveActive());
    env.db().keepConnectionAlive();
    EXPECT_TRUE(env.db().keepAliveQuery->isActive());
    env.db().disconnect();
    EXPECT_FALSE(env.db().keepAliveActive());
}

// With a join, the employee's columns must be marked read-only and left out of the update, so JAN
// is stored while the changed name never reaches MITARBEITER.
TEST(DBModule, JoinedColumnsAreReadOnlyAndNotWritten) {
    test::TestEnv env;
    execSql("INSERT INTO MITARBEITER (MITNAME1) VALUES ('Emp')");
    const int mit = scalarSql("SELECT MITARBEITER_ID FROM MITARBEITER").toInt();
    execSql("INSERT INTO ANSTELLUNG (MITARBEITERID, YAER) VALUES (?, '2026')", {mit});
    Dataset* q = env.db().FDAnstellungQuery;
    // The set's statement is replaced so that the joined table's columns appear in it.
    q->setSql("SELECT * FROM ANSTELLUNG LEFT JOIN MITARBEITER ON ANSTELLUNG.MITARBEITERID = "
              "MITARBEITER.MITARBEITER_ID ORDER BY ANSTELLUNG_ID");
    q->open();
    EXPECT_EQ(q->fieldByName("MITNAME1").asString(), "Emp");
    EXPECT_TRUE(q->fieldByName("MITNAME1").def().readOnly);
    q->edit();
    q->fieldByName("JAN").setValue(1);
    q->fieldByName("MITNAME1").setValue("Changed");
    q->post();
    EXPECT_EQ(scalarSql("SELECT JAN FROM ANSTELLUNG").toInt(), 1);
    EXPECT_EQ(scalarSql("SELECT MITNAME1 FROM MITARBEITER").toString(), "Emp");
}

// A record set learns its columns from the statement; the catalogue is the independent account of
// every table's columns, and expressions keep the type of their value.
TEST(DBModule, ColumnsOfEveryTableAndOfExpressionsHaveTheirCatalogueTypes) {
    test::TestEnv env;
    // Maps a catalogue field type and scale to the FieldType the set should report. A negative
    // scale means a scaled numeric, which is Decimal whatever its base integer type.
    const auto expectedType = [](int type, int scale) {
        if (scale < 0)
            return FieldType::Decimal;
        switch (type) {
        case 7:  // SMALLINT
        case 8:  // INTEGER
        case 16: // BIGINT
            return FieldType::Integer;
        case 10: // FLOAT
        case 27: // DOUBLE PRECISION
            return FieldType::Decimal;
        case 12:
            return FieldType::Date;
        case 35:
            return FieldType::DateTime;
        case 261:
            return FieldType::Memo;
        default:
            return FieldType::String;
        }
    };
    int columns = 0;
    // For every table, the columns of a plain SELECT * are compared in position order with the
    // catalogue's list: name, type, size for the two codes treated as text, and writability.
    for (const QString& table : env.db().tableNames()) {
        SCOPED_TRACE(table.toStdString());
        Dataset ds(QStringLiteral("columns"), nullptr);
        ds.setSql(QStringLiteral("SELECT * FROM %1").arg(table));
        ds.open();
        QSqlQuery q =
            execSql(QStringLiteral(
                        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0), "
                        "COALESCE(F.RDB$CHARACTER_LENGTH, 0) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                        "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = ? ORDER BY "
                        "RF.RDB$FIELD_POSITION"),
                    {table});
        int i = 0;
        for (; q.next(); ++i) {
            // Stops this table's loop if the catalogue lists more columns than the set has, before
            // fieldDefs is indexed past its end.
            ASSERT_LT(i, ds.fieldCount());
            const FieldDef& d = ds.fieldDefs()[size_t(i)];
            EXPECT_EQ(d.name, q.value(0).toString());
            EXPECT_EQ(d.type, expectedType(q.value(1).toInt(), q.value(2).toInt())) << d.name.toStdString();
            const bool text = q.value(1).toInt() == 14 || q.value(1).toInt() == 37;
            EXPECT_EQ(d.size, text ? q.value(3).toInt() : 0) << d.name.toStdString();
            EXPECT_FALSE(d.readOnly) << d.name.toStdString();
        }
        // After the loop i equals the catalogue's column count, so this equality also catches a
        // set with extra columns.
        EXPECT_EQ(i, ds.fieldCount());
        columns += i;
    }
    // The lower bound keeps the loop from passing after reading no tables or no columns.
    EXPECT_GT(columns, 100);

    Dataset ds(QStringLiteral("expressions"), nullptr);
    // Each expression stands for one case: arithmetic stays Decimal, a window count is Integer,
    // the repeated column gets a suffix, a cast keeps Date, and a function result stays String.
    ds.setSql(QStringLiteral("SELECT BETRAG * 2 AS DOPPELT, COUNT(*) OVER () AS ANZAHL, LOHNARTIKEL_ID, "
                             "LOHNARTIKEL_ID, CAST('2026-03-01' AS DATE) AS TAG, TRIM(LOHNART) AS NAME "
                             "FROM LOHNARTIKEL"));
    ds.open();
    ASSERT_EQ(ds.fieldCount(), 6);
    const std::vector<FieldDef>& d = ds.fieldDefs();
    EXPECT_EQ(d[0].name, QStringLiteral("DOPPELT"));
    EXPECT_EQ(d[0].type, FieldType::Decimal);
    EXPECT_EQ(d[1].type, FieldType::Integer);
    // A repeated column is told apart and never written.
    EXPECT_EQ(d[3].name, QStringLiteral("LOHNARTIKEL_ID_1"));
    EXPECT_TRUE(d[3].readOnly);
    EXPECT_EQ(d[4].type, FieldType::Date);
    EXPECT_EQ(d[5].type, FieldType::String);
    // Computed columns have no table to write to, so they are read-only as well.
    EXPECT_TRUE(d[0].readOnly && d[5].readOnly);
}
