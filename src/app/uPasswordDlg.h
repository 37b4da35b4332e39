#pragma once
// Password dialog guarding the internal window with the service access code.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lp {

class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Password;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // Opens the internal window modally when the entry is right (the settings window supplies it).
    std::function<void()> openInternal;

    // True when the entry equals the ServiceAccessCode setting.
    static bool accessGranted(const QString& entry);

    void OKBtnClick();
    void CancelBtnClick();
};

} // namespace lp
