#include "documents/FileNames.h"

namespace lp {

QString safeFileNamePart(const QString& text) {
    QString name = text.trimmed();
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (isControlOrFormatChar(c) || refused.contains(c))
            c = QLatin1Char('_');
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("_"));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name;
}

} // namespace lp
