#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gravlin {

/// Case changes and comparisons touch the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// At most `maxBytes` of UTF-8 text, cut between characters.
std::string TruncateUtf8(std::string_view text, size_t maxBytes);

/// The whole text, blanks aside, must be one finite number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// How the log spells a flag.
constexpr const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}
/// 1234567.4 gives "1,234,567"; halves round away from zero.
std::string FormatGrouped(double value);

}  // namespace gravlin
