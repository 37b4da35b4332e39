#pragma once
// Who pays which social contributions in a month, by age: no AHV/ALV before 1 January after the
// 17th birthday, and the pension (reference) age derived from birth date and sex. Values only.

#include <QDate>
#include <QString>

namespace lp {

enum class Sex { Unknown, Male, Female };

// "Herr" and "Frau" of MITANSCHRIFT; anything else is unknown.
Sex sexFromSalutation(const QString& salutation);

// The day the reference age is reached: men 65; women born up to 1960 64, born 1961 64 + 3 months,
// 1962 64 + 6, 1963 64 + 9, from 1964 65. Invalid for an unknown sex or birth date.
QDate referenceAgeDate(const QDate& birth, Sex sex);

struct AgeInput {
    QDate birth; // MITGEBURTSDATUM, may be invalid (missing)
    Sex sex = Sex::Unknown;
    bool pensionerFlag = false; // MITRENTNER, the fallback when the age cannot be derived
    bool waiver = false;        // the employee asked that the pensioner allowance not be applied
};

struct AgeState {
    bool under18 = false;   // no AHV/IV/EO and no ALV contributions this month
    bool pensioner = false; // of pension age this month: ALV no longer due
    bool allowance = false; // the pensioner allowance reduces the AHV base this month
    bool derived = false;   // pension age derived from birth date and sex, not from the flag
    bool ahvDue() const { return !under18; }
    bool alvDue() const { return !under18 && !pensioner; }
};

// The state for one calendar month. Pension age applies from the month after the month in which the
// reference age is reached; the month itself is a normal month.
AgeState ageStateForMonth(const AgeInput& in, int year, int month);

} // namespace lp
