/*
 * Message texts that several windows show, each defined once as a constant. Every entry pairs the
 * context "Messages" with a source text wrapped in QT_TRANSLATE_NOOP. That macro only marks the
 * text for extraction by Qt's translation tools and leaves it untranslated here, so translating
 * under the same context happens wherever a Translatable is shown.
 */
#pragma once
// Message texts that several windows show, written once.

#include "core/Language.h"

namespace lp {

// The first argument must stay equal to the macro's context, or the extracted translation would be
// filed under a different context than the one used for lookup.
inline constexpr Translatable kNoData{"Messages", QT_TRANSLATE_NOOP("Messages", "Keine Daten vorhanden!")};
inline constexpr Translatable kNoDataToDelete{
    "Messages", QT_TRANSLATE_NOOP("Messages", "Keine Daten zum Löschen vorhanden!")};
inline constexpr Translatable kNoDataToEdit{
    "Messages", QT_TRANSLATE_NOOP("Messages", "Keine Daten zum Bearbeiten vorhanden!")};
inline constexpr Translatable kInvalidEmail{"Messages",
                                            QT_TRANSLATE_NOOP("Messages", "Ungültige E-Mail Adresse!")};
inline constexpr Translatable kOpenPayrollFirst{
    "Messages", QT_TRANSLATE_NOOP("Messages", "Bitte öffnen Sie die Lohnverwaltung!")};
inline constexpr Translatable kStartProgramFirst{
    "Messages", QT_TRANSLATE_NOOP("Messages", "Bitte zuerst Lohn-Programm starten!")};
// Changes of deductions/allowances or an employee that were rolled back.
inline constexpr Translatable kDeductionChangeFailed{
    "Messages",
    QT_TRANSLATE_NOOP("Messages", "Fehler in der Verarbeitung Lohnabzüge, Daten werden rückgängig gemacht!")};
inline constexpr Translatable kEmployeeChangeFailed{
    "Messages", QT_TRANSLATE_NOOP(
                    "Messages", "Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!")};

} // namespace lp
