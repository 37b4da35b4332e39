// A payment order with 10,000 transfers: recalculation (position numbering, control sum, count),
// making the payment file, validating it against the schema and writing it (the command's path, and
// the window's with its intermediate files). Counters in milliseconds.

#include "BenchSupport.h"
#include "TestEnv.h"
#include "core/PrivateFile.h"
#include "db/Sql.h"
#include "db/uDBModule.h"
#include "payments/PaymentOrders.h"

#include <QDate>
#include <memory>

using namespace lp;
using namespace lp::bench;

namespace {
constexpr int kTransfers = 10000;

struct OrderDb {
    std::unique_ptr<test::TestEnv> env = std::make_unique<test::TestEnv>();
    int orderId = 0;

    OrderDb() {
        env->state().openYear = QString::number(QDate::currentDate().year());
        Transaction t;
        execSql(QStringLiteral(
            "INSERT INTO ZAHLAUFTRAG (ZAHLAUFTRAGDATUM, AUSFUHRDATUM, AUSFUHRTMPDATUM, TRANSFERTMPDATUM, "
            "ZAHLUNGSPFLICHTIGER, KONTOINHABER, IBAN, BIC, SAMMELBUCHUNG, GEBUCHT, ZAHLUNGSART, AUSFUEHRUNG, "
            "SOFTWARE, VERSION, TRANSFERCOUNT, KONTROLLSUMME) VALUES (CURRENT_DATE, CURRENT_DATE, "
            "'2026-01-26', "
            "'2026-01-20T10:00:00', 'Muster AG', 'Hans Muster', 'CH9300762011623852957', 'ZKBKCHZZ80A', "
            "'Ja', "
            "'1', 'SALA', 'TRF', 'TAVO-LOHN', '260.5000', 0, 0)"));
        orderId = scalarSql(QStringLiteral("SELECT MAX(ZAHLAUFTRAG_ID) FROM ZAHLAUFTRAG")).toInt();
        QSqlQuery q(connection());
        q.prepare(QStringLiteral(
            "INSERT INTO ZAHLDETAIL (ZAHLAUFTRAGID, DSINC, MONAT, BETRAG, WAEHRUNG, STATUS, CDTRNAME, "
            "CDTRSTRASSE, "
            "CDTRSTRASSENR, CDTRPLZ, CDTRORT, CDTRCOUNTRY, CDTRIBAN, CDTRZWECK, ULTMATDBTRNAME, "
            "ULTMATDBTRSTRASSE, "
            "ULTMATDBTRSTRASSENR, ULTMATDBTRPLZ, ULTMATDBTRORT, ULTMATDBTRCOUNTRY) VALUES (?, ?, 'JANUAR', "
            "?, "
            "'CHF', '1', ?, 'Bahnhofstrasse', '12', '8001', 'Zürich', 'CH', 'CH5604835012345678009', "
            "'Lohn/Gehalt', ?, 'Bahnhofstrasse', '12', '8001', 'Zürich', 'CH')"));
        for (int i = 0; i < kTransfers; ++i) {
            const QString name = QStringLiteral("Mitarbeiterin Nr. %1 & Söhne").arg(i);
            // Sequence numbers with gaps and in an order other than entry order.
            q.addBindValue(orderId);
            q.addBindValue((kTransfers - i) * 3);
            q.addBindValue(
                QStringLiteral("%1.%2").arg(3000 + i % 4000).arg(i % 100, 2, 10, QLatin1Char('0')));
            q.addBindValue(name);
            q.addBindValue(name);
            q.exec();
        }
        t.commit();
        // Read again: the order set opened with the database does not hold the order inserted here.
        Dataset* h = env->db().openOrders();
        h->locate(QStringLiteral("ZAHLAUFTRAG_ID"), orderId);
    }
};

// The command's path: the payment file made, validated in memory and written where it goes; beside
// it the window's path with its two intermediate files. Medians of the runs.
void BM_RecalculateWriteValidate(benchmark::State& state) {
    OrderDb o;
    TDBModule* db = &o.env->db();
    const QString out = o.env->dataRoot() + QStringLiteral("pain.001.xml");
    std::vector<double> recalc, recalcCpu, write, writeCpu, window, windowCpu;
    bool valid = true;
    for (auto _ : state) {
        auto t0 = Clock::now();
        double c0 = cpuMs();
        {
            Transaction t;
            recalculateOrder(db, QStringLiteral("ZKB"));
            t.commit();
        }
        recalc.push_back(msSince(t0));
        recalcCpu.push_back(cpuMs() - c0);

        c0 = cpuMs();
        t0 = Clock::now();
        const PaymentFile f = makePaymentFile(o.orderId, PaymentFormat::V09, QDateTime::currentDateTime());
        valid = valid && f.check.ok && writePrivateFile(out, f.xml);
        write.push_back(msSince(t0));
        writeCpu.push_back(cpuMs() - c0);

        c0 = cpuMs();
        t0 = Clock::now();
        PaymentFile w = writeTransferText(o.orderId, PaymentFormat::V09, QDateTime::currentDateTime());
        validatePaymentFile(w, PaymentFormat::V09);
        window.push_back(msSince(t0));
        windowCpu.push_back(cpuMs() - c0);
        valid = valid && w.check.ok && w.xml.size() == f.xml.size();
    }
    state.counters["transfers"] = kTransfers;
    state.counters["recalc_ms"] = median(recalc);
    state.counters["recalc_cpu_ms"] = median(recalcCpu);
    state.counters["write_validate_ms"] = median(write);
    state.counters["write_validate_cpu_ms"] = median(writeCpu);
    state.counters["total_ms"] = median(recalc) + median(write);
    state.counters["window_write_validate_ms"] = median(window);
    state.counters["window_write_validate_cpu_ms"] = median(windowCpu);
    state.counters["valid"] = valid ? 1 : 0;
}
// The parts of writing and validating on their own (processor time), and beside them the earlier
// check of the written text.
void BM_WriteValidateParts(benchmark::State& state) {
    OrderDb o;
    {
        Transaction t;
        recalculateOrder(&o.env->db(), QStringLiteral("ZKB"));
        t.commit();
    }
    const QString schema = QStringLiteral(LP_PROGRAM_DIR "/") + paymentSchemaFile(PaymentFormat::V09);
    double load = 0, build = 0, check = 0, text = 0, reparse = 0;
    int runs = 0;
    for (auto _ : state) {
        double c0 = cpuMs();
        const PaymentOrderData order = loadPaymentOrder(o.orderId);
        load += cpuMs() - c0;
        c0 = cpuMs();
        const PaymentDocument doc = buildPaymentDocument(order, PaymentFormat::V09, nullptr);
        build += cpuMs() - c0;
        c0 = cpuMs();
        const XmlValidation v = validateDocument(doc.get(), schema);
        check += cpuMs() - c0;
        c0 = cpuMs();
        const QByteArray tabs = paymentDocumentText(doc, "\t");
        const QByteArray saved = paymentDocumentText(doc, "  ");
        text += cpuMs() - c0;
        // The way the file was checked before: its text parsed back, written out again and validated.
        c0 = cpuMs();
        QByteArray out;
        bool parsed = false;
        const XmlValidation old = reserializeAndValidate(tabs, &out, schema, &parsed);
        reparse += cpuMs() - c0;
        if (!v.ok || !old.ok || out != saved)
            state.SkipWithError("documents differ or are invalid");
        ++runs;
    }
    state.counters["read_order_cpu_ms"] = load / runs;
    state.counters["build_document_cpu_ms"] = build / runs;
    state.counters["validate_cpu_ms"] = check / runs;
    state.counters["both_texts_cpu_ms"] = text / runs;
    state.counters["reparse_validate_cpu_ms"] = reparse / runs;
}
BENCHMARK(BM_WriteValidateParts)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RecalculateWriteValidate)->Iterations(5)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
