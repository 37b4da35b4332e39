#pragma once
// The database a test program's tests start from: created once through the creation path of a
// TestEnv by the program's CTest setup; TestEnv::createDatabase copies it into each data root.

#include <QString>

namespace lp::test {

// Creates the database and leaves its file in dir. 0 on success.
int seedDatabase(const QString& dir);

} // namespace lp::test
