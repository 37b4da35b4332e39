#pragma once

namespace lp {

// Fills the main window's launchers for the company, employee and wage-article windows.
void registerMasterdata();

} // namespace lp
