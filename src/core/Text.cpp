/*
 * Turns each control, format, line-separator or paragraph-separator character into a blank, one
 * for one, so the cleaned line keeps its length.
 */
#include "core/Text.h"

namespace lp {

bool isControlOrFormatChar(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString cleanLine(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (isControlOrFormatChar(c))
            c = QLatin1Char(' ');
    return line;
}

} // namespace lp
