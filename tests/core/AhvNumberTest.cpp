#include "core/AhvNumber.h"

#include <gtest/gtest.h>

using lp::AhvNumberCheck;

TEST(AhvNumber, FormatPrefixAndCheckDigit) {
    const struct {
        const char* text;
        AhvNumberCheck expected;
    } cases[] = {
        {"756.1234.5678.97", AhvNumberCheck::Valid},
        {"756.9217.0769.85", AhvNumberCheck::Valid},
        {"756.0000.0000.02", AhvNumberCheck::Valid}, // weighted sum 28: a check digit that wraps
        {"  756.1234.5678.97 ", AhvNumberCheck::Valid},
        {"", AhvNumberCheck::Missing},
        {" ", AhvNumberCheck::Missing}, // the employee window's "no number"
        {"756.1234.5678.98", AhvNumberCheck::BadCheckDigit},
        {"756.1243.5678.97", AhvNumberCheck::BadCheckDigit}, // two digits swapped
        {"7561234567897", AhvNumberCheck::BadFormat},        // right digits, not written as required
        {"756 1234 5678 97", AhvNumberCheck::BadFormat},
        {"757.1234.5678.97", AhvNumberCheck::BadFormat}, // not a Swiss number
        {"756.1234.5678.9", AhvNumberCheck::BadFormat},
        {"756.1234.5678.977", AhvNumberCheck::BadFormat},
        {"123.45.678.901", AhvNumberCheck::BadFormat}, // the old eleven-digit number
        {"756.12a4.5678.97", AhvNumberCheck::BadFormat},
        {"756.١٢٣٤.5678.97", AhvNumberCheck::BadFormat}, // other scripts' digits are no digits here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lp::checkAhvNumber(QString::fromUtf8(c.text)), c.expected);
        EXPECT_EQ(lp::isValidAhvNumber(QString::fromUtf8(c.text)), c.expected == AhvNumberCheck::Valid);
    }
    EXPECT_EQ(lp::ahvDigits(" 756.1234.5678.97"), "7561234567897");
}
