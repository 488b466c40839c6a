/*
 * Holds the table that scenario constants enter before main runs, and the check that fails a
 * playtest by throwing.
 */
#include "playtest/harness/scenario.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

namespace gravlin {

// Built on first use, because constants in different files register in no fixed order.
std::map<std::string, Scenario>& Scenario::All() {
    static std::map<std::string, Scenario> all;
    return all;
}

void Expect(bool holds, std::string_view what, std::source_location where) {
    if (holds) return;
    const std::string file = std::filesystem::path(where.file_name()).filename();
    throw std::runtime_error(fmt::format("{}:{}: expected {}", file, where.line(), what));
}

}  // namespace gravlin
