#pragma once

#include <exception>

#include "platform/core/log.h"

namespace gravlin {

/// Runs game code on the engine's behalf: an error that it throws is logged and the frame goes on.
void Guarded(const auto& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("[Engine] Unhandled error: {}", error.what());
    }
}

}  // namespace gravlin
