#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gravlin {

/// An http or https address, taken apart.
struct WebAddress {
    bool isSecure = false;
    std::string host;  ///< lower case; an IPv6 address keeps its brackets
    int port = 0;
    std::string path;  ///< starts with "/"; without query and fragment

    bool IsLoopback() const;
};

namespace Url {

/// Empty for any other scheme, and for an address with blanks, control characters or a user name.
std::optional<WebAddress> Parse(std::string_view url);

/// Makes any text one path segment or one query value.
std::string Escape(std::string_view text);

/// Decodes percent escapes; "+" stays as it is.
std::string Unescape(std::string_view text);

/// application/x-www-form-urlencoded, in the order given.
std::string Form(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

/// Joins with exactly one "/"; when either side is empty the other is returned as it is.
std::string Combine(std::string_view baseUrl, std::string_view path);

}  // namespace Url
}  // namespace gravlin
