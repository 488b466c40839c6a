#pragma once

#include <optional>
#include <string>

/// The game's own encryption key: in the desktop keyring, or in an owner-only file where no keyring answers.
namespace gravlin::KeyStore {

/// Makes none, so a keyring that is away for a moment does not cost the key in it.
std::optional<std::string> FindKey();

/// None only when a new key can be kept nowhere.
std::optional<std::string> FindOrMakeKey();

}  // namespace gravlin::KeyStore
