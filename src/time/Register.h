#pragma once

namespace lp {

// Fills the time-recording entry of the main window's launchers.
void registerTime();

// "Zeiterfassung": refuses without an employment in the payroll window, else builds the calendar
// of that employment and shows time recording modally on the month of the payroll being edited.
void openTimeRecording();

} // namespace lp
