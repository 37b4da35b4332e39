#pragma once
// Whole files read and written by tests: fixtures laid out in a data root and files read back.

#include <QByteArray>
#include <QString>

namespace lp::test {

// The file's bytes; empty when it is missing or unreadable.
QByteArray readFile(const QString& path);
// Writes data as the whole file, making the missing folders above it; a failure fails the test.
void writeFile(const QString& path, const QByteArray& data);
// The file's permission bits (0 when it is missing).
unsigned modeOf(const QString& path);

} // namespace lp::test
