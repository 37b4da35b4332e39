#pragma once
// Message texts that several windows show, written once.

#include <QString>

namespace lp {

inline const QString kNoData = QStringLiteral("Keine Daten vorhanden!");
inline const QString kNoDataToDelete = QStringLiteral("Keine Daten zum Löschen vorhanden!");
inline const QString kNoDataToEdit = QStringLiteral("Keine Daten zum Bearbeiten vorhanden!");
inline const QString kInvalidEmail = QStringLiteral("Ungültige E-Mail Adresse!");
inline const QString kOpenPayrollFirst = QStringLiteral("Bitte öffnen Sie die Lohnverwaltung!");
inline const QString kStartProgramFirst = QStringLiteral("Bitte zuerst Lohn-Programm starten!");
// Changes of deductions/allowances or an employee that were rolled back.
inline const QString kDeductionChangeFailed =
    QStringLiteral("Fehler in der Verarbeitung Lohnabzüge, Daten werden rückgängig gemacht!");
inline const QString kEmployeeChangeFailed =
    QStringLiteral("Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!");

} // namespace lp
