/*
 * A password dialog that checks the entry against the ServiceAccessCode setting. A wrong entry
 * keeps the dialog open and clears the field for another try. A right entry accepts the dialog and
 * then runs the openInternal callback, if one has been set. The owner must set openInternal before
 * the OK button is pressed.
 */
#include "app/uPasswordDlg.h"

#include "db/Config.h"
#include "db/Context.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/WindowLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp {

TPasswordDlg::TPasswordDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TPasswordDlg"));
    setWindowTitle(tr("Passwort-Dialog"));
    Label1 = new QLabel(tr("Passwort eingeben:"), this);
    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    // Focus goes to the password field when the label's mnemonic is used.
    Label1->setBuddy(Password);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    // Pressing Enter in the password field triggers OK.
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Abbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(OKBtn, &QPushButton::clicked, this, guarded([this] { OKBtnClick(); }));
    connect(CancelBtn, &QPushButton::clicked, this, guarded([this] { CancelBtnClick(); }));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    lay->addWidget(Password);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    lay->addLayout(buttons);
}

// An empty or missing setting refuses every entry, even an empty one, so the service code can
// never be left blank by accident.
bool TPasswordDlg::accessGranted(const QString& entry) {
    const QString code = setting(QStringLiteral("ServiceAccessCode"));
    return !code.isEmpty() && entry == code;
}

void TPasswordDlg::OKBtnClick() {
    // On a wrong entry the dialog stays open, and the field is emptied and focused for the next
    // try.
    if (!accessGranted(Password->text())) {
        info(tr("Geben Sie ein gültiges Passwort ein!"));
        Password->clear();
        Password->setFocus();
        return;
    }
    // accept() hides this dialog before openInternal runs, so the internal window does not open
    // with the password dialog still showing.
    accept();
    if (openInternal)
        openInternal();
}

void TPasswordDlg::CancelBtnClick() {
    reject();
}

} // namespace lp
