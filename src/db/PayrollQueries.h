#pragma once
// SQL of one payroll month (BASIS with its lines, hours and supplements), typed: the month operation
// reads and writes through these and never through a window's record set. Every value is bound.

#include "core/Decimal.h"
#include "db/EmployerQueries.h"
#include "db/TaxTariffQueries.h"
#include "db/uDBModule.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace lp {

// What the age rules and the days of entry and exit of a payroll month are derived from: the
// employee's dates and salutation, the employment's waiver and its first month in the year.
struct EmploymentDates {
    QDate birth, entry, exit;
    QString salutation;
    bool waiver = false; // the pensioner allowance is not to be applied
    int firstMonth = 0;  // code of the employment's first payroll month before this one, 0 if none
};

} // namespace lp

namespace lp::payrollsql {

// What a month keeps of its tariff withholding tax; all empty when the tax is not by tariff.
struct TaxColumns {
    QString canton, code, municipality;
    std::optional<Decimal> base, rateIncome, rate;
    QDate validFrom;
    QDateTime imported;
    bool operator==(const TaxColumns& o) const {
        return canton == o.canton && code == o.code && municipality == o.municipality && base == o.base &&
               rateIncome == o.rateIncome && rate == o.rate && validFrom == o.validFrom &&
               imported == o.imported;
    }
    bool operator!=(const TaxColumns& o) const { return !(*this == o); }
};

// A payroll month with what its computation needs of the employment, the employee, the year's
// ceilings and rates and the employment's earlier months.
struct MonthHead {
    int basisId = 0;
    int anstellungId = 0;
    int mitarbeiterId = 0;
    int monthCode = 0;
    QString monat;
    QString status;     // "1" open, "0" closed
    QString abrechnung; // MONATSABRECHNUNG: "Monatslohn" / "Stundenlohn"
    QString freigrenze; // "Ja" when the pensioner allowance applies
    QString stdZulagen; // "Wahr" when the rate carries supplements
    std::optional<Decimal> grundlohn;
    Decimal stdZuschlagSumme; // hourly rate with supplements
    Decimal monatslohn, ahvBasis, uvgBasis;
    std::optional<Decimal> alvBasis, nbuvBasis; // none on a month computed before the ceilings
    QString anschrift;                          // the employee's "Herr" / "Frau"
    QString jahr;                               // the employment's year (YAER)
    int monthYear = 0;                          // the month's own year (BASIS.YAER)
    Decimal mitFreigrenze;                      // the employee's pensioner allowance
    Decimal payout;                             // AUSSUMME as the payslip stored it
    EarlierMonths earlier;
    EmploymentDates dates;
    TaxColumns tax;
    std::array<std::optional<Decimal>, kEmployerKinds> employer; // as last stored
    TaxEmployee taxEmployee; // the employee's withholding-tax mode and tariff
};
struct LineRow;
// The month of an employment with a month code, or none; with lines, its lines in the same read (by
// wage article, equal articles in entry order).
std::optional<MonthHead> monthHead(int anstellungId, int monthCode, std::vector<LineRow>* lines = nullptr);

// One line (ABZUG) as the computation and the duplicate check see it.
struct LineRow {
    int id = 0;
    int article = 0;
    QString art, ahvPflicht, uvgPflicht;
    QString printSort; // "1" before the gross, "2" social deductions, "3" after the net
    QString bemerkungen;
    Decimal prozent;
    std::optional<Decimal> betrag;
};
// By wage article, equal articles in entry order.
std::vector<LineRow> monthLines(int basisId);
// The amount of a line and, when given, its remark.
struct LineAmount {
    int abzugId = 0;
    Decimal betrag;
    std::optional<QString> bemerkungen;
};
// The amounts (and remarks) of several lines in one statement.
void setLineAmounts(const std::vector<LineAmount>& lines);
// What a computation stores on the month's row, written in one statement.
struct MonthFigureColumns {
    Decimal ahv, uvg, alv, nbuv;
    QString freigrenze;
    TaxColumns tax;
    EmployerAmounts employer{};
};
void setMonthFigures(int basisId, const MonthFigureColumns& f);
// A month of entry or exit: the wage of the days employed with its note.
void setProRataWage(int basisId, const Decimal& wage, const QString& lohnInfo);

// A wage article (LOHNARTIKEL) as a new line takes it over.
struct Article {
    int id = 0;
    QVariant sort, lohnart, art, prozent, betrag, ahvPflicht, uvgPflicht;
};
std::optional<Article> wageArticle(int articleId);

struct NewLine {
    int basisId = 0, anstellungId = 0, monthCode = 0;
    Article article;
    QVariant prozent;
};
int insertLine(const NewLine& l);
// Writes a line as the clerk edited it, only while it still holds what was read; false when another
// user changed or removed it meanwhile.
struct LineValues {
    QVariant lohnart, art, prozent, betrag, bemerkungen;
};
bool updateLine(int abzugId, const LineValues& read, const LineValues& now);
// Removes a line of the month; false when it is not there (any more).
bool deleteLine(int basisId, int abzugId);

// One hours line (STUNDEN).
struct HoursRow {
    int id = 0;
    QString art;
    Decimal stunden;
    std::optional<Decimal> lohn;
    QString bemerkungen;
};
std::vector<HoursRow> monthHours(int basisId);
int insertHours(int basisId, int anstellungId, int monthCode, const Decimal& stunden, const QString& art,
                const QString& bemerkungen);
bool deleteHours(int basisId, int stundenId);
bool setHours(int basisId, int stundenId, const Decimal& stunden);
void setHoursWage(int stundenId, const Decimal& lohn, const QString& bemerkungen);
// MONATSLOHN and both liable bases of an hourly month.
void setMonthWage(int basisId, const Decimal& wage);

// One supplement (LOHNZUSCHLAG) of an hourly month.
struct SupplementRow {
    int id = 0;
    Decimal prozent;
    std::optional<Decimal> summe; // LOHNZULAGSUMME
};
std::vector<SupplementRow> monthSupplements(int basisId);
int insertSupplement(int basisId, const QVariant& text, const Decimal& prozent, const QVariant& grundlohn);
// Text and percentage of a supplement of the month; false when it is not there (any more).
bool updateSupplement(int basisId, int supplementId, const QVariant& text, const QVariant& prozent);
bool deleteSupplement(int basisId, int supplementId);
void setSupplementAmount(int supplementId, const Decimal& summe);
// The base rate of every supplement of the month.
void setSupplementsBaseRate(int basisId, const QVariant& grundlohn);
// GRUNDLOHN, STDZUSCHLAGSUMME and STDZULAGEN of a month; a null leaves the column as it is.
void setMonthRates(int basisId, const QVariant& grundlohn, const QVariant& withSupplements,
                   const QVariant& stdZulagen = QVariant());

// The employment's terms a new month starts from.
struct EmploymentTerms {
    int anstellungId = 0;
    int mitarbeiterId = 0;
    QString jahr;
    QVariant lohneinheit, grundlohn, mitRentner, abrechnungseinheit;
};
std::optional<EmploymentTerms> employmentTerms(int anstellungId);
// A new open month of the employment on its terms, read by the statement itself: wage and bases from
// LOHNEINHEIT (an hourly month's wage and rate from GRUNDLOHN), the employee's pensioner mark. The
// year is the given one, else the employment's. Returns its BASIS_ID.
int insertMonthOnTerms(int anstellungId, const QString& year, const QString& monat, int monthCode);
// Marks the employment's month (state column) open; false when the employment is gone.
bool openEmploymentMonth(int anstellungId, const QString& stateColumn);
// The employee's templates, in entry order, as the lines of a new month of the employment.
void copyTemplatesOfEmployment(int anstellungId, int basisId, int monthCode);
// A new open month (STATUS "1") of the employment; returns its BASIS_ID.
struct NewMonth {
    int anstellungId = 0;
    QString jahr, monat;
    int monthCode = 0;
    QVariant monatslohn, bases, freigrenze, grundlohn, abrechnung, stdZuschlagSumme;
};
int insertMonth(const NewMonth& m);
// The employment's state column of a month ("1" open, "0" closed, null none) and, when given, its
// sum column. The column names come from the fixed month keys, never from outside.
void setEmploymentMonthState(int anstellungId, const QString& stateColumn, const QVariant& state,
                             const QString& sumColumn = QString(), const QVariant& sum = QVariant());
void setMonthStatus(int basisId, const QString& status);
void setPensionerAllowance(int basisId, const QString& freigrenze);
// GRUNDLOHN of a month without one is the employment's; supplements off.
void setMonthBaseRate(int basisId, const QVariant& grundlohn);
// Removes the month with its lines, hours, supplements and print snapshot.
void deleteMonth(int basisId);

// One employment joined with its employee, opened on a window's own set.
Dataset* openEmploymentRow(Dataset* set, int anstellungId);

// Hours recorded in time recording for one employment and month, rounded to 2 places (none when none).
std::optional<Decimal> recordedHours(int anstellungId, const QString& year, int monthCode);

} // namespace lp::payrollsql
