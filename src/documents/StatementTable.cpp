/*
 * Builds the account statement table in seven in-memory sets. GrundTabellenErstellen lays out zero
 * rows per wage article and block, plus total and base rows. A Filler then loads those rows, adds
 * snapshot amounts by block, article and month, and writes the cells back with running totals. A
 * static map keeps the shown label and its German form for every set and row, so statementCsv
 * writes German labels in any run language. The header, the table and the Filler must be built in
 * that order, since the Filler reads the rows just laid out.
 */
#include "documents/StatementTable.h"

#include "core/Decimal.h"
#include "core/Format.h"
#include "db/Context.h"
#include "db/Dataset.h"
#include "db/DocumentQueries.h"
#include "db/uDBModule.h"
#include "documents/Csv.h"
#include "documents/FileNames.h"
#include "payroll/PayrollComputation.h"
#include "payroll/ReportRecordSets.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <array>
#include <climits>
#include <vector>

namespace lp {

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// Field names of the thirteen amount columns of every set; index i pairs with Cells[i] and
// kMonthTitles[i], index 12 being the total.
const char* const kMonthFields[] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",  "Jul",
                                    "Aug", "Spt", "Okt", "Nov", "Dez", "Total"};

// The column titles the statements print; the CSV uses the same ones.
const char* const kMonthTitles[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",  "Jul",
                                    "Aug", "Sep", "Okt", "Nov", "Dez", "Total"};

using Cells = std::array<Decimal, 13>; // twelve months and the total

// Per set and row: the label shown and the German the CSV writes (the same for wage articles).
QHash<const MemDataset*, std::vector<std::pair<QString, QString>>>& csvLabels() {
    // Each vector is indexed like its set's records; appendZeroRow adds entries and
    // GrundTabellenErstellen drops them when it empties the set.
    static QHash<const MemDataset*, std::vector<std::pair<QString, QString>>> labels;
    return labels;
}

// Appends one record with all thirteen cells at zero. The label vector is first padded to the
// record count, so the new pair sits at the new record's index even if records were appended
// elsewhere. Padding entries hold null strings, which statementCsv skips.
void appendZeroRow(MemDataset* set, int lohnArtId, const QString& label, const QString& german) {
    csvLabels()[set].resize(size_t(set->recordCount()));
    csvLabels()[set].push_back({label, german});
    set->append();
    // INT_MIN leaves LohnArtId null, as total and base rows need.
    if (lohnArtId != INT_MIN)
        set->fieldByName(S("LohnArtId")).setValue(lohnArtId);
    set->fieldByName(S("Bezeichnung")).setValue(label);
    for (const char* m : kMonthFields)
        set->fieldByName(S(m)).setDecimal(Decimal());
    set->post();
}

// Moves the set's cursor to row and overwrites all thirteen cells, total included; the cursor
// stays there.
void writeCells(MemDataset* set, int row, const Cells& cells) {
    set->setRecNo(row);
    set->edit();
    for (int i = 0; i < 13; ++i)
        set->fieldByName(S(kMonthFields[i])).setDecimal(cells[size_t(i)]);
    set->post();
}

Cells readCells(MemDataset* set, int row) {
    Cells c;
    set->setRecNo(row);
    for (int i = 0; i < 13; ++i)
        c[size_t(i)] = set->fieldByName(S(kMonthFields[i])).asDecimal();
    return c;
}

// Overwrites the total with the sum of the twelve months, replacing whatever it held.
void sumTotal(Cells& c) {
    Decimal t;
    for (int m = 0; m < 12; ++m)
        t += c[size_t(m)];
    c[12] = t;
}

// Any block other than 1 or 2 maps to set 3.
MemDataset* detailSet(int block) {
    TCDSModule* cds = CDSModule();
    return block == 1   ? cds->AuszugDetailDataSet1
           : block == 2 ? cds->AuszugDetailDataSet2
                        : cds->AuszugDetailDataSet3;
}

MemDataset* totalSet(int block) {
    TCDSModule* cds = CDSModule();
    return block == 1   ? cds->AuszugTotalDataSet1
           : block == 2 ? cds->AuszugTotalDataSet2
                        : cds->AuszugTotalDataSet3;
}

// The table while it is being filled: cells per block row, found by article id.
class Filler {
public:
    // Reads each detail set as just laid out: LohnArtId to row index, and the current cells. A
    // repeated id keeps the later row, and a null id reads as 0, the id of the "Lohn" row.
    Filler() {
        for (int b = 1; b <= 3; ++b) {
            MemDataset* set = detailSet(b);
            Block& blk = m_blocks[size_t(b - 1)];
            blk.rows.resize(size_t(set->recordCount()));
            const int idCol = set->fieldIndex(S("LohnArtId"));
            for (int r = 0; r < set->recordCount(); ++r) {
                blk.rowOf.insert(set->valueAt(r, idCol).toInt(), r);
                blk.rows[size_t(r)] = readCells(set, r);
            }
        }
    }

    // Ignores blocks outside 1 to 3 and months outside 1 to 12; an article without a row goes to
    // the block's other cells. For example, add(2, 15, 3, 120.00) adds 120.00 to March and to the
    // total of article 15's row, and to block 2's March total.
    void add(int block, int article, int month, const Decimal& amount) {
        if (block < 1 || block > 3 || month < 1 || month > 12)
            return;
        Block& blk = m_blocks[size_t(block - 1)];
        Cells* cells;
        const auto it = blk.rowOf.constFind(article);
        if (it != blk.rowOf.constEnd()) {
            cells = &blk.rows[size_t(*it)];
        } else {
            blk.hasOther = true;
            cells = &blk.other;
        }
        (*cells)[size_t(month - 1)] += amount;
        (*cells)[12] += amount;
        // Only the block total's month moves here; write() computes its total column.
        blk.total[size_t(month - 1)] += amount;
    }

    // With accumulate every call adds to the month; without it the last call for a month replaces
    // earlier ones.
    void setBase(int month, const Decimal& ahv, const Decimal& uvg, bool accumulate) {
        if (month < 1 || month > 12)
            return;
        Decimal& a = m_ahv[size_t(month - 1)];
        Decimal& u = m_uvg[size_t(month - 1)];
        a = accumulate ? a + ahv : ahv;
        u = accumulate ? u + uvg : uvg;
    }

    // Totals run on: Nettolohn is block 2 plus Bruttolohn, and Auszahlung is block 3 plus
    // Nettolohn. With January amounts of 5000.00, -700.00 and -100.00 in blocks 1 to 3, the total
    // rows show 5000.00, 4300.00 and 4200.00.
    void write() {
        Cells brutto = m_blocks[0].total, netto = m_blocks[1].total, aus = m_blocks[2].total;
        sumTotal(brutto);
        for (int m = 0; m < 12; ++m)
            netto[size_t(m)] += brutto[size_t(m)];
        sumTotal(netto);
        for (int m = 0; m < 12; ++m)
            aus[size_t(m)] += netto[size_t(m)];
        sumTotal(aus);
        const Cells totals[3] = {brutto, netto, aus};
        for (int b = 1; b <= 3; ++b) {
            MemDataset* set = detailSet(b);
            Block& blk = m_blocks[size_t(b - 1)];
            set->disableControls();
            for (int r = 0; r < int(blk.rows.size()); ++r)
                writeCells(set, r, blk.rows[size_t(r)]);
            // The "Übrige" row is appended only now, under id -1 and after the article rows, so it
            // prints last in its block.
            if (blk.hasOther) {
                appendZeroRow(set, -1, otherArticlesLabel(), S("Übrige"));
                writeCells(set, set->recordCount() - 1, blk.other);
            }
            set->first();
            set->enableControls();
            MemDataset* tot = totalSet(b);
            // Row 0 is the single total row GrundTabellenErstellen added.
            writeCells(tot, 0, totals[b - 1]);
            tot->first();
        }
        MemDataset* bases = CDSModule()->AuszugDetailDataSet4;
        sumTotal(m_ahv);
        sumTotal(m_uvg);
        // Rows 0 and 1 are AHV-Basis and UVG-Basis, in the order GrundTabellenErstellen appends
        // them.
        writeCells(bases, 0, m_ahv);
        writeCells(bases, 1, m_uvg);
        bases->first();
    }

private:
    // total holds only month sums until write() fills index 12; other takes amounts of articles
    // with no row.
    struct Block {
        QHash<int, int> rowOf;
        std::vector<Cells> rows;
        Cells other{};
        bool hasOther = false;
        Cells total{};
    };
    std::array<Block, 3> m_blocks;
    Cells m_ahv{}, m_uvg{};
};

void addSnapshotRows(Filler& f, const std::vector<documentsql::SnapshotRow>& rows) {
    for (const documentsql::SnapshotRow& r : rows)
        f.add(r.block, r.article, r.month, r.amount);
}

} // namespace

QString otherArticlesLabel() {
    return QCoreApplication::translate("StatementTable", "Übrige");
}

// The order statementCsv writes in; GrundTabellenErstellen resets exactly these sets.
QList<MemDataset*> statementSets() {
    TCDSModule* cds = CDSModule();
    return {cds->AuszugDetailDataSet1, cds->AuszugTotalDataSet1,  cds->AuszugDetailDataSet2,
            cds->AuszugTotalDataSet2,  cds->AuszugDetailDataSet3, cds->AuszugTotalDataSet3,
            cds->AuszugDetailDataSet4};
}

void GrundTabellenErstellen() {
    TCDSModule* cds = CDSModule();
    for (MemDataset* s : statementSets()) {
        // Dropping the label entries together with the records keeps csvLabels aligned with the
        // emptied set.
        csvLabels().remove(s);
        if (!s->isActive())
            s->open();
        s->emptyDataSet();
        TCDSModule::applyFormats(s);
        for (const char* m : kMonthFields)
            s->setDisplayFormat(S(m), S("#,##0.00"));
    }
    Dataset* art = DBModule()->ensureWageArticles();
    // One pass collects the articles; the three blocks take them in the query's order.
    struct Article {
        int id;
        QString name;
        QString sort;
    };
    std::vector<Article> articles;
    art->disableControls();
    for (art->first(); !art->eof(); art->next())
        articles.push_back({art->fieldByName(S("LOHNARTIKEL_ID")).asInt(),
                            art->fieldByName(S("LOHNART")).asString(),
                            art->fieldByName(S("SORT")).asString().trimmed()});
    // Puts the article query back on its first record after reading it.
    art->first();
    art->enableControls();

    // Snapshot amounts of article 0 in block 1 land on this row through its id 0.
    appendZeroRow(cds->AuszugDetailDataSet1, 0, QCoreApplication::translate("StatementTable", "Lohn"),
                  S("Lohn"));
    // The German sources are translated when each row is built, while S() of the same source gives
    // the German the CSV writes.
    const char* totals[] = {QT_TRANSLATE_NOOP("StatementTable", "Bruttolohn"),
                            QT_TRANSLATE_NOOP("StatementTable", "Nettolohn"),
                            QT_TRANSLATE_NOOP("StatementTable", "Auszahlung")};
    for (int b = 1; b <= 3; ++b) {
        // SORT must equal the block number as text, "1" to "3"; an article with any other SORT has
        // no row, and its amounts go to "Übrige".
        for (const Article& a : articles)
            if (a.sort == QString::number(b))
                appendZeroRow(detailSet(b), a.id, a.name, a.name);
        // The payslip takes benefits in kind off after the net; the snapshot keeps them under -id.
        if (b == 3)
            for (const Article& a : articles)
                if (isBenefitInKind(a.id))
                    appendZeroRow(detailSet(b), -a.id,
                                  QCoreApplication::translate("StatementTable", "Naturalleistung: ") +
                                      a.name.trimmed(),
                                  S("Naturalleistung: ") + a.name.trimmed());
        appendZeroRow(totalSet(b), INT_MIN, QCoreApplication::translate("StatementTable", totals[b - 1]),
                      S(totals[b - 1]));
    }
    appendZeroRow(cds->AuszugDetailDataSet4, INT_MIN,
                  QCoreApplication::translate("StatementTable", "AHV-Basis"), S("AHV-Basis"));
    appendZeroRow(cds->AuszugDetailDataSet4, INT_MIN,
                  QCoreApplication::translate("StatementTable", "UVG-Basis"), S("UVG-Basis"));
    for (MemDataset* s : statementSets())
        s->first();
}

QString selectedYear() {
    // The working file holds the year that was started.
    return ctx().state ? ctx().state->openYear : QString();
}

// Replaces cdsKopf's content with one record. Blank address parts still take their line, so each
// memo keeps its line count; an empty company query leaves every company field empty.
void fillDocumentHeader(const QString& title) {
    Dataset* firma = DBModule()->FDMandantQuery;
    if (!firma->isActive())
        firma->open();
    firma->first();
    const auto f = [&](const char* name) {
        return firma->isEmpty() ? QString() : firma->fieldByName(S(name)).asString();
    };
    MemDataset* kopf = CDSModule()->cdsKopf;
    if (!kopf->isActive())
        kopf->open();
    kopf->emptyDataSet();
    kopf->append();
    kopf->fieldByName(S("Datum")).setValue(QDate::currentDate());
    kopf->fieldByName(S("Titel")).setValue(title);
    kopf->fieldByName(S("FirmenBz")).setValue(f("FIRMENBEZEICHNUNG"));
    kopf->fieldByName(S("FirmenZusatz")).setValue(f("FIRMENZUSATZ"));
    const QString crlf = S("\r\n");
    kopf->fieldByName(S("FirmenMemoLinks"))
        .setValue(QStringList{f("NAME1"), f("STRASSE") + QLatin1Char(' ') + f("STRASSENR"),
                              f("PLZ") + QLatin1Char(' ') + f("ORT")}
                      .join(crlf));
    kopf->fieldByName(S("FirmenMemoRechts"))
        .setValue(QStringList{f("TELEFON1"), f("MOBIL1"), f("EMAIL1")}.join(crlf));
    kopf->post();
}

// Bases replace per month here, so for each month the last entry the query returns stands.
void fillEmployeeStatement(int anstellungId, const QString& mitName1, const QString& year) {
    fillDocumentHeader(QCoreApplication::translate("StatementTable", "Monatstotal Lohnkonto ") + mitName1 +
                       QLatin1Char(' ') + year);
    GrundTabellenErstellen();
    Filler f;
    // The months of the employment and their printed rows.
    addSnapshotRows(f, documentsql::employmentSnapshotRows(anstellungId));
    // The bases as stored, a correction month's negative ones too (in January as in any month), so
    // the employee's statement shows what the payslip and the company statement show.
    for (const documentsql::MonthBases& m : documentsql::employmentMonthBases(anstellungId))
        f.setBase(m.month, m.ahv, m.uvg, false);
    f.write();
}

// Bases add up here, summing every entry the query returns for a month.
void fillCompanyStatement(const QString& year) {
    fillDocumentHeader(QCoreApplication::translate("StatementTable", "Jahrestotal Lohnkonten der Firma ") +
                       year);
    GrundTabellenErstellen();
    Filler f;
    addSnapshotRows(f, documentsql::companySnapshotRows());
    for (const documentsql::MonthBases& m : documentsql::allMonthBases())
        f.setBase(m.month, m.ahv, m.uvg, true);
    f.write();
}

QString employeeStatementPdfName(const QString& mitName1, const QString& year) {
    const QString tail = S("_Monatstotal Lohnkonto_") + safeFileNamePart(year) + S(".pdf");
    return fitFileName(safeFileNamePart(mitName1) + tail, tail.size());
}

QString companyStatementPdfName(const QString& year) {
    return S("Jahrestotal_Lohnkonten_") + safeFileNamePart(year) + S(".pdf");
}

// Writes one row per record of each set in statementSets order: the label, then the thirteen
// amounts. A label is swapped for its German only while the recorded pair still matches the shown
// text, so a row relabelled afterwards is written as shown. In a translated run, the Bruttolohn
// row therefore still writes "Bruttolohn".
QByteArray statementCsv() {
    CsvText csv;
    QStringList head{S("Bezeichnung")};
    for (const char* m : kMonthTitles)
        head << S(m);
    csv.row(head);
    for (MemDataset* set : statementSets()) {
        const int label = set->fieldIndex(S("Bezeichnung"));
        const std::vector<std::pair<QString, QString>> german = csvLabels().value(set);
        for (int r = 0; r < set->recordCount(); ++r) {
            // The CSV keeps the German of the program's own labels.
            QString text = set->valueAt(r, label).toString();
            if (size_t(r) < german.size() && german[size_t(r)].first == text &&
                !german[size_t(r)].second.isNull())
                text = german[size_t(r)].second;
            QStringList row{text};
            for (const Decimal& d : readCells(set, r))
                row << CsvText::amount(d);
            csv.row(row);
        }
        // readCells moved the cursor, so each set goes back to its first record.
        set->first();
    }
    return csv.bytes();
}

} // namespace lp
