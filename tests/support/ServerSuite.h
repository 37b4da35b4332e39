#pragma once
// A test suite sharing one private Firebird server on 127.0.0.1: started before the suite's first test,
// stopped after its last; every test fails at once when it did not start.

#include "FirebirdServer.h"
#include "TestEnv.h"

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

    static inline FirebirdServer* server = nullptr;
};

} // namespace lp::test
