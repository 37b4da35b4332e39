#pragma once

namespace lp {

// Fills the main window's launcher for the payroll window's print tab.
void registerDocuments();

} // namespace lp
