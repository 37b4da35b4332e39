#pragma once
// The payment list of one order, printed through the template "LohnZahlung.fr3".

#include <QString>

namespace lp {

// Fills the report sets with the order's header and transfers and loads the template into the
// general report; false with the template's problem in error when it cannot be loaded.
bool preparePaymentList(int orderId, QString* error = nullptr);
// The proposed PDF: data root + "Data_" + open year + "/LohnZahlung dd.MM.yyyy_.pdf".
QString paymentListPdfPath();
// Prepares, shows the preview (with preview) and offers the PDF copy with the proposed name,
// asking before an existing file is overwritten. Returns the written PDF path, or empty (with error set
// when something failed rather than was cancelled; the window shows it).
QString printPaymentList(int orderId, bool preview, QString* error = nullptr);

} // namespace lp
