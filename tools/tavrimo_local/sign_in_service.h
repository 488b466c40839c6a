#pragma once

#include "platform/core/utc.h"
#include "tavrimo_local/accounts.h"

namespace gravlin::TavrimoLocal {

/// OAuth's authorization-code grant with PKCE, for the one client that the deployment settings name.
class SignInService {
public:
    SignInService(WebServer& server, Accounts& accounts, std::string clientId);

private:
    struct Authorization {
        std::string driverId;
        std::string redirectUri;
        std::string challenge;
        UtcTime expiry;
    };

    void CheckClient(const Request& request) const;
    void CheckAuthorizationRequest(const Request& request) const;
    Reply ShowPage(const Request& request) const;
    Reply Authorize(const Request& request);
    Reply GrantTokens(const Request& request);
    /// The driver and the grant that the new tokens belong to.
    IssuedToken RedeemCode(const Request& request);
    IssuedToken RedeemRefreshToken(const Request& request);
    Reply Revoke(const Request& request);
    Reply DescribeUser(const Request& request);

    Accounts& accounts;
    std::string clientId;
    std::map<std::string, Authorization> codes;
};

}  // namespace gravlin::TavrimoLocal
