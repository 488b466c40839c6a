#pragma once

#include <string>

namespace gravlin {

/// What differs between one installation and the next: assets/settings.json, then settings.json in the user's
/// configuration folder over it, then GRAVLIN_SERVICES_URL over every service address.
struct DeploymentSettings {
    std::string platformBaseUrl;  ///< the three base URLs never end in "/"
    std::string esportsBaseUrl;
    std::string adServerBaseUrl;
    std::string publicIpUrl;  ///< answers a GET with the caller's IPv4 address
    std::string clientId;
    std::string clientSecret;
    std::string redirectUri = "gravlin://auth";  ///< the deep link, or a loopback address for the game to listen on
    /// The platform takes the loopback redirect on any port, as RFC 8252 asks, rather than only the one registered.
    /// It holds for the platform named in the same file: a later file that names another platform without it is false.
    bool loopbackRedirectAnyPort = false;
    std::string publisherId;
    std::string adSignature;
    std::string broadcastAddress = "255.255.255.255";
    std::string resultSigningKey;  ///< used when RACE_RESULT_HMAC_SECRET is not set
    bool requireJoinToken = true;  ///< off for services that issue every player a join token of their own
    std::string firstScene;        ///< empty: the main menu

    /// Read on first use. A file that cannot be used is reported and skipped.
    static DeploymentSettings& Current();

    void UseOneServiceAddress(const std::string& url);
};

}  // namespace gravlin
