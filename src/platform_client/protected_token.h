#pragma once

#include <string>

namespace gravlin::TavrimoIntegration {

/// The form in which a token is written to a file. Without a key it is empty: a token is never stored in the clear.
std::string ProtectToken(const std::string& token);

/// Text without the marker is a plain token from an older file; marked text that cannot be decrypted reads as empty.
std::string UnprotectToken(const std::string& stored);

}  // namespace gravlin::TavrimoIntegration
