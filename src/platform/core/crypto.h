#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Hashes, encodings and everything that must be secret or unique. Binary data travels in strings.
namespace gravlin::Crypto {

inline constexpr std::size_t kKeyBytes = 32;

std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view message);

/// Takes the same time wherever the two differ, so that a secret cannot be guessed a byte at a time.
bool SecretsEqual(std::string_view a, std::string_view b);

std::string ToHex(std::string_view bytes);  ///< lower case
std::string ToBase64(std::string_view bytes);
std::string ToBase64Url(std::string_view bytes);  ///< URL alphabet, no padding
std::optional<std::string> FromBase64(std::string_view text);

/// From the system's secure source, never from the game's generator.
std::string RandomBytes(std::size_t count);

/// A random GUID as 32 lower-case hexadecimal digits.
std::string NewGuid();

/// AES-256-GCM under a key of kKeyBytes; the result holds nonce, cipher text and tag.
std::string Encrypt(std::string_view key, std::string_view plain);

/// Empty when the key is wrong or the data was altered.
std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed);

}  // namespace gravlin::Crypto
