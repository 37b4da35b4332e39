#pragma once

namespace lp {

// Fills the launchers and hooks of the documents subsystem: print tab, statistics, lists.
void registerDocuments();

} // namespace lp
