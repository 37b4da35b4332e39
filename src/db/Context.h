#pragma once
// Program-wide state and the modules created at start, reachable from every window.

#include <QString>

namespace lp {

class Config;
class TDMClients;

// Working values the internal window holds (percent format, client version, year list text, ...).
struct ProgramState {
    QString kommaFormat = QStringLiteral("0.000"); // percent display format
    QString firebirdVersion;                       // version text of the database client found
    QString backupFolder;
    QString installedVersion;
    QString availableVersion;
    QString imageChoice; // payslip logo choice "1", "2", other
    QString openYear;    // the year shown in pJahr once the payroll is started
};

struct Context {
    Config* config = nullptr;
    ProgramState* state = nullptr;
    TDMClients* clients = nullptr;
};

Context& ctx();

} // namespace lp
