/*
 * Checks the IBAN and BIC helpers (compacting, mod-97 check digits, QR-IBAN recognition and the
 * BIC shape) against fixed inputs. It also checks the SHA-1 hex helper and the whole-subject regex
 * helper. All of these are free functions called with literals, so the tests share no state.
 */
#include "core/Hash.h"
#include "core/Iban.h"

#include <gtest/gtest.h>

TEST(Iban, CompactRemovesBlanksAndUpperCases) {
    EXPECT_EQ(lp::ibanCompact(" ch93 0076 2011\t6238 5295 7 "), "CH9300762011623852957");
    EXPECT_EQ(lp::ibanCompact(""), "");
}

// Valid IBANs pass with or without blanks and in either case. In the bad list, one changed digit
// or swapped check digits fail the mod-97 test, and dashes are not stripped. Empty, truncated,
// reordered and overlong input is rejected as well.
TEST(Iban, ChecksumMod97) {
    for (const char* good :
         {"CH93 0076 2011 6238 5295 7", "ch9300762011623852957", "DE89 3704 0044 0532 0130 00",
          "GB82 WEST 1234 5698 7654 32", "CH56 0483 5012 3456 7800 9"}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(lp::ibanChecksumValid(QString::fromLatin1(good)));
    }
    for (const char* bad : {"CH93 0076 2011 6238 5295 8", // one digit changed
                            "CH39 0076 2011 6238 5295 7", // check digits swapped
                            "GB82 WEST 1234 5698 7654 3", "", "CH93", "9300762011623852957CH",
                            "CH93-0076-2011-6238-5295-7", "CH9300762011623852957000000000000000000"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(lp::ibanChecksumValid(QString::fromLatin1(bad)));
    }
}

// The rows bracket the accepted institution ids: 30000 and 31999 are QR-IBANs, while 29999 and
// 32000 are not. The same kind of digits in a German IBAN does not count.
TEST(Iban, QrIbanOnlyInSwissAndLiechtensteinIbans) {
    const struct {
        const char* iban;
        bool qr;
    } cases[] = {
        {"CH33 3000 0011 6238 5295 7", true},
        {"ch3331999011623852957", true},
        {"LI21 3000 0000 0000 0000 0", true},
        {"CH25 2999 9011 6238 5295 7", false},
        {"CH28 3200 0011 6238 5295 7", false},
        {"DE22 3002 0044 0532 0130 00", false}, // a German bank code, not an institution id
    };
    for (const auto& c : cases)
        EXPECT_EQ(lp::isQrIban(QString::fromLatin1(c.iban)), c.qr) << c.iban;
}

// Blanks are dropped and case ignored before the check. Eight or 11 characters pass, while 9, 10
// and 12 fail. The two country positions must be letters (ZKBK1HZZ fails), while the first four
// may be digits.
TEST(Bic, UpperCasedAndCheckedForItsShape) {
    EXPECT_EQ(lp::bicCompact(" zkbk chzz 80a "), "ZKBKCHZZ80A");
    for (const char* good : {"ZKBKCHZZ80A", "zkbkchzz", "UBSW CH ZH 80A", "1234CHZZ"})
        EXPECT_TRUE(lp::bicValid(QString::fromLatin1(good))) << good;
    for (const char* bad :
         {"", "ZKBKCHZZ8", "ZKBKCHZZ80", "ZKBK1HZZ", "NOT A BIC", "ZKBKCHZZ80AB", "ZKBKCHZ_"})
        EXPECT_FALSE(lp::bicValid(QString::fromLatin1(bad))) << bad;
}

// The empty and "abc" rows are the standard SHA-1 test values, so a mismatch points at the hashing
// itself; the "ä" row checks that text is hashed as its UTF-8 bytes.
TEST(Hash, Sha1OfUtf8TextInUpperCaseHex) {
    EXPECT_EQ(lp::sha1HexUpper(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_EQ(lp::sha1HexUpper("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(lp::sha1HexUpper(QString::fromUtf8("ä")), "961FA22F61A56E19F3F5F8867901AC8CF5E6D11F");
}

TEST(Hash, RegexMustMatchTheWholeSubject) {
    const QString policy = QStringLiteral("(?=.*\\d)(?=.*[a-z])(?=.*[A-Z]).{8,}");
    EXPECT_TRUE(lp::regexFullMatch(policy, "Passwort1"));
    EXPECT_FALSE(lp::regexFullMatch(policy, "passwort1"));
    EXPECT_FALSE(lp::regexFullMatch(policy, "Pass1"));

    // "a|ab" against "ab" shows the pattern is anchored at both ends as a whole, not matched by
    // its first alternative and then compared for length.
    EXPECT_TRUE(lp::regexFullMatch("a|ab", "ab"));
    EXPECT_FALSE(lp::regexFullMatch("\\d+", "12a"));
    EXPECT_FALSE(lp::regexFullMatch("\\d+", "a12"));
    EXPECT_TRUE(lp::regexFullMatch("", ""));
    // Characters, not bytes: one "." takes the two-byte "ä".
    EXPECT_TRUE(lp::regexFullMatch("M.rz", QString::fromUtf8("März")));
    EXPECT_TRUE(lp::regexFullMatch("[äöü]+", QString::fromUtf8("äöü")));
    // An unbalanced pattern gives no match instead of an error.
    EXPECT_FALSE(lp::regexFullMatch("(", "("));
}
