#pragma once
// Changing the account's user name and password; the new password must meet the policy.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lp {

class TDMClients;

class TEditUserForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditUserForm(TDMClients& clients, QWidget* parent = nullptr);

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
