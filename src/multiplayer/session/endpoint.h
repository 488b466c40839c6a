#pragma once

#include <string>

#include "platform/net/replication/transport.h"

namespace gravlin::TavrimoIntegration::Network {

inline constexpr const char* kAllInterfaces = "0.0.0.0";

struct Endpoint {
    std::string address;
    uint16_t port = Transport::kDefaultPort;
};

/// "address", "address:port" or "scheme://address:port/path". A port that cannot be used gives the default.
Endpoint ParseEndpoint(std::string_view text);
uint16_t ParsePort(std::string_view text);
bool IsPort(int number);

/// For the transport's next start as a client, and as a server on every interface.
void AimAt(Transport& transport, const Endpoint& endpoint);
void BindTo(Transport& transport, uint16_t port);

}  // namespace gravlin::TavrimoIntegration::Network
