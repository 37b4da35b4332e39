/*
 * Parses cantonal withholding-tax tariff files made of fixed-width records and stores their
 * progressive rows. parseTariffFile checks every line. The field helpers throw LineError, which is
 * caught once to build "Zeile n: reason", so the first bad line refuses the whole file.
 * importTariffFile reads the file, parses it, replaces the canton's tariffs through changeOrThrow
 * and returns a summary. importTaxTariffs runs that for each file and writes one line per file.
 */
#include "masterdata/TaxTariffImport.h"

#include "core/Format.h"
#include "core/TaxCodes.h"
#include "core/Text.h"
#include "db/Change.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <map>

namespace lp {

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// A field by its 1-based inclusive positions.
QString field(const QString& line, int from, int to) {
    // Example: field(line, 7, 16) is mid(6, 10), the ten characters at positions 7 to 16.
    return line.mid(from - 1, to - from + 1);
}

bool allDigits(const QString& s) {
    // An empty field fails, as does any blank, sign or other non-digit character.
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Record types of the file that are not progressive rows: other kinds of tariffs and the closing record.
bool isOtherRecord(const QString& type) {
    static const QSet<QString> other = {S("11"), S("12"), S("13"), S("99")};
    return other.contains(type);
}

struct LineError {
    QString reason;
};

qint64 number(const QString& line, int from, int to, const char* what) {
    const QString f = field(line, from, to);
    // what is a source text marked with QT_TRANSLATE_NOOP at the call site; it is translated here
    // when the message is built.
    if (!allDigits(f))
        throw LineError{
            QCoreApplication::translate("TaxTariffImport", "%1 (Stellen %2–%3) ist keine Zahl: \"%4\"")
                .arg(QCoreApplication::translate("TaxTariffImport", what))
                .arg(from)
                .arg(to)
                .arg(f)};
    return f.toLongLong();
}

QDate date(const QString& line, int from, const char* what) {
    // The digit check runs first, so "2024AB01" is reported as not a number. Only eight digits
    // reach the date test, where a value such as 20240230 then fails as no date.
    number(line, from, from + 7, what);
    const QDate d = QDate::fromString(field(line, from, from + 7), S("yyyyMMdd"));
    if (!d.isValid())
        throw LineError{
            QCoreApplication::translate("TaxTariffImport", "%1 (Stellen %2–%3) ist kein Datum: \"%4\"")
                .arg(QCoreApplication::translate("TaxTariffImport", what))
                .arg(from)
                .arg(from + 7)
                .arg(field(line, from, from + 7))};
    return d;
}

QString summary(const QString& name, const TariffFile& f) {
    // The map keeps the validity dates in ascending order for the message; its counts are not
    // used.
    std::map<QDate, int> dates;
    QSet<QString> codeSet;
    for (const taxsql::ImportRow& r : f.rows) {
        ++dates[r.validFrom];
        codeSet.insert(r.code);
    }
    QStringList from;
    for (const auto& [d, n] : dates)
        from << formatDate(d);
    QStringList codes(codeSet.begin(), codeSet.end());
    std::sort(codes.begin(), codes.end());
    return QCoreApplication::translate("TaxTariffImport", "%1: %2 gültig ab %3, %4 Zeilen, Tarife %5")
        .arg(name, f.canton, from.join(QCoreApplication::translate("TaxTariffImport", " und ")))
        .arg(f.rows.size())
        .arg(codes.join(S(", ")));
}

} // namespace

std::optional<TariffFile> parseTariffFile(const QByteArray& data, QString* error) {
    TariffFile out;
    bool header = false;
    // lineNo counts every line, blank ones included, so the reported number matches the line in
    // the file.
    int lineNo = 0;
    // One byte per position: the files are Latin-1 text.
    const QString text = QString::fromLatin1(data);
    const QStringList lines = text.split(QLatin1Char('\n'));
    out.rows.reserve(size_t(lines.size()));
    try {
        for (QString line : lines) {
            ++lineNo;
            // A trailing carriage return from CRLF files is removed before any length is checked.
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (line.trimmed().isEmpty())
                continue;
            const QString type = field(line, 1, 2);
            // The first non-blank line must be the header: type 00, 27 to 110 characters, a known
            // canton at positions 3–4 and a valid creation date at 20–27. The date is only
            // checked, not kept.
            if (!header) {
                if (type != QLatin1String("00"))
                    throw LineError{
                        QCoreApplication::translate("TaxTariffImport", "der Kopfsatz (Satzart 00) fehlt")};
                if (line.size() < 27 || line.size() > 110)
                    throw LineError{QCoreApplication::translate("TaxTariffImport",
                                                                "falsche Länge des Kopfsatzes (%1 Zeichen)")
                                        .arg(line.size())};
                out.canton = field(line, 3, 4);
                if (!isCanton(out.canton))
                    throw LineError{
                        QCoreApplication::translate("TaxTariffImport", "unbekannter Kanton \"%1\"")
                            .arg(out.canton)};
                date(line, 20, QT_TRANSLATE_NOOP("TaxTariffImport", "Erstellungsdatum"));
                header = true;
                continue;
            }
            // After the header, only type 06 rows are taken. Types 11, 12, 13 and 99 are counted
            // and skipped, and any other type refuses the file.
            if (type != QLatin1String("06")) {
                if (!isOtherRecord(type))
                    throw LineError{
                        QCoreApplication::translate("TaxTariffImport", "unbekannte Satzart \"%1\"")
                            .arg(type)};
                ++out.otherRecords;
                continue;
            }
            // Positions 60-62 (status) may be left off.
            if (line.size() < 59 || line.size() > 62)
                throw LineError{
                    QCoreApplication::translate("TaxTariffImport", "falsche Länge (%1 statt 62 Zeichen)")
                        .arg(line.size())};
            const qint64 transaction =
                number(line, 3, 4, QT_TRANSLATE_NOOP("TaxTariffImport", "Transaktionsart"));
            if (transaction < 1 || transaction > 3)
                throw LineError{
                    QCoreApplication::translate("TaxTariffImport", "unbekannte Transaktionsart \"%1\"")
                        .arg(field(line, 3, 4))};
            const QString canton = field(line, 5, 6);
            if (canton != out.canton)
                throw LineError{QCoreApplication::translate("TaxTariffImport",
                                                            "Kanton \"%1\" weicht vom Kopfsatz (%2) ab")
                                    .arg(canton, out.canton)};
            taxsql::ImportRow r;
            // The code must be present and must start at position 7, so a code with a leading
            // blank is refused even though it is not empty once trimmed.
            r.code = field(line, 7, 16).trimmed();
            if (r.code.isEmpty() || field(line, 7, 7) == QLatin1String(" "))
                throw LineError{
                    QCoreApplication::translate("TaxTariffImport", "der Tarifcode (Stellen 7–16) fehlt")};
            r.validFrom = date(line, 17, QT_TRANSLATE_NOOP("TaxTariffImport", "Gültig ab"));
            r.incomeFrom = number(line, 25, 33, QT_TRANSLATE_NOOP("TaxTariffImport", "Einkommen ab"));
            r.step = number(line, 34, 42, QT_TRANSLATE_NOOP("TaxTariffImport", "Tarifschritt"));
            // The children count at 44–45 may be two blanks; otherwise it must be digits. Its
            // value is not kept.
            if (field(line, 44, 45) != QLatin1String("  "))
                number(line, 44, 45, QT_TRANSLATE_NOOP("TaxTariffImport", "Anzahl Kinder"));
            r.minimumTax = number(line, 46, 54, QT_TRANSLATE_NOOP("TaxTariffImport", "Mindeststeuer"));
            r.rate = int(number(line, 55, 59, QT_TRANSLATE_NOOP("TaxTariffImport", "Steuersatz")));
            // A removal (transaction 3) is validated like any other row and counted, but not
            // stored.
            if (transaction == 3) {
                ++out.removals;
                continue;
            }
            out.rows.push_back(std::move(r));
        }
    } catch (const LineError& e) {
        // lineNo still holds the line that threw, so the message names that line.
        if (error)
            *error = QCoreApplication::translate("TaxTariffImport", "Zeile %1: %2").arg(lineNo).arg(e.reason);
        return std::nullopt;
    }
    // A file of only blank lines has no header and is reported as "leere Datei". A header whose
    // rows were all removals or other record types also leaves no rows and is refused.
    if (!header || out.rows.empty()) {
        if (error)
            *error = header ? QCoreApplication::translate("TaxTariffImport", "keine Tarifzeilen (Satzart 06)")
                            : QCoreApplication::translate("TaxTariffImport", "leere Datei");
        return std::nullopt;
    }
    return out;
}

Outcome importTariffFile(const QString& path) {
    // Only the file name, without its directory, appears in the messages and is passed to
    // replaceTariffs.
    const QString name = QFileInfo(path).fileName();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Outcome::failed(
            QCoreApplication::translate("TaxTariffImport", "%1: kann nicht gelesen werden: %2")
                .arg(name, f.errorString()));
    QString why;
    const std::optional<TariffFile> file = parseTariffFile(f.readAll(), &why);
    if (!file)
        return Outcome::failed(
            QCoreApplication::translate("TaxTariffImport", "%1, %2; nichts eingelesen").arg(name, why));
    try {
        // Any exception from the replacement becomes a failed outcome naming the file.
        changeOrThrow({}, [&] { taxsql::replaceTariffs(file->canton, name, file->rows); });
    } catch (const std::exception& e) {
        return Outcome::failed(
            QCoreApplication::translate("TaxTariffImport", "%1: Fehler beim Speichern, nichts eingelesen: %2")
                .arg(name, QString::fromUtf8(e.what())));
    }
    Outcome res;
    res.note(summary(name, *file));
    return res;
}

int importTaxTariffs(const QStringList& files, QTextStream& out) {
    int rc = 0;
    // Each file is imported on its own, so a refused file does not stop the next. Once any file
    // fails, the result stays 2.
    for (const QString& path : files) {
        const Outcome r = importTariffFile(path);
        out << cleanLine(r.ok ? r.first()
                              : QCoreApplication::translate("TaxTariffImport", "FEHLER: ") + r.first())
            << Qt::endl;
        if (!r.ok)
            rc = 2;
    }
    return rc;
}

} // namespace lp
