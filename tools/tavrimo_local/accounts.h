#pragma once

#include <filesystem>

#include "tavrimo_local/ledger_records.h"
#include "tavrimo_local/web_server.h"

namespace gravlin::TavrimoLocal {

/// The drivers and their tokens, kept in one file.
class Accounts {
public:
    explicit Accounts(std::filesystem::path file);

    /// The same name is the same driver.
    Driver& Register(const std::string& name);
    /// The holder of the request's bearer token; refuses the request when there is none.
    Driver& Authenticate(const Request& request);

    std::string IssueToken(const IssuedToken& grant, bool isRefreshToken, std::chrono::seconds lifetime);
    /// Null unless the token is of that kind and still good.
    Driver* HolderOf(const std::string& token, bool isRefreshToken);
    /// Exchanges a refresh token once, giving the record it was issued with. One that comes back after that has been
    /// copied, so its whole grant ends; either way nothing is given.
    std::optional<IssuedToken> SpendRefreshToken(const std::string& token);
    /// A refresh token ends its whole sign-in.
    void Revoke(const std::string& token);

    void Save() const;

private:
    Driver* Find(const std::string& id);
    /// By value: the id may be that of a token that goes.
    void EndSignIn(std::string grantId);

    std::filesystem::path file;
    Ledger ledger;
};

/// A secret that fits in a URL.
std::string NewSecret();

}  // namespace gravlin::TavrimoLocal
