#pragma once
// The preview's button "Als CSV speichern": the window side of saving a document's CSV.

#include "documents/report/Report.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace lp {

// Asks for a file (proposing the PDF name ending in ".csv" in the PDF folder), writes the document's
// CSV there owner-only and says which file it wrote.
report::Report::PreviewAction csvSaveAction(const QString& pdfName, std::function<QByteArray()> csv);

} // namespace lp
