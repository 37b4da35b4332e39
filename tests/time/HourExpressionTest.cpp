/*
 * Tests TStundenberechnung, which evaluates a typed working-time text. Wert returns whether the
 * text gave a number and leaves ResultAsFloat and ResultAsString behind, or it throws
 * HourExpressionError carrying the operand that failed. The tables pin the evaluator's behaviour
 * as it stands: its grouping, comma decimals, bracket depth and limit on sums. formatNumber is
 * checked on its own. A seeded random run ends the file by checking that arbitrary text always
 * ends in one of those outcomes.
 */
#include "time/HourExpression.h"

#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>

using namespace lp;

namespace {
// Wraps inner in n opening and n closing brackets, so pairs(2, "2") gives "((2))"; 100 pairs still
// evaluate, while 101 make Wert return false.
QString pairs(int n, const QString& inner) {
    return QString(n, QLatin1Char('(')) + inner + QString(n, QLatin1Char(')'));
}
} // namespace

// Every input with what Wert answers; the evaluator's own order shows in 8/2*2 and 10-2+3.
TEST(Stundenberechnung, ResultsInTheEvaluatorsOwnOrder) {
    // ok is Wert's return; value and text are read afterwards. The grouping shows in the numbers:
    // 8/2*2 gives 2, that is 8/(2*2); 10-2+3 gives 5, that is 10-(2+3); and (2)(3) gives 23, not
    // 6. A false return can still leave text, as "abc" does, while the value stays 0.
    struct Case {
        QString input;
        bool ok;
        double value;
        QString text; // ResultAsString
    } cases[] = {
        {QStringLiteral("8+0.5"), true, 8.5, QStringLiteral("8.5")},
        {QStringLiteral("8,5"), true, 8.5, QStringLiteral("8.5")},
        {QStringLiteral("7.5"), true, 7.5, QStringLiteral("7.5")},
        {QStringLiteral("7,5"), true, 7.5, QStringLiteral("7.5")},
        {QStringLiteral(" 4 + 4 "), true, 8, QStringLiteral("8")},
        {QStringLiteral("2+3*4"), true, 14, QStringLiteral("14")},
        {QStringLiteral("8/2*2"), true, 2, QStringLiteral("2")},
        {QStringLiteral("10-2+3"), true, 5, QStringLiteral("5")},
        {QStringLiteral("6-1-2"), true, 3, QStringLiteral("3")},
        {QStringLiteral("-2-3"), true, -5, QStringLiteral("-5")},
        {QStringLiteral("5--3"), true, 8, QStringLiteral("8")},
        {QStringLiteral("2*-3"), true, -6, QStringLiteral("-6")},
        {QStringLiteral("-2*3"), true, -6, QStringLiteral("-6")},
        {QStringLiteral("1-2*3"), true, -5, QStringLiteral("-5")},
        {QStringLiteral("2*(3+4)"), true, 14, QStringLiteral("14")},
        {QStringLiteral("10-(2-5)"), true, 13, QStringLiteral("13")},
        {QStringLiteral("(2)(3)"), true, 23, QStringLiteral("23")},
        {QStringLiteral("(1+1)*(2+2)"), true, 8, QStringLiteral("8")},
        {QStringLiteral("((2))"), true, 2, QStringLiteral("2")},
        {QStringLiteral("+5"), true, 5, QStringLiteral("+5")},
        {QStringLiteral("4.25+3.75"), true, 8, QStringLiteral("8")},
        {QStringLiteral("1/3"), true, 0.333333333333333, QStringLiteral("0.333333333333333")},
        {QStringLiteral("100000000000*10000000000"), true, 1e21, QStringLiteral("1E21")},
        {QStringLiteral("(8"), false, 0, QString()},
        {QStringLiteral("8)"), false, 0, QString()},
        {QString(), false, 0, QString()},
        {QStringLiteral("   "), false, 0, QString()},
        {QStringLiteral("()"), false, 0, QString()},
        {QStringLiteral("abc"), false, 0, QStringLiteral("abc")},
        {QStringLiteral("8x"), false, 0, QStringLiteral("8x")},
        {pairs(100, QStringLiteral("2")), true, 2, QStringLiteral("2")},
        {pairs(101, QStringLiteral("2")), false, 0, QString()},
        // 102 sums: the 102nd "+" stays and the text is no number
        {QStringLiteral("1") + QStringLiteral("+1").repeated(102), false, 0, QStringLiteral("102+1")},
        {QStringLiteral("1") + QStringLiteral("+1").repeated(101), true, 102, QStringLiteral("102")},
    };
    for (const Case& c : cases) {
        TStundenberechnung e;
        EXPECT_EQ(e.Wert(c.input), c.ok) << c.input.toStdString();
        EXPECT_DOUBLE_EQ(e.ResultAsFloat(), c.value) << c.input.toStdString();
        EXPECT_EQ(e.ResultAsString(), c.text) << c.input.toStdString();
    }
}

// Inputs that make Wert throw instead of returning false. operand() is empty where the right-hand
// side is missing or is no number. Otherwise it holds the piece that failed, which for a zero
// divisor is the whole division.
TEST(Stundenberechnung, OperandErrorsCarryTheOperand) {
    struct Case {
        QString input;
        QString operand;
    } cases[] = {
        {QStringLiteral("8+"), QString()},
        {QStringLiteral("8+x"), QString()},
        {QStringLiteral("5---3"), QStringLiteral("-")},
        {QStringLiteral("1.2.3+1"), QStringLiteral("1.2.3")},
        {QStringLiteral("8/0"), QStringLiteral("8/0")},
        {QStringLiteral("0/0"), QStringLiteral("0/0")},
        // an exponent result cannot be read again: "1E-6" has its "-" taken as operator
        {QStringLiteral("0.000002/2"), QString()},
    };
    for (const Case& c : cases) {
        TStundenberechnung e;
        try {
            e.Wert(c.input);
            ADD_FAILURE() << c.input.toStdString() << " did not throw";
        } catch (const HourExpressionError& err) {
            EXPECT_EQ(err.operand(), c.operand) << c.input.toStdString();
        }
    }
    // The results of an earlier evaluation are gone once a new one starts.
    TStundenberechnung e;
    // A successful evaluation comes first, so the checks below show that a throwing Wert clears
    // the 8 rather than leaving it readable.
    ASSERT_TRUE(e.Wert(QStringLiteral("8")));
    EXPECT_THROW(e.Wert(QStringLiteral("8+")), HourExpressionError);
    EXPECT_EQ(e.ResultAsFloat(), 0);
    EXPECT_EQ(e.ResultAsString(), QString());
}

// The table places the exponent switch: 999999999999999 and 0.00001 print plainly, while 1e15 and
// 0.000001 take an upper-case E. 2/3 is cut to fifteen significant digits, with the last one
// rounded up.
TEST(Stundenberechnung, NumberTextsWithFifteenDigits) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {2, "2"},
        {8.5, "8.5"},
        {-6, "-6"},
        {0, "0"},
        {1e20, "1E20"},
        {1e15, "1E15"},
        {999999999999999, "999999999999999"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {-1.5e-7, "-1.5E-7"},
        {2.0 / 3, "0.666666666666667"},
        {123456.789, "123456.789"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TStundenberechnung::formatNumber(c.v), QString::fromLatin1(c.text)) << c.text;
}

// Random texts over the expression characters and a few letters end without a crash, and every
// result is either a number, false or the operand error.
TEST(Stundenberechnung, FuzzedTextsEndInBoundedTime) {
    const QString alphabet = QStringLiteral("0123456789.,+-*/()  aEx");
    // A fixed seed draws the same texts on every run, so a failure reproduces.
    QRandomGenerator rng(20261213);
    int numbers = 0;
    for (int round = 0; round < 20000; ++round) {
        const int len = int(rng.bounded(1, 120));
        QString s;
        for (int i = 0; i < len; ++i)
            s += alphabet[int(rng.bounded(alphabet.size()))];
        if (round % 10 == 0) // balanced brackets reach the deeper steps more often
            s = QString(int(rng.bounded(1, 6)), QLatin1Char('(')) +
                s.remove(QLatin1Char('(')).remove(QLatin1Char(')')) +
                QString(int(rng.bounded(1, 6)), QLatin1Char(')'));
        TStundenberechnung e;
        try {
            // Three outcomes pass: true with a finite value, false with the value left at 0, or
            // HourExpressionError. Any other exception or a crash fails.
            if (e.Wert(s)) {
                ++numbers;
                EXPECT_TRUE(std::isfinite(e.ResultAsFloat())) << s.toStdString();
            } else {
                EXPECT_EQ(e.ResultAsFloat(), 0);
            }
        } catch (const HourExpressionError&) {
        }
    }
    // At least one random text must evaluate, so the run cannot pass on rejections alone.
    EXPECT_GT(numbers, 0);
}
