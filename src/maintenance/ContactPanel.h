#pragma once
// The main window's contact panel: a short message to the payroll support, sent by mail.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lp {

class ContactPanel : public QWidget {
    Q_OBJECT
public:
    explicit ContactPanel(QWidget* parent = nullptr);

    QLineEdit* edName;
    QLineEdit* edMail;
    QLineEdit* edOrt;
    QPlainTextEdit* NachrichtMemo;
    QPushButton* SendBitBtn;
    QPushButton* ClearBitBtn;
    QLabel* lSending; // "Wird gesendet..."

    void SendBitBtnClick();
    void ClearBitBtnClick();

    // The message as it goes out (body lines joined by '\n').
    QString messageBody() const;
};

} // namespace lp
