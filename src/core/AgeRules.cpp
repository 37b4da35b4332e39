/*
 * Turns a salutation, a birth date and a pensioner flag into the contribution state of one
 * calendar month. The state covers whether the person is under age, of pension age, and due the
 * pensioner allowance. Pension age comes from the reference-age date when both sex and birth date
 * are known, and from the stored flag otherwise.
 */
#include "core/AgeRules.h"

namespace lp {

Sex sexFromSalutation(const QString& salutation) {
    // The salutation is trimmed first, so padded values such as "Herr  " still match.
    const QString s = salutation.trimmed();
    if (s == QLatin1String("Herr"))
        return Sex::Male;
    if (s == QLatin1String("Frau"))
        return Sex::Female;
    return Sex::Unknown;
}

QDate referenceAgeDate(const QDate& birth, Sex sex) {
    if (!birth.isValid() || sex == Sex::Unknown)
        return {};
    if (sex == Sex::Male || birth.year() >= 1964)
        return birth.addYears(65);
    // Women of the transition years reach it in steps of three months.
    const int extraMonths = birth.year() <= 1960 ? 0 : 3 * (birth.year() - 1960);
    return birth.addYears(64).addMonths(extraMonths);
}

AgeState ageStateForMonth(const AgeInput& in, int year, int month) {
    AgeState s;
    if (in.birth.isValid())
        // Contributions start on 1 January after the 17th birthday.
        s.under18 = year <= in.birth.year() + 17;
    const QDate reference = referenceAgeDate(in.birth, in.sex);
    if (reference.isValid()) {
        s.derived = true;
        // Months are compared as year*12+month. With a reference date in March 2030, March itself
        // is normal and April 2030 is the first pensioner month.
        s.pensioner = year * 12 + month > reference.year() * 12 + reference.month();
    } else {
        // The flag is used when the birth date is missing or the sex is unknown.
        s.pensioner = in.pensionerFlag;
    }
    s.allowance = s.pensioner && !in.waiver;
    return s;
}

} // namespace lp
