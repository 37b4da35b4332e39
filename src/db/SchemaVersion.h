#pragma once
// The number of a database's layout: every database stores the number of the last upgrade step it
// went through, so a start reads one number instead of probing the catalogue.

#include <functional>
#include <optional>
#include <vector>

namespace lp {

class TDBModule;

// Layout 1: what the table scripts and the catalogue-probing upgrade of earlier versions make. A
// database without a stored number is probed once as before and then carries this number.
inline constexpr int kProbedSchemaVersion = 1;

struct UpgradeStep {
    int version; // the layout the database has after this step
    std::function<void(TDBModule&)> apply;
};

// The steps after layout 1, in order (SchemaVersion.cpp says how to add one).
const std::vector<UpgradeStep>& upgradeSteps();
// The layout this program makes and understands: the last step's number.
int programSchemaVersion();

struct StoredSchema {
    int version = 0;
    // Months doubled in one employment kept the one-month constraint out; it is tried at each start.
    bool monthConstraintPending = false;
};
// The stored layout; nullopt for a database from before numbered layouts (or whose numbering was
// interrupted before the first number was stored).
std::optional<StoredSchema> readSchemaVersion();
// Stores the first number on a database from before numbered layouts.
void storeFirstSchemaVersion(const StoredSchema& schema);
void clearMonthConstraintPending();

// Runs every step above `from`, each in one transaction that also stores its number; afterStep runs
// after each commit (the caller reconnects there, so the next step sees the new layout). Throws on
// the first failing step: that step is rolled back, the steps before it stay.
void runUpgradeSteps(TDBModule& db, int from, const std::vector<UpgradeStep>& steps,
                     const std::function<void()>& afterStep);

} // namespace lp
