#pragma once
// The database a test program's tests start from: created once through the creation path of a
// TestEnv by the program's CTest setup; TestEnv::createDatabase copies it into each data root.

#include <QString>

namespace lp::test {

// Creates the database and leaves its file in dir. 0 on success.
int seedDatabase(const QString& dir);

// Puts a copy of the seeded database at path (owner-only, making the missing folders), for tests of
// the program that need a database but are not about creating one; without a seeded database from the
// setup, the first call creates one in this process. False when there is none to copy.
bool copySeededDatabase(const QString& path);

} // namespace lp::test
