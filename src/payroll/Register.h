#pragma once

namespace lp {

// Fills the main window's launchers for the payroll overview and the payroll window.
void registerPayroll();

} // namespace lp
