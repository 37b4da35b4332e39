#include "payments/CharacterConversion.h"

#include <QHash>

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

namespace {
// Every replaced character is a single UTF-16 unit and no output is replaced again, so one pass
// over the text with a lookup table gives the same result as the replacements one after another.
const QHash<char16_t, QString>& table() {
    static const QHash<char16_t, QString> t = [] {
        QHash<char16_t, QString> h;
        for (const auto& [from, to] : kReplacements)
            h.insert(QString::fromUtf8(from).at(0).unicode(), QString::fromUtf8(to));
        return h;
    }();
    return t;
}
} // namespace

QString TUmwandlung::convert(const QString& value) {
    const QHash<char16_t, QString>& t = table();
    QString out;
    out.reserve(value.size() + 4);
    for (int i = 0; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        if (c == u'\r' || c == u'\n') {
            // A line break (CR LF counts once) becomes a blank.
            if (c == u'\r' && i + 1 < value.size() && value.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1Char(' ');
            continue;
        }
        if (c >= 0x80 ||
            !((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) {
            const auto it = t.constFind(c);
            if (it != t.constEnd()) {
                out += *it;
                continue;
            }
        }
        out += QChar(c);
    }
    return out;
}

QString TUmwandlung::ZeichenUmwandlung(QStringList& values) const {
    for (QString& v : values)
        v = convert(v);
    return QString();
}

} // namespace lp
