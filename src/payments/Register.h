#pragma once

namespace lp {

// Fills the main window's launcher for "Bank-Aufträge".
void registerPayments();

} // namespace lp
