#pragma once
// Changing the account's user name and password; the new password must meet the policy.

#include "db/AccountStore.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lp {

class TEditUserForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditUserForm(TDMClients& clients, QWidget* parent = nullptr);

    // "Eingabe prüfen" with its consequences: a reset password opens this window (its saved user
    // name lands in *userName), a wrong one shows the refusal. The caller focuses/enables controls.
    static TDMClients::LoginResult logIn(TDMClients& clients, QWidget* parent, const QString& password,
                                         QString* userName = nullptr);

    QLabel* pTitel;
    QLineEdit* edUser;
    QLineEdit* edOldPassword;
    QLineEdit* edPassword;
    QLineEdit* edPasswordRepeat;
    QPushButton* CheckBitBtn; // "Kennwort überprüfen"
    QPushButton* SaveBitBtn;
    QPushButton* HelpBitBtn;
    QPushButton* AbortBitBtn;

    void CheckBitBtnClick();
    void SaveBitBtnClick();
    void HelpBitBtnClick();
    void AbortBitBtnClick();

    bool saved() const { return m_saved; }
    QString savedUserName() const { return m_savedUser; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMClients& m_clients;
    bool m_saved = false;
    QString m_savedUser;
};

} // namespace lp
