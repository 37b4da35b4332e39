#include "payroll/MonthCreation.h"

#include "core/MonthKeys.h"
#include "db/Change.h"
#include "db/uDBModule.h"
#include "payroll/EmploymentPeriod.h"
#include "payroll/PayrollComputation.h"

namespace lp {

namespace {

bool isDuplicateMonth(const std::exception& e) {
    const QString t = QString::fromUtf8(e.what());
    return t.contains(QLatin1String("UQ_BASIS_MONAT"), Qt::CaseInsensitive);
}

bool showsMonth(const RecordSet* basis, int code) {
    const int col = basis->fieldIndex(QStringLiteral("MONATSCODE"));
    for (int r = 0; col >= 0 && r < basis->recordCount(); ++r)
        if (basis->valueAt(r, col).toInt() == code)
            return true;
    return false;
}

} // namespace

MonthCreated addPayrollMonth(const MonthKey& month) {
    TDBModule* db = DBModule();
    Dataset* basis = db->FDLohnBasisQuery;
    Dataset* a = db->FDAnstellungQuery;
    // A month the clerk did not see yet but the store refuses was created by someone else meanwhile.
    const bool seen = basis->isActive() && showsMonth(basis, month.code);
    try {
        changeOrThrow({basis, a}, [&] {
            basis->append();
            basis->fieldByName(QStringLiteral("MONAT")).setString(month.name);
            basis->fieldByName(QStringLiteral("MONATSCODE")).setInt(month.code);
            basis->fieldByName(QStringLiteral("STATUS")).setString(QStringLiteral("1"));
            // A month of entry or exit proposes the wage of the days employed.
            const ProRata share =
                proRataWage(a->fieldByName(QStringLiteral("LOHNEINHEIT")).asDecimal(),
                            a->fieldByName(QStringLiteral("MITEINTRITT")).asDate(),
                            a->fieldByName(QStringLiteral("MITAUSTRITT")).asDate(),
                            a->fieldByName(QStringLiteral("YAER")).asString().toInt(), month.code);
            for (const char* f : {"MONATSLOHN", "AHVBASIS", "UVGBASIS"})
                basis->fieldByName(QString::fromLatin1(f)).setDecimal(share.wage);
            basis->fieldByName(QStringLiteral("FREIGRENZE"))
                .setValue(a->fieldByName(QStringLiteral("MITRENTNER")).value());
            basis->fieldByName(QStringLiteral("GRUNDLOHN"))
                .setValue(a->fieldByName(QStringLiteral("GRUNDLOHN")).value());
            const QVariant einheit = a->fieldByName(QStringLiteral("ABRECHNUNGSEINHEIT")).value();
            basis->fieldByName(QStringLiteral("MONATSABRECHNUNG")).setValue(einheit);
            if (einheit.toString().trimmed() == QLatin1String("Stundenlohn")) {
                // The wage is the hours times the rate: nothing before the hours are taken over.
                for (const char* f : {"MONATSLOHN", "AHVBASIS", "UVGBASIS"})
                    basis->fieldByName(QString::fromLatin1(f)).setDecimal(Decimal());
                basis->fieldByName(QStringLiteral("STDZUSCHLAGSUMME"))
                    .setValue(a->fieldByName(QStringLiteral("GRUNDLOHN")).value());
            } else if (share.applies) {
                basis->fieldByName(QStringLiteral("LOHNINFO")).setString(share.text());
            }
            basis->post();
            a->edit();
            a->fieldByName(month.stateColumn).setInt(1);
            a->post();
        });
    } catch (const std::exception& e) {
        // The store keeps one month per employment; a second creation of the same month ends here.
        if (isDuplicateMonth(e) && !seen) {
            basis->locate(QStringLiteral("MONATSCODE"), month.code); // the re-read shows the other's month
            return {MonthCreation::MonthFailed,
                    Outcome::failed(QStringLiteral("Die Lohnabrechnung für %1 wurde inzwischen von einem "
                                                   "anderen Benutzer angelegt.")
                                        .arg(month.name))};
        }
        QString why = kChangeFailed;
        if (isDuplicateMonth(e))
            why = QStringLiteral(
                      "Die Monatsabrechnung %1 ist bereits vorhanden, Daten werden rückgängig gemacht!")
                      .arg(month.name);
        else if (isUpdateConflict(e))
            why = kChangedByOtherUser;
        return {MonthCreation::MonthFailed, Outcome::failed(why)};
    }

    // The lines arrive with their amounts: the copy and the computation are one change, so a month
    // never keeps lines that were copied but not computed.
    const Outcome copied = tryChange(
        kChangeFailed, {basis, db->FDLohnAbzugQuery, db->FDLohnStundenQuery, db->FDZuschlagQuery}, [&] {
            db->copyTemplatesIntoMonth(a->fieldByName(QStringLiteral("MITARBEITERID")).value(),
                                       a->fieldByName(QStringLiteral("ANSTELLUNG_ID")).value(),
                                       basis->fieldByName(QStringLiteral("BASIS_ID")).value(),
                                       basis->fieldByName(QStringLiteral("MONATSCODE")).value());
            PayrollComputation::openNewMonthSets(db);
            PayrollComputation(db).store();
        });
    if (!copied)
        return {MonthCreation::TemplatesFailed, copied};
    return {};
}

} // namespace lp
