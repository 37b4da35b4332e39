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
