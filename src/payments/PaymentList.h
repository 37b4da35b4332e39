#pragma once
// The payment list of one order, printed through the template "LohnZahlung.fr3".

#include <QString>

namespace lp {

// Fills the report sets with the order's header and transfers and loads the template into the
// general report; false when the template cannot be loaded (message shown).
bool preparePaymentList(int orderId);
// The proposed PDF: data root + "Data_" + open year + "/LohnZahlung dd.MM.yyyy_.pdf".
QString paymentListPdfPath();
// Prepares, shows the preview (with preview) and offers the PDF copy with the proposed name,
// asking before an existing file is overwritten. Returns the written PDF path or empty.
QString printPaymentList(int orderId, bool preview);

} // namespace lp
