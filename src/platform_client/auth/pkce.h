#pragma once

#include <string>
#include <string_view>

/// The values that tie one sign-in to the browser's answer (RFC 7636, method S256).
namespace gravlin::TavrimoIntegration {

std::string CreateCodeVerifier();
std::string CreateCodeChallenge(std::string_view verifier);
std::string CreateStateToken();

/// The first value under `key`, in any letter case, percent-decoded; empty when there is none.
std::string GetQueryValue(std::string_view query, std::string_view key);

}  // namespace gravlin::TavrimoIntegration
