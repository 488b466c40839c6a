#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gravlin {
class JsonFields;
}

namespace gravlin::TavrimoIntegration {

/// The platform's user. Records from the platform keep its spelling of their fields.
struct TavrimoOAuthUserDto {
    std::string id;  ///< the player's identity in online play
    std::string username;
    std::string name;  ///< the display name
    std::string avatar_url;
    std::string bio;
    bool is_online = false;
    std::vector<std::string> scopes_granted;

    void MapFields(JsonFields& json);
};

struct TavrimoOAuthTokenResponse {
    std::string access_token;
    std::string token_type;
    int expires_in = 0;         ///< s
    std::string refresh_token;  ///< empty: the stored one stays
    std::string scope;

    void MapFields(JsonFields& json);
};

struct TavrimoOAuthMeResponse {
    std::string status;
    std::optional<TavrimoOAuthUserDto> user;

    void MapFields(JsonFields& json);
};

/// The platform's words for a grant that it refused: RFC 6749's "error_description", else its "error", or the message
/// and code of the platform's error envelope. Empty when the answer holds none of them.
std::string RefusalReasonIn(const std::string& body);

/// The session, and with its tokens protected the session file.
struct TavrimoAuthCacheData {
    std::string accessToken;
    std::string refreshToken;
    std::string expiresAtUtc;
    std::optional<TavrimoOAuthUserDto> user;
    bool guestMode = false;

    void MapFields(JsonFields& json);
};

}  // namespace gravlin::TavrimoIntegration
