#pragma once
// Makes free-text values safe for the payment file: characters the bank's character set does not
// accept are replaced by plain substitutes.

#include <QString>
#include <QStringList>

namespace lp {

class TUmwandlung {
public:
    // Converts every value of the list in place, value by value; a line break inside a value
    // becomes a blank, so the values behind it keep their places. Returns an empty text.
    QString ZeichenUmwandlung(QStringList& values) const;

    // One value converted.
    static QString convert(const QString& value);
};

} // namespace lp
