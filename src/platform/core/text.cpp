/*
 * Compares, trims, splits and parses text byte by byte, without regard to locale. Lower and Upper
 * change ASCII letters alone, so the bytes of multi-byte UTF-8 characters pass through untouched.
 * Number parsing trims first and reports any failure as an empty optional.
 */
#include "platform/core/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace gravlin {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // from_chars takes no leading plus, so it is skipped here. "+-5" keeps its plus and is
    // refused; otherwise it would read as -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + plus, end, value);
    // Requiring the parse to reach the end refuses "12 apples", and "1.5" as an int. The finite
    // test refuses "inf" and "nan", which from_chars accepts for floats.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // An empty part needs its own test, because a search for it returns an empty range, just as a
    // failed search does.
    return part.empty() || !std::ranges::search(text, part, {}, Lower, Lower).empty();
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string Trim(std::string_view text) {
    // Past this line a non-blank character exists, so both searches below succeed.
    if (IsBlank(text)) return {};
    const size_t first = text.find_first_not_of(kBlanks);
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kBlanks) == text.npos;
}

// The list starts with one piece, so empty text gives one empty string and "a," gives "a" and "".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) result.append(i == 0 ? "" : separator).append(pieces[i]);
    return result;
}

// Replaced text is not searched again: in "aaa", turning "aa" into "b" gives "ba". An empty `from`
// leaves the text unchanged.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string TruncateUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    while (maxBytes > 0 && (text[maxBytes] & 0xC0) == 0x80) --maxBytes;
    // `maxBytes` has now backed up to the start of a character, so a two-byte character cut at 1
    // is dropped whole.
    return std::string(text.substr(0, maxBytes));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

// Groups the digits before adding the sign, so -123 does not become "-,123". -0.4 gives "0", since
// negative zero is not below zero.
std::string FormatGrouped(double value) {
    const double whole = std::round(value);
    std::string digits = fmt::format("{:.0f}", std::abs(whole));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
    return whole < 0 ? "-" + digits : digits;
}

}  // namespace gravlin
