#pragma once
// A test suite sharing one private Firebird server on 127.0.0.1: started before the suite's first test,
// stopped after its last; every test fails at once when it did not start.

#include "FirebirdServer.h"
#include "TestEnv.h"
#include "db/Sql.h"

#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace lp::test {

class ServerSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new FirebirdServer;
        server->start();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server->running()) << server->error().toStdString(); }

    // "host/port" of the server as the setting DatabaseServer names it.
    static QString serverSetting() {
        return server->host() + QLatin1Char('/') + QString::number(server->port());
    }
    // The settings that put a test environment's year databases into folder on the server.
    static void useServer(TestEnv& env, const QString& folder) {
        env.config().setValue(QStringLiteral("DatabaseServer"), serverSetting());
        env.config().setValue(QStringLiteral("DatabaseServerPath"), folder);
        env.config().setValue(QStringLiteral("DbPassword"), server->password());
    }
    // The same for a program process started by the test.
    static void useServer(QProcessEnvironment& env, const QString& folder) {
        env.insert(QStringLiteral("MAROLIND_DATABASESERVER"), serverSetting());
        env.insert(QStringLiteral("MAROLIND_DATABASESERVERPATH"), folder);
        env.insert(QStringLiteral("MAROLIND_DBPASSWORD"), server->password());
    }

    // The file the year registry of a server folder names as the year's database (as the server sees
    // it); empty when the registry does not hold the year.
    static QString registeredFile(QString folder, const QString& year) {
        while (folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        const QString conn = QStringLiteral("jahresverzeichnis");
        QString name;
        try {
            openConnection(conn, {QStringLiteral("DataBase=%1:%2/JAHRE.FDB").arg(serverSetting(), folder),
                                  QStringLiteral("User_Name=SYSDBA"),
                                  QStringLiteral("Password=") + server->password(),
                                  QStringLiteral("CharacterSet=UTF8")});
            name = scalarSql(QStringLiteral("SELECT DATEI FROM JAHR WHERE JAHR = ?"), {year}, conn)
                       .toString()
                       .trimmed();
        } catch (const std::exception&) {
        }
        closeConnection(conn);
        return name.isEmpty() ? QString() : folder + QLatin1Char('/') + year + QLatin1Char('/') + name;
    }

    static inline FirebirdServer* server = nullptr;
};

} // namespace lp::test
