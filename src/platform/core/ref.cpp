#include "platform/core/ref.h"

#include <cstdlib>
#include <vector>

#include "platform/core/log.h"

namespace gravlin {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

/// Never destroyed, because handles in static storage may be read until the process ends.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Trackable::Trackable() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        detail::Life::generations = slots.generations.data();
    }
    life = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Trackable::~Trackable() {
    Slots& slots = TheSlots();
    // A slot whose generation wraps round is retired, so that no old handle comes back to life.
    if (++slots.generations[life.slot] != 0) slots.free.push_back(life.slot);
}

void detail::EmptyRefUsed() {
    Log::Error("[Engine] An empty handle was used.");
    std::abort();
}

}  // namespace gravlin
