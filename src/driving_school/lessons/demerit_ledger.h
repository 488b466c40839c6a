#pragma once

#include <algorithm>
#include <string>

#include "platform/core/event.h"

namespace gravlin::DrivingSchool {

/// One attempt's demerits against its budget.
class DemeritLedger {
public:
    explicit DemeritLedger(int max) { Configure(max); }

    int Current() const { return current; }
    int Max() const { return max; }
    bool IsOver() const { return current >= max; }

    void Configure(int newMax) {
        max = std::max(1, newMax);
        ResetLedger();
    }

    void ResetLedger() { OnReset.Raise(current = 0, max); }

    /// Whether the count grew. A full ledger still raises the event.
    bool TryAdd(int amount, const std::string& reason) {
        if (amount <= 0) return false;
        const int added = std::min(amount, max - current);
        OnDemeritAdded.Raise(current += added, max, reason);
        return added > 0;
    }

    Event<int /*current*/, int /*max*/, const std::string& /*reason*/> OnDemeritAdded;
    Event<int /*current*/, int /*max*/> OnReset;

private:
    int current = 0;
    int max = 1;
};

}  // namespace gravlin::DrivingSchool
