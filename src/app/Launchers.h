#pragma once
// Seams through which the main window opens windows of the subsystems built on top of it.
// Each subsystem fills its entries in its register function, called from main() at start.

#include <QString>
#include <functional>

class QWidget;

namespace lp {

struct Launchers {
    std::function<void()> openCompany;         // "Firma bearbeiten" (row exists when called)
    std::function<void()> openEmployees;       // "Mitarbeiterstamm"
    std::function<void()> openWageArticles;    // "Lohnabzüge-/Zulagen" (runs the article fix-up first)
    std::function<void()> openPayrollOverview; // "Lohnverwaltung"
    std::function<void()> openTimeRecording;   // "Zeiterfassung"
    std::function<void()> openStatistics;      // "Auswertungen"
    std::function<void()> openDeclarations;    // "Jahresmeldungen" (from the statistics window)
    std::function<void()> openPaymentOrders;   // "Bank-Aufträge"
    std::function<void(const QString& folder)> openBackup;
    std::function<void()> openRestore;
    std::function<void()> softwareUpdate;
    // Creates the payroll window shown in place of the centre area at "Programm Starten".
    std::function<QWidget*(QWidget* parent)> createPayrollWindow;
    std::function<void()> updateCheck; // first step of "Los geht's"
    // The payroll window's print tab content (logo choice, print buttons), placed into its panel
    // pZuschlagPrt; filled by the documents subsystem.
    std::function<QWidget*(QWidget* parent)> createPrintPanel;
    // Before "Lohnverwaltung": clear the payroll window's bindings and hide its pages.
    std::function<void()> resetPayrollWindow;
    // Whether the payroll window shows an employment (time recording works on that one).
    std::function<bool()> payrollShowsEmployment;
    // The payroll window's heading ("Firma: " + company), set by the main window at start.
    std::function<void(const QString& title)> setPayrollTitle;

    // Seams of the master-data dialogs towards the payroll window and the documents; an empty
    // entry means nothing to do.
    // After an employment was stored: the payroll window re-binds its wage field to LOHNEINHEIT for
    // "Monatslohn" and to GRUNDLOHN for "Stundenlohn".
    std::function<void(const QString& abrechnungseinheit)> rebindWageField;
    // The employee list print ("Drucken" of the employee window).
    std::function<void()> printEmployeeList;
    // The payroll list print ("Drucken" of the payroll overview).
    std::function<void()> printPayrollList;
    // The payroll overview's "Monatsabrechnungen freigeben" for its current employment.
    std::function<void()> openMonthRelease;
    // The contact-message panel in the lower centre of the main window.
    std::function<QWidget*(QWidget* parent)> createContactPanel;
};

Launchers& launchers();

} // namespace lp
