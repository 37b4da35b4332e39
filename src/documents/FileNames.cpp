#include "documents/FileNames.h"

#include <QRegularExpression>

namespace lp {

QString safeFileNamePart(const QString& text) {
    QString name = text.trimmed();
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f\\x7f]"));
    name.replace(unsafe, QStringLiteral("_"));
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("_"));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name;
}

} // namespace lp
