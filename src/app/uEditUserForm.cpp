/*
 * Runs the dialog that changes the account's user name and password in two steps. First the
 * current password must match the stored hash, which enables the new-password fields. Only then
 * can Save store the trimmed name with the hash of the new password. The static logIn checks a
 * login, opens this dialog when a password reset is in force, and passes the saved user name back
 * to the caller. Every path ends the dialog through done, and Accepted comes only after the
 * credentials were stored.
 */
#include "app/uEditUserForm.h"

#include "core/Hash.h"
#include "db/AccountStore.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/Messages.h"
#include "widgets/WindowLook.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

TEditUserForm::TEditUserForm(TDMClients& clients, QWidget* parent) : QDialog(parent), m_clients(clients) {
    setObjectName(QStringLiteral("TEditUserForm"));
    applyWindowLook(this);
    pTitel = new QLabel(tr("   Benutzer oder Passwort ändern"), this);
    pTitel->setObjectName(QStringLiteral("pTitel"));
    auto mk = [this](const char* name, bool masked) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (masked)
            e->setEchoMode(QLineEdit::Password);
        return e;
    };
    edUser = mk("edUser", false);
    edOldPassword = mk("edOldPassword", true);
    edPassword = mk("edPassword", true);
    edPasswordRepeat = mk("edPasswordRepeat", true);
    // Prefilled with the current user name, so often only the password has to be entered.
    edUser->setText(clients.userName());
    // Both fields stay locked until CheckBitBtnClick confirms the current password.
    // SaveBitBtnClick treats the enabled state as proof that this step was done.
    edPassword->setEnabled(false);
    edPasswordRepeat->setEnabled(false);

    auto btn = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    CheckBitBtn = btn("CheckBitBtn", tr("Kennwort überprüfen"));
    SaveBitBtn = btn("SaveBitBtn", tr("Speichern"));
    HelpBitBtn = btn("HelpBitBtn", tr("Hilfe"));
    AbortBitBtn = btn("AbortBitBtn", tr("Abbrechen"));
    connect(CheckBitBtn, &QPushButton::clicked, this, guarded([this] { CheckBitBtnClick(); }));
    connect(SaveBitBtn, &QPushButton::clicked, this, guarded([this] { SaveBitBtnClick(); }));
    connect(HelpBitBtn, &QPushButton::clicked, this, guarded([this] { HelpBitBtnClick(); }));
    connect(AbortBitBtn, &QPushButton::clicked, this, guarded([this] { AbortBitBtnClick(); }));

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pTitel);
    auto* form = new QFormLayout;
    form->addRow(tr("Benutzername:"), edUser);
    form->addRow(tr("Aktuelles Kennwort:"), edOldPassword);
    form->addRow(QString(), CheckBitBtn);
    form->addRow(tr("Neues Kennwort:"), edPassword);
    form->addRow(tr("Neues Kennwort bestätigen:"), edPasswordRepeat);
    lay->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpBitBtn);
    buttons->addStretch();
    buttons->addWidget(SaveBitBtn);
    buttons->addWidget(AbortBitBtn);
    lay->addLayout(buttons);
    setTabSequence({edUser, edOldPassword, CheckBitBtn, edPassword, edPasswordRepeat, HelpBitBtn, SaveBitBtn,
                    AbortBitBtn});
}

void TEditUserForm::showEvent(QShowEvent* e) {
    applyWindowLook(this);
    QDialog::showEvent(e);
    // Focus goes to the current password, the first field the user must fill.
    edOldPassword->setFocus();
}

void TEditUserForm::CheckBitBtnClick() {
    // Without an account there is no stored hash, and the check is refused just as for a wrong
    // password.
    const QString stored =
        m_clients.hasAccount()
            ? m_clients.FDClientQuery->fieldByName(QStringLiteral("PASSWORDHASH")).asString()
            : QString();
    if (!m_clients.hasAccount() || !passwordMatches(edOldPassword->text(), stored)) {
        refuseEntry(this,
                    tr("Die Anmeldung kann auf Grund eines falschen Passwortes nicht abgeschlossen werden!"),
                    edOldPassword);
        return;
    }
    info(tr("Bitte geben Sie nun das neue Kennwort ein!"));
    // Success only unlocks the fields; nothing is stored yet.
    edPassword->setEnabled(true);
    edPasswordRepeat->setEnabled(true);
    edPassword->setFocus();
}

void TEditUserForm::SaveBitBtnClick() {
    // Checks run in this order: name, new password, repetition, policy, equality. The first
    // failure refuses and returns.
    if (!checkCompulsory(this, {{edUser->text(), tr("Benutzer-Name braucht einen Eintrag!"), edUser}}))
        return;
    // The new password counts only once the current one was confirmed; blanks are typed characters
    // here (the strength check refuses them).
    if (!edPassword->isEnabled() || edPassword->text().isEmpty())
        return refuseEntry(this, tr("Neues Passwort braucht einen Eintrag!"),
                           edPassword->isEnabled() ? edPassword : edOldPassword);
    if (edPasswordRepeat->text().isEmpty())
        return refuseEntry(this, tr("Passwort-Wiederholung braucht einen Eintrag!"), edPasswordRepeat);
    // Policy and mismatch failures clear both new fields so the pair is typed again. The earlier
    // empty-field refusals keep what was typed.
    const auto refusePassword = [this](const QString& message) {
        edPassword->clear();
        edPasswordRepeat->clear();
        refuseEntry(this, message, edPassword);
    };
    // The policy is checked before equality, so a weak password is refused even when both entries
    // match.
    if (!TDMClients::CheckPassword(edPassword->text()))
        return refusePassword(
            tr("Eingabe ist NICHT korrekt, das Passwort muss mindestens 8 Zeichen lang sein, "
               "Grossbuchstaben, Kleinbuchstaben und Zahlen enthalten!"));
    if (edPassword->text() != edPasswordRepeat->text())
        return refusePassword(tr("Das Kennwort ist nicht identisch, bitte neu eingeben!"));
    const QString user = edUser->text().trimmed();
    // Only the hash of the new password reaches storeCredentials, together with the trimmed name.
    const QString hash = m_clients.PasswordHash(edPassword->text());
    // A failed store closes the dialog as rejected, so saved() stays false and logIn passes no
    // user name back.
    if (!m_clients.storeCredentials(user, hash)) {
        info(kEmployeeChangeFailed);
        done(QDialog::Rejected);
        return;
    }
    info(tr("Passwort erfolgreich geändert!"));
    // Recorded so that logIn can read the result after the dialog has ended.
    m_saved = true;
    m_savedUser = user;
    done(QDialog::Accepted);
}

void TEditUserForm::HelpBitBtnClick() {
    info(tr("Bei Problemen mit dem Passwort ändern, wenden Sie sich an den Software-Hersteller!"));
}

void TEditUserForm::AbortBitBtnClick() {
    done(QDialog::Rejected);
}

TDMClients::LoginResult TEditUserForm::logIn(TDMClients& clients, QWidget* parent, const QString& password,
                                             QString* userName) {
    // Any result other than the two handled here goes back to the caller without a dialog or a
    // message.
    const TDMClients::LoginResult r = clients.checkLogin(password);
    if (r == TDMClients::LoginResult::ResetInForce) {
        TEditUserForm form(clients, parent);
        execModal(&form);
        // The name is passed back only when the dialog stored new credentials; aborting leaves
        // *userName as it was.
        if (userName && form.saved())
            *userName = form.savedUserName();
    } else if (r == TDMClients::LoginResult::WrongPassword) {
        info(TDMClients::kWrongPassword);
    }
    return r;
}

} // namespace lp
