#pragma once

#include <string>
#include <string_view>

namespace gravlin {

/// Takes one character off the front of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& utf8);

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace gravlin
