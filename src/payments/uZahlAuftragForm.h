#pragma once
// The order list: lists the payment orders, hands one to the generator, reopens closed orders,
// deletes orders with their transfers and prints the payment list.

#include "widgets/FormKit.h"

class QPushButton;

namespace lp {

class DBGrid;
class TZahlAuftragDetailForm;

class TZahlAuftragForm : public MasterDialog {
    Q_OBJECT
public:
    // generator: the window that opened the list ("OK" visible when orders exist), or nullptr.
    explicit TZahlAuftragForm(QWidget* parent = nullptr, TZahlAuftragDetailForm* generator = nullptr);

    DBGrid* ZahlGrid;
    QPushButton* DeleteBitBtn;
    QPushButton* PrtBitBtn;
    QPushButton* OKBitBtn;

    void OKBitBtnClick();
    void DeleteBitBtnClick();
    void PrtBitBtnClick();

    // An open order was chosen with "OK" (the current row of FDZahlAuftragQuery).
    bool chosen() const { return m_chosen; }

private:
    void updateOk();
    TZahlAuftragDetailForm* m_generator;
    bool m_chosen = false;
};

} // namespace lp
