/*
 * Keeps drivers and their tokens in a ledger in memory, read from the file at construction and
 * written back only by Save(), which callers must call after a change. Tokens are stored as
 * hashes, so a lookup first hashes the text it is given. A grant id ties together the tokens of
 * one sign-in, so that they can be ended together.
 */
#include "tavrimo_local/accounts.h"

#include "platform/core/crypto.h"
#include "platform/core/log.h"
#include "platform/core/utc.h"
#include "platform/storage/files.h"

namespace gravlin::TavrimoLocal {
namespace {

constexpr size_t kSecretBytes = 24;
constexpr size_t kIdDigits = 12;

std::string HashOf(const std::string& text) {
    return Crypto::ToHex(Crypto::Sha256(text));
}

// A time that cannot be parsed falls back to a default UtcTime, which lies in the past, so such a
// token counts as expired.
bool HasExpired(const IssuedToken& token) {
    return ParseUtc(token.expiresAtUtc).value_or(UtcTime()) <= UtcNow();
}

}  // namespace

std::string NewSecret() {
    return Crypto::ToHex(Crypto::RandomBytes(kSecretBytes));
}

Accounts::Accounts(std::filesystem::path path) : file(std::move(path)) {
    if (!Files::Exists(file)) return;
    const Result<std::string> text = Files::Read(file);
    // An unreadable file and one that does not parse are handled alike: it is moved aside first.
    // If that fails too, construction throws, since the next Save() would overwrite the old
    // accounts.
    const Result<Ledger> stored = text ? FromJson<Ledger>(*text) : Failure{text.Error()};
    if (stored) {
        ledger = *stored;
        std::erase_if(ledger.tokens, HasExpired);
        // Tokens kept before sign-ins were told apart are tied together by nothing but their driver, so they are
        // taken for one sign-in of that driver: a revocation or a stolen refresh token ends them all.
        for (IssuedToken& token : ledger.tokens)
            if (token.grantId.empty()) token.grantId = "before-grants:" + token.driverId;
    } else if (const auto setAside = Files::SetAside(file)) {
        Log::Warning("[TavrimoLocal] Starting afresh; kept the old accounts as {}: {}", setAside->string(),
                     stored.Error());
    } else {
        throw std::runtime_error(setAside.Error());
    }
}

Driver& Accounts::Register(const std::string& name) {
    // The id comes from the name alone, so a driver gets the same one again even after the ledger
    // was lost.
    const std::string id = "drv_" + HashOf(name).substr(0, kIdDigits);
    Driver* known = Find(id);
    return known ? *known : ledger.drivers.emplace_back(Driver{.id = id, .name = name});
}

Driver& Accounts::Authenticate(const Request& request) {
    // Only an access token will do here; a refresh token sent as bearer is refused with 401.
    Driver* driver = HolderOf(request.bearer, false);
    if (!driver) throw Refusal{401, "UNAUTHORIZED", "Sign in first."};
    return *driver;
}

std::string Accounts::IssueToken(const IssuedToken& grant, bool isRefreshToken, std::chrono::seconds lifetime) {
    const std::string token = NewSecret();
    // Only the driver and the grant id are taken from the grant. The plain token exists just in
    // the return value and cannot be recovered from the ledger.
    ledger.tokens.push_back({.hash = HashOf(token),
                             .driverId = grant.driverId,
                             .isRefreshToken = isRefreshToken,
                             .expiresAtUtc = FormatUtc(UtcNow() + lifetime),
                             .grantId = grant.grantId});
    return token;
}

Driver* Accounts::HolderOf(const std::string& token, bool isRefreshToken) {
    const auto issued = std::ranges::find(ledger.tokens, HashOf(token), &IssuedToken::hash);
    if (issued == ledger.tokens.end() || issued->isRefreshToken != isRefreshToken || issued->spent ||
        HasExpired(*issued))
        return nullptr;
    return Find(issued->driverId);
}

std::optional<IssuedToken> Accounts::SpendRefreshToken(const std::string& token) {
    const auto issued = std::ranges::find(ledger.tokens, HashOf(token), &IssuedToken::hash);
    // Expiry is tested before reuse, so a spent token that returns after its time is turned down
    // without ending the sign-in.
    if (issued == ledger.tokens.end() || !issued->isRefreshToken || HasExpired(*issued)) return std::nullopt;
    if (issued->spent) {
        Log::Warning("[TavrimoLocal] A spent refresh token of {} came back; ending that sign-in.", issued->driverId);
        EndSignIn(issued->grantId);
        return std::nullopt;
    }
    // Marked, not erased: the record has to stay for a second use to be recognised. The caller
    // gets a copy, which stays good when issuing new tokens changes the list.
    issued->spent = true;
    return *issued;
}

/// An access token goes alone; a refresh token takes every token of its sign-in with it (RFC 7009, section 2.1), those
/// issued before earlier refreshes included.
void Accounts::Revoke(const std::string& token) {
    const auto issued = std::ranges::find(ledger.tokens, HashOf(token), &IssuedToken::hash);
    // An unknown token is no error; there is nothing to end.
    if (issued == ledger.tokens.end()) return;
    if (issued->isRefreshToken) return EndSignIn(issued->grantId);
    ledger.tokens.erase(issued);
}

void Accounts::EndSignIn(std::string grantId) {
    std::erase_if(ledger.tokens, [&](const IssuedToken& token) { return token.grantId == grantId; });
}

void Accounts::Save() const {
    const Status saved = Files::Write(file, ToJson(ledger, JsonStyle::Indented), Files::Access::OwnerOnly);
    // A failed write is only logged, and the ledger in memory remains in use.
    if (!saved) Log::Error("[TavrimoLocal] {}", saved.Error());
}

Driver* Accounts::Find(const std::string& id) {
    const auto driver = std::ranges::find(ledger.drivers, id, &Driver::id);
    return driver == ledger.drivers.end() ? nullptr : &*driver;
}

}  // namespace gravlin::TavrimoLocal
