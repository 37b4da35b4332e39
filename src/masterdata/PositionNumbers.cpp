/*
 * Renumbers the detail rows of an open query in place, walking it row by row and posting each
 * edit. The walk follows the index set just before it.
 */
#include "masterdata/PositionNumbers.h"

#include "db/Dataset.h"

#include <functional>

namespace lp {

namespace {
void numberField(Dataset* q, const QString& field, const std::function<QVariant()>& value) {
    // Controls are disabled during the walk so that bound widgets do not follow each row. value is
    // called once per row, in the current index order.
    q->disableControls();
    q->first();
    while (!q->eof()) {
        q->edit();
        q->fieldByName(field).setValue(value());
        q->post();
        q->next();
    }
    q->enableControls();
}
} // namespace

void TPositionen::PosZaehler(Dataset* q) {
    if (!q->isActive() || q->isEmpty())
        return;
    // Writing DSINC while the index is on DSINC could move rows mid-walk. The order is therefore
    // captured in HILFSNR first and copied back under the HILFSNR index. Example: DSINC 3, 7, 12
    // becomes HILFSNR 1, 2, 3, and then DSINC 1, 2, 3.
    q->setIndexFieldNames(QStringLiteral("DSINC"));
    int n = 0;
    numberField(q, QStringLiteral("HILFSNR"), [&n] { return ++n; });
    q->setIndexFieldNames(QStringLiteral("HILFSNR"));
    numberField(q, QStringLiteral("DSINC"),
                [q] { return q->fieldByName(QStringLiteral("HILFSNR")).value(); });
    q->setIndexFieldNames(QStringLiteral("DSINC"));
}

QString TPositionen::PosNummerZuteilen(Dataset* q, const QString& sSelect1, const QString& sSelect2,
                                       const QVariantList& params) {
    // An inactive or empty query is left as it is and is not reopened with sSelect2.
    if (!q->isActive() || q->isEmpty())
        return QString();
    q->close();
    q->setIndexFieldNames(QString());
    q->setSql(sSelect1);
    q->setParams(params);
    q->open();
    int n = 0;
    numberField(q, QStringLiteral("POSNR"), [&n] { return ++n; });
    q->close();
    q->setSql(sSelect2);
    q->setParams(params);
    q->open();
    return QString();
}

} // namespace lp
