/*
 * Turns user text into file-name parts that cannot leave their folder, and shortens whole names to
 * kMaxFileNameBytes by cutting only at grapheme boundaries before a protected tail.
 */
#include "documents/FileNames.h"

#include <QTextBoundaryFinder>

namespace lp {

QString safeFileNamePart(const QString& text) {
    QString name = text.trimmed();
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (isControlOrFormatChar(c) || refused.contains(c))
            c = QLatin1Char('_');
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("_"));
    // Leading dots are stripped so the name is not hidden. For example, ".x" becomes "x", and text
    // of only dots or spaces ends up empty.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name;
}

QString fitFileName(const QString& name, int tailLength) {
    if (name.toUtf8().size() <= kMaxFileNameBytes)
        return name;
    // For example, an ASCII name of 300 bytes with tailLength 20 gives room = 244 − 20 = 224, so
    // the head keeps its first 224 characters.
    const int split = qMax(0, int(name.size()) - qMax(0, tailLength));
    const QString head = name.left(split), tail = name.mid(split);
    const qsizetype room = kMaxFileNameBytes - tail.toUtf8().size();
    // Cut between characters as the eye sees them, so no emoji or accent is split in half.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, head);
    qsizetype keep = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        if (head.left(at).toUtf8().size() > room)
            break;
        keep = at;
    }
    // Trimmed so the cut does not leave a space in front of the tail.
    return head.left(keep).trimmed() + tail;
}

} // namespace lp
