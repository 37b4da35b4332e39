#include "payments/Register.h"

#include "app/Launchers.h"
#include "payments/PaymentOrders.h"
#include "payments/uZahlAuftragDetailForm.h"
#include "widgets/Dialogs.h"

#include <QApplication>

namespace lp {

void registerPayments() {
    launchers().openPaymentOrders = guarded([] {
        // The window validates against the copies in the data root.
        copyPaymentSchema(PaymentFormat::V09);
        copyPaymentSchema(PaymentFormat::V03);
        TZahlAuftragDetailForm form(QApplication::activeWindow());
        execModal(&form);
    });
}

} // namespace lp
