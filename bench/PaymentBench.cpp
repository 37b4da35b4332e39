// A payment order with 10,000 transfers: recalculation (position numbering, control sum, count),
// writing the payment file and validating it against the schema. Counters in milliseconds.

#include "BenchSupport.h"
#include "TestEnv.h"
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
        Dataset* h = env->db().ensureOrders();
        h->locate(QStringLiteral("ZAHLAUFTRAG_ID"), orderId);
    }
};

void BM_RecalculateWriteValidate(benchmark::State& state) {
    OrderDb o;
    TDBModule* db = &o.env->db();
    double recalc = 0, write = 0, validate = 0, recalcCpu = 0, writeCpu = 0, validateCpu = 0;
    int runs = 0;
    bool valid = true;
    for (auto _ : state) {
        auto t0 = Clock::now();
        double c0 = cpuMs();
        {
            Transaction t;
            recalculateOrder(db, QStringLiteral("ZKB"));
            t.commit();
        }
        recalc += msSince(t0);
        recalcCpu += cpuMs() - c0;
        c0 = cpuMs();
        t0 = Clock::now();
        PaymentFile f = writeTransferText(o.orderId, PaymentFormat::V09, QDateTime::currentDateTime());
        write += msSince(t0);
        writeCpu += cpuMs() - c0;
        c0 = cpuMs();
        t0 = Clock::now();
        validatePaymentFile(f, PaymentFormat::V09);
        validate += msSince(t0);
        validateCpu += cpuMs() - c0;
        valid = valid && f.check.ok;
        ++runs;
    }
    state.counters["transfers"] = kTransfers;
    state.counters["recalc_ms"] = recalc / runs;
    state.counters["write_ms"] = write / runs;
    state.counters["validate_ms"] = validate / runs;
    state.counters["write_validate_ms"] = (write + validate) / runs;
    state.counters["total_ms"] = (recalc + write + validate) / runs;
    state.counters["total_cpu_ms"] = (recalcCpu + writeCpu + validateCpu) / runs;
    state.counters["recalc_cpu_ms"] = recalcCpu / runs;
    state.counters["write_validate_cpu_ms"] = (writeCpu + validateCpu) / runs;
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

BENCHMARK(BM_RecalculateWriteValidate)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
