/*
 * Signs a driver in by name and hands out the tokens that other requests authenticate with. The
 * page and its form go through the same check of the client, redirect address and challenge. The
 * form then stores a short-lived code and sends the browser back with it. GrantTokens trades that
 * code, or a refresh token, for a new pair of tokens. Pending codes live only in memory, while
 * changes to tokens are followed by a save of the accounts.
 */
#include "tavrimo_local/sign_in_service.h"

#include "platform/core/crypto.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/net/url.h"
#include "platform_client/auth/auth_records.h"
#include "tavrimo_local/sign_in_page.h"

namespace gravlin::TavrimoLocal {
namespace {

using namespace TavrimoIntegration;

constexpr std::chrono::minutes kCodeLifetime(5);
constexpr std::chrono::seconds kAccessLifetime = std::chrono::hours(12);
constexpr std::chrono::days kRefreshLifetime(90);
// A SHA-256 digest has 32 bytes, or 256 bits; at 6 bits a character, unpadded base64url needs 43.
constexpr size_t kChallengeLength = 43;
// This fits the page's limit of 24 characters at four UTF-8 bytes each, 24 * 4 = 96. The page's
// limit binds only the browser, so the length is cut here as well.
constexpr size_t kMaxNameBytes = 96;

/// The deep link, or the loopback callback on any port (RFC 8252).
bool IsRegisteredRedirect(const std::string& uri) {
    const std::optional<WebAddress> address = Url::Parse(uri);
    // The deep link has to match to the letter. A loopback address may have any port but no query
    // or fragment, because Authorize appends its own "?" and parameters.
    return uri == "gravlin://auth" || (address && address->IsLoopback() && address->path == "/callback/" &&
                                       uri.find_first_of("?#") == std::string::npos);
}

}  // namespace

SignInService::SignInService(WebServer& server, Accounts& accounts, std::string clientId)
    : accounts(accounts), clientId(std::move(clientId)) {
    server.Get("/oauth/authorize", std::bind_front(&SignInService::ShowPage, this));
    server.Post("/oauth/authorize", std::bind_front(&SignInService::Authorize, this));
    // Both paths reach one handler, and grant_type, not the path, decides what is redeemed.
    server.Post("/oauth/token(/refresh)?", std::bind_front(&SignInService::GrantTokens, this));
    server.Post("/oauth/token/revoke", std::bind_front(&SignInService::Revoke, this));
    server.Get("/api/v1/me", std::bind_front(&SignInService::DescribeUser, this));
}

void SignInService::CheckClient(const Request& request) const {
    if (request.Field("client_id") != clientId) throw Refusal{401, "invalid_client", "Unknown client id."};
}

// Runs for the page and again for its form, since the form's address carries the same query. The
// redirect address is checked before anything can be sent to it.
void SignInService::CheckAuthorizationRequest(const Request& request) const {
    CheckClient(request);
    if (!IsRegisteredRedirect(request.Field("redirect_uri")))
        throw Refusal{400, "invalid_request", "That redirect address is not registered."};
    if (request.Field("response_type") != "code" || request.Field("state").empty() ||
        request.Field("code_challenge_method") != "S256" || request.Field("code_challenge").size() != kChallengeLength)
        throw Refusal{400, "invalid_request", "A code request with a state and an S256 challenge is required."};
}

Reply SignInService::ShowPage(const Request& request) const {
    CheckAuthorizationRequest(request);
    return {.contentType = "text/html; charset=utf-8", .body = kSignInPage};
}

Reply SignInService::Authorize(const Request& request) {
    CheckAuthorizationRequest(request);
    const std::string redirectUri = request.Field("redirect_uri");
    // Cancel comes before the name is looked at, because its button skips the browser's validation
    // and the name may be empty. The state goes back too, so the client can match the answer to
    // its request.
    if (!request.Field("cancel").empty()) {
        return Reply::Redirect(redirectUri + "?" +
                               Url::Form({{"error", "access_denied"},
                                          {"error_description", "The driver cancelled the sign-in."},
                                          {"state", request.Field("state")}}));
    }
    const std::string name = TruncateUtf8(Trim(request.Field("name")), kMaxNameBytes);
    // A name of nothing but blanks is empty after the trim, and the page is shown again.
    if (name.empty()) return ShowPage(request);

    // Codes that nobody redeems would otherwise stay in the map, so each new sign-in clears out
    // the expired ones.
    std::erase_if(codes, [](const auto& entry) { return entry.second.expiry <= UtcNow(); });
    const std::string code = NewSecret();
    codes[code] = {accounts.Register(name).id, redirectUri, request.Field("code_challenge"), UtcNow() + kCodeLifetime};
    return Reply::Redirect(redirectUri + "?" + Url::Form({{"code", code}, {"state", request.Field("state")}}));
}

Reply SignInService::GrantTokens(const Request& request) {
    CheckClient(request);
    const std::string grant = request.Field("grant_type");
    if (grant != "authorization_code" && grant != "refresh_token")
        throw Refusal{400, "unsupported_grant_type", "Unknown grant type."};
    // Redeeming comes first and throws on failure, so no token is issued for a bad grant. Both new
    // tokens are made from the same record and so share its driver and grant.
    const IssuedToken granted = grant == "refresh_token" ? RedeemRefreshToken(request) : RedeemCode(request);
    const TavrimoOAuthTokenResponse tokens{.access_token = accounts.IssueToken(granted, false, kAccessLifetime),
                                           .token_type = "Bearer",
                                           .expires_in = static_cast<int>(kAccessLifetime.count()),
                                           .refresh_token = accounts.IssueToken(granted, true, kRefreshLifetime)};
    accounts.Save();
    return Reply::Json(tokens);
}

/// A code is spent by any attempt, right or wrong.
IssuedToken SignInService::RedeemCode(const Request& request) {
    // Taking the entry out of the map before any check is what spends it: after a wrong verifier
    // the driver has to sign in again. An unknown code gives an empty node, which is tested before
    // its contents are read.
    const auto spent = codes.extract(request.Field("code"));
    if (!spent || spent.mapped().expiry <= UtcNow()) throw Refusal{400, "invalid_grant", "Unknown or used code."};
    const Authorization& authorization = spent.mapped();
    if (request.Field("redirect_uri") != authorization.redirectUri)
        throw Refusal{400, "invalid_grant", "The redirect address differs from the one that was authorized."};
    // The client sent this hash when it asked for the code and shows the verifier only now, which
    // ties the exchange to whoever started the sign-in.
    const std::string challenge = Crypto::ToBase64Url(Crypto::Sha256(request.Field("code_verifier")));
    if (!Crypto::SecretsEqual(challenge, authorization.challenge))
        throw Refusal{400, "invalid_grant", "The verifier does not fit the challenge."};
    Log::Info("[TavrimoLocal] {} signed in.", authorization.driverId);
    // Each sign-in by code opens a new grant, whereas a refresh carries on with the record of the
    // token it spent.
    return {.driverId = authorization.driverId, .grantId = NewSecret()};
}

/// Each refresh token is good for one exchange, as a strict platform has it.
IssuedToken SignInService::RedeemRefreshToken(const Request& request) {
    std::optional<IssuedToken> spent = accounts.SpendRefreshToken(request.Field("refresh_token"));
    if (!spent) {
        // The throw skips the save in GrantTokens, so whatever the failed attempt changed in the
        // accounts is saved here.
        accounts.Save();
        throw Refusal{400, "invalid_grant", "Unknown or used refresh token."};
    }
    return *std::move(spent);
}

Reply SignInService::Revoke(const Request& request) {
    CheckClient(request);
    accounts.Revoke(request.Field("token"));
    accounts.Save();
    return {};
}

Reply SignInService::DescribeUser(const Request& request) {
    const Driver& driver = accounts.Authenticate(request);
    const TavrimoOAuthUserDto user{.id = driver.id,
                                   .username = ToLower(driver.name),
                                   .name = driver.name,
                                   .avatar_url = fmt::format("{}/static/avatars/{}.png", request.Origin(), driver.id),
                                   .is_online = true,
                                   .scopes_granted = {"profile.read", "profile.extended"}};
    return Reply::Json(TavrimoOAuthMeResponse{"ok", user});
}

}  // namespace gravlin::TavrimoLocal
