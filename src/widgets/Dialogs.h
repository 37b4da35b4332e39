#pragma once
// The one place that shows message boxes, file/folder pickers and modal windows.
// Tests install a recording implementation that answers from a script.

#include "core/Outcome.h"

#include <QString>

class QDialog;
class QWidget;

namespace lp {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void information(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // Yes/No question; true for Yes. warningIcon for dangerous questions (deletions).
    virtual bool question(const QString& text, bool defaultYes = true, bool warningIcon = false) = 0;
    // Runs a window modally and returns its result code.
    virtual int execModal(QDialog* dialog) = 0;
    // Shows a window without blocking (help windows and the like).
    virtual void showModeless(QWidget* window) = 0;
    virtual QString chooseFolder(QWidget* parent, const QString& prompt, const QString& start) = 0;
    virtual QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter) = 0;
    virtual QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter) = 0;
    virtual void setWaitCursor(bool on) = 0;
};

Dialogs& dialogs();
// Replaces the implementation (tests); nullptr restores the message-box one. Not owned.
void setDialogs(Dialogs* d);

// Shorthands used by every window.
inline void info(const QString& text) {
    dialogs().information(text);
}
inline bool ask(const QString& text, bool defaultYes = true) {
    return dialogs().question(text, defaultYes);
}
// Shows an operation's messages one after the other; true when it succeeded.
inline bool showOutcome(const Outcome& outcome) {
    for (const QString& m : outcome.messages)
        info(m);
    return outcome.ok;
}
inline int execModal(QDialog* d) {
    return dialogs().execModal(d);
}

// Keeps the wait cursor for a scope.
class WaitCursor {
public:
    WaitCursor() { dialogs().setWaitCursor(true); }
    ~WaitCursor() { dialogs().setWaitCursor(false); }
};

} // namespace lp
