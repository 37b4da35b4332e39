#pragma once
// While the data root is archived or replaced, the working database and an embedded account store
// are closed so their files are complete; afterwards they are opened again as they were.

#include <QList>

namespace lp {

class RecordSet;

class QuietDatabase {
public:
    QuietDatabase();
    ~QuietDatabase(); // reopens unless release() was called
    // The program ends next; nothing is reopened.
    void release() { m_resume = false; }

private:
    bool m_resume = true;
    bool m_db = false;
    bool m_clients = false;
    QList<RecordSet*> m_open;
};

// How the program ends after a restore or an update (exit status 1, no copy-back of the working
// file). Tests replace it.
void endProgram(int code);
void setEndProgram(void (*f)(int)); // nullptr restores the real one

} // namespace lp
