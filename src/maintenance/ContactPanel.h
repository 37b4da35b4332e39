#pragma once
// The main window's contact panel: a short message to the payroll support, sent by mail.

#include "core/Outcome.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lp {

// What "Senden" checks, in this order: the first gap or fault names the field to go back to
// (0 name, 1 mail, 2 place, 3 message; -1 when all is in order).
struct ContactCheck {
    Outcome outcome;
    int field = -1;
};
ContactCheck checkContact(const QString& name, const QString& mail, const QString& place,
                          const QString& message);

// Mails the message to the support mailbox; the outcome carries the text for either result.
Outcome sendSupportMessage(const QString& subject, const QString& body);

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
