#pragma once
// Import of the cantons' withholding-tax tariff files (fixed-width records): each file is checked
// whole and stored in one transaction, or refused whole with its line and reason.

#include "core/Outcome.h"
#include "db/TaxTariffQueries.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QTextStream;

namespace lp {

// What a tariff file holds: its canton, the progressive rows to store and what was left aside.
struct TariffFile {
    QString canton;
    std::vector<taxsql::ImportRow> rows; // new and changed rows; removals are not stored
    int otherRecords = 0;                // other kinds of tariffs and the closing record
    int removals = 0;
};

// Reads the file's text; nullopt with "Zeile <n>: <reason>" (or a reason for the whole file) in error.
std::optional<TariffFile> parseTariffFile(const QByteArray& data, QString* error);

// Imports one file into the year database. Its one message is the summary line ("<file>: <canton>
// gültig ab <date>, <n> Zeilen, Tarife <codes>"), or it fails with "<file>, Zeile <n>: <reason>";
// nothing is stored from a refused file.
Outcome importTariffFile(const QString& path);

// The command: one line per file; 0 when every file was imported, 2 when any was refused.
int importTaxTariffs(const QStringList& files, QTextStream& out);

} // namespace lp
