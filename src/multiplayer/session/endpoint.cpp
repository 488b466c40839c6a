/*
 * Splits endpoint text into address and port and sets up a transport for its next start, with the
 * default port in place of one that is missing or out of range.
 */
#include "multiplayer/session/endpoint.h"

#include "platform/core/text.h"

namespace gravlin::TavrimoIntegration::Network {

Endpoint ParseEndpoint(std::string_view text) {
    const bool hasScheme = text.find("://") != std::string_view::npos;
    const std::vector<std::string> pieces = Split(hasScheme ? Split(text, '/')[2] : std::string(text), ':');
    return {pieces.empty() ? "" : pieces[0], ParsePort(pieces.size() > 1 ? pieces[1] : "")};
}

uint16_t ParsePort(std::string_view text) {
    // Text that is no number becomes 0, which IsPort refuses, so it ends at the default port just
    // as 70000 does.
    const int number = ParseInt(text).value_or(0);
    return IsPort(number) ? static_cast<uint16_t>(number) : Transport::kDefaultPort;
}

bool IsPort(int number) {
    return number > 0 && number <= UINT16_MAX;
}

void AimAt(Transport& transport, const Endpoint& endpoint) {
    transport.address = endpoint.address;
    transport.port = endpoint.port;
}

void BindTo(Transport& transport, uint16_t port) {
    transport.listenAddress = kAllInterfaces;
    transport.port = port;
}

}  // namespace gravlin::TavrimoIntegration::Network
