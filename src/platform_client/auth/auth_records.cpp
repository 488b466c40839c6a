#include "platform_client/auth/auth_records.h"

#include "platform/core/json.h"

namespace gravlin::TavrimoIntegration {
namespace {

struct OAuthError {
    std::string error;
    std::string error_description;

    void MapFields(JsonFields& json) {
        json("error", error);
        json("error_description", error_description);
    }
};

struct EnvelopeError {
    std::string code;
    std::string message;

    void MapFields(JsonFields& json) {
        json("code", code);
        json("message", message);
    }
};

struct ErrorEnvelope {
    EnvelopeError error;

    void MapFields(JsonFields& json) { json("error", error); }
};

}  // namespace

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

std::string RefusalReasonIn(const std::string& body) {
    if (const Result<OAuthError> oauth = FromJson<OAuthError>(body))
        return oauth->error_description.empty() ? oauth->error : oauth->error_description;
    if (const Result<ErrorEnvelope> envelope = FromJson<ErrorEnvelope>(body))
        return envelope->error.message.empty() ? envelope->error.code : envelope->error.message;
    return "";
}

}  // namespace gravlin::TavrimoIntegration
