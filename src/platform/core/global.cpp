/*
 * Keeps the destroy functions that `Global` registers and runs them last in, first out.
 */
#include "platform/core/global.h"

#include <vector>

namespace gravlin::detail {
namespace {
constinit std::vector<void (*)()> destroyers;
}

void AtEngineExit(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void DestroyGlobals() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        // Removed before the call, as a destructor may make another global and so add to the list;
        // the loop then destroys that one too.
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace gravlin::detail
