#pragma once

namespace lp {

// Fills the main window's launchers for backup, restore, software update and the contact panel,
// and the payroll overview's release of closed months.
void registerMaintenance();

} // namespace lp
