/*
 * Provides the default Dialogs implementation, built on QMessageBox and QFileDialog, and the
 * process-wide switch that selects the implementation in use. dialogs() returns the installed
 * implementation if there is one, otherwise the static default. Each message text passes through
 * logfile::mask before it is shown. Message boxes take the application's active window as parent.
 */
#include "widgets/Dialogs.h"

#include "core/Log.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace lp {

namespace {
QString appTitle() {
    const QString t = QApplication::applicationDisplayName();
    // Used when no display name has been set on the application.
    return t.isEmpty() ? QStringLiteral("Lohnprogramm") : t;
}

class MessageBoxDialogs : public Dialogs {
public:
    // Last line of defence: no secret reaches the screen, whatever text a caller built.
    void information(const QString& text) override {
        QMessageBox::information(active(), appTitle(), logfile::mask(text));
    }
    void warning(const QString& text) override {
        QMessageBox::warning(active(), appTitle(), logfile::mask(text));
    }
    void error(const QString& text) override {
        QMessageBox::critical(active(), appTitle(), logfile::mask(text));
    }
    bool question(const QString& text, bool defaultYes, bool warningIcon) override {
        // The Yes/No labels are translated in the "Dialogs" context, so they follow the program's
        // own language rather than Qt's translations.
        QMessageBox box(warningIcon ? QMessageBox::Warning : QMessageBox::Question, appTitle(),
                        logfile::mask(text), QMessageBox::Yes | QMessageBox::No, active());
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Dialogs", "Ja"));
        box.button(QMessageBox::No)->setText(QCoreApplication::translate("Dialogs", "Nein"));
        box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
        // Any result other than Yes, including closing the box, counts as false.
        return box.exec() == QMessageBox::Yes;
    }
    int execModal(QDialog* dialog) override { return dialog->exec(); }
    void showModeless(QWidget* window) override {
        window->show();
        // raise also brings forward a window that is already visible.
        window->raise();
    }
    QString chooseFolder(QWidget* parent, const QString& prompt, const QString& start) override {
        return QFileDialog::getExistingDirectory(parent, prompt, start);
    }
    QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& dir,
                           const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }
    QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& dir,
                           const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    }
    // Qt stacks override cursors, so each call with true needs a matching call with false;
    // WaitCursor pairs them by scope.
    void setWaitCursor(bool on) override {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

private:
    // May be null when no window is active, in which case the box has no parent.
    static QWidget* active() { return QApplication::activeWindow(); }
};

MessageBoxDialogs g_default;
// Not owned; set and cleared through setDialogs.
Dialogs* g_current = nullptr;
} // namespace

Dialogs& dialogs() {
    return g_current ? *g_current : g_default;
}
void setDialogs(Dialogs* d) {
    g_current = d;
}

} // namespace lp
