#pragma once
// Which payment order a payment file belongs to, by the message id the file carries.

#include "db/PaymentQueries.h"

#include <QString>

namespace lp {

// The order whose payment file carries this message id (id 0 when none).
PaymentOrderRef orderOfPaymentMessage(const QString& msgId);

} // namespace lp
