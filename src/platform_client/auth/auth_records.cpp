#include "platform_client/auth/auth_records.h"

#include "platform/core/json.h"

namespace gravlin::TavrimoIntegration {

void TavrimoOAuthUserDto::MapFields(JsonFields& json) {
    json("id", id);
    json("username", username);
    json("name", name);
    json("avatar_url", avatar_url);
    json("bio", bio);
    json("is_online", is_online);
    json("scopes_granted", scopes_granted);
}

void TavrimoOAuthTokenResponse::MapFields(JsonFields& json) {
    json("access_token", access_token);
    json("token_type", token_type);
    json("expires_in", expires_in);
    json("refresh_token", refresh_token);
    json("scope", scope);
}

void TavrimoOAuthMeResponse::MapFields(JsonFields& json) {
    json("status", status);
    json("user", user);
}

void TavrimoAuthCacheData::MapFields(JsonFields& json) {
    json("accessToken", accessToken);
    json("refreshToken", refreshToken);
    json("expiresAtUtc", expiresAtUtc);
    json("user", user);
    json("guestMode", guestMode);
}

}  // namespace gravlin::TavrimoIntegration
