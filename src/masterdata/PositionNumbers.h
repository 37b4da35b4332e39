#pragma once
// Renumbering of document detail rows: sequence numbers without gaps (DSINC, via HILFSNR) and
// position numbers POSNR 1, 2, 3 ... in that sequence. Works on any open, editable query with
// these three integer fields; every post runs in the caller's transaction.

#include <QString>
#include <QVariantList>

namespace lp {

class Dataset;

class TPositionen {
public:
    // Closes the gaps in DSINC: rows keep their DSINC order and get 1..n (HILFSNR equals DSINC).
    void PosZaehler(Dataset* FDDetailTbl);
    // Reopens the query with sSelect1 (bound to params), numbers POSNR 1..n in that order and
    // reopens it with sSelect2. Returns an empty text.
    QString PosNummerZuteilen(Dataset* FDDetailTbl, const QString& sSelect1, const QString& sSelect2,
                              const QVariantList& params = {});
};

} // namespace lp
