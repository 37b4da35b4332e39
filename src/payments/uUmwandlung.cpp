/*
 * Reduces text to the characters a payment file accepts. Line breaks become spaces, then each
 * entry of kReplacements is replaced throughout the string, mapping most punctuation to "." and
 * accented letters to plain ones.
 */
#include "payments/uUmwandlung.h"

#include <utility>

namespace lp {

namespace {
// The replacements in the order they are applied; no output is the input of a later one.
const std::pair<const char*, const char*> kReplacements[] = {
    {"!", "."}, {"\"", "."}, {"#", "."}, {"%", "."},  {"&", "+"}, {"*", "."}, {";", "."},  {"<", "."},
    {">", "."}, {"÷", "."},  {"=", "."}, {"@", "."},  {"_", "."}, {"$", "."}, {"£", "."},  {"[", "."},
    {"]", "."}, {"{", "."},  {"}", "."}, {"\\", "."}, {"`", "."}, {"´", "."}, {"~", "."},  {"à", "a"},
    {"á", "a"}, {"â", "a"},  {"ç", "c"}, {"è", "e"},  {"é", "e"}, {"ê", "e"}, {"ë", "e"},  {"ì", "i"},
    {"í", "i"}, {"î", "i"},  {"ï", "i"}, {"ñ", "n"},  {"ò", "o"}, {"ó", "o"}, {"ô", "o"},  {"ù", "u"},
    {"ú", "u"}, {"û", "u"},  {"ý", "Y"}, {"ß", "ss"}, {"À", "A"}, {"Á", "A"}, {"Â", "A"},  {"Ç", "C"},
    {"È", "E"}, {"É", "E"},  {"Ê", "E"}, {"Ë", "E"},  {"Ì", "I"}, {"Í", "I"}, {"Î", "I"},  {"Ï", "I"},
    {"Ò", "O"}, {"Ó", "O"},  {"Ô", "O"}, {"Ù", "U"},  {"Ú", "U"}, {"Û", "U"}, {"Ü", "Ue"}, {"Ñ", "N"},
};
} // namespace

QString TUmwandlung::convert(const QString& value) {
    QString s = value;
    // CR LF is replaced before a lone CR or LF, so "a\r\nb" gives "a b" rather than "a  b".
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const auto& [from, to] : kReplacements)
        s.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    return s;
}

// Converts each entry of values in place and always returns an empty string.
QString TUmwandlung::ZeichenUmwandlung(QStringList& values) const {
    for (QString& v : values)
        v = convert(v);
    return QString();
}

} // namespace lp
