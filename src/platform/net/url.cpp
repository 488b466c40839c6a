/*
 * Takes http and https addresses apart and builds escaped text, form data and joined paths, all
 * without touching the network. Parse cuts the text from the left into scheme, authority and path,
 * and refuses what it cannot settle instead of repairing it. Escape and Form share one
 * percent-encoder and differ in what a space becomes.
 */
#include "platform/net/url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/core.h>

#include "platform/core/text.h"

namespace gravlin {
namespace {

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;
constexpr int kHighestPort = 65535;

// The digits must fill the whole text: "80a", "-1" and "" give nothing, and neither does 65536,
// which overflows the 16-bit value.
std::optional<int> WholeNumber(std::string_view text, int base) {
    unsigned short value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Escaped(std::string_view text, std::string_view blank) {
    std::string escaped;
    // As unsigned char, bytes above 0x7F stay positive, which isalnum requires, and format as two
    // hex digits.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += blank;
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

}  // namespace

bool WebAddress::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::optional<WebAddress> Url::Parse(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return std::nullopt;
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == url.npos) return std::nullopt;
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return std::nullopt;

    std::string_view rest = url.substr(schemeEnd + 3);
    // Query and fragment go before the search for "/", so that a slash inside them is not taken
    // for the start of the path.
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string_view authority = rest.substr(0, rest.find('/'));

    WebAddress address;
    address.isSecure = scheme == "https";
    address.port = address.isSecure ? kHttpsPort : kHttpPort;
    address.path = authority.size() < rest.size() ? rest.substr(authority.size()) : "/";
    // An IPv6 host has colons of its own: "[::1]" ends with a bracket and so has no port, while
    // "[::1]:8080" splits at the last colon.
    if (const std::size_t colon = authority.rfind(':'); colon != authority.npos && !authority.ends_with(']')) {
        // A port that does not parse becomes 0, which the range check below refuses.
        address.port = WholeNumber(authority.substr(colon + 1), 10).value_or(0);
        authority = authority.substr(0, colon);
    }
    address.host = ToLower(authority);
    if (address.host.empty() || address.host.find_first_of("@\\") != std::string::npos) return std::nullopt;
    if (address.port < 1 || address.port > kHighestPort) return std::nullopt;
    return address;
}

std::string Url::Escape(std::string_view text) {
    // Left bare, these two would step through the path instead of being part of it.
    if (text == ".") return "%2E";
    if (text == "..") return "%2E%2E";
    return Escaped(text, "%20");
}

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits behind it stays as it is: "100%" is unchanged, while "%41"
        // gives "A".
        const auto byte = text[i] == '%' && i + 2 < text.size() ? WholeNumber(text.substr(i + 1, 2), 16) : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text[i];
        if (byte) i += 2;
    }
    return plain;
}

std::string Url::Form(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // Only values are escaped, so names must need no escaping: "q" with "a b&c" gives
        // "q=a+b%26c".
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", name, Escaped(value, "+"));
    }
    return form;
}

std::string Url::Combine(std::string_view baseUrl, std::string_view path) {
    if (baseUrl.empty()) return std::string(path);
    if (path.empty()) return std::string(baseUrl);
    while (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
    while (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}/{}", baseUrl, path);
}

}  // namespace gravlin
