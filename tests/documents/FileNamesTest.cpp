// File-name parts built from employee names and years stay inside their folder and carry no
// character that could move text or break a line.

#include "documents/FileNames.h"

#include <gtest/gtest.h>

using namespace lp;

TEST(FileNames, UnsafePartsAreReplaced) {
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"Meier Anna", u"Meier Anna"},
        {u"  Meier Anna \n", u"Meier Anna"},
        {u"Meier/Anna\\B", u"Meier_Anna_B"},
        {u"a:b*c?d\"e<f>g|h", u"a_b_c_d_e_f_g_h"},
        {u"Meier\tAnna\x01\x7f", u"Meier_Anna__"},
        {u"evil\u202Efdp.exe", u"evil_fdp.exe"},            // right-to-left override
        {u"Zeile\u2028zwei\u2029drei", u"Zeile_zwei_drei"}, // line and paragraph separators
        {u"a\u200Bb", u"a_b"},                              // zero-width space (format character)
        {u"../../etc/passwd", u"____etc_passwd"},
        {u"...versteckt", u"_.versteckt"},
        {u".versteckt", u"versteckt"},
        {u"Müller-Lüdenscheid", u"Müller-Lüdenscheid"},
    };
    for (const auto& c : cases) {
        const QString in = QString::fromUtf16(c.in);
        EXPECT_EQ(safeFileNamePart(in), QString::fromUtf16(c.out)) << in.toStdString();
    }
}

TEST(FileNames, LongNamesAreCutBeforeTheirTailWithinTheLimit) {
    const QString tail = QStringLiteral("_Lohn_2026-03.pdf");
    QString emoji;
    for (int i = 0; i < 100; ++i)
        emoji += QString::fromUtf16(u"\U0001F600");
    QString family; // one visible character of several code points
    for (int i = 0; i < 40; ++i)
        family += QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const struct {
        const char* what;
        QString head;
    } cases[] = {
        {"short", QStringLiteral("Meier Anna")},
        {"100 emoji", emoji},
        {"umlauts", QString(300, QChar(0xFC))},
        {"joined emoji", family},
        {"blank at the cut",
         QString(229, QLatin1Char('a')) + QStringLiteral("   bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = fitFileName(c.head + tail, tail.size());
        EXPECT_LE(name.toUtf8().size(), kMaxFileNameBytes);
        EXPECT_TRUE(name.endsWith(tail)) << name.toStdString();
        const QString head = name.chopped(tail.size());
        EXPECT_TRUE(c.head.startsWith(head)) << "cut only at the end of the head";
        EXPECT_EQ(head, head.trimmed());
        // No character is split: the head converts to UTF-8 and back unchanged.
        EXPECT_EQ(QString::fromUtf8(head.toUtf8()), head);
        if ((c.head + tail).toUtf8().size() <= kMaxFileNameBytes)
            EXPECT_EQ(name, c.head + tail);
        else
            EXPECT_GT(name.toUtf8().size(), kMaxFileNameBytes - 20) << "not cut more than needed";
    }
    // The joined emoji are cut between whole figures, never inside one.
    const QString cut = fitFileName(family + tail, tail.size()).chopped(tail.size());
    EXPECT_EQ(cut.size() % 8, 0);
}
