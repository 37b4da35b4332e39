#pragma once
// The report data module: the in-memory record sets every document is rendered from, the scratch
// set of the duplicate tests and the year list, and the hours of the current payroll carried into the
// payroll window and the payslip body. The calendar sets of time recording live in time/CalendarSets.h.

#include "core/RecordSet.h"

#include <QObject>
#include <functional>

namespace lp {

class TDBModule;

class TCDSModule : public QObject {
    Q_OBJECT
public:
    explicit TCDSModule(QObject* parent = nullptr);

    MemDataset* cdsKopf;              // "frxDBDataset1"
    MemDataset* cdsRumpf;             // "frxDBDataset2"
    MemDataset* LohnAbzugDataSet1;    // "frxDBDataset3"
    MemDataset* LohnAbzugDataSet2;    // "frxDBDataset4"
    MemDataset* AuszugDetailDataSet1; // "frxDBDataset6"
    MemDataset* AuszugDetailDataSet2; // "frxDBDataset7"
    MemDataset* AuszugDetailDataSet3; // "frxDBDataset8"
    MemDataset* AuszugDetailDataSet4; // "frxDBDataset9"
    MemDataset* AuszugTotalDataSet1;  // "frxDBDataset10"
    MemDataset* AuszugTotalDataSet2;  // "frxDBDataset11"
    MemDataset* AuszugTotalDataSet3;  // "frxDBDataset12"
    MemDataset* TmpDataSet;

    // Every set that a template may address, by its report name.
    QList<MemDataset*> reportSets() const;
    MemDataset* byReportName(const QString& reportName) const;

    // Hours total of the current payroll (four places, each addition rounded).
    Decimal Std;
    // Text of the payroll window's hours panel after the last Stundenberechnung.
    QString StundenText = QStringLiteral("0.00");

    // Totals the current payroll's hours, shows them and writes the hourly-wage body lines of cdsRumpf;
    // re-opens the month's supplements in FDZuschlagQuery.
    void Stundenberechnung();

    // Display formats that are (re)applied whenever a set is opened.
    static void applyFormats(MemDataset* set);

signals:
    // The hours total of the current payroll was computed (the payroll window shows it).
    void hoursComputed(const QString& text);

private:
    MemDataset* make(const QString& name, const QString& reportName);
};

// An hourly rate as the payslip and the hours lines show it: de-CH thousands separator, the decimals
// it has (at least two, at most four), so hours times rate multiplies out.
QString hourlyRateText(const Decimal& rate);

// The module of the running program; created on first use.
TCDSModule* CDSModule();
void setCDSModule(TCDSModule* module);

} // namespace lp
