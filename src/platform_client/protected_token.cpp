#include "platform_client/protected_token.h"

#include "platform/core/crypto.h"
#include "platform/os/key_store.h"

namespace gravlin::TavrimoIntegration {
namespace {

constexpr std::string_view kMarker = "aes-gcm:";  ///< a bearer token never holds a colon

}  // namespace

std::string ProtectToken(const std::string& token) {
    const std::optional<std::string> key = token.empty() ? std::nullopt : KeyStore::FindOrMakeKey();
    return key ? std::string(kMarker) + Crypto::ToBase64(Crypto::Encrypt(*key, token)) : "";
}

std::string UnprotectToken(const std::string& stored) {
    if (!stored.starts_with(kMarker)) return stored;
    const std::optional<std::string> key = KeyStore::FindKey();
    const std::optional<std::string> sealed = Crypto::FromBase64(stored.substr(kMarker.size()));
    return key && sealed ? Crypto::Decrypt(*key, *sealed).value_or("") : "";
}

}  // namespace gravlin::TavrimoIntegration
