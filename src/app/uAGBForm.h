#pragma once
// Terms window: shows "AGB.rtf" from the data root read-only; "Einverstanden" records the acceptance
// on the company's account.

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace lp {

class TDMClients;

class TAGBForm : public QDialog {
    Q_OBJECT
public:
    // withAccept = false: opened from the "AGB" button, "Einverstanden" hidden.
    TAGBForm(TDMClients* clients, const QString& dataRoot, bool withAccept, QWidget* parent = nullptr);

    QTextEdit* AGBRichEdit;
    QPushButton* OkBitBtn; // "Einverstanden"
    QPushButton* CloseBitBtn;

    void OkBitBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMClients* m_clients;
};

} // namespace lp
