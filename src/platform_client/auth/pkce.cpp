#include "platform_client/auth/pkce.h"

#include "platform/core/crypto.h"
#include "platform/core/text.h"
#include "platform/net/url.h"

namespace gravlin::TavrimoIntegration {

std::string CreateCodeVerifier() {
    return Crypto::NewGuid() + Crypto::NewGuid();
}

std::string CreateCodeChallenge(std::string_view verifier) {
    return Crypto::ToBase64Url(Crypto::Sha256(verifier));
}

std::string CreateStateToken() {
    return Crypto::NewGuid();
}

std::string GetQueryValue(std::string_view query, std::string_view key) {
    if (query.starts_with('?')) query.remove_prefix(1);
    for (const std::string& piece : Split(query, '&')) {
        const std::vector<std::string> parts = Split(piece, '=');
        if (parts.size() == 2 && EqualsIgnoreCase(Url::Unescape(parts[0]), key)) return Url::Unescape(parts[1]);
    }
    return {};
}

}  // namespace gravlin::TavrimoIntegration
